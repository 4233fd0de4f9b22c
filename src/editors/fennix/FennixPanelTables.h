// The Fennix editing panel as data: its geometry and, per page kind, the title
// and rows a record shows, with the mode-option mending done while drawing.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace fennix_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kSustainPedal = 2,
    kPadCalibration = 3,
    kPitch = 4,
    kMod = 5,
    kKey = 6,
    kKnob = 7,
    kSlider = 8,
    kPad = 9,
    kButton = 10,
};

constexpr int kKeyCount = 25;
constexpr int kKnobCount = 4;
constexpr int kSliderCount = 4;
constexpr int kPadCount = 8;
constexpr int kButtonCount = 5;
constexpr int kCalibrationCount = 8;

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace fennix_panel
