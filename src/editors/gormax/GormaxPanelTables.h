// The Gormax editing panel as data: its geometry and, per page kind, the title
// and rows a record shows, with the mode-option mending done while drawing.
// Keys, knobs, sliders and pads are the keyboard family's pages.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace gormax_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kSustainPedal = 2,
    kCalibration = 3,
    kPitch = 4,
    kMod = 5,
    kModKey = 6,
    kKey = 7,
    kKnob = 8,
    kSlider = 9,
    kPad = 10,
};

constexpr int kCalibrationCount = 8;

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

// The word a banked page's title numbers (knob, slider, pad); null for the others.
const char* BankedTitleWord(int kind);

} // namespace gormax_panel
