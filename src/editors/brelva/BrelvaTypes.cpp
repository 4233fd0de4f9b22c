#include "editors/brelva/BrelvaTypes.h"

#include "kit/RecordBytes.h"

namespace brelva_types {

void RegisterMetaTypes()
{
    // Registers all five Brelva record types with Qt through one kit call.
    kit::RegisterRecordMetaTypes<BrelvaGlobal, BrelvaPad, BrelvaKnob, BrelvaSlider, BrelvaTransportKey>();
}

} // namespace brelva_types
