/*
 * Describes the Velnic batch-edit form as data: the window size, title, dividing lines, APPLY, the
 * all-scenes box, the scene toggles and four sections. In each section the first row's value picks
 * a layout of further rows. Each row id ties a widget to an action that writes a VelnicPad,
 * VelnicKnob, VelnicSlider or VelnicKey field by its offset. Each section's record source walks
 * that kind's records in the chosen scenes.
 */
#include "editors/velnic/VelnicBatchTables.h"

#include "editors/velnic/VelnicModel.h"

#include <cstddef>

namespace velnic_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
using T = CPopulateItem;

// Each item pairs its shown text with the stored value, and list order is display order. So Note,
// with value 2, is listed first.
const std::vector<kit::BatchItem> kAssignTypes = {{"Note", 2}, {"Control Change", 1}, {"No Assign", 0}};
const std::vector<kit::BatchItem> kBehaviors = {{"Momentary", 0}, {"Toggle", 1}};
const std::vector<kit::BatchItem> kEnable = {{"Enable", 1}, {"Disable", 0}};

// Row builders make a check box with a named list, a check box with given items, a check box with
// a number, and the typed Start of a run.
BatchRow List(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow Items(int id, const char* caption, const std::vector<kit::BatchItem>& items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, items};
}
BatchRow Number(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }
// The Start of a run: typed, with the note list beside it in a Note layout.
BatchRow NoteStart(int id) { return {id, "Start", T::eEditCombo, BatchList::Note, {}}; }
BatchRow PlainStart(int id) { return {id, "Start", T::eEdit, BatchList::None, {}}; }

// Gives row y positions 26 pixels apart; for example, EvenRows(80, 8) gives 80, 106, 132, and so
// on up to 262.
std::vector<int> EvenRows(int first, int count)
{
    std::vector<int> ys;
    for (int i = 0; i < count; ++i)
        ys.push_back(first + 26 * i);
    return ys;
}

// The records of one kind, scene by scene over the chosen scenes.
template <class Record>
kit::RecordSource SceneKind(int perScene, Record* (*at)(int scene, int index))
{
    // The source captures only the count and accessor, and it reads records only when it is called
    // with the chosen scenes.
    return [perScene, at](const std::vector<bool>& chosen) {
        return kit::SceneRecords(chosen, perScene,
                                 [at](int scene, int index) { return reinterpret_cast<unsigned char*>(at(scene, index)); });
    };
}

VelnicPad* PadAt(int s, int i) { return &velnic::Scene(s).pad[i]; }
VelnicKnob* KnobAt(int s, int i) { return &velnic::Scene(s).knob[i]; }
VelnicSlider* SliderAt(int s, int i) { return &velnic::Scene(s).slider[i]; }
VelnicKey* KeyAt(int s, int i) { return &velnic::Scene(s).key[i]; }

kit::BatchSection Pads()
{
    // The Assign Type row, id 1, is the section's first row, and the keys 2, 1 and 0 of the
    // layouts below are its item values.
    kit::BatchSection s{"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, EvenRows(80, 8),
                        Items(1, "Assign Type", kAssignTypes), {}, {}, {}, {}};
    const BatchRow behavior = Items(3, "Behavior", kBehaviors);
    const BatchRow channel = List(4, "Midi Channel", BatchList::Channel);
    const BatchRow color{5, "Color", T::eCheckColor, BatchList::None, {}};
    // Each layout maps a row slot to a row. Note offers a Scale run, Control Change offers On and
    // Off values and an Order run, and No Assign offers only the colour. The same behaviour,
    // channel and colour rows appear at different slots.
    s.layouts = {
        {2, {{2, behavior}, {3, channel}, {4, color}, {5, List(8, "Scale", BatchList::Scale)}, {6, NoteStart(2)}}},
        {1, {{2, behavior}, {3, channel}, {4, Number(6, "On Value")}, {5, Number(7, "Off Value")}, {6, color},
             {7, List(9, "Order", BatchList::Order)}, {8, PlainStart(2)}}},
        {0, {{2, color}}},
    };
    // Actions are keyed by row id, not slot. Id 5 writes R, G and B together. Ids 8 and 9 write
    // CCNumber as a run from row 2, and both Start rows carry id 2, so either layout feeds its
    // run.
    s.actions = {
        kit::SetFieldAction(1, offsetof(VelnicPad, AssignType)),
        kit::SetFieldAction(3, offsetof(VelnicPad, Behavior)),
        kit::SetFieldAction(4, offsetof(VelnicPad, MidiChannel)),
        kit::ColorAction(5, offsetof(VelnicPad, R), offsetof(VelnicPad, G), offsetof(VelnicPad, B)),
        kit::SetFieldAction(6, offsetof(VelnicPad, OnValue)),
        kit::SetFieldAction(7, offsetof(VelnicPad, OffValue)),
        kit::ScaleRunAction(8, offsetof(VelnicPad, CCNumber), 2, kScaleSteps),
        kit::OrderRunAction(9, offsetof(VelnicPad, CCNumber), 2),
    };
    s.records = SceneKind(velnic::kPadCount, &PadAt);
    return s;
}

// Knobs and sliders: one design; `low` and `high` are the ids of the value
// rows in their order on screen.
template <class Record>
kit::BatchSection Range(const char* checkBox, const char* text, QRect box, const char* prefix, int x,
                        std::vector<int> ys, int base, BatchRow low, BatchRow high, Record* (*at)(int, int), int count)
{
    // The Enable row, base+1, selects between layout 1, which shows the value rows, and layout 0,
    // which shows none.
    kit::BatchSection s{checkBox, text, box, prefix, x, std::move(ys), Items(base + 1, "Enable", kEnable),
                        {}, {}, {}, {}};
    s.layouts = {
        {1, {{2, List(base + 2, "Midi Channel", BatchList::Channel)}, {3, low}, {4, high},
             {5, List(base + 5, "Order", BatchList::Order)}, {6, PlainStart(base + 6)}}},
        {0, {}},
    };
    // The ids run from base+1 to base+6: knobs with base 96 use 97 to 102, and sliders with base
    // 128 use 129 to 134. For sliders the Upper row (132) sits in slot 3 but writes URValue as
    // base+4.
    s.actions = {
        kit::SetFieldAction(base + 1, offsetof(Record, EnableFlag)),
        kit::SetFieldAction(base + 2, offsetof(Record, MidiChannel)),
        kit::SetFieldAction(base + 3, offsetof(Record, LLValue)),
        kit::SetFieldAction(base + 4, offsetof(Record, URValue)),
        kit::OrderRunAction(base + 5, offsetof(Record, CCNumber), base + 6),
    };
    s.records = SceneKind(count, at);
    return s;
}

kit::BatchSection Keys()
{
    kit::BatchSection s{"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, EvenRows(340, 7),
                        Items(193, "Assign Type", kAssignTypes), {}, {}, {}, {}};
    const BatchRow behavior = Items(195, "Behavior", kBehaviors);
    const BatchRow channel = List(196, "Midi Channel", BatchList::Channel);
    // As with pads, Note offers a Scale run, Control Change offers On and Off values and an Order
    // run, and No Assign adds no rows.
    s.layouts = {
        {2, {{2, behavior}, {3, List(199, "Scale", BatchList::Scale)}, {4, channel}, {5, NoteStart(194)}}},
        {1, {{2, behavior}, {3, Number(197, "On Value")}, {4, channel}, {5, Number(198, "Off Value")},
             {6, List(200, "Order", BatchList::Order)}, {7, PlainStart(194)}}},
        {0, {}},
    };
    // Id 199's scale run and id 200's order run both start from the value of Start row 194, which
    // both layouts share.
    s.actions = {
        kit::SetFieldAction(193, offsetof(VelnicKey, AssignType)),
        kit::SetFieldAction(195, offsetof(VelnicKey, KeyBehavior)),
        kit::SetFieldAction(196, offsetof(VelnicKey, MidiChannel)),
        kit::SetFieldAction(197, offsetof(VelnicKey, OnValue)),
        kit::SetFieldAction(198, offsetof(VelnicKey, OffValue)),
        kit::ScaleRunAction(199, offsetof(VelnicKey, CCNumber), 194, kScaleSteps),
        kit::OrderRunAction(200, offsetof(VelnicKey, CCNumber), 194),
    };
    s.records = SceneKind(velnic::kKeyCount, &KeyAt);
    return s;
}

kit::BatchForm BuildForm()
{
    kit::BatchForm f;
    f.objectName = "CVelnicAutoPopulateToolDlg";
    f.size = QSize(1006, 552);
    f.titleRect = QRect(180, 10, 621, 20);
    // The flag is true for the tall, narrow separators (20 by 201) and false for the full-width
    // ones.
    f.lines = {
        {"line_2", QRect(20, 30, 980, 16), false}, {"line", QRect(330, 80, 20, 201), true},
        {"line_4", QRect(660, 80, 20, 201), true}, {"line_3", QRect(20, 290, 980, 16), false},
        {"line_5", QRect(330, 340, 20, 201), true},
    };
    f.apply = {"btn_pad_apply", "APPLY", QRect(600, 450, 75, 26)};
    // The sections are built in the order of the Section enum, 0 to 3, and the dialog routes its
    // handlers by those ids.
    f.sections = {
        Pads(),
        Range<VelnicKnob>("knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, EvenRows(80, 6), 96,
                          Number(99, "Left Value"), Number(100, "Right Value"), &KnobAt, velnic::kKnobCount),
        Range<VelnicSlider>("slider_checkBox", "SLIDERS", QRect(670, 46, 71, 19), "slider_item_", 690,
                            {76, 102, 128, 154, 180, 210}, 128, Number(132, "Upper Value"),
                            Number(131, "Lower Value"), &SliderAt, velnic::kSliderCount),
        Keys(),
    };
    // Value rows take 0 to 127 with the flag false. This includes the knob and slider Start rows,
    // 102 and 134.
    for (int id : {6, 7, 99, 100, 102, 131, 132, 134, 197, 198})
        f.numbers.push_back({id, 0, 127, false});
    // Only the pad and key Start rows, which offer a note list beside the number, set the flag
    // true.
    f.numbers.push_back({2, 0, 127, true});
    f.numbers.push_back({194, 0, 127, true});
    f.allScenes = {"apply_checkBox", "Apply To Banks", QRect(510, 405, 121, 19)};
    const char* const sceneNames[] = {"btn_pad_1", "btn_pad_2", "btn_pad_3", "btn_pad_4"};
    const char* const sceneTexts[] = {"1", "2", "3", "4"};
    // The first toggle alone has auto-default off.
    for (int i = 0; i < velnic::kSceneCount; ++i)
        f.scenes.push_back({sceneNames[i], sceneTexts[i], QRect(640 + 40 * i, 400, 30, 26), i != 0});
    return f;
}

} // namespace

const kit::BatchForm& Form()
{
    // As a function-local static, the form is built by BuildForm only on the first call, and every
    // later call returns the same object.
    static const kit::BatchForm form = BuildForm();
    return form;
}

} // namespace velnic_batch
