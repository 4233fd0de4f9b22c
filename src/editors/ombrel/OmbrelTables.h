// The Ombrel window's tables: its menus and the record a key button carries.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

namespace ombrel {

const kit::MenuTable& Menus();

kit::RecordBinding KeyBinding();

} // namespace ombrel
