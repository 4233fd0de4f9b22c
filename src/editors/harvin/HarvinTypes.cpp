/*
 * Registers the six Harvin record types with Qt's meta-type system.
 */
#include "editors/harvin/HarvinTypes.h"

#include "kit/RecordBytes.h"

namespace harvin_types {

// Every record type goes through one call to the kit's registration template. A record type that
// is added to the Q_DECLARE_METATYPE list must also be added here before it can travel in a queued
// signal.
void RegisterMetaTypes()
{
    kit::RegisterRecordMetaTypes<HarvinGlobal, HarvinModkey, HarvinKnob, HarvinSlider, HarvinBtn, HarvinTransportkey>();
}

} // namespace harvin_types
