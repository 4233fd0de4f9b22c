/*
 * Builds the lit-pad and transport-key panel pages and batch-edit sections that the header's
 * templates instantiate for each model. The page builders choose a row array from the record's
 * assign-type byte, so a page's rows change with the type, and CorrectLitPadMode keeps the mode
 * byte within the two modes that Switched and Note pages offer. Each batch section pairs the row
 * ids of its layouts with actions that write the chosen value into a record field at a byte
 * offset. The section takes the record source by move.
 */
#include "kit/SharedControlTables.h"

#include <utility>

namespace kit {

// Indexed by transport key index. TransportKeyPage passes 6 as the name count, so the page builder
// reads only within this array.
const char* const kSixTransportKeyNames[6] = {"PLAY", "FF", "REW", "REC", "STOP", "LOOP"};

PanelPage LitPadPageFor(const LitPadRows& padRows, int index, unsigned char assignType)
{
    // Titles are one-based: index 0 gives "Pad 1".
    const QString title = QStringLiteral("Pad %1").arg(index + 1);
    switch (assignType) {
    case 0: return PageOf(title, padRows.off);
    case 1: return PageOf(title, padRows.patchChange);
    case 2: return PageOf(title, padRows.switched);
    case 3: return PageOf(title, padRows.note);
    // For an assign type above 3, such as 7, the page shows only the first off row, the Assign
    // Type selector, so a valid type can still be picked.
    default: return PageOf(title, padRows.off, 1);
    }
}

void CorrectLitPadMode(const LitPadFields& f, unsigned char* record)
{
    // Only the assign type decides the correction. Off and Patch Change pads keep any mode byte,
    // while a Switched pad with mode 5 is set to 1.
    const unsigned char type = record[f.assignType];
    if ((type == 2 || type == 3) && record[f.mode] > 1)
        record[f.mode] = 1;
}

PanelPage TransportKeyPageFor(const TransportKeyRows& keyRows, const char* const* names, int nameCount, int index,
                              unsigned char assignType)
{
    // An index outside 0 to nameCount - 1 gives an empty name, so the title reads "Transport-".
    const QString name = index >= 0 && index < nameCount ? QLatin1String(names[index]) : QString();
    const QString title = QStringLiteral("Transport-%1").arg(name);
    switch (assignType) {
    case 0: return PageOf(title, keyRows.off);
    case 1: return PageOf(title, keyRows.switched);
    case 2: return PageOf(title, keyRows.mmc);
    default: return PageOf(title, keyRows.off, 1);
    }
}

namespace batch_rows {

using T = CPopulateItem;

// Each builder fills a BatchRow as {id, caption, widget kind, list source, items}. Only Items
// carries its own items; the others leave them empty.
BatchRow List(int id, const char* caption, BatchList list) { return {id, caption, T::eCheckCombo, list, {}}; }
BatchRow Items(int id, const char* caption, const std::vector<BatchItem>& items)
{
    return {id, caption, T::eCheckCombo, BatchList::Items, items};
}
BatchRow Number(int id, const char* caption) { return {id, caption, T::eCheckEdit, BatchList::None, {}}; }
BatchRow Start(int id, const char* caption) { return {id, caption, T::eEdit, BatchList::None, {}}; }
BatchRow Color(int id) { return {id, "Color", T::eCheckColor, BatchList::None, {}}; }

BatchRow NoteStart(int id, const char* caption)
{
    return {id, caption, CPopulateItem::eEditCombo, BatchList::Note, {}};
}

} // namespace batch_rows

const std::vector<BatchItem>& MomentaryToggleItems()
{
    static const std::vector<BatchItem> items = {{"Momentary", 0}, {"Toggle", 1}};
    return items;
}

// With first 80 and count 8, as both sections use, the tops are 80, 106, ..., 262.
std::vector<int> BatchRowYs(int first, int count)
{
    std::vector<int> ys;
    for (int i = 0; i < count; ++i)
        ys.push_back(first + 26 * i);
    return ys;
}

BatchSection LitPadBatchSection(const char* checkBoxName, const LitPadFields& f, RecordSource records)
{
    using namespace batch_rows;
    // The Assign Type selector (id 1) lists Note first. Its values 3, 1, 2 and 0 are the record's
    // type bytes, not positions in the list.
    BatchSection s{checkBoxName, "PADS", QRect(10, 50, 91, 19), "pad_item_", 30, BatchRowYs(80, 8),
                   Items(1, "Assign Type", {{"Note", 3}, {"Patch Change", 1}, {"Switched", 2}, {"Off-Disabled", 0}}),
                   {}, {}, {}, {}};
    const BatchRow mode = Items(10, "Mode Option", MomentaryToggleItems());
    const BatchRow channel = List(4, "Midi Channel", BatchList::Channel);
    const BatchRow order = List(9, "Order", BatchList::Order);
    // There is one layout per Assign Type value. Ids 6 and 7 write onValue and offValue, which the
    // Patch Change layout captions MSB and LSB and the Switched layout captions Max and Min, as
    // the pad pages do.
    s.layouts = {
        {3, {{2, mode}, {3, channel}, {4, Color(5)}, {5, List(8, "Scale", BatchList::Scale)},
             {6, {2, "Note Start", CPopulateItem::eEditCombo, BatchList::Note, {}}}}},
        {1, {{2, Number(7, "LSB")}, {3, Number(6, "MSB")}, {4, channel}, {5, Color(5)}, {6, order},
             {7, Start(2, "Program Start")}}},
        {2, {{2, mode}, {3, channel}, {4, Number(6, "Max")}, {5, Number(7, "Min")}, {6, Color(5)}, {7, order},
             {8, Start(2, "CC Number Start")}}},
        {0, {{2, Color(5)}}},
    };
    // LitPadFields holds int offsets, while the actions take std::size_t.
    const auto at = [](int offset) { return static_cast<std::size_t>(offset); };
    // The Scale (8) and Order (9) runs both write the pad number field, counting from the value in
    // the start row, id 2.
    s.actions = {
        SetFieldAction(1, at(f.assignType)),
        SetFieldAction(4, at(f.channel)),
        ColorAction(5, at(f.r), at(f.g), at(f.b)),
        SetFieldAction(6, at(f.onValue)),
        SetFieldAction(7, at(f.offValue)),
        ScaleRunAction(8, at(f.number), 2),
        OrderRunAction(9, at(f.number), 2),
        SetFieldAction(10, at(f.mode)),
    };
    s.records = std::move(records);
    return s;
}

BatchSection TransportKeyBatchSection(RecordSource records)
{
    // The default selector lists Switched, MMC and Off-Disabled with values 1, 2 and 0, and uses
    // the lit pads' Mode Option caption.
    return TransportKeyBatchSection(std::move(records), {{"Switched", 1}, {"MMC", 2}, {"Off-Disabled", 0}},
                                    "Mode Option");
}

BatchSection TransportKeyBatchSection(RecordSource records, const std::vector<BatchItem>& assignItems,
                                      const char* behaviourCaption)
{
    using namespace batch_rows;
    BatchSection s{"transport_checkBox", "TRANSPORTS", QRect(670, 50, 111, 19), "transport_item_", 690,
                   BatchRowYs(80, 8), Items(161, "Assign Type", assignItems), {}, {}, {}, {}};
    const BatchRow order = List(167, "Order", BatchList::Order);
    // Start row id 162 appears in both the Switched and MMC layouts, captioned after the field the
    // Order run numbers there.
    s.layouts = {
        {1, {{2, Items(163, behaviourCaption, MomentaryToggleItems())}, {3, List(164, "Midi Channel", BatchList::Channel)},
             {4, Number(165, "On Value")}, {5, Number(166, "Off Value")}, {6, Color(168)}, {7, order},
             {8, Start(162, "CC Number Start")}}},
        {2, {{2, List(169, "MMC Command", BatchList::Mmc)}, {3, Color(168)}, {4, order},
             {5, Start(162, "Device ID Start")}}},
        {0, {{2, Color(168)}}},
    };
    using Key = control_records::TransportkeyFields;
    // Every transport key uses the one record layout, so the offsets come straight from
    // TransportkeyFields rather than from a per-model fields struct.
    s.actions = {
        SetFieldAction(161, offsetof(Key, AssignType)),
        SetFieldAction(163, offsetof(Key, Behavior)),
        SetFieldAction(164, offsetof(Key, MidiChannel)),
        SetFieldAction(165, offsetof(Key, OnValue)),
        SetFieldAction(166, offsetof(Key, OffValue)),
        // "Switched" keys number their CC, the others their MMC device id.
        OrderRunBySelectorAction(167, 161, 1, offsetof(Key, CCNumber), offsetof(Key, MMCID), 162),
        ColorAction(168, offsetof(Key, R), offsetof(Key, G), offsetof(Key, B)),
        SetFieldAction(169, offsetof(Key, MMCCommand)),
    };
    s.records = std::move(records);
    return s;
}

} // namespace kit
