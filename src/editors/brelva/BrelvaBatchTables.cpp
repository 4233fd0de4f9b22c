#include "editors/brelva/BrelvaBatchTables.h"

#include "BrelvaProtocolHelper.h"

#include "kit/SharedControlTables.h"

#include <cstddef>

namespace brelva_batch {

namespace {

using kit::BatchLayout;
using kit::BatchList;
using kit::BatchRow;
using namespace kit::batch_rows;

const std::vector<kit::BatchItem> kContinuousModes = {
    {"Absolute", 0}, {"Relative1", 1}, {"Relative2", 2}, {"Relative3", 3}};
const std::vector<kit::BatchItem> kNrpnModes = {{"NRPN", 0}, {"RPN", 1}};
const std::vector<kit::BatchItem> kRangeAssignTypes = {{"Continuous", 1}, {"NRPN/RPN", 2}, {"Off-Disabled", 0}};

kit::BatchSection Pads()
{
    return kit::LitPadBatchSection("btn_checkBox", kit::LitPadFieldsOf<BrelvaPad>(), [](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.pad, 48);
    });
}

kit::BatchSection Transports()
{
    return kit::TransportKeyBatchSection([](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.transportKey,
                              brelva_family::kTransportKeyCount);
    });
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
    kit::BatchSection s{checkBoxName, checkBoxText, checkBoxRect, rowPrefix, rowX, kit::BatchRowYs(rowY, 7),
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
