// The Fennix records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "FennixProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(FennixGlobal)
Q_DECLARE_METATYPE(FennixSustainPedal)
Q_DECLARE_METATYPE(FennixPitch)
Q_DECLARE_METATYPE(FennixMod)
Q_DECLARE_METATYPE(FennixKey)
Q_DECLARE_METATYPE(FennixKnob)
Q_DECLARE_METATYPE(FennixSlider)
Q_DECLARE_METATYPE(FennixPad)
Q_DECLARE_METATYPE(FennixButton)

namespace fennix {

// Registers the record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace fennix
