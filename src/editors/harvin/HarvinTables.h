// The Harvin window's tables: its menus, the record of each control kind in
// the window's current scene, the field map between buttons and mod triggers
// that a drop of one onto the other follows, the scene pictures and the
// buttons' looks.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

#include <QByteArray>
#include <QStringList>

class QMimeData;

namespace harvin {

inline constexpr const char* kDragFormat = "application/harvin";

const kit::MenuTable& Menus();

// Each control button reaches its record in the current scene of the
// CHarvinMainWin it is bound to.
kit::RecordBinding ButtonBinding();
kit::RecordBinding ModTriggerBinding();
kit::RecordBinding KnobBinding();
kit::RecordBinding SliderBinding();
kit::RecordBinding TransportKeyBinding();

// A drag entering a button or a mod trigger: "BTN" or "MOD" under the format,
// whatever its length.
bool IsButtonOrModTrigger(const QMimeData* mime);
// The record bytes a drop writes into a button (`current`: its record now, or
// nullptr): a button's 11 bytes as they are, a mod trigger's 9 converted field
// by field with AttackValue and ReleaseValue kept; empty when refused.
QByteArray DropOnButton(const QMimeData* mime, const unsigned char* current);
// The same for a mod trigger: its own 9 bytes, or a button's 11 converted
// (AttackValue and ReleaseValue dropped).
QByteArray DropOnModTrigger(const QMimeData* mime);

} // namespace harvin

namespace harvin {

// The looks of the control buttons.
inline constexpr const char* kRoundedLook =
    "QPushButton { background-color:#C9C9C9; border-radius: 3px; }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";
inline constexpr const char* kSquareLook =
    "QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";
// The scene button's pictures, scenes 1 to 4.
QStringList ScenePictures();

// A knob `width` pixels wide, rounded by half its width.
QString KnobLook(int width);

} // namespace harvin
