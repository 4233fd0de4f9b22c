// The Gormax batch-edit tool as data: the form with its bank toggles and the
// KEYS section's own APPLY, the four sections with their rows and layouts,
// the number rules and the records of the chosen banks each section writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace gormax_batch {

// Sections, in the order they are built and applied.
enum Section : int { kPads = 0, kKnobs = 1, kSliders = 2, kKeys = 3 };
// The KEYS section's APPLY, the form's first own apply.
constexpr int kKeysApply = 0;

const kit::BatchForm& Form();

} // namespace gormax_batch
