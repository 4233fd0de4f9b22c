// The Vintor window's tables: its menus, the record each control kind drags and
// the picture each button shows.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

#include <QString>

namespace vintor {

inline constexpr const char* kDragFormat = "application/vintor";

const kit::MenuTable& Menus();

kit::RecordBinding ButtonBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();

// The style sheet of button `index`: bank, mute, solo or record-arm pictures,
// and none for an index the surface lacks.
QString ButtonSkin(int index);
QString KnobSkin();
QString SliderSkin();

} // namespace vintor
