/*
 * Gives the Gormax preset its own texts and supplies the three hooks the helper base calls:
 * BuildImageMap says where each held byte sits in the 636-byte image, ApplyDefaults writes factory
 * values into a preset, and WriteDump turns a preset into readable lines. Most texts come from the
 * keyboard tables of the helper's bases; the tables here add knob acceleration, pedal and mod key
 * texts. The map and the defaults must agree with the record layout in the header, and the map's
 * runs must add up to exactly the image length.
 */
#include "GormaxProtocolHelper.h"

#include "CommUtils.h"

#include <cstdio>

using namespace kbfamily;

namespace {

constexpr const char* kKnobAccel[] = {"Slow", "Medium", "Fast"};
// Codes 0..3; code 3 is "Continuous".
constexpr const char* kPedalAssign[] = {"Off-Disabled", "Switched", "Note", "Continuous"};
// Codes 0..3; code 3 is "Octave".
constexpr const char* kModKeyAssign[] = {"Off-Disabled", "Switched", "Note", "Octave"};

// Mod keys come before the keys in the image and keep their channel after the values.
constexpr size_t kModKeyRow[] = {offsetof(GormaxModKey, AssignType), offsetof(GormaxModKey, Behavior),
                                 offsetof(GormaxModKey, CCNumber),   offsetof(GormaxModKey, OnValue),
                                 offsetof(GormaxModKey, OffValue),   offsetof(GormaxModKey, MidiChannel),
                                 offsetof(GormaxModKey, R),          offsetof(GormaxModKey, G),
                                 offsetof(GormaxModKey, B)};

// The six one-byte global fields that follow the name in the image, in the same order as in the
// struct.
constexpr size_t kGlobalRow[] = {offsetof(GormaxGlobal, preset),  offsetof(GormaxGlobal, KeyTranspose),
                                 offsetof(GormaxGlobal, MidiChannel), offsetof(GormaxGlobal, v_curve),
                                 offsetof(GormaxGlobal, p_curve), offsetof(GormaxGlobal, knob_accel)};

// "1-01" .. "2-08": bank and position of element i.
void BankLabel(char (&label)[32], const char* kind, int i)
{
    // Element 0 gives "Knob 1-01" and element 9 gives "Knob 2-02" (9 / 8 + 1 = 2, 9 % 8 + 1 = 2);
    // the precision pads the position to two digits.
    std::snprintf(label, sizeof label, "%s %d-%.02d", kind, i / GormaxProtocolHelper::kBankSize + 1,
                  i % GormaxProtocolHelper::kBankSize + 1);
}

} // namespace

const char* GormaxProtocolHelper::KnobAccel2Str(unsigned char code) { return enumtable::Text(kKnobAccel, code); }
int GormaxProtocolHelper::Str2KnobAccel(const char* text) { return enumtable::Code(kKnobAccel, text); }
const char* GormaxProtocolHelper::SustainPedalAssignType2Str(signed char code)
{
    return enumtable::Text(kPedalAssign, code);
}
int GormaxProtocolHelper::Str2SustainPedalAssignType(const char* text) { return enumtable::Code(kPedalAssign, text); }
const char* GormaxProtocolHelper::SustainPedalModeOptionAbsolute2Str(signed char code)
{
    return enumtable::Text(kAbsoluteRelative, code);
}
int GormaxProtocolHelper::Str2SustainPedalModeOptionAbsolute(const char* text)
{
    return enumtable::Code(kAbsoluteRelative, text);
}
const char* GormaxProtocolHelper::ModeModeOptionStandard2Str(signed char code)
{
    return enumtable::Text(kStandardHold, code);
}
int GormaxProtocolHelper::Str2ModeModeOptionStandard(const char* text) { return enumtable::Code(kStandardHold, text); }
const char* GormaxProtocolHelper::ModKeyAssignType2Str(signed char code) { return enumtable::Text(kModKeyAssign, code); }
int GormaxProtocolHelper::Str2ModKeyAssignType(const char* text) { return enumtable::Code(kModKeyAssign, text); }
const char* GormaxProtocolHelper::ModKeyBehavior2Str(signed char code) { return enumtable::Text(kGateToggle, code); }
int GormaxProtocolHelper::Str2ModKeyBehavior(const char* text) { return enumtable::Code(kGateToggle, text); }
// The same command table as CCommUtils, answered by this helper itself.
const char* GormaxProtocolHelper::MMCCommandType2Str(signed char code) { return CCommUtils::MMCCommandType2Str(code); }
int GormaxProtocolHelper::Str2MMCCommandType(const char* text) { return CCommUtils::Str2MMCCommandType(text); }
// Centre 4 maps image values 0..8 to octaves -4..4, e.g. 6 gives 2; values above 8 give 0.
signed char GormaxProtocolHelper::ModKeyOctave2Signed(unsigned char v) { return enumtable::ToSigned(v, 4); }
// Octaves outside -4..4 give 0, which reads back as -4.
unsigned char GormaxProtocolHelper::ModKeyOctave2Unsigned(signed char v) { return enumtable::ToUnsigned(v, 4); }

layout::ImageLayout GormaxProtocolHelper::BuildImageMap()
{
    using R = GormaxPreset;
    layout::ImageLayout map(kImageLength);
    map.Bytes(0, offsetof(R, global), kNameImageBytes);
    // Each step returns the image offset after the bytes it placed, so the next run starts there
    // and the order of these calls is the image order.
    int at = Rows(map, kNameImageBytes, offsetof(R, global), sizeof(GormaxGlobal), 1, kGlobalRow);
    at = Bytes(map, at, offsetof(R, global) + offsetof(GormaxGlobal, padCalibration), 8);
    at = Rows(map, at, offsetof(R, sustainPedal), sizeof(WheelFields), 1, kWheelRow);
    at = Rows(map, at, offsetof(R, pitch), sizeof(WheelFields), 1, kWheelRow);
    at = Rows(map, at, offsetof(R, mod), sizeof(WheelFields), 1, kWheelRow);
    // kModKeyRow puts MidiChannel after OffValue, unlike the struct, so a mod key's image byte
    // order differs from its field order.
    at = Rows(map, at, offsetof(R, modKey), sizeof(GormaxModKey), 4, kModKeyRow);
    at = Columns(map, at, offsetof(R, key), sizeof(KeyFields), 25, kKeyColumns);
    at = Columns(map, at, offsetof(R, knob), sizeof(ControlFields), 16, kControlColumns);
    at = Columns(map, at, offsetof(R, slider), sizeof(ControlFields), 16, kControlColumns);
    at = Columns(map, at, offsetof(R, pad), sizeof(PadFields), 16, kPadColumns);
    // Fails when the runs do not end exactly at 636, e.g. after changing a count or a row table.
    assert(at == kImageLength);
    return map;
}

void GormaxProtocolHelper::ApplyDefaults(GormaxPreset& r)
{
    GormaxGlobal& g = r.global;
    DefaultSharedGlobal(g);
    g.v_curve = 0;
    g.p_curve = 0;
    g.knob_accel = 0;
    DefaultWheel(r.sustainPedal, 64);
    DefaultWheel(r.pitch, 64);
    DefaultWheel(r.mod, 1);
    for (int i = 0; i < 25; ++i)
        DefaultKey(r.key[i], static_cast<u8>(48 + i));
    for (GormaxModKey& k : r.modKey)
        k = GormaxModKey{0, 0, 0, 16, 127, 0, 127, 127, 127};
    for (int i = 0; i < 16; ++i) {
        DefaultControl(r.knob[i], 20);
        DefaultControl(r.slider[i], static_cast<u8>(3 + i));
        // The pad's last value repeats per bank: pads 0 and 8 both get 30, pads 7 and 15 both get
        // 37.
        DefaultPad(r.pad[i], 4, static_cast<u8>(30 + i % kBankSize));
    }
}

void GormaxProtocolHelper::WriteDump(dump::Builder& b, const GormaxPreset& r)
{
    const GormaxGlobal& g = r.global;
    char mode[100];
    char label[32];
    // NameLength bounds the printed name, so SceneName needs no terminator for this line.
    b.Line("Scene Name:%.*s\r\n", NameLength(g.SceneName), g.SceneName);
    b.Line("preset:%.02d\r\n", g.preset);
    b.Line("KeyTranspose:%.02d\r\n", g.KeyTranspose);
    b.Line("Global Midi Channel:%.02d\r\n", g.MidiChannel);
    b.Line("v_curve:%.02d\r\n", g.v_curve);
    b.Line("p_curve:%.02d\r\n", g.p_curve);
    b.Line("knob_accel:%.02d\r\n", g.knob_accel);
    CalibrationEntries(b, g.padCalibration, 8);
    // The pedal's mode prints as Gate/Toggle whatever its assign type.
    WheelLine(b, "Sustain pedal", r.sustainPedal, SustainPedalAssignType2Str(r.sustainPedal.AssignType),
              SustainPedalModeOption2Str(r.sustainPedal.ModeOption));
    WheelLine(b, "Pitch", r.pitch, PitchAssignType2Str(r.pitch.AssignType),
              PitchModeOption2Str(r.pitch.ModeOption));
    // ModeText picks the mode converter by the mod's assign type: 1 uses ModModeOption2Str, 2 the
    // NRPN texts and 3 the standard texts.
    WheelLine(b, "Mod", r.mod, ModAssignType2Str(r.mod.AssignType),
              ModeText(mode, r.mod.AssignType, r.mod.ModeOption,
                       {{1, ModModeOption2Str}, {2, ModeModeOptionNrpn2Str}, {3, ModeModeOptionStandard2Str}}));
    // Mod keys print without an index, with MidiChannel after OffValue as in the image.
    for (const GormaxModKey& k : r.modKey) {
        b.Line("ModKey AssignType:%s, Behavior:%s, CCNumber:%d, OnValue:%d, OffValue:%d, MidiChannel:%.02d, "
               "RGB(%.03d, %.03d, %.03d)\r\n",
               ModKeyAssignType2Str(k.AssignType), ModKeyBehavior2Str(k.Behavior), k.CCNumber, k.OnValue,
               k.OffValue, k.MidiChannel, k.R, k.G, k.B);
    }
    for (int i = 0; i < 25; ++i)
        KeyLine(b, i + 1, r.key[i]);
    for (int i = 0; i < 16; ++i) {
        BankLabel(label, "Knob", i);
        // The one mode buffer is refilled by each ControlMode call before its line is written.
        ControlLine(b, label, r.knob[i], KnobAssignType2Str(r.knob[i].AssignType), ControlMode(mode, r.knob[i]));
    }
    for (int i = 0; i < 16; ++i) {
        BankLabel(label, "Slider", i);
        ControlLine(b, label, r.slider[i], SliderAssignType2Str(r.slider[i].AssignType),
                    ControlMode(mode, r.slider[i]));
    }
    for (int i = 0; i < 16; ++i) {
        BankLabel(label, "TriggerPad", i);
        PadLine(b, label, r.pad[i], PadAssignType2Str(r.pad[i].AssignType), PadModeOption2Str(r.pad[i].ModeOption),
                MMCCommandType2Str(r.pad[i].MMCCommand));
    }
    // A blank line ends the dump.
    b.Line("\r\n");
}
