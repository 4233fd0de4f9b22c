// The Velnic batch-edit tool as data: the form, the four sections with their
// rows and layouts, the number rules, the writes of each row and the records
// of the chosen scenes each section writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace velnic_batch {

// Sections, in the order they are built and applied.
enum Section : int { kPads = 0, kKnobs = 1, kSliders = 2, kKeys = 3 };

// Notes a scale run may step over: enough for 100 keys of four scenes.
constexpr int kScaleSteps = 160;

const kit::BatchForm& Form();

} // namespace velnic_batch
