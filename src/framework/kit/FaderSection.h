// The batch-edit section of a family of knobs or sliders: an assign type that
// picks Continuous (with an absolute or relative mode), NRPN/RPN, optionally
// Aftertouch, or Off-Disabled, and rows for the range, channel and a CC run.
// Its row ids lie at fixed distances from a base; the model gives the base,
// the captions, the places and the record fields.
#pragma once

#include "kit/BatchEditTables.h"

#include <cstddef>
#include <vector>

namespace kit {

// Row ids as distances from a section's base.
enum FaderRowId : int {
    kFaderChannel = 2,
    kFaderLower = 3,
    kFaderUpper = 4,
    kFaderOrder = 5,
    kFaderStart = 6,
    kFaderAssign = 7,
    kFaderMode = 8,
};

// Assign-type values the layouts are chosen by.
enum FaderAssign : int { kFaderOff = 0, kFaderContinuous = 1, kFaderNrpn = 2, kFaderAftertouch = 3 };

struct FaderSectionSpec
{
    int base = 0;
    const char* upperCaption = "";  // absolute form of the upper end ("Right Value")
    const char* lowerCaption = "";
    std::vector<BatchItem> assignItems; // the selector's list, in order
    bool aftertouch = false;            // the list offers Aftertouch: Max, Min, channel
    // Record fields.
    std::size_t assignField = 0;
    std::size_t modeField = 0;
    std::size_t ccField = 0;
    std::size_t lowerField = 0;
    std::size_t upperField = 0;
    std::size_t channelField = 0;
};

// The section's rows, layouts, mode switch and actions; the caller adds the
// check box, the places and the records.
void FillFaderSection(BatchSection& section, const FaderSectionSpec& shape);

// The number rules of the section's typed rows (range ends and run start), 0..127.
std::vector<BatchNumberRule> FaderNumberRules(int base);

} // namespace kit
