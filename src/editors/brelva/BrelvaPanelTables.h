// The Brelva editing panel as data: its geometry and, per page kind, the title
// and rows a record shows, with the mode-option mending done while drawing.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace brelva_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kPad = 2,
    kKnob = 3,
    kSlider = 4,
    kTransportKey = 5,
};

constexpr int kPadCount = 48;
constexpr int kKnobCount = 8;
constexpr int kSliderCount = 8;
constexpr int kTransportKeyCount = 6;

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace brelva_panel
