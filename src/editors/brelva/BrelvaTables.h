// The Brelva window's tables: its menus and the record of each control kind.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

namespace brelva {

inline constexpr const char* kDragFormat = "application/brelva";

const kit::MenuTable& Menus();

kit::RecordBinding PadBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();
kit::RecordBinding TransportKeyBinding();

} // namespace brelva
