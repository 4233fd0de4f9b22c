// The Gormax window's tables: the record each control kind drags and drops
// (knobs, sliders, pads and mod keys in the bank the window shows), the bank
// button's pictures and the control skins.
#pragma once

#include "kit/RecordButton.h"

#include <QString>
#include <QStringList>

namespace gormax {

inline constexpr const char* kDragFormat = "application/gormax";
inline constexpr const char* kImageFolder = "gormax";

kit::RecordBinding KeyBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();
kit::RecordBinding PadBinding();
kit::RecordBinding ModKeyBinding();

// Bank 1 green, bank 2 red.
QStringList BankPictures();
// The three pictures of a control (normal, hover, checked) as its style sheet.
QString Skin(const char* stem);

} // namespace gormax
