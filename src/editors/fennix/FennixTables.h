// The Fennix window's tables: the record each control kind drags and drops,
// and the pictures of its buttons.
#pragma once

#include "kit/RecordButton.h"

#include <QString>

namespace fennix {

inline constexpr const char* kDragFormat = "application/fennix";
inline constexpr const char* kImageFolder = "fennix";

kit::RecordBinding KeyBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();
kit::RecordBinding PadBinding();
kit::RecordBinding ButtonBinding();

// The three pictures of a control (normal, hover, checked) as its style sheet.
QString Skin(const char* picture);
// Function button `index`'s pictures (0 play, 1 rec, 2 right, 3 stop, 4 shifp);
// empty for any other index.
QString ButtonSkin(int index);

} // namespace fennix
