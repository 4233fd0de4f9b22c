// The Velnic editing panel as data: its geometry and, per page kind, the
// title and rows a record shows.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace velnic_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kKey = 2,
    kKnob = 3,
    kSlider = 4,
    kPad = 5,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace velnic_panel
