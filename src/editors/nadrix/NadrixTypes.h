// The Nadrix records as Qt meta types, so their signals can also travel queued
// and be observed by signal spies.
#pragma once

#include "NadrixProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(NadrixGlobal)
Q_DECLARE_METATYPE(NadrixSustainPedal)
Q_DECLARE_METATYPE(NadrixPitch)
Q_DECLARE_METATYPE(NadrixMod)
Q_DECLARE_METATYPE(NadrixKey)
Q_DECLARE_METATYPE(NadrixKnob)
Q_DECLARE_METATYPE(NadrixSlider)
Q_DECLARE_METATYPE(NadrixPad)
Q_DECLARE_METATYPE(NadrixButton)

namespace nadrix_types {

// Registers the record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace nadrix_types
