// Batch-edit sections of the mini keyboards whose records are the keyboard
// family's field sets (KeyboardFamily.h): trigger pads, knobs or sliders, keys
// and function buttons, each with its fixed row ids, layouts by assign type
// and apply actions. A model places the sections and names their records.
#pragma once

#include "kit/BatchEditTables.h"

#include <vector>

namespace kit::keyboard {

// Where a section sits on the form.
struct SectionPlace
{
    const char* checkBoxName = "";
    const char* checkBoxText = "";
    QRect checkBoxRect;
    const char* rowPrefix = ""; // row n is named rowPrefix + n
    int rowX = 0;
    std::vector<int> rowY;      // one per row, top to bottom
};

// PADS, ids 0 + code: Assign Type "Note" 4, "MMC" 1, "Patch Change" 2,
// "Switched" 3, "Off-Disabled" 0; Order numbers CCNumber from the shown Start
// row (id 2), or MMCID from the shown "Device ID Start" (id 12). 8 rows.
BatchSection PadSection(const SectionPlace& place, RecordSource records);
// KNOBS (base 96) or SLIDERS (base 128), ids base + code: Assign Type
// "Continuous" 1, "NRPN/RPN" 2, "Off-Disabled" 0 and a mode row that re-lays
// the Continuous rows. 7 rows.
BatchSection ControlSection(int base, const char* upperCaption, const char* lowerCaption, const SectionPlace& place,
                            RecordSource records);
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
