// Panel pages and batch-edit sections that several models share field for
// field: lit pads with the four assign types Off-Disabled, Patch Change,
// Switched and Note; transport keys over control_records::TransportkeyFields;
// the global page of a preset name and a channel. A model names its record
// type and the protocol helper holding its converters; the rows are built here once.
#pragma once

#include "kit/BatchEditTables.h"
#include "kit/EditPanel.h"

#include "ControlRecords.h"

#include <QString>

#include <cstddef>
#include <iterator>
#include <vector>

namespace kit {

// The page `title` with `count` of the rows (all by default).
template <size_t N>
PanelPage PageOf(const QString& title, const PanelRow (&pageRows)[N], int count = static_cast<int>(N))
{
    PanelPage page;
    page.title = title;
    page.rows = pageRows;
    page.rowCount = count;
    return page;
}

// A list row's converter pair.
struct OptionTexts
{
    OptionToText toText;
    TextToOption toValue;
};

// Global page: "Global Config" with the preset name and the global channel
// ("1".."16", no "Global") of a record with SceneName and MidiChannel.
template <class Global>
PanelPage NamedGlobalPage(int, const unsigned char*)
{
    static constexpr PanelRow kRows[] = {
        rows::Name("Preset Name:", offsetof(Global, SceneName), sizeof(Global::SceneName)),
        rows::PlainChannel("Global MIDI Ch:", offsetof(Global, MidiChannel)),
    };
    return PageOf(QStringLiteral("Global Config"), kRows);
}

// Byte offsets of a lit pad record (assign type 0 Off-Disabled, 1 Patch
// Change, 2 Switched, 3 Note; mode 0 Momentary, 1 Toggle; colour R, G, B).
struct LitPadFields
{
    int assignType, number, channel, mode, offValue, onValue, r, g, b;
};

template <class Pad>
constexpr LitPadFields LitPadFieldsOf()
{
    return {static_cast<int>(offsetof(Pad, AssignType)), static_cast<int>(offsetof(Pad, CCNumber)),
            static_cast<int>(offsetof(Pad, MidiChannel)), static_cast<int>(offsetof(Pad, ModeOption)),
            static_cast<int>(offsetof(Pad, OffValue)),    static_cast<int>(offsetof(Pad, OnValue)),
            static_cast<int>(offsetof(Pad, R)),           static_cast<int>(offsetof(Pad, G)),
            static_cast<int>(offsetof(Pad, B))};
}

// The rows of a lit pad page, by assign type.
struct LitPadRows
{
    PanelRow off[4];
    PanelRow patchChange[8];
    PanelRow switched[9];
    PanelRow note[7];
};

constexpr LitPadRows MakeLitPadRows(const LitPadFields& f, OptionTexts assign, OptionTexts mode)
{
    const PanelRow type = rows::Option("Assign Type:", f.assignType, assign.toText, assign.toValue, 4, true);
    const PanelRow modeRow = rows::Option("Mode Option:", f.mode, mode.toText, mode.toValue, 2);
    const PanelRow channel = rows::Channel("MIDI Channel:", f.channel);
    const PanelRow r = rows::Colour("Color R:", f.r);
    const PanelRow g = rows::Colour("Color G:", f.g);
    const PanelRow b = rows::Colour("Color B:", f.b);
    return LitPadRows {
        {type, r, g, b},
        {type, rows::Value7("Program Number:", f.number), rows::Value7("LSB:", f.offValue),
         rows::Value7("MSB:", f.onValue), channel, r, g, b},
        {type, rows::Value7("CC Number:", f.number), modeRow, rows::Value7("Max:", f.onValue),
         rows::Value7("Min:", f.offValue), channel, r, g, b},
        {type, rows::Note("Note Number:", f.number), modeRow, channel, r, g, b},
    };
}

// "Pad <index + 1>" with the rows of the assign type; an unknown type shows row 1 alone.
PanelPage LitPadPageFor(const LitPadRows& padRows, int index, unsigned char assignType);
// Switched and Note pads know two modes; a larger one is shown, and kept, as Toggle.
void CorrectLitPadMode(const LitPadFields& f, unsigned char* record);

// The page of a lit pad record `Pad` whose texts come from `Converters`, a
// protocol helper with the static PadAssignType2Str, Str2PadAssignType,
// PadModeOption2Str and Str2PadModeOption.
template <class Pad, class Converters>
PanelPage LitPadPage(int index, const unsigned char* record)
{
    static constexpr LitPadFields kFields = LitPadFieldsOf<Pad>();
    static constexpr LitPadRows kRows =
        MakeLitPadRows(kFields, {Converters::PadAssignType2Str, Converters::Str2PadAssignType},
                       {Converters::PadModeOption2Str, Converters::Str2PadModeOption});
    return LitPadPageFor(kRows, index, record[kFields.assignType]);
}

template <class Pad>
void CorrectLitPad(unsigned char* record)
{
    CorrectLitPadMode(LitPadFieldsOf<Pad>(), record);
}

// The rows of a transport-key page (assign type 0 Off-Disabled, 1 Switched, 2 MMC).
struct TransportKeyRows
{
    PanelRow off[4];
    PanelRow switched[9];
    PanelRow mmc[6];
};

constexpr TransportKeyRows MakeTransportKeyRows(OptionTexts assign, OptionTexts behaviour,
                                                const char* behaviourCaption = "Mode Option:")
{
    using Key = control_records::TransportkeyFields;
    const PanelRow type =
        rows::Option("Assign Type:", offsetof(Key, AssignType), assign.toText, assign.toValue, 3, true);
    const PanelRow r = rows::Colour("Color R:", offsetof(Key, R));
    const PanelRow g = rows::Colour("Color G:", offsetof(Key, G));
    const PanelRow b = rows::Colour("Color B:", offsetof(Key, B));
    return TransportKeyRows {
        {type, r, g, b},
        {type, rows::Value7("CC Number:", offsetof(Key, CCNumber)),
         rows::Option(behaviourCaption, offsetof(Key, Behavior), behaviour.toText, behaviour.toValue, 2),
         rows::Value7("ON Value:", offsetof(Key, OnValue)), rows::Value7("OFF Value:", offsetof(Key, OffValue)),
         rows::Channel("MIDI Channel:", offsetof(Key, MidiChannel)), r, g, b},
        {type, rows::Value7("MMC Device ID:", offsetof(Key, MMCID)), rows::Mmc("MMC Command:", offsetof(Key, MMCCommand)),
         r, g, b},
    };
}

// "Transport-<name of the index>" with the rows of the assign type; an
// unknown type shows row 1 alone, an index without a name an empty name.
PanelPage TransportKeyPageFor(const TransportKeyRows& keyRows, const char* const* names, int nameCount, int index,
                              unsigned char assignType);

// The six keys of a transport row by index: "PLAY", "FF", "REW", "REC", "STOP", "LOOP".
extern const char* const kSixTransportKeyNames[6];

// The page of a transport key of six whose texts come from `Converters`, a
// protocol helper with the static TransportAssignType2Str,
// Str2TransportAssignType, Behavior2Str and Str2Behavior.
template <class Converters>
PanelPage TransportKeyPage(int index, const unsigned char* record)
{
    static constexpr TransportKeyRows kRows =
        MakeTransportKeyRows({Converters::TransportAssignType2Str, Converters::Str2TransportAssignType},
                             {Converters::Behavior2Str, Converters::Str2Behavior});
    return TransportKeyPageFor(kRows, kSixTransportKeyNames, 6, index,
                               record[offsetof(control_records::TransportkeyFields, AssignType)]);
}

// Batch-edit row builders.
namespace batch_rows {

BatchRow List(int id, const char* caption, BatchList list);
BatchRow Items(int id, const char* caption, const std::vector<BatchItem>& items);
BatchRow Number(int id, const char* caption);
BatchRow Start(int id, const char* caption);
BatchRow Color(int id);
// A start row whose number and note-name list follow each other.
BatchRow NoteStart(int id, const char* caption);

} // namespace batch_rows

// "Momentary" = 0, "Toggle" = 1.
const std::vector<BatchItem>& MomentaryToggleItems();
// `count` row tops 26 pixels apart from `first`.
std::vector<int> BatchRowYs(int first, int count);

// The PADS section of lit pads (ids 1 to 10; rows "pad_item_" at x 30 under
// the check box `checkBoxName` at 10, 50): Assign Type Note, Patch Change,
// Switched, Off-Disabled with their layouts, Scale and Order runs into the
// pad numbers from the start row (id 2).
BatchSection LitPadBatchSection(const char* checkBoxName, const LitPadFields& f, RecordSource records);
// The TRANSPORTS section (ids 161 to 169; "transport_checkBox" at 670, 50,
// rows "transport_item_" at x 690): Switched, MMC, Off-Disabled; the Order run
// numbers the CC of Switched keys and the MMC device id of the others.
BatchSection TransportKeyBatchSection(RecordSource records);
// The same with the model's own selector items (values 1 switched, 2 MMC, 0
// none, in the model's order and words) and caption of the behaviour row.
BatchSection TransportKeyBatchSection(RecordSource records, const std::vector<BatchItem>& assignItems,
                                      const char* behaviourCaption);

} // namespace kit
