// The Calvex batch-edit tool as data: form geometry, the three sections' rows
// and layouts by assign type, number rules and what APPLY writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace calvex_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kPads = 0, kTransports = 1, kButtons = 2 };

const kit::BatchForm& Form();

} // namespace calvex_batch
