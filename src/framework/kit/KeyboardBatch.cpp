/*
 * Builds the batch-edit sections of the keyboard models' pads, keys and buttons. Each section is
 * an assign-type selector, one layout of rows per assign value, and actions that tie row ids to
 * byte offsets of record fields. NumberRules gives the 0..kTop7Bit limits of the typed rows these
 * sections and the fader sections use. Row ids are fixed per family: pads 1 to 12, buttons 33 to
 * 44, keys 193 to 201. Several layouts share one start row id, so all their runs write the same
 * field.
 */
#include "kit/KeyboardBatch.h"

#include "KeyboardFamily.h"

#include <cstddef>
#include <utility>

namespace kit::keyboard {
namespace {

using kbfamily::ControlFields;
using kbfamily::KeyFields;
using kbfamily::PadFields;
using T = CPopulateItem;

// Gate is 0 and Toggle 1, the values the pad, key and button mode rows write.
const std::vector<BatchItem> kGateToggle = {{"Gate", 0}, {"Toggle", 1}};

BatchRow List(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow Items(int id, const char* caption, std::vector<BatchItem> items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, std::move(items)};
}
// Typed values get the eCheckEdit kind, while the start rows below get a plain eEdit.
BatchRow Number(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }
BatchRow Start(int id, const char* caption) { return {id, caption, T::eEdit, BatchList::None, {}}; }
BatchRow NoteStart(int id) { return {id, "Note Start", T::eEditCombo, BatchList::Note, {}}; }
BatchRow Color(int id) { return {id, "Color", T::eCheckColor, BatchList::None, {}}; }

// One action writes the colour row into the R, G and B fields of a pad record.
BatchAction Colour(int id)
{
    return ColorAction(id, offsetof(PadFields, R), offsetof(PadFields, G), offsetof(PadFields, B));
}

// Picked by assign value 1; its CC run starts from row id 34.
BatchLayout SwitchedButtonLayout()
{
    return {1, {{2, Items(42, "Mode Option", kGateToggle)}, {3, Number(38, "Min")}, {4, Number(37, "Max")},
                {5, List(36, "Midi Channel", BatchList::Channel)}, {6, Color(41)},
                {7, List(40, "Order", BatchList::Order)}, {8, Start(34, "CC Number Start")}}};
}

std::vector<BatchAction> ButtonActions()
{
    return {
        SetFieldAction(33, offsetof(PadFields, AssignType)),
        SetFieldAction(42, offsetof(PadFields, ModeOption)),
        SetFieldAction(38, offsetof(PadFields, Min)),
        SetFieldAction(37, offsetof(PadFields, Max)),
        SetFieldAction(36, offsetof(PadFields, MidiChannel)),
        Colour(41),
        OrderRunAction(40, offsetof(PadFields, CCNumber), 34, true),
    };
}

} // namespace

// Assign values are not in list order: Note is 4, MMC 1, Patch Change 2, Switched 3 and Off 0.
// Patch Change reuses ids 7 and 6 for LSB and MSB, so they write the same Min and Max fields as
// the Switched rows. Its Program Start is id 2, the same row as Note Start and the CC start.
BatchSection PadSection(const SectionPlace& place, RecordSource records)
{
    BatchSection s = SectionAt(
        place, Items(1, "Assign Type", {{"Note", 4}, {"MMC", 1}, {"Patch Change", 2}, {"Switched", 3}, {"Off-Disabled", 0}}),
        std::move(records));
    const BatchRow mode = Items(10, "Mode Option", kGateToggle);
    const BatchRow channel = List(4, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(9, "Order", BatchList::Order);
    s.layouts = {
        {4, {{2, mode}, {3, channel}, {4, Color(5)}, {5, List(8, "Scale", BatchList::Scale)}, {6, NoteStart(2)}}},
        {1, {{2, List(11, "MMC Command", BatchList::Mmc)}, {3, Color(5)}, {4, order}, {5, Start(12, "Device ID Start")}}},
        {2, {{2, Number(7, "LSB")}, {3, Number(6, "MSB")}, {4, channel}, {5, Color(5)}, {6, order},
             {7, Start(2, "Program Start")}}},
        {3, {{2, mode}, {3, Number(7, "Min")}, {4, Number(6, "Max")}, {5, channel}, {6, Color(5)}, {7, order},
             {8, Start(2, "CC Number Start")}}},
        {0, {{2, Color(5)}}},
    };
    // Ids 6 and 7 map to Max and Min in that order; both runs from start id 2, by scale and by
    // order, fill CCNumber.
    s.actions = {
        SetFieldAction(1, offsetof(PadFields, AssignType)),
        SetFieldAction(4, offsetof(PadFields, MidiChannel)),
        Colour(5),
        SetFieldAction(6, offsetof(PadFields, Max)),
        SetFieldAction(7, offsetof(PadFields, Min)),
        ScaleRunAction(8, offsetof(PadFields, CCNumber), 2),
        // Only one of the two start rows is ever shown: the MMC set numbers
        // device ids from its own start, the others their numbers.
        OrderRunAction(9, offsetof(PadFields, CCNumber), 2, true),
        OrderRunAction(9, offsetof(PadFields, MMCID), 12, true),
        SetFieldAction(10, offsetof(PadFields, ModeOption)),
        SetFieldAction(11, offsetof(PadFields, MMCCommand)),
    };
    return s;
}

// The upper end of a control is URValue and the lower end LLValue.
FaderFields ControlFaderFields()
{
    return FaderFieldsOf<ControlFields>(offsetof(ControlFields, URValue), offsetof(ControlFields, LLValue));
}

// Here the Mode Option row writes KeyBehavior, and start id 194 serves both Note Start and CC
// Number Start, so both runs fill CCNumber.
BatchSection KeySection(const SectionPlace& place, RecordSource records)
{
    BatchSection s =
        SectionAt(place, Items(193, "Assign Type", {{"Note", 2}, {"Switched", 1}, {"Off-Disabled", 0}}), std::move(records));
    const BatchRow mode = Items(201, "Mode Option", kGateToggle);
    const BatchRow channel = List(196, "Midi Channel", BatchList::Channel);
    s.layouts = {
        {2, {{2, mode}, {3, channel}, {4, List(199, "Scale", BatchList::Scale)}, {5, NoteStart(194)}}},
        {1, {{2, mode}, {3, Number(197, "On Value")}, {4, Number(198, "Off Value")}, {5, channel},
             {6, List(200, "Order", BatchList::Order)}, {7, Start(194, "CC Number Start")}}},
        {0, {}},
    };
    s.actions = {
        SetFieldAction(193, offsetof(KeyFields, AssignType)),
        SetFieldAction(201, offsetof(KeyFields, KeyBehavior)),
        SetFieldAction(196, offsetof(KeyFields, MidiChannel)),
        SetFieldAction(197, offsetof(KeyFields, OnValue)),
        SetFieldAction(198, offsetof(KeyFields, OffValue)),
        ScaleRunAction(199, offsetof(KeyFields, CCNumber), 194),
        OrderRunAction(200, offsetof(KeyFields, CCNumber), 194),
    };
    return s;
}

BatchSection ButtonSection(const SectionPlace& place, RecordSource records)
{
    // Offers only Switched and Off-Disabled, with the shared button actions.
    BatchSection s = SectionAt(place, Items(33, "Assign Type", {{"Switched", 1}, {"Off-Disabled", 0}}), std::move(records));
    s.layouts = {SwitchedButtonLayout(), {0, {{2, Color(41)}}}};
    s.actions = ButtonActions();
    return s;
}

BatchSection MmcButtonSection(const SectionPlace& place, RecordSource records)
{
    // MMC is assign value 2 here, not 1 as on the pads.
    BatchSection s = SectionAt(place, Items(33, "Assign Type", {{"MMC", 2}, {"Switched", 1}, {"Off-Disabled", 0}}),
                            std::move(records));
    s.layouts = {
        {2, {{2, List(43, "MMC Command", BatchList::Mmc)}, {3, Color(41)}, {4, List(40, "Order", BatchList::Order)},
             {5, Start(44, "Device ID Start")}}},
        SwitchedButtonLayout(),
        {0, {{2, Color(41)}}},
    };
    s.actions = ButtonActions();
    // Added after the shared actions, so the MMC command row 43 joins the button set.
    s.actions.push_back(SetFieldAction(43, offsetof(PadFields, MMCCommand)));
    // Only one start row is ever shown: without a CC start the run numbers device ids.
    s.actions.push_back(OrderRunAction(40, offsetof(PadFields, MMCID), 44, true));
    return s;
}

std::vector<BatchNumberRule> NumberRules()
{
    std::vector<BatchNumberRule> rules;
    // Run-start rows get true as the last member and typed values get false. The second list also
    // holds the knob (99, 100, 102) and slider (131, 132, 134) fader rows, the same ids
    // FaderNumberRules gives for bases 96 and 128.
    for (int id : {2, 12, 34, 44, 194})
        rules.push_back({id, 0, kTop7Bit, true});
    for (int id : {6, 7, 37, 38, 99, 100, 102, 131, 132, 134, 197, 198})
        rules.push_back({id, 0, kTop7Bit, false});
    return rules;
}

} // namespace kit::keyboard
