// The Harvin batch-edit tool as data: form geometry with its scene toggles,
// the five sections' rows and layouts by assign type or enable flag, number
// rules and what APPLY writes into the chosen scenes.
#pragma once

#include "kit/BatchEditTables.h"

namespace harvin_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kButtons = 0, kModTriggers = 1, kTransports = 2, kSliders = 3, kKnobs = 4 };

// Scale runs count along a step table of this many entries.
constexpr int kScaleSteps = 160;

const kit::BatchForm& Form();

} // namespace harvin_batch
