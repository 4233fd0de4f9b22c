/*
 * Builds the transport-key panel page and batch-edit section over the shared TransportkeyFields
 * record layout. TransportKeyPage reads the assign-type byte of a raw record and shows one of
 * three row sets. TransportKeySection fills layouts for selector values 1, 2 and 0, plus actions
 * that write each field at its offset in the record.
 */
#include "kit/TransportKeyTables.h"

namespace kit {

PanelPage TransportKeyPage(const QString& name, const TransportKeyRows& rows, const unsigned char* record)
{
    const QString title = QStringLiteral("Transport-%1").arg(name);
    // Reads the raw byte at AssignType's offset, so `record` must point at a whole
    // TransportkeyFields record.
    switch (record[offsetof(control_records::TransportkeyFields, AssignType)]) {
    case 0: return MakePage(title, rows.none);
    case 1: return MakePage(title, rows.switched);
    case 2: return MakePage(title, rows.mmc);
    // An unknown byte shows only the first row of `none`, which is the Assign Type selector.
    default: return MakePage(title, rows.none, 1);
    }
}

BatchSection TransportKeySection(const SectionPlace& place, int base, const std::vector<BatchItem>& assignItems,
                                 const char* behaviorCaption, RecordSource records)
{
    using namespace batchrows;
    using Key = control_records::TransportkeyFields;
    const int b = base;
    // Eight row positions, because the switched layout uses rows 2 to 8.
    BatchSection s{place.checkBoxName, place.checkBoxText, place.checkBoxRect, place.rowPrefix, place.rowX,
                   EvenRows(place.rowY, 8), Items(b + 1, "Assign Type", assignItems), {}, {}, {}, {}};
    // The order row and the color row b + 8 appear in both the switched and MMC layouts. Row id b
    // + 2 is captioned CC Number Start or Device ID Start depending on the selector.
    const BatchRow order = List(b + 7, "Order", BatchList::Order);
    s.layouts = {
        {1, {{2, Items(b + 3, behaviorCaption, {{"Momentary", 0}, {"Toggle", 1}})},
             {3, List(b + 4, "Midi Channel", BatchList::Channel)}, {4, Number(b + 5, "On Value")},
             {5, Number(b + 6, "Off Value")}, {6, Color(b + 8)}, {7, order}, {8, Start(b + 2, "CC Number Start")}}},
        {2, {{2, List(b + 9, "MMC Command", BatchList::Mmc)}, {3, Color(b + 8)}, {4, order},
             {5, Start(b + 2, "Device ID Start")}}},
        {0, {{2, Color(b + 8)}}},
    };
    // The order run reads selector b + 1. When the selector is 1 it numbers CCNumber, otherwise
    // MMCID, starting from the value in row b + 2.
    s.actions = {
        SetFieldAction(b + 1, offsetof(Key, AssignType)),
        SetFieldAction(b + 3, offsetof(Key, Behavior)),
        SetFieldAction(b + 4, offsetof(Key, MidiChannel)),
        SetFieldAction(b + 5, offsetof(Key, OnValue)),
        SetFieldAction(b + 6, offsetof(Key, OffValue)),
        OrderRunBySelectorAction(b + 7, b + 1, 1, offsetof(Key, CCNumber), offsetof(Key, MMCID), b + 2),
        ColorAction(b + 8, offsetof(Key, R), offsetof(Key, G), offsetof(Key, B)),
        SetFieldAction(b + 9, offsetof(Key, MMCCommand)),
    };
    s.records = std::move(records);
    return s;
}

} // namespace kit
