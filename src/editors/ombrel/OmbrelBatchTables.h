// The Ombrel batch-edit tool as data: one KEYS section whose rows follow the
// chosen assign type, the number rules and what APPLY writes into the 25 keys.
#pragma once

#include "kit/BatchEditTables.h"

namespace ombrel_batch {

// The one section.
enum Section { kKeys = 0 };

// Row ids: the key field each row writes (66 is the start of a run).
enum RowId : int {
    kAssignType = 65,
    kStart = 66,
    kBehavior = 67,
    kChannel = 68,
    kOnValue = 69,
    kOffValue = 70,
    kScale = 71,
    kOrder = 72,
};

const kit::BatchForm& Form();

} // namespace ombrel_batch
