// The Pelmor window's tables: its menus, the record each control kind stands
// for in the window's current scene, the scene pictures and the buttons' looks.
#pragma once

#include "kit/ButtonLooks.h"
#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"

#include "PelmorProtocolHelper.h"

#include <QMetaType>
#include <QStringList>


Q_DECLARE_METATYPE(PelmorGlobal)
Q_DECLARE_METATYPE(PelmorPad)
Q_DECLARE_METATYPE(PelmorModkey)
Q_DECLARE_METATYPE(PelmorTransportkey)
Q_DECLARE_METATYPE(PelmorSlider)

namespace pelmor {

inline constexpr const char* kDragFormat = "application/pelmor";

const kit::MenuTable& Menus();

// Pads, transport keys and mod triggers drag and take their own kind only.
kit::RecordBinding PadBinding();
kit::RecordBinding TransportKeyBinding();
kit::RecordBinding ModTriggerBinding();

// The scene button's pictures, scenes 1 to 4 (a lower-case folder, unlike the window's).
QStringList ScenePictures();

// Pads, transport keys and mod triggers are square; the slider is rounded.
inline constexpr const char* kSquareLook =
    "QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";
inline constexpr const char* kRoundedLook =
    "QPushButton { background-color:#C9C9C9; border-radius: 3px; }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";

// The pad face's label sheet: black text while off, white hovered or on.
QString PadLabelSheet(kit::ButtonLook look);

// Registers the five record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace pelmor
