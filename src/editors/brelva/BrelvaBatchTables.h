// The Brelva batch-edit tool as data: form geometry, the four sections' rows
// and layouts by assign type and mode, number rules and what APPLY writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace brelva_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kPads = 0, kTransports = 1, kSliders = 2, kKnobs = 3 };

const kit::BatchForm& Form();

} // namespace brelva_batch
