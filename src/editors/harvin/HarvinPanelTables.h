// The Harvin editing panel as data: its geometry and, per page kind, the title
// and rows a record shows by its assign type or enable flag.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace harvin_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kModTrigger = 2,
    kKnob = 3,
    kSlider = 4,
    kButton = 5,
    kTransportKey = 6,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace harvin_panel
