#include "editors/brelva/BrelvaBatchTables.h"

#include "BrelvaProtocolHelper.h"

#include <cstddef>

namespace brelva_batch {

namespace {

using kit::BatchAction;
using kit::BatchLayout;
using kit::BatchList;
using kit::BatchRow;
using T = CPopulateItem;

const std::vector<kit::BatchItem> kMomentaryToggle = {{"Momentary", 0}, {"Toggle", 1}};
const std::vector<kit::BatchItem> kContinuousModes = {
    {"Absolute", 0}, {"Relative1", 1}, {"Relative2", 2}, {"Relative3", 3}};
const std::vector<kit::BatchItem> kNrpnModes = {{"NRPN", 0}, {"RPN", 1}};
const std::vector<kit::BatchItem> kRangeAssignTypes = {{"Continuous", 1}, {"NRPN/RPN", 2}, {"Off-Disabled", 0}};

BatchRow List(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow Items(int id, const char* caption, const std::vector<kit::BatchItem>& items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, items};
}
BatchRow Number(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }
BatchRow Start(int id, const char* caption) { return {id, caption, T::eEdit, BatchList::None, {}}; }
BatchRow Color(int id) { return {id, "Color", T::eCheckColor, BatchList::None, {}}; }

std::vector<int> RowYs(int first, int count)
{
    std::vector<int> ys;
    for (int i = 0; i < count; ++i)
        ys.push_back(first + 26 * i);
    return ys;
}

kit::BatchSection Pads()
{
    kit::BatchSection s{"btn_checkBox", "PADS", QRect(10, 50, 91, 19), "pad_item_", 30, RowYs(80, 8),
                        Items(1, "Assign Type", {{"Note", 3}, {"Patch Change", 1}, {"Switched", 2}, {"Off-Disabled", 0}}),
                        {}, {}, {}, {}};
    const BatchRow mode = Items(10, "Mode Option", kMomentaryToggle);
    const BatchRow channel = List(4, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(9, "Order", BatchList::Order);
    s.layouts = {
        {3, {{2, mode}, {3, channel}, {4, Color(5)}, {5, List(8, "Scale", BatchList::Scale)},
             {6, {2, "Note Start", T::eEditCombo, BatchList::Note, {}}}}},
        {1, {{2, Number(7, "LSB")}, {3, Number(6, "MSB")}, {4, channel}, {5, Color(5)}, {6, order},
             {7, Start(2, "Program Start")}}},
        {2, {{2, mode}, {3, channel}, {4, Number(6, "Max")}, {5, Number(7, "Min")}, {6, Color(5)}, {7, order},
             {8, Start(2, "CC Number Start")}}},
        {0, {{2, Color(5)}}},
    };
    s.actions = {
        kit::SetFieldAction(1, offsetof(BrelvaPad, AssignType)),
        kit::SetFieldAction(4, offsetof(BrelvaPad, MidiChannel)),
        kit::ColorAction(5, offsetof(BrelvaPad, R), offsetof(BrelvaPad, G), offsetof(BrelvaPad, B)),
        kit::SetFieldAction(6, offsetof(BrelvaPad, OnValue)),
        kit::SetFieldAction(7, offsetof(BrelvaPad, OffValue)),
        kit::ScaleRunAction(8, offsetof(BrelvaPad, CCNumber), 2),
        kit::OrderRunAction(9, offsetof(BrelvaPad, CCNumber), 2),
        kit::SetFieldAction(10, offsetof(BrelvaPad, ModeOption)),
    };
    s.records = [](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.pad, 48);
    };
    return s;
}

kit::BatchSection Transports()
{
    kit::BatchSection s{"transport_checkBox", "TRANSPORTS", QRect(670, 50, 111, 19), "transport_item_", 690,
                        RowYs(80, 8), Items(161, "Assign Type", {{"Switched", 1}, {"MMC", 2}, {"Off-Disabled", 0}}),
                        {}, {}, {}, {}};
    const BatchRow order = List(167, "Order", BatchList::Order);
    s.layouts = {
        {1, {{2, Items(163, "Mode Option", kMomentaryToggle)}, {3, List(164, "Midi Channel", BatchList::Channel)},
             {4, Number(165, "On Value")}, {5, Number(166, "Off Value")}, {6, Color(168)}, {7, order},
             {8, Start(162, "CC Number Start")}}},
        {2, {{2, List(169, "MMC Command", BatchList::Mmc)}, {3, Color(168)}, {4, order},
             {5, Start(162, "Device ID Start")}}},
        {0, {{2, Color(168)}}},
    };
    using Key = BrelvaTransportKey;
    s.actions = {
        kit::SetFieldAction(161, offsetof(Key, AssignType)),
        kit::SetFieldAction(163, offsetof(Key, Behavior)),
        kit::SetFieldAction(164, offsetof(Key, MidiChannel)),
        kit::SetFieldAction(165, offsetof(Key, OnValue)),
        kit::SetFieldAction(166, offsetof(Key, OffValue)),
        // "Switched" keys number their CC, the others their MMC device id.
        kit::OrderRunBySelectorAction(167, 161, 1, offsetof(Key, CCNumber), offsetof(Key, MMCID), 162),
        kit::ColorAction(168, offsetof(Key, R), offsetof(Key, G), offsetof(Key, B)),
        kit::SetFieldAction(169, offsetof(Key, MMCCommand)),
    };
    s.records = [](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.transportKey,
                              brelva_family::kTransportKeyCount);
    };
    return s;
}

// Sliders and knobs differ in ids, captions, field names and place only.
struct RangeIds
{
    int base;
    const char* upperCaption;
    const char* lowerCaption;
};

template <class Record>
kit::BatchSection RangeSection(const RangeIds& ids, const char* checkBoxName, const char* checkBoxText,
                               QRect checkBoxRect, const char* rowPrefix, int rowX, int rowY,
                               std::size_t upperField, std::size_t lowerField, Record* records)
{
    const int b = ids.base;
    kit::BatchSection s{checkBoxName, checkBoxText, checkBoxRect, rowPrefix, rowX, RowYs(rowY, 7),
                        Items(b + 7, "Assign Type", kRangeAssignTypes), {}, {}, {}, {}};
    const BatchRow channel = List(b + 2, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(b + 5, "Order", BatchList::Order);
    const BatchRow start = Start(b + 6, "CC Number Start");
    const BatchLayout absolute{0, {{3, Number(b + 4, ids.upperCaption)}, {4, Number(b + 3, ids.lowerCaption)},
                                   {5, channel}, {6, order}, {7, start}}};
    BatchLayout continuous = absolute;
    continuous.value = 1;
    continuous.rows.insert(continuous.rows.begin(), {2, Items(b + 8, "Mode Option", kContinuousModes)});
    s.layouts = {
        continuous,
        {2, {{2, Items(b + 8, "Mode Option", kNrpnModes)}, {3, Number(b + 4, "MSB")}, {4, Number(b + 3, "LSB")},
             {5, channel}}},
        {0, {}},
    };
    s.mode = {b + 8, 2, 1, {absolute, {kit::kAnyOtherValue, {{3, channel}, {4, order}, {5, start}}}}};
    s.actions = {
        kit::SetFieldAction(b + 7, offsetof(Record, AssignType)),
        kit::SetFieldAction(b + 8, offsetof(Record, ModeOption)),
        kit::SetFieldAction(b + 4, upperField),
        kit::SetFieldAction(b + 3, lowerField),
        kit::SetFieldAction(b + 2, offsetof(Record, MidiChannel)),
        kit::OrderRunAction(b + 5, offsetof(Record, CCNumber), b + 6),
    };
    s.records = [records](const std::vector<bool>&) { return kit::RecordsOf(records, 8); };
    return s;
}

kit::BatchForm Build()
{
    BrelvaPreset& preset = BrelvaProtocolHelper::GetInstance().m_preset;
    kit::BatchForm form{"CBrelvaAutoPopulateToolDlg",
                        QSize(1019, 534),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_5", QRect(330, 340, 20, 181), true}},
                        {"btn_pad_apply", "APPLY", QRect(600, 410, 141, 31)},
                        {},
                        {},
                        {},
                        {}};
    form.sections = {
        Pads(),
        Transports(),
        RangeSection({128, "Upper Value", "Lower Value"}, "slider_checkBox", "SLIDERS", QRect(10, 310, 81, 19),
                     "slider_item_", 30, 340, offsetof(BrelvaSlider, URValue), offsetof(BrelvaSlider, LLValue),
                     preset.slider),
        RangeSection({96, "Right Value", "Left Value"}, "knob_checkBox", "KNOBS", QRect(340, 50, 81, 19),
                     "knob_item_", 360, 80, offsetof(BrelvaKnob, RightValue), offsetof(BrelvaKnob, LeftValue),
                     preset.knob),
    };
    for (int id : {6, 7, 99, 100, 102, 131, 132, 134, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    form.numbers.push_back({2, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace brelva_batch
