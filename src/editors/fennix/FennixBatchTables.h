// The Fennix batch-edit tool as data: form geometry, the five sections' rows
// and layouts by assign type and mode, number rules and what APPLY writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace fennix_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kPads = 0, kKnobs = 1, kSliders = 2, kKeys = 3, kButtons = 4 };

const kit::BatchForm& Form();

} // namespace fennix_batch
