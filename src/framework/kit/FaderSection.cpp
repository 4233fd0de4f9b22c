/*
 * Builds the batch-edit section for one family of knobs or sliders from a FaderShape, a
 * FaderFields set and a place, plus the 0..kTop7Bit rules of its typed rows. Every row id is the
 * shape's base plus a FaderRowId, so with the knob base 96 the assign row is 103, the mode row
 * 104, upper 100, lower 99 and the CC start 102.
 */
#include "kit/FaderSection.h"

#include <utility>

namespace kit {

BatchSection FaderSection(const FaderShape& shape, const FaderFields& fields, const SectionPlace& place,
                          RecordSource records)
{
    using namespace batchrows;
    const int b = shape.base;
    // The list order is the order shown; Aftertouch, when offered, lands just before Off-Disabled.
    std::vector<BatchItem> assignTypes = {{"Continuous", kFaderContinuous}, {"NRPN/RPN", kFaderNrpn}};
    if (shape.aftertouch)
        assignTypes.push_back({"Aftertouch", kFaderAftertouch});
    assignTypes.push_back({"Off-Disabled", kFaderOff});
    BatchSection section = SectionAt(place, Items(b + kFaderAssign, "Assign Type", assignTypes), std::move(records));

    const BatchRow channel = List(b + kFaderChannel, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(b + kFaderOrder, "Order", BatchList::Order);
    const BatchRow start = Start(b + kFaderStart, "CC Number Start");
    // Absolute knobs have a range; relative ones only a channel and a CC run.
    const BatchLayout absolute{0, {{3, Number(b + kFaderUpper, shape.upperCaption)},
                                   {4, Number(b + kFaderLower, shape.lowerCaption)},
                                   {5, channel}, {6, order}, {7, start}}};
    const BatchLayout relative{kAnyOtherValue, {{3, channel}, {4, order}, {5, start}}};
    // Continuous starts as the absolute rows, with the Mode Option list put at grid row 2 ahead of
    // them.
    BatchLayout continuous = absolute;
    continuous.value = kFaderContinuous;
    continuous.rows.insert(continuous.rows.begin(),
                           {2, Items(b + kFaderMode, "Mode Option",
                                     {{"Absolute", 0}, {"Relative1", 1}, {"Relative2", 2}, {"Relative3", 3}})});
    section.layouts = {
        continuous,
        {kFaderNrpn, {{2, Items(b + kFaderMode, "Mode Option", {{"NRPN", 0}, {"RPN", 1}})},
                      {3, Number(b + kFaderUpper, "MSB")}, {4, Number(b + kFaderLower, "LSB")}, {5, channel}}},
        {kFaderOff, {}},
    };
    if (shape.aftertouch) {
        section.layouts.push_back({kFaderAftertouch, {{2, Number(b + kFaderUpper, "Max")},
                                                      {3, Number(b + kFaderLower, "Min")}, {4, channel}}});
    }
    // Under Continuous, the mode row at grid row 2 switches between the absolute layout (mode 0)
    // and the relative one (any other mode).
    section.mode = {b + kFaderMode, 2, kFaderContinuous, {absolute, relative}};
    section.actions = {
        SetFieldAction(b + kFaderAssign, fields.assign),
        SetFieldAction(b + kFaderMode, fields.mode),
        SetFieldAction(b + kFaderUpper, fields.upper),
        SetFieldAction(b + kFaderLower, fields.lower),
        SetFieldAction(b + kFaderChannel, fields.channel),
        OrderRunAction(b + kFaderOrder, fields.number, b + kFaderStart),
    };
    return section;
}

std::vector<BatchNumberRule> FaderNumberRules(int base)
{
    // Only the upper, lower and start rows are typed; the channel and order rows are lists.
    return {{base + kFaderLower, 0, kTop7Bit, false},
            {base + kFaderUpper, 0, kTop7Bit, false},
            {base + kFaderStart, 0, kTop7Bit, false}};
}

} // namespace kit
