// The batch-edit section of a family of knobs or sliders: an assign type that
// picks Continuous (with an absolute or relative mode), NRPN/RPN, optionally
// Aftertouch, or Off-Disabled, and rows for the range, channel and a CC run.
// Every model with such a section builds it here from a small description:
// its ids (a base), the captions of its range, which assign types it offers,
// the record fields, and where it sits.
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

// The usual bases: knobs 96, sliders 128.
constexpr int kKnobFaderBase = 96;
constexpr int kSliderFaderBase = 128;

struct FaderShape
{
    int base = 0;
    const char* upperCaption = ""; // absolute form of the upper end ("Right Value")
    const char* lowerCaption = "";
    // The Assign Type list offers Aftertouch (Max, Min, channel) before Off-Disabled.
    bool aftertouch = false;
};

// Knobs: "Right Value" over "Left Value"; sliders: "Upper Value" over "Lower Value".
constexpr FaderShape kKnobFaders{kKnobFaderBase, "Right Value", "Left Value"};
constexpr FaderShape kSliderFaders{kSliderFaderBase, "Upper Value", "Lower Value"};

// Byte offsets of what the section writes in each record.
struct FaderFields
{
    std::size_t assign = 0;
    std::size_t mode = 0;
    std::size_t upper = 0;
    std::size_t lower = 0;
    std::size_t channel = 0;
    std::size_t number = 0; // the CC number the Order run fills
};

// The fields of a record with the usual names (AssignType, ModeOption,
// MidiChannel, CCNumber), its range ends given.
template <class Record>
FaderFields FaderFieldsOf(std::size_t upper, std::size_t lower)
{
    return {offsetof(Record, AssignType), offsetof(Record, ModeOption), upper, lower,
            offsetof(Record, MidiChannel), offsetof(Record, CCNumber)};
}

// The whole section: selector, layouts, mode switch and actions, placed and
// writing `records`. Seven rows.
BatchSection FaderSection(const FaderShape& shape, const FaderFields& fields, const SectionPlace& place,
                          RecordSource records);

// The number rules of the section's typed rows (range ends and run start), 0..127.
std::vector<BatchNumberRule> FaderNumberRules(int base);

} // namespace kit
