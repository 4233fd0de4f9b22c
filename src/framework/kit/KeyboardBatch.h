// Batch-edit sections of the mini keyboards whose records are the keyboard
// family's field sets (KeyboardFamily.h): trigger pads, keys and function
// buttons, each with its fixed row ids, layouts by assign type and apply
// actions, and the fields their knob and slider sections (kit/FaderSection.h)
// write. A model places the sections and names their records.
#pragma once

#include "kit/BatchEditTables.h"
#include "kit/FaderSection.h"

#include <vector>

namespace kit::keyboard {

using kit::SectionPlace;

// PADS, ids 0 + code: Assign Type "Note" 4, "MMC" 1, "Patch Change" 2,
// "Switched" 3, "Off-Disabled" 0; Order numbers CCNumber from the shown Start
// row (id 2), or MMCID from the shown "Device ID Start" (id 12). 8 rows.
BatchSection PadSection(const SectionPlace& place, RecordSource records);
// The fields the knob and slider sections (kit/FaderSection.h) write in the
// family's knob and slider records.
FaderFields ControlFaderFields();
// KEYS, ids 192 + code: Assign Type "Note" 2, "Switched" 1, "Off-Disabled" 0. 7 rows.
BatchSection KeySection(const SectionPlace& place, RecordSource records);
// BUTTONS, ids 32 + code: Assign Type "Switched" 1, "Off-Disabled" 0; Order
// from the shown "CC Number Start" (id 34). 8 rows.
BatchSection ButtonSection(const SectionPlace& place, RecordSource records);

// BUTTONS with an MMC set, ids 32 + code: Assign Type "MMC" 2 (first),
// "Switched" 1, "Off-Disabled" 0; Order numbers CCNumber from the shown "CC
// Number Start" (id 34), or MMCID from the shown "Device ID Start" (id 44). 8 rows.
BatchSection MmcButtonSection(const SectionPlace& place, RecordSource records);

// The number rules of those sections: every typed number 0..127, the Start
// rows of pads, buttons and keys following their note list.
std::vector<BatchNumberRule> NumberRules();

} // namespace kit::keyboard
