/*
 * Describes the batch-edit dialog as data. Build assembles the geometry, divider lines, APPLY
 * button, the five sections and the number limits, and Form builds that once and caches it. Each
 * section has an Assign Type selector whose stored code picks a layout, that is, a list of rows
 * placed by position. Its actions map row ids to field offsets in the record. A records callback
 * hands APPLY the preset array the section edits.
 */
#include "editors/fennix/FennixBatchTables.h"

#include "editors/fennix/FennixModel.h"

#include "kit/FaderSection.h"

#include <cstddef>

namespace fennix_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
using T = CPopulateItem;

// The scale steps a run reads: as many as the longest section could use.
constexpr int kScaleSteps = 160;

// Gate stores 0 and Toggle 1; the pad, button and key mode rows share this list.
const std::vector<kit::BatchItem> kGateToggle = {{"Gate", 0}, {"Toggle", 1}};

// Row builders fix the control kind for each row: List takes one of the kit's stock lists, while
// Items takes a literal list of caption and stored-code pairs.
BatchRow List(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow Items(int id, const char* caption, const std::vector<kit::BatchItem>& items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, items};
}
// A checkable edit with no list; its limits come from form.numbers by the same id.
BatchRow Number(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }
// A plain edit with no check box; it gives the first value of an order or scale run.
BatchRow Start(int id, const char* caption) { return {id, caption, T::eEdit, BatchList::None, {}}; }
// Note start rows take an edit with the note list, and form.numbers marks ids 2 and 194 to show
// note names.
BatchRow NoteStart(int id) { return {id, "Note Start", T::eEditCombo, BatchList::Note, {}}; }
BatchRow Color(int id) { return {id, "Color", T::eCheckColor, BatchList::None, {}}; }

// Pads and function buttons share their record layout and most rows.
using Pad = FennixPad;

// Pads take selector id 1, and each layout entry is keyed by the stored Assign Type code: 4 Note,
// 1 MMC, 2 Patch Change, 3 Switched, 0 Off-Disabled. Every layout starts at position 2, and the 8
// row tops from y 80 allow positions up to 8, which the Switched layout fills.
kit::BatchSection Pads()
{
    kit::BatchSection s{"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, kit::RowTops(80, 8),
                        Items(1, "Assign Type",
                              {{"Note", 4}, {"MMC", 1}, {"Patch Change", 2}, {"Switched", 3}, {"Off-Disabled", 0}}),
                        {}, {}, {}, {}};
    // Rows reused across layouts keep one id, so a single action serves each of them.
    const BatchRow mode = Items(10, "Mode Option", kGateToggle);
    const BatchRow channel = List(4, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(9, "Order", BatchList::Order);
    // The Program, CC Number and Note starts all use id 2, so the scale run and the CCNumber order
    // run read the same start, whichever layout shows it.
    s.layouts = {
        {4, {{2, mode}, {3, channel}, {4, Color(5)}, {5, List(8, "Scale", BatchList::Scale)}, {6, NoteStart(2)}}},
        {1, {{2, List(11, "MMC Command", BatchList::Mmc)}, {3, Color(5)}, {4, order}, {5, Start(12, "Device ID Start")}}},
        {2, {{2, Number(7, "LSB")}, {3, Number(6, "MSB")}, {4, channel}, {5, Color(5)}, {6, order},
             {7, Start(2, "Program Start")}}},
        {3, {{2, mode}, {3, Number(7, "Min")}, {4, Number(6, "Max")}, {5, channel}, {6, Color(5)}, {7, order},
             {8, Start(2, "CC Number Start")}}},
        {0, {{2, Color(5)}}},
    };
    // Patch Change shows id 7 as LSB and id 6 as MSB, so LSB writes Min and MSB writes Max, as on
    // the pad page.
    s.actions = {
        kit::SetFieldAction(1, offsetof(Pad, AssignType)),
        kit::SetFieldAction(4, offsetof(Pad, MidiChannel)),
        kit::ColorAction(5, offsetof(Pad, R), offsetof(Pad, G), offsetof(Pad, B)),
        kit::SetFieldAction(6, offsetof(Pad, Max)),
        kit::SetFieldAction(7, offsetof(Pad, Min)),
        kit::ScaleRunAction(8, offsetof(Pad, CCNumber), 2, kScaleSteps),
        // The number run follows the shown start row: a CC, note or program
        // start numbers CCNumber, a device id start the MMC device ids.
        kit::OrderRunAction(9, offsetof(Pad, CCNumber), 2, true),
        kit::OrderRunAction(9, offsetof(Pad, MMCID), 12, true),
        kit::SetFieldAction(10, offsetof(Pad, ModeOption)),
        kit::SetFieldAction(11, offsetof(Pad, MMCCommand)),
    };
    // Ignores the check-box flags and returns the shared preset's 8 pad records.
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(fennix::Preset().pad, 8); };
    return s;
}

// Buttons take selector id 33 with codes Switched 1, Off-Disabled 0 and MMC 2, and 8 row tops from
// y 340. The rows start at x 360, beside the knob column.
kit::BatchSection Buttons()
{
    // MMC, which the button record also takes, is offered after the two others.
    kit::BatchSection s{"button_checkBox", "BUTTONS", QRect(340, 304, 81, 19), "button_item_", 360,
                        kit::RowTops(340, 8), Items(33, "Assign Type", {{"Switched", 1}, {"Off-Disabled", 0}, {"MMC", 2}}),
                        {}, {}, {}, {}};
    // This Assign Type list keeps the drop-down height of a plain list.
    s.selector.fixedPopup = false;
    const BatchRow order = List(40, "Order", BatchList::Order);
    // Buttons have no scale row, so only the order run on id 40 numbers them: CCNumber from start
    // 34 and MMCID from start 44.
    s.layouts = {
        {1, {{2, Items(42, "Mode Option", kGateToggle)}, {3, Number(38, "Min")}, {4, Number(37, "Max")},
             {5, List(36, "Midi Channel", BatchList::Channel)}, {6, Color(41)}, {7, order},
             {8, Start(34, "CC Number Start")}}},
        {0, {{2, Color(41)}}},
        {2, {{2, List(43, "MMC Command", BatchList::Mmc)}, {3, Color(41)}, {4, order}, {5, Start(44, "Device ID Start")}}},
    };
    // Button records are written through FennixPad offsets. Min is id 38 and Max is id 37.
    s.actions = {
        kit::SetFieldAction(33, offsetof(Pad, AssignType)),
        kit::SetFieldAction(36, offsetof(Pad, MidiChannel)),
        kit::SetFieldAction(37, offsetof(Pad, Max)),
        kit::SetFieldAction(38, offsetof(Pad, Min)),
        kit::OrderRunAction(40, offsetof(Pad, CCNumber), 34, true),
        kit::OrderRunAction(40, offsetof(Pad, MMCID), 44, true),
        kit::ColorAction(41, offsetof(Pad, R), offsetof(Pad, G), offsetof(Pad, B)),
        kit::SetFieldAction(42, offsetof(Pad, ModeOption)),
        kit::SetFieldAction(43, offsetof(Pad, MMCCommand)),
    };
    // Ignores the check-box flags and returns the preset's 5 button records.
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(fennix::Preset().button, 5); };
    return s;
}

// Keys take selector id 193 with codes Note 2, Switched 1 and Off-Disabled 0, and 7 row tops from
// y 340. The Off-Disabled layout adds no row under the selector.
kit::BatchSection Keys()
{
    using Key = FennixKey;
    kit::BatchSection s{"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, kit::RowTops(340, 7),
                        Items(193, "Assign Type", {{"Note", 2}, {"Switched", 1}, {"Off-Disabled", 0}}),
                        {}, {}, {}, {}};
    const BatchRow mode = Items(201, "Mode Option", kGateToggle);
    const BatchRow channel = List(196, "Midi Channel", BatchList::Channel);
    s.layouts = {
        {2, {{2, mode}, {3, channel}, {4, List(199, "Scale", BatchList::Scale)}, {5, NoteStart(194)}}},
        {1, {{2, mode}, {3, Number(197, "On Value")}, {4, Number(198, "Off Value")}, {5, channel},
             {6, List(200, "Order", BatchList::Order)}, {7, Start(194, "CC Number Start")}}},
        {0, {}},
    };
    // Here the Mode Option row writes KeyBehavior, not a ModeOption field. Both the order run and
    // the scale run number CCNumber from start id 194.
    s.actions = {
        kit::SetFieldAction(193, offsetof(Key, AssignType)),
        kit::SetFieldAction(201, offsetof(Key, KeyBehavior)),
        kit::SetFieldAction(197, offsetof(Key, OnValue)),
        kit::SetFieldAction(198, offsetof(Key, OffValue)),
        kit::SetFieldAction(196, offsetof(Key, MidiChannel)),
        kit::OrderRunAction(200, offsetof(Key, CCNumber), 194),
        kit::ScaleRunAction(199, offsetof(Key, CCNumber), 194, kScaleSteps),
    };
    // Ignores the check-box flags and returns the preset's 25 key records.
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(fennix::Preset().key, 25); };
    return s;
}

// Knobs and sliders differ in ids, captions, place and records only.
template <class Record>
kit::BatchSection Range(const kit::FaderShape& shape, const kit::SectionPlace& place, Record* records)
{
    // Passes the URValue offset before the LLValue offset to the shared fader section. The
    // callback captures the array's address and yields its first 4 records on each call.
    return kit::FaderSection(shape, kit::FaderFieldsOf<Record>(offsetof(Record, URValue), offsetof(Record, LLValue)),
                             place, [records](const std::vector<bool>&) { return kit::RecordsOf(records, 4); });
}

// Fixes the dialog at 1020 by 561, places the title and six divider lines, and places APPLY. The
// line flag is set on the four tall, narrow lines that split the columns.
kit::BatchForm Build()
{
    FennixPreset& preset = fennix::Preset();
    kit::BatchForm form{"CFennixAutoPopulateToolDlg",
                        QSize(1020, 561),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_5", QRect(660, 80, 20, 211), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_6", QRect(330, 340, 20, 211), true},
                         {"line_7", QRect(660, 340, 20, 211), true}},
                        {"btn_apply", "APPLY", QRect(830, 440, 100, 30)},
                        {},
                        {},
                        {},
                        {}};
    // This order must match the Section enum: pads 0, knobs 1, sliders 2, keys 3, buttons 4.
    form.sections = {
        Pads(),
        Range(kit::kKnobFaders,
              {"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, kit::RowTops(80, 7)}, preset.knob),
        Range(kit::kSliderFaders,
              {"slider_checkBox", "SLIDERS", QRect(670, 50, 71, 19), "slider_item_", 690, kit::RowTops(80, 7)},
              preset.slider),
        Keys(),
        Buttons(),
    };
    // Each id listed here accepts 0 to 127 and shows no note name.
    for (int id : {6, 7, 12, 34, 37, 38, 44, 99, 100, 102, 131, 132, 134, 197, 198})
        form.numbers.push_back({id, 0, 127, false});
    // The note starts show their number as a note name too.
    for (int id : {2, 194})
        form.numbers.push_back({id, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // Built on the first call and shared afterwards. The knob and slider arrays are captured by
    // address then, so later applies work on the preset's contents at that moment.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace fennix_batch
