// The Harvin records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "HarvinProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(HarvinGlobal)
Q_DECLARE_METATYPE(HarvinModkey)
Q_DECLARE_METATYPE(HarvinKnob)
Q_DECLARE_METATYPE(HarvinSlider)
Q_DECLARE_METATYPE(HarvinBtn)
Q_DECLARE_METATYPE(HarvinTransportkey)

namespace harvin_types {

// Registers the six record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace harvin_types
