#include "kit/FaderSection.h"

namespace kit {

namespace {

using T = CPopulateItem;

BatchRow ListRow(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow ItemsRow(int id, const char* caption, std::vector<BatchItem> items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, std::move(items)};
}
BatchRow NumberRow(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }

} // namespace

void FillFaderSection(BatchSection& section, const FaderSectionSpec& shape)
{
    const int b = shape.base;
    const std::vector<BatchItem> continuousModes = {
        {"Absolute", 0}, {"Relative1", 1}, {"Relative2", 2}, {"Relative3", 3}};
    const BatchRow channel = ListRow(b + kFaderChannel, "Midi Channel", BatchList::Channel);
    const BatchRow order = ListRow(b + kFaderOrder, "Order", BatchList::Order);
    const BatchRow start = {b + kFaderStart, "CC Number Start", T::eEdit, BatchList::None, {}};

    section.selector = ItemsRow(b + kFaderAssign, "Assign Type", shape.assignItems);
    // Absolute knobs have a range; relative ones only a channel and a CC run.
    const BatchLayout absolute{0, {{3, NumberRow(b + kFaderUpper, shape.upperCaption)},
                                   {4, NumberRow(b + kFaderLower, shape.lowerCaption)},
                                   {5, channel}, {6, order}, {7, start}}};
    const BatchLayout relative{kAnyOtherValue, {{3, channel}, {4, order}, {5, start}}};
    BatchLayout continuous = absolute;
    continuous.value = kFaderContinuous;
    continuous.rows.insert(continuous.rows.begin(), {2, ItemsRow(b + kFaderMode, "Mode Option", continuousModes)});
    section.layouts = {
        continuous,
        {kFaderNrpn, {{2, ItemsRow(b + kFaderMode, "Mode Option", {{"NRPN", 0}, {"RPN", 1}})},
                      {3, NumberRow(b + kFaderUpper, "MSB")}, {4, NumberRow(b + kFaderLower, "LSB")}, {5, channel}}},
        {kFaderOff, {}},
    };
    if (shape.aftertouch) {
        section.layouts.push_back({kFaderAftertouch, {{2, NumberRow(b + kFaderUpper, "Max")},
                                                      {3, NumberRow(b + kFaderLower, "Min")}, {4, channel}}});
    }
    section.mode = {b + kFaderMode, 2, kFaderContinuous, {absolute, relative}};
    section.actions = {
        SetFieldAction(b + kFaderAssign, shape.assignField),
        SetFieldAction(b + kFaderMode, shape.modeField),
        SetFieldAction(b + kFaderUpper, shape.upperField),
        SetFieldAction(b + kFaderLower, shape.lowerField),
        SetFieldAction(b + kFaderChannel, shape.channelField),
        OrderRunAction(b + kFaderOrder, shape.ccField, b + kFaderStart),
    };
}

std::vector<BatchNumberRule> FaderNumberRules(int base)
{
    return {{base + kFaderLower, 0, kTop7Bit, false},
            {base + kFaderUpper, 0, kTop7Bit, false},
            {base + kFaderStart, 0, kTop7Bit, false}};
}

} // namespace kit
