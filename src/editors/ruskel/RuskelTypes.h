// The Ruskel records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "RuskelProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(RuskelGlobal)
Q_DECLARE_METATYPE(RuskelSustainPedal)
Q_DECLARE_METATYPE(RuskelPitch)
Q_DECLARE_METATYPE(RuskelMod)
Q_DECLARE_METATYPE(RuskelKey)
Q_DECLARE_METATYPE(RuskelKnob)
Q_DECLARE_METATYPE(RuskelPad)
Q_DECLARE_METATYPE(RuskelButton)

namespace ruskel_types {

// Registers the record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace ruskel_types
