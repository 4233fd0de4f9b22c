// The Pelmor editing panel as data: its geometry and, per page kind, the title
// and rows a record shows by its assign type or enable flag.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace pelmor_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kModTrigger = 2,
    kTransportKey = 3,
    kPad = 4,
    kSlider = 5,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace pelmor_panel
