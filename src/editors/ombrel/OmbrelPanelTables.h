// The Ombrel editing panel as data: six rows in two column pairs, and per page
// kind (global settings, key, knob) the title and the rows a record shows.
#pragma once

#include "kit/EditPanel.h"

#include <vector>

namespace ombrel_panel {

// Page kinds, as the panel numbers them.
enum Kind : int {
    kNone = 0,
    kGlobal = 1,
    kKey = 2,
    kKnob = 3,
};

kit::PanelGeometry Geometry();
std::vector<kit::PageKind> PageKinds();

} // namespace ombrel_panel
