#include "editors/harvin/HarvinBatchTables.h"

#include "editors/harvin/HarvinModel.h"

#include "kit/SharedControlTables.h"

#include <cstddef>

namespace harvin_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
using namespace kit::batch_rows;

// The records of one kind in every chosen scene, scene by scene.
template <class Record, std::size_t N>
kit::RecordSource SceneSource(Record (HarvinScene::*array)[N])
{
    return kit::SceneArrayRecords(&harvin::Scene, array);
}

// Where a section stands in the dialog.
struct Place
{
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix;
    int rowX;
    int rowY;
};

// Buttons and mod triggers: the same rows, ids from their section base, over
// the fields both records name alike.
template <class Record, std::size_t N>
kit::BatchSection SwitchSection(const Place& p, int b, Record (HarvinScene::*array)[N])
{
    kit::BatchSection s{p.checkBoxName, p.checkBoxText, p.checkBoxRect, p.rowPrefix, p.rowX, kit::BatchRowYs(p.rowY, 8),
                        Items(b + 1, "Assign Type", {{"Note", 2}, {"Control Change", 1}, {"No Assign", 0}}),
                        {}, {}, {}, {}};
    const BatchRow behavior = Items(b + 3, "Behavior", kit::MomentaryToggleItems());
    const BatchRow channel = List(b + 4, "Midi Channel", BatchList::Channel);
    const BatchRow on = Number(b + 5, "On Value");
    s.layouts = {
        {2, {{2, behavior}, {3, channel}, {4, on}, {5, Color(b + 9)}, {6, List(b + 7, "Scale", BatchList::Scale)},
             {7, NoteStart(b + 2, "Note Start")}}},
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

// Sliders and knobs differ in ids, captions, field names and place only.
struct RangeFields
{
    const char* upperCaption;
    const char* lowerCaption;
    std::size_t upper;
    std::size_t lower;
};

template <class Record, std::size_t N>
kit::BatchSection RangeSection(const Place& p, int b, const RangeFields& f,
                               Record (HarvinScene::*array)[N])
{
    kit::BatchSection s{p.checkBoxName, p.checkBoxText, p.checkBoxRect, p.rowPrefix, p.rowX, kit::BatchRowYs(p.rowY, 6),
                        Items(b + 1, "Enable", {{"Enable", 1}, {"Disable", 0}}), {}, {}, {}, {}};
    s.layouts = {
        {1, {{2, List(b + 2, "Midi Channel", BatchList::Channel)}, {3, Number(b + 4, f.upperCaption)},
             {4, Number(b + 3, f.lowerCaption)}, {5, List(b + 5, "Order", BatchList::Order)},
             {6, Start(b + 6, "CC Number Start")}}},
        {0, {}},
    };
    s.actions = {
        kit::SetFieldAction(b + 1, offsetof(Record, EnableFlag)),
        kit::SetFieldAction(b + 2, offsetof(Record, MidiChannel)),
        kit::SetFieldAction(b + 3, f.lower),
        kit::SetFieldAction(b + 4, f.upper),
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
        SwitchSection({"btn_checkBox", "BUTTONS", QRect(10, 50, 91, 19), "btn_item_", 30, 80}, 32,
                      &HarvinScene::btn),
        SwitchSection({"modkey_checkBox", "MOD TRIGGERS", QRect(340, 50, 131, 19), "modkey_item_", 360, 80}, 64,
                      &HarvinScene::modkey),
        kit::TransportKeyBatchSection(SceneSource(&HarvinScene::transportKey),
                                      {{"Control Change", 1}, {"MMC", 2}, {"No Assign", 0}}, "Behavior"),
        RangeSection({"slider_checkBox", "SLIDERS", QRect(10, 310, 81, 19), "slider_item_", 30, 340}, 128,
                     {"Upper Value", "Lower Value", offsetof(HarvinSlider, URValue), offsetof(HarvinSlider, LLValue)},
                     &HarvinScene::slider),
        RangeSection({"knob_checkBox", "KNOBS", QRect(340, 310, 81, 19), "knob_item_", 360, 340}, 96,
                     {"Right Value", "Left Value", offsetof(HarvinKnob, RightValue), offsetof(HarvinKnob, LeftValue)},
                     &HarvinScene::knob),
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
