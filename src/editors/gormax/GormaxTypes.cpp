/*
 * Registers the nine Gormax record types with Qt's meta-type system through the kit helper.
 */
#include "editors/gormax/GormaxTypes.h"

#include "kit/RecordBytes.h"

namespace gormax {

void RegisterMetaTypes()
{
    kit::RegisterRecordMetaTypes<GormaxGlobal, GormaxSustainPedal, GormaxPitch, GormaxMod, GormaxModKey, GormaxKey,
                                 GormaxKnob, GormaxSlider, GormaxPad>();
}

} // namespace gormax
