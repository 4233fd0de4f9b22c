// The Calvex editing panel as data: its geometry and, per page kind, the title
// and rows a record shows, with the pad mode mending done while drawing.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace calvex_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kPad = 2,
    kButton = 3,
    kTransportKey = 4,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace calvex_panel
