#include "editors/harvin/HarvinBatchTables.h"

#include "editors/harvin/HarvinModel.h"

#include <cstddef>

namespace harvin_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
using T = CPopulateItem;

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

// The records of one kind in every chosen scene, scene by scene.
template <class Record, std::size_t N>
kit::RecordSource SceneSource(Record (HarvinScene::*array)[N])
{
    return [array](const std::vector<bool>& chosen) {
        return kit::SceneRecords(chosen, static_cast<int>(N), [array](int scene, int index) {
            return reinterpret_cast<unsigned char*>(&(harvin::Scene(scene)->*array)[index]);
        });
    };
}

const std::vector<kit::BatchItem> kBehaviors = {{"Momentary", 0}, {"Toggle", 1}};

// Buttons and mod triggers: the same rows, ids from their section base, over
// the fields both records name alike.
struct SwitchPlace
{
    int base;
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix;
    int rowX;
};

template <class Record, std::size_t N>
kit::BatchSection SwitchSection(const SwitchPlace& p, Record (HarvinScene::*array)[N])
{
    const int b = p.base;
    kit::BatchSection s{p.checkBoxName, p.checkBoxText, p.checkBoxRect, p.rowPrefix, p.rowX, RowYs(80, 8),
                        Items(b + 1, "Assign Type", {{"Note", 2}, {"Control Change", 1}, {"No Assign", 0}}),
                        {}, {}, {}, {}};
    const BatchRow behavior = Items(b + 3, "Behavior", kBehaviors);
    const BatchRow channel = List(b + 4, "Midi Channel", BatchList::Channel);
    const BatchRow on = Number(b + 5, "On Value");
    s.layouts = {
        {2, {{2, behavior}, {3, channel}, {4, on}, {5, Color(b + 9)}, {6, List(b + 7, "Scale", BatchList::Scale)},
             {7, {b + 2, "Note Start", T::eEditCombo, BatchList::Note, {}}}}},
        {1, {{2, behavior}, {3, channel}, {4, on}, {5, Number(b + 6, "Off Value")}, {6, Color(b + 9)},
             {7, List(b + 8, "Order", BatchList::Order)}, {8, Start(b + 2, "CC Number Start")}}},
        {0, {{2, Color(b + 9)}}},
    };
    s.actions = {
        kit::SetFieldAction(b + 1, offsetof(Record, AssignType)),
        kit::SetFieldAction(b + 3, offsetof(Record, Behavior)),
        kit::SetFieldAction(b + 4, offsetof(Record, MidiChannel)),
        kit::SetFieldAction(b + 5, offsetof(Record, OnValue)),
        kit::SetFieldAction(b + 6, offsetof(Record, OffValue)),
        kit::ScaleRunAction(b + 7, offsetof(Record, CCNumber), b + 2, kScaleSteps),
        kit::OrderRunAction(b + 8, offsetof(Record, CCNumber), b + 2),
        kit::ColorAction(b + 9, offsetof(Record, R), offsetof(Record, G), offsetof(Record, B)),
    };
    s.records = SceneSource(array);
    return s;
}

kit::BatchSection Transports()
{
    kit::BatchSection s{"transport_checkBox", "TRANSPORTS", QRect(670, 50, 111, 19), "transport_item_", 690,
                        RowYs(80, 8),
                        Items(161, "Assign Type", {{"Control Change", 1}, {"MMC", 2}, {"No Assign", 0}}),
                        {}, {}, {}, {}};
    const BatchRow order = List(167, "Order", BatchList::Order);
    s.layouts = {
        {1, {{2, Items(163, "Behavior", kBehaviors)}, {3, List(164, "Midi Channel", BatchList::Channel)},
             {4, Number(165, "On Value")}, {5, Number(166, "Off Value")}, {6, Color(168)}, {7, order},
             {8, Start(162, "CC Number Start")}}},
        {2, {{2, List(169, "MMC Command", BatchList::Mmc)}, {3, Color(168)}, {4, order},
             {5, Start(162, "Device ID Start")}}},
        {0, {{2, Color(168)}}},
    };
    using Key = HarvinTransportkey;
    s.actions = {
        kit::SetFieldAction(161, offsetof(Key, AssignType)),
        kit::SetFieldAction(163, offsetof(Key, Behavior)),
        kit::SetFieldAction(164, offsetof(Key, MidiChannel)),
        kit::SetFieldAction(165, offsetof(Key, OnValue)),
        kit::SetFieldAction(166, offsetof(Key, OffValue)),
        // Control Change keys number their CC, the others their MMC device id.
        kit::OrderRunBySelectorAction(167, 161, 1, offsetof(Key, CCNumber), offsetof(Key, MMCID), 162),
        kit::ColorAction(168, offsetof(Key, R), offsetof(Key, G), offsetof(Key, B)),
        kit::SetFieldAction(169, offsetof(Key, MMCCommand)),
    };
    s.records = SceneSource(&HarvinScene::transportKey);
    return s;
}

// Sliders and knobs differ in ids, captions, field names and place only.
struct RangePlace
{
    int base;
    const char* upperCaption;
    const char* lowerCaption;
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix;
    int rowX;
};

template <class Record, std::size_t N>
kit::BatchSection RangeSection(const RangePlace& p, std::size_t upperField, std::size_t lowerField,
                               Record (HarvinScene::*array)[N])
{
    const int b = p.base;
    kit::BatchSection s{p.checkBoxName, p.checkBoxText, p.checkBoxRect, p.rowPrefix, p.rowX, RowYs(340, 6),
                        Items(b + 1, "Enable", {{"Enable", 1}, {"Disable", 0}}), {}, {}, {}, {}};
    s.layouts = {
        {1, {{2, List(b + 2, "Midi Channel", BatchList::Channel)}, {3, Number(b + 4, p.upperCaption)},
             {4, Number(b + 3, p.lowerCaption)}, {5, List(b + 5, "Order", BatchList::Order)},
             {6, Start(b + 6, "CC Number Start")}}},
        {0, {}},
    };
    s.actions = {
        kit::SetFieldAction(b + 1, offsetof(Record, EnableFlag)),
        kit::SetFieldAction(b + 2, offsetof(Record, MidiChannel)),
        kit::SetFieldAction(b + 3, lowerField),
        kit::SetFieldAction(b + 4, upperField),
        kit::OrderRunAction(b + 5, offsetof(Record, CCNumber), b + 6),
    };
    s.records = SceneSource(array);
    return s;
}

kit::BatchForm Build()
{
    kit::BatchForm form{"CHarvinAutoPopulateToolDlg",
                        QSize(1019, 521),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line_3", QRect(20, 290, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_5", QRect(330, 340, 20, 161), true},
                         {"line_6", QRect(660, 340, 20, 161), true}},
                        {"btn_pad_apply", "APPLY", QRect(800, 455, 75, 26)},
                        {},
                        {},
                        {"apply_checkBox", "Apply To Banks", QRect(710, 410, 121, 19)},
                        {}};
    for (int scene = 0; scene < harvin::kSceneCount; ++scene) {
        static const char* const kNames[] = {"btn_pad_1", "btn_pad_2", "btn_pad_3", "btn_pad_4"};
        static const char* const kTexts[] = {"1", "2", "3", "4"};
        form.scenes.push_back({kNames[scene], kTexts[scene], QRect(840 + 40 * scene, 405, 30, 26)});
    }
    form.sections = {
        SwitchSection({32, "btn_checkBox", "BUTTONS", QRect(10, 50, 91, 19), "btn_item_", 30}, &HarvinScene::btn),
        SwitchSection({64, "modkey_checkBox", "MOD TRIGGERS", QRect(340, 50, 131, 19), "modkey_item_", 360},
                      &HarvinScene::modkey),
        Transports(),
        RangeSection({128, "Upper Value", "Lower Value", "slider_checkBox", "SLIDERS", QRect(10, 310, 81, 19),
                      "slider_item_", 30},
                     offsetof(HarvinSlider, URValue), offsetof(HarvinSlider, LLValue), &HarvinScene::slider),
        RangeSection({96, "Right Value", "Left Value", "knob_checkBox", "KNOBS", QRect(340, 310, 81, 19),
                      "knob_item_", 360},
                     offsetof(HarvinKnob, RightValue), offsetof(HarvinKnob, LeftValue), &HarvinScene::knob),
    };
    for (int id : {37, 38, 69, 70, 99, 100, 102, 131, 132, 134, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    for (int id : {34, 66})
        form.numbers.push_back({id, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace harvin_batch
