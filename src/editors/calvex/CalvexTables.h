// The Calvex window's tables: its menus and the record of each control kind.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

namespace calvex {

// The drag format the Calvex buttons share with the editor of device type 3.
inline constexpr const char* kDragFormat = "application/brelva";

const kit::MenuTable& Menus();

kit::RecordBinding PadBinding();
kit::RecordBinding ButtonBinding();
kit::RecordBinding TransportKeyBinding();

} // namespace calvex
