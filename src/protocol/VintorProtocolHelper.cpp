/*
 * Supplies the Vintor-specific hooks that the preset base template calls. BuildImageMap lays out
 * the 536-byte image as the name, two global bytes, and then button, knob and slider columns, each
 * column in its own field order. ApplyDefaults and WriteDump cover the defaults and the readable
 * text. The code/text converters map buttons to the shared pad and gate/toggle tables, and map
 * knobs and sliders to the aftertouch-capable table below.
 */
#include "VintorProtocolHelper.h"

#include "CommUtils.h"

using namespace kbfamily;

namespace {

// Index 2, NRPN/RPN, is the assign type for which ModeOf shows its own texts.
constexpr const char* kAftertouchAssign[] = {"Off-Disabled", "Continuous", "NRPN/RPN", "Aftertouch"};

// Buttons put Min, Max and the channel before the MMC fields.
constexpr size_t kButtonColumns[] = {offsetof(VintorBtn, AssignType),  offsetof(VintorBtn, ModeOption),
                                     offsetof(VintorBtn, CCNumber),    offsetof(VintorBtn, Min),
                                     offsetof(VintorBtn, Max),         offsetof(VintorBtn, MidiChannel),
                                     offsetof(VintorBtn, MMCID),       offsetof(VintorBtn, MMCCommand),
                                     offsetof(VintorBtn, R),           offsetof(VintorBtn, G),
                                     offsetof(VintorBtn, B)};
// Knobs and sliders put the CC number first, the upper value before the lower
// one and the mode after them.
constexpr size_t kKnobColumns[] = {offsetof(VintorKnob, AssignType), offsetof(VintorKnob, CCNumber),
                                   offsetof(VintorKnob, RightValue), offsetof(VintorKnob, LeftValue),
                                   offsetof(VintorKnob, ModeOption), offsetof(VintorKnob, MidiChannel)};
constexpr size_t kSliderColumns[] = {offsetof(VintorSlider, AssignType), offsetof(VintorSlider, CCNumber),
                                     offsetof(VintorSlider, Max),        offsetof(VintorSlider, Min),
                                     offsetof(VintorSlider, ModeOption), offsetof(VintorSlider, MidiChannel)};
// The two global bytes that follow the name in the image.
constexpr size_t kGlobalRow[] = {offsetof(VintorGlobal, preset), offsetof(VintorGlobal, MidiChannel)};

// NRPN/RPN shows its own texts; every other assign type the mode text.
const char* ModeOf(char (&buf)[100], u8 assignType, u8 modeOption)
{
    return ModeText(buf, assignType, modeOption, {{2, KnobModeTexts::KnobModeOptionNrpn2Str}},
                    KnobModeTexts::KnobModeOption2Str);
}

} // namespace

const char* VintorProtocolHelper::BtnAssignType2Str(signed char code) { return enumtable::Text(kPadAssign, code); }
int VintorProtocolHelper::Str2BtnAssignType(const char* text) { return enumtable::Code(kPadAssign, text); }
const char* VintorProtocolHelper::BtnModeOption2Str(signed char code) { return enumtable::Text(kGateToggle, code); }
int VintorProtocolHelper::Str2BtnModeOption(const char* text) { return enumtable::Code(kGateToggle, text); }
const char* VintorProtocolHelper::KnobAssignType2Str(signed char code)
{
    return enumtable::Text(kAftertouchAssign, code);
}
int VintorProtocolHelper::Str2KnobAssignType(const char* text) { return enumtable::Code(kAftertouchAssign, text); }
const char* VintorProtocolHelper::SliderAssignType2Str(signed char code)
{
    return enumtable::Text(kAftertouchAssign, code);
}
int VintorProtocolHelper::Str2SliderAssignType(const char* text) { return enumtable::Code(kAftertouchAssign, text); }

layout::ImageLayout VintorProtocolHelper::BuildImageMap()
{
    using R = VintorPreset;
    layout::ImageLayout map(kImageLength);
    map.Bytes(0, offsetof(R, global), kNameImageBytes);
    // Each Rows/Columns call maps its records starting at the given image offset and returns the
    // offset after them, so the calls must run in image order.
    int at = Rows(map, kNameImageBytes, offsetof(R, global), sizeof(VintorGlobal), 1, kGlobalRow);
    at = Columns(map, at, offsetof(R, button), sizeof(VintorBtn), 26, kButtonColumns);
    at = Columns(map, at, offsetof(R, knob), sizeof(VintorKnob), 24, kKnobColumns);
    at = Columns(map, at, offsetof(R, slider), sizeof(VintorSlider), 9, kSliderColumns);
    // The chain must end at 536. The 2 global bytes + 26 × 11 + 24 × 6 + 9 × 6 come to 486, so
    // kNameImageBytes has to be 50. The check runs only in builds without NDEBUG.
    assert(at == kImageLength);
    return map;
}

// The knobs' and sliders' ModeOption keep what they hold.
void VintorProtocolHelper::ApplyDefaults(VintorPreset& r)
{
    WriteDefaultName(r.global.PresetName, 1);
    r.global.preset = 0;
    r.global.MidiChannel = 9;
    // Buttons get CC 23..48, MMCID 127, MMCCommand 2, Min 0, Max 127 and channel 16.
    for (int i = 0; i < 26; ++i)
        r.button[i] = VintorBtn{2, 1, static_cast<u8>(23 + i), 127, 2, 0, 127, 16, 127, 127, 127};
    // Knobs get CC 14..37 on channel 16. Only the listed fields are written.
    for (int i = 0; i < 24; ++i) {
        VintorKnob& k = r.knob[i];
        k.AssignType = 1;
        k.CCNumber = static_cast<u8>(14 + i);
        k.LeftValue = 0;
        k.RightValue = 127;
        k.MidiChannel = 16;
    }
    // Sliders get CC 3..11 on channel 16.
    for (int i = 0; i < 9; ++i) {
        VintorSlider& s = r.slider[i];
        s.AssignType = 1;
        s.CCNumber = static_cast<u8>(3 + i);
        s.Min = 0;
        s.Max = 127;
        s.MidiChannel = 16;
    }
}

void VintorProtocolHelper::WriteDump(dump::Builder& b, const VintorPreset& r)
{
    // The knob and slider lines share one mode buffer. This works because each Line call uses a
    // single ModeOf result.
    char mode[100];
    // The precision in %.*s limits the print to NameLength bytes, so a name field without a NUL is
    // still read safely within its bounds.
    b.Line("Preset Name:%.*s\r\n", NameLength(r.global.PresetName), r.global.PresetName);
    b.Line("preset:%.02d\r\n", r.global.preset);
    b.Line("Global Midi Channel:%.02d\r\n", r.global.MidiChannel);
    // Records print from 0 here.
    for (int i = 0; i < 26; ++i) {
        const VintorBtn& k = r.button[i];
        b.Line("Button_%d, AssignType:%s, ModeOption:%s, CCNumber:%d, MMCID:%d, MMCCommand:%s Min:%d, Max:%d, "
               "MidiChannel:%.02d, RGB(%.03d, %.03d, %.03d)\r\n",
               i, BtnAssignType2Str(k.AssignType), BtnModeOption2Str(k.ModeOption), k.CCNumber, k.MMCID,
               CCommUtils::MMCCommandType2Str(k.MMCCommand), k.Min, k.Max, k.MidiChannel, k.R, k.G, k.B);
    }
    for (int i = 0; i < 24; ++i) {
        const VintorKnob& k = r.knob[i];
        b.Line("Knob_%d, AssignType:%s, ModeOption:%s, CCNumber:%d, RightValue:%d, LeftValue:%d, "
               "MidiChannel:%.02d\r\n",
               i, KnobAssignType2Str(k.AssignType), ModeOf(mode, k.AssignType, k.ModeOption), k.CCNumber,
               k.RightValue, k.LeftValue, k.MidiChannel);
    }
    for (int i = 0; i < 9; ++i) {
        const VintorSlider& s = r.slider[i];
        b.Line("Slider_%d, AssignType:%s, ModeOption:%s, CCNumber:%d, Max:%d, Min:%d, MidiChannel:%.02d\r\n", i,
               SliderAssignType2Str(s.AssignType), ModeOf(mode, s.AssignType, s.ModeOption), s.CCNumber, s.Max,
               s.Min, s.MidiChannel);
    }
    // A blank line ends the dump.
    b.Line("\r\n");
}
