/*
 * Maps a Brelva preset onto its 646-byte device image, fills it with factory values and writes it
 * out as text, and holds the global, pad and transport-key helpers the Calvex helper reuses. The
 * SinglePresetHelper base reaches BuildImageMap, ApplyDefaults and WriteDump through friendship;
 * each code-to-text and text-to-code pair looks up one of the name tables below by index.
 */
#include "BrelvaProtocolHelper.h"

#include "CommUtils.h"
#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"

#include <cstdio>
#include <cstring>

namespace {

// A stored code is an index into its table, so pad AssignType 3 reads Note; knob, slider and pad
// absolute modes share kContinuousModes, and pad modes share kMomentaryToggle with transport
// behaviour.
const char* const kPadAssignTypes[] = {"Off-Disabled", "Patch Change", "Switched", "Note"};
const char* const kMomentaryToggle[] = {"Momentary", "Toggle"};
const char* const kContinuousModes[] = {"Absolute", "Relative1", "Relative2", "Relative3"};
const char* const kNrpnModes[] = {"NRPN", "RPN"};
const char* const kControlAssignTypes[] = {"Off-Disabled", "Continuous", "NRPN/RPN"};
const char* const kTransportAssignTypes[] = {"Off-Disabled", "Switched", "MMC"};

struct TransportDefault
{
    const char* label; // dump label of the key at this index
    unsigned char ccNumber;
    unsigned char mmcCommand;
};
// Sized by kTransportKeyCount, so a seventh entry fails to compile; entry k serves transport key k
// in both defaults and dump lines.
const TransportDefault kTransportKeys[brelva_family::kTransportKeyCount] = {
    {"loop", 49, 2}, {"rew", 47, 5}, {"ff", 48, 4}, {"stop", 44, 6}, {"play", 46, 1}, {"rec", 45, 3},
};

} // namespace

namespace brelva_family {

void AddGlobalRuns(layout::ImageLayout& l, size_t recordOffset)
{
    // The record holds 51 name bytes but the image carries 50, so byte 50 of SceneName is not part
    // of the image.
    l.Field(0, recordOffset + offsetof(BrelvaGlobal, MidiChannel), 1, 1)
        .Bytes(1, recordOffset + offsetof(BrelvaGlobal, SceneName), 50)
        .Field(51, recordOffset + offsetof(BrelvaGlobal, preset), 1, 1);
}

void AddPadRuns(layout::ImageLayout& l, int imageOffset, size_t recordOffset, int count)
{
    // Nine bytes per pad: 48 pads span 432 image bytes, 52..483, and 64 Calvex pads span 576,
    // 52..627.
    l.FieldMajor(imageOffset, recordOffset, sizeof(BrelvaPad), count, 0, 9);
}

// Six keys of 11 bytes take 66 image bytes from imageOffset.
void AddTransportKeyRuns(layout::ImageLayout& l, int imageOffset, size_t recordOffset)
{
    // Field f of key k at imageOffset + 11k + f: the image repeats the record layout.
    for (int f = 0; f < static_cast<int>(sizeof(BrelvaTransportKey)); ++f)
        l.Field(imageOffset + f, recordOffset + static_cast<size_t>(f), sizeof(BrelvaTransportKey), kTransportKeyCount,
                static_cast<int>(sizeof(BrelvaTransportKey)));
}

void ResetGlobal(BrelvaGlobal& g)
{
    std::snprintf(g.SceneName, sizeof g.SceneName, "SCENE%d", 1);
    g.MidiChannel = 9;
    g.preset = 0;
}

void ResetPad(BrelvaPad& pad, int index)
{
    // Pad p gets CC number 30 + p (pad 0 gets 30, pad 47 gets 77), AssignType 3, channel value 16,
    // mode 0, off 0, on 127 and colour 127, 127, 0.
    pad = BrelvaPad{3, static_cast<unsigned char>(30 + index), 16, 0, 0, 127, 127, 127, 0};
}

void ResetTransportKey(BrelvaTransportKey& key, int index)
{
    // index must lie in 0..5; the CC number and MMC command come from kTransportKeys, so key 0,
    // loop, gets 49 and 2.
    const TransportDefault& t = kTransportKeys[index];
    key = BrelvaTransportKey{2, t.ccNumber, 0, 127, t.mmcCommand, 127, 0, 16, 127, 127, 127};
}

void DumpGlobal(dump::Builder& d, const BrelvaGlobal& g)
{
    // One byte longer than the field and zero-filled, so %s always finds a terminator even when
    // all 51 name bytes are used.
    char name[sizeof g.SceneName + 1] = {};
    std::memcpy(name, g.SceneName, sizeof g.SceneName); // never read past the field
    d.Line("Scene Name:%s\r\n", name);
    d.Line("Global Midi Channel:%.02d\r\n", g.MidiChannel);
    // The cast prints the preset byte as signed, so a stored 255 shows as -1.
    d.Line("preset:%.02d\r\n", static_cast<signed char>(g.preset));
}

void DumpPad(dump::Builder& d, const BrelvaPad& pad, int index)
{
    // Codes are cast to signed char for the table lookups; %.03d prints each colour with three
    // digits, so 0 shows as 000.
    d.Line("pad_%d, AssignType:%s, CCNumber:%d, MidiChannel:%d, Mode Option:%s,  OnValue:%d, OffValue:%d, "
           "RGB(%.03d, %.03d, %.03d)\r\n",
           index, BrelvaProtocolHelper::PadAssignType2Str(static_cast<signed char>(pad.AssignType)), pad.CCNumber,
           pad.MidiChannel, BrelvaProtocolHelper::PadModeOption2Str(static_cast<signed char>(pad.ModeOption)),
           pad.OnValue, pad.OffValue, pad.R, pad.G, pad.B);
}

void DumpTransportKey(dump::Builder& d, const BrelvaTransportKey& t, int index)
{
    // Each key is labelled by its kTransportKeys name, so key 0 prints as transport_loop; the MMC
    // command text comes from CCommUtils.
    d.Line("transport_%s, AssignType:%s, CCNumber:%d, Behavior:%s, MMCID:%d, MMCCommand:%s, OnValue:%d, "
           "OffValue:%d, MidiChannel:%.02d, RGB(%.03d, %.03d, %.03d)\r\n",
           kTransportKeys[index].label,
           BrelvaProtocolHelper::TransportAssignType2Str(static_cast<signed char>(t.AssignType)), t.CCNumber,
           BrelvaProtocolHelper::Behavior2Str(static_cast<signed char>(t.Behavior)), t.MMCID,
           CCommUtils::MMCCommandType2Str(static_cast<signed char>(t.MMCCommand)), t.OnValue, t.OffValue,
           t.MidiChannel, t.R, t.G, t.B);
}

} // namespace brelva_family

layout::ImageLayout BrelvaProtocolHelper::BuildImageMap()
{
    using P = BrelvaPreset;
    // Global 0..51, pads 52..483, knobs 484..531 (8 × 6 bytes), sliders 532..579 and transport
    // keys 580..645 fill the 646 bytes exactly.
    layout::ImageLayout l(kImageLength);
    brelva_family::AddGlobalRuns(l, offsetof(P, global));
    brelva_family::AddPadRuns(l, 52, offsetof(P, pad), 48);
    l.FieldMajor(484, offsetof(P, knob), sizeof(BrelvaKnob), 8, 0, 6);
    l.FieldMajor(532, offsetof(P, slider), sizeof(BrelvaSlider), 8, 0, 6);
    brelva_family::AddTransportKeyRuns(l, 580, offsetof(P, transportKey));
    return l;
}

void BrelvaProtocolHelper::ApplyDefaults(BrelvaPreset& r)
{
    brelva_family::ResetGlobal(r.global);
    for (int p = 0; p < 48; ++p)
        brelva_family::ResetPad(r.pad[p], p);
    for (BrelvaKnob& k : r.knob)
        k = BrelvaKnob{1, 20, 127, 0, 0, 16};
    for (int k = 0; k < 8; ++k)
        r.slider[k] = BrelvaSlider{1, static_cast<unsigned char>(3 + k), 127, 0, 0, 16};
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::ResetTransportKey(r.transportKey[k], k);
}

void BrelvaProtocolHelper::WriteDump(dump::Builder& d, const BrelvaPreset& r)
{
    // Sections follow the image order: global, pads, knobs, sliders, transport keys, then a blank
    // line closes the dump.
    brelva_family::DumpGlobal(d, r.global);
    for (int p = 0; p < 48; ++p)
        brelva_family::DumpPad(d, r.pad[p], p);
    for (int k = 0; k < 8; ++k) {
        const BrelvaKnob& n = r.knob[k];
        d.Line("Knob_%d, AssignType:%s, CCNumber:%d, RightValue:%d, LeftValue:%d, MidiChannel:%.02d\r\n", k,
               KnobAssignType2Str(static_cast<signed char>(n.AssignType)), n.CCNumber, n.RightValue, n.LeftValue,
               n.MidiChannel);
    }
    for (int k = 0; k < 8; ++k) {
        const BrelvaSlider& n = r.slider[k];
        d.Line("Slider_%d, AssignType:%s, CCNumber:%d, URValue:%d, LLValue:%d, MidiChannel:%.02d\r\n", k,
               SliderAssignType2Str(static_cast<signed char>(n.AssignType)), n.CCNumber, n.URValue, n.LLValue,
               n.MidiChannel);
    }
    for (int k = 0; k < brelva_family::kTransportKeyCount; ++k)
        brelva_family::DumpTransportKey(d, r.transportKey[k], k);
    d.Line("\r\n");
}

const char* BrelvaProtocolHelper::PadAssignType2Str(signed char code) { return enumtable::Text(kPadAssignTypes, code); }
int BrelvaProtocolHelper::Str2PadAssignType(const char* text) { return enumtable::Code(kPadAssignTypes, text); }
const char* BrelvaProtocolHelper::PadModeOption2Str(signed char code) { return enumtable::Text(kMomentaryToggle, code); }
int BrelvaProtocolHelper::Str2PadModeOption(const char* text) { return enumtable::Code(kMomentaryToggle, text); }
const char* BrelvaProtocolHelper::PadModeOptionAbsolute2Str(signed char code)
{
    return enumtable::Text(kContinuousModes, code);
}
int BrelvaProtocolHelper::Str2PadModeOptionAbsolute(const char* text) { return enumtable::Code(kContinuousModes, text); }
const char* BrelvaProtocolHelper::KnobAssignType2Str(signed char code)
{
    return enumtable::Text(kControlAssignTypes, code);
}
int BrelvaProtocolHelper::Str2KnobAssignType(const char* text) { return enumtable::Code(kControlAssignTypes, text); }
const char* BrelvaProtocolHelper::KnobModeOption2Str(signed char code) { return enumtable::Text(kContinuousModes, code); }
int BrelvaProtocolHelper::Str2KnobModeOption(const char* text) { return enumtable::Code(kContinuousModes, text); }
const char* BrelvaProtocolHelper::KnobModeOptionNrpn2Str(signed char code) { return enumtable::Text(kNrpnModes, code); }
int BrelvaProtocolHelper::Str2KnobModeOptionNrpn(const char* text) { return enumtable::Code(kNrpnModes, text); }
const char* BrelvaProtocolHelper::SliderAssignType2Str(signed char code)
{
    return enumtable::Text(kControlAssignTypes, code);
}
int BrelvaProtocolHelper::Str2SliderAssignType(const char* text) { return enumtable::Code(kControlAssignTypes, text); }
const char* BrelvaProtocolHelper::SliderModeOption2Str(signed char code)
{
    return enumtable::Text(kContinuousModes, code);
}
int BrelvaProtocolHelper::Str2SliderModeOption(const char* text) { return enumtable::Code(kContinuousModes, text); }
const char* BrelvaProtocolHelper::SliderModeOptionNrpn2Str(signed char code) { return enumtable::Text(kNrpnModes, code); }
int BrelvaProtocolHelper::Str2SliderModeOptionNrpn(const char* text) { return enumtable::Code(kNrpnModes, text); }
const char* BrelvaProtocolHelper::TransportAssignType2Str(signed char code)
{
    return enumtable::Text(kTransportAssignTypes, code);
}
int BrelvaProtocolHelper::Str2TransportAssignType(const char* text)
{
    return enumtable::Code(kTransportAssignTypes, text);
}
const char* BrelvaProtocolHelper::Behavior2Str(signed char code) { return enumtable::Text(kMomentaryToggle, code); }
int BrelvaProtocolHelper::Str2Behavior(const char* text) { return enumtable::Code(kMomentaryToggle, text); }
