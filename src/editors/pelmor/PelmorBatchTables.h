// The Pelmor batch-edit tool as data: form geometry with its bank toggles, the
// four sections' rows and layouts by assign type or enable flag, number rules
// and what APPLY writes into the chosen banks (the preset's scenes).
#pragma once

#include "kit/BatchEditTables.h"

namespace pelmor_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kPads = 0, kModTriggers = 1, kSlider = 2, kTransports = 3 };

const kit::BatchForm& Form();

} // namespace pelmor_batch
