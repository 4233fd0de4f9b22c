// Transport keys and mod triggers as the Harvin surface defines them: records,
// texts, image runs, defaults and dump lines. The Pelmor pad controller carries
// records of the same shape and reuses all of it.
#pragma once

#include "CommUtils.h"
#include "ControlRecords.h"
#include "ControlTexts.h"
#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstddef>
#include <cstring>

namespace harvin_controls {

using control_records::ModkeyFields;
using control_records::TransportkeyFields;

using control_texts::kBehaviors;
using control_texts::kEnableFlags;
using control_texts::kNoteAssignTypes;
inline const char* const kTransportAssignTypes[] = {"No Assign", "Control Change", "MMC"};

// Codes that do not fit a signed byte are no MMC command either.
inline const char* MmcCommandText(int code)
{
    return (code < -128 || code > 127) ? "" : CCommUtils::MMCCommandType2Str(static_cast<signed char>(code));
}

// `count` records of `recordSize` one-byte fields stored one record after
// another in the image: one run per field, stepping a whole record each time.
inline void RecordMajor(layout::ImageLayout& l, int imageOffset, size_t arrayOffset, size_t recordSize, int count)
{
    for (size_t f = 0; f < recordSize; ++f)
        l.Field(imageOffset + static_cast<int>(f), arrayOffset + f, recordSize, count, static_cast<int>(recordSize));
}

// Scene names are 51 bytes in the record; an editor may fill all of them, so
// the dump never reads past the field.
inline int SceneNameLength(const char* name, size_t width)
{
    return static_cast<int>(strnlen(name, width));
}

// A transport key as both models start: Control Change, momentary, on the global channel.
inline void ResetTransportKey(TransportkeyFields& t, unsigned char ccNumber, unsigned char mmcCommand)
{
    t = TransportkeyFields{1, ccNumber, 0, 127, mmcCommand, 127, 0, 16, 127, 127, 127};
}

// Mod trigger m as both models start: a note m + 1, momentary, on the global channel.
inline void ResetModTrigger(ModkeyFields& m, int index)
{
    m = ModkeyFields{2, 0, static_cast<unsigned char>(index + 1), 127, 0, 16, 127, 127, 127};
}

template <class Modkey>
void ModTriggerLine(dump::Builder& d, int index, const Modkey& m)
{
    d.Line("Mod Trigger_%d, AssignType:%s, Behavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, MidiChannel:%.02d, "
           "RGB(%.03d, %.03d, %.03d)\r\n",
           index, enumtable::Text(kNoteAssignTypes, m.AssignType), enumtable::Text(kBehaviors, m.Behavior),
           m.CCNumber, m.OnValue, m.OffValue, m.MidiChannel, m.R, m.G, m.B);
}

template <class Transportkey>
void TransportLine(dump::Builder& d, const char* label, const Transportkey& t)
{
    d.Line("transport_%s, AssignType:%s, CCNumber:%d, Behavior:%s, MMCID:%d, MMCCommand:%s, OnValue:%d, "
           "OffValue:%d, MidiChannel:%.02d, RGB(%.03d, %.03d, %.03d)\r\n",
           label, enumtable::Text(kTransportAssignTypes, t.AssignType), t.CCNumber,
           enumtable::Text(kBehaviors, t.Behavior), t.MMCID, MmcCommandText(t.MMCCommand), t.OnValue, t.OffValue,
           t.MidiChannel, t.R, t.G, t.B);
}

// The converters both models name alike; `Code` is the byte type each model's
// editors pass in.
template <class Code>
struct SharedTexts
{
    static const char* ModkeyAssignType2Str(Code code) { return enumtable::Text(kNoteAssignTypes, code); }
    static int Str2ModkeyAssignType(const char* text) { return enumtable::Code(kNoteAssignTypes, text); }
    static const char* TransportAssignType2Str(Code code) { return enumtable::Text(kTransportAssignTypes, code); }
    static int Str2TransportAssignType(const char* text) { return enumtable::Code(kTransportAssignTypes, text); }
    static const char* Behavior2Str(Code code) { return enumtable::Text(kBehaviors, code); }
    static int Str2Behavior(const char* text) { return enumtable::Code(kBehaviors, text); }
    static const char* EnableFlags2Str(Code code) { return enumtable::Text(kEnableFlags, code); }
    static int Str2EnableFlags(const char* text) { return enumtable::Code(kEnableFlags, text); }
    static const char* MMCCommandType2Str(Code code) { return MmcCommandText(code); }
    static int Str2MMCCommandType(const char* text) { return CCommUtils::Str2MMCCommandType(text); }
};

template <class Name>
void SceneNameLine(dump::Builder& d, const Name& name)
{
    d.Line("Scene Name:%.*s\r\n", SceneNameLength(name, sizeof name), name);
}

} // namespace harvin_controls
