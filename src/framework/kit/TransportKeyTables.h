// Transport keys as several models carry them (the shared transport-key record
// of control_records): their panel rows by assign type and their batch-edit
// section, with only captions, texts and places left to the model.
#pragma once

#include "kit/BatchEditTables.h"
#include "kit/PanelRow.h"
#include "kit/EditPanel.h"

#include "ControlRecords.h"

#include <cstddef>

namespace kit {

// Assign types of a transport key: 0 none, 1 a switched CC, 2 an MMC command.
struct TransportKeyRows
{
    PanelRow none[4];
    PanelRow switched[9];
    PanelRow mmc[6];
};

constexpr TransportKeyRows MakeTransportKeyRows(OptionToText assignText, TextToOption assignValue,
                                                OptionToText behaviorText, TextToOption behaviorValue,
                                                const char* behaviorCaption)
{
    using Key = control_records::TransportkeyFields;
    const PanelRow assign = rows::Option("Assign Type:", offsetof(Key, AssignType), assignText, assignValue, 3, true);
    const PanelRow red = rows::Colour("Color R:", offsetof(Key, R));
    const PanelRow green = rows::Colour("Color G:", offsetof(Key, G));
    const PanelRow blue = rows::Colour("Color B:", offsetof(Key, B));
    return TransportKeyRows {
        {assign, red, green, blue},
        {assign, rows::Value7("CC Number:", offsetof(Key, CCNumber)),
         rows::Option(behaviorCaption, offsetof(Key, Behavior), behaviorText, behaviorValue, 2),
         rows::Value7("ON Value:", offsetof(Key, OnValue)), rows::Value7("OFF Value:", offsetof(Key, OffValue)),
         rows::Channel("MIDI Channel:", offsetof(Key, MidiChannel)), red, green, blue},
        {assign, rows::Value7("MMC Device ID:", offsetof(Key, MMCID)), rows::Mmc("MMC Command:", offsetof(Key, MMCCommand)),
         red, green, blue},
    };
}

// "Transport-<name>" with the rows of the record's assign type; an unknown
// assign type shows its first row alone.
PanelPage TransportKeyPage(const QString& name, const TransportKeyRows& rows, const unsigned char* record);

// Where a section stands in its dialog.
struct SectionPlace
{
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix;
    int rowX;
    int rowY;
};

// The transport-key section: ids `base` + 1 (assign type) .. `base` + 9 (MMC
// command); the selector's items in the model's order and words (values 1
// switched, 2 MMC, 0 none). An order run numbers the CC of switched keys and
// the MMC device id of the others.
BatchSection TransportKeySection(const SectionPlace& place, int base, const std::vector<BatchItem>& assignItems,
                                 const char* behaviorCaption, RecordSource records);

} // namespace kit
