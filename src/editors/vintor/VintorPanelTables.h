// The Vintor editing panel as data: its geometry and, per page kind, the title
// and rows a record shows, with the mode-option mending done while drawing.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace vintor_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kButton = 2,
    kKnob = 3,
    kSlider = 4,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace vintor_panel
