// The Vintor records as Qt meta types, so the panel's signals can also travel
// queued and be observed by signal spies.
#pragma once

#include "VintorProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(VintorGlobal)
Q_DECLARE_METATYPE(VintorBtn)
Q_DECLARE_METATYPE(VintorKnob)
Q_DECLARE_METATYPE(VintorSlider)

namespace vintor_types {

// Registers the four record types once; safe to call repeatedly.
void RegisterMetaTypes();

} // namespace vintor_types
