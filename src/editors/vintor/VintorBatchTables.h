// The Vintor batch-edit tool as data: form geometry, the button, knob and
// slider sections' rows and layouts by assign type and mode, number rules and
// what APPLY writes.
#pragma once

#include "kit/BatchEditTables.h"

namespace vintor_batch {

// Sections in the order they are built, cleared and applied.
enum Section { kButtons = 0, kKnobs = 1, kSliders = 2 };

// Row-id bases of the sections.
constexpr int kButtonBase = 0x20;
constexpr int kKnobBase = 0x60;
constexpr int kSliderBase = 0x80;

const kit::BatchForm& Form();

} // namespace vintor_batch
