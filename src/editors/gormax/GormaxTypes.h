// The Gormax records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "GormaxProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(GormaxGlobal)
Q_DECLARE_METATYPE(GormaxSustainPedal)
Q_DECLARE_METATYPE(GormaxPitch)
Q_DECLARE_METATYPE(GormaxMod)
Q_DECLARE_METATYPE(GormaxModKey)
Q_DECLARE_METATYPE(GormaxKey)
Q_DECLARE_METATYPE(GormaxKnob)
Q_DECLARE_METATYPE(GormaxSlider)
Q_DECLARE_METATYPE(GormaxPad)

namespace gormax {

// Registers the record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace gormax
