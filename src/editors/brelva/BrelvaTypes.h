// The Brelva records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "BrelvaProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(BrelvaGlobal)
Q_DECLARE_METATYPE(BrelvaPad)
Q_DECLARE_METATYPE(BrelvaKnob)
Q_DECLARE_METATYPE(BrelvaSlider)
Q_DECLARE_METATYPE(BrelvaTransportKey)

namespace brelva_types {

// Registers the five record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace brelva_types
