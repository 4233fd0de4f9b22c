// The Velnic window's tables: its menus and the record each control kind
// stands for in the window's current scene.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

namespace velnic {

const kit::MenuTable& Menus();

kit::RecordBinding KeyBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();
kit::RecordBinding PadBinding();

// The scene button's pictures, scenes 1 to 4.
QStringList ScenePictures();

} // namespace velnic
