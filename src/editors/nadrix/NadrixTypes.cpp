/*
 * Registers all nine Nadrix record types with Qt through one kit helper call.
 */
#include "editors/nadrix/NadrixTypes.h"

#include "kit/RecordBytes.h"

namespace nadrix_types {

void RegisterMetaTypes()
{
    kit::RegisterRecordMetaTypes<NadrixGlobal, NadrixSustainPedal, NadrixPitch, NadrixMod, NadrixKey, NadrixKnob, NadrixSlider,
                                 NadrixPad, NadrixButton>();
}

} // namespace nadrix_types
