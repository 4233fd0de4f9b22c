// The Ombrel records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "OmbrelProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(OmbrelGlobal)
Q_DECLARE_METATYPE(OmbrelKey)
Q_DECLARE_METATYPE(OmbrelKnob)

namespace ombrel_types {

// Registers the three record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace ombrel_types
