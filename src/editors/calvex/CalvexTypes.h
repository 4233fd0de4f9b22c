// The Calvex records as Qt meta types, so the panel's signals can also travel
// queued and be observed by signal spies.
#pragma once

#include "CalvexProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(CalvexGlobal)
Q_DECLARE_METATYPE(CalvexPad)
Q_DECLARE_METATYPE(CalvexButton)
Q_DECLARE_METATYPE(CalvexTransportKey)
