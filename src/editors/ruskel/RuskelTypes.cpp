/*
 * Registers the Ruskel record types with Qt's meta-type system so the panel's record signals can
 * carry them.
 */
#include "editors/ruskel/RuskelTypes.h"

#include "kit/RecordBytes.h"

namespace ruskel_types {

void RegisterMetaTypes()
{
    kit::RegisterRecordMetaTypes<RuskelGlobal, RuskelSustainPedal, RuskelPitch, RuskelMod, RuskelKey, RuskelKnob,
                                 RuskelPad, RuskelButton>();
}

} // namespace ruskel_types
