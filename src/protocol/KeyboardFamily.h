// What the mini-keyboard family (Ruskel, Nadrix, Fennix, Gormax) and the Vintor
// surface share: record field sets, converter tables, image field orders, dump
// lines, and the one helper template that turns a preset struct plus a layout
// table into a complete protocol helper.
#pragma once

#include "CommUtils.h"
#include "DumpBuilder.h"
#include "EnumTable.h"
#include "ImageLayout.h"
#include "PresetHolder.h"

#include <cassert>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>

namespace kbfamily {

using u8 = unsigned char;

// Every model here keeps a 51-byte name of which the image carries 50.
constexpr int kNameFieldBytes = 51;
constexpr int kNameImageBytes = 50;
constexpr int kDumpBufferSize = 102400;

// ---- Field sets. The model records derive from these so that each model keeps
// its own named record type while the field list is written once.

// Sustain pedal, mod wheel and the Gormax pitch wheel.
struct WheelFields
{
    u8 AssignType;
    u8 CCNumber;
    u8 MidiChannel;
    u8 ModeOption;
    u8 Min;
    u8 Max;
};

struct PitchFields
{
    u8 AssignType;
    u8 MidiChannel;
    u8 ModeOption;
};

struct PitchNoModeFields
{
    u8 AssignType;
    u8 MidiChannel;
};

struct KeyFields
{
    u8 AssignType;
    u8 KeyBehavior;
    u8 CCNumber;
    u8 OnValue;
    u8 OffValue;
    u8 MidiChannel;
};

// Knobs and sliders of the keyboards.
struct ControlFields
{
    u8 AssignType;
    u8 CCNumber;
    u8 URValue;
    u8 LLValue;
    u8 ModeOption;
    u8 MidiChannel;
};

// Trigger pads and function buttons.
struct PadFields
{
    u8 AssignType;
    u8 CCNumber;
    u8 MidiChannel;
    u8 ModeOption;
    u8 Min;
    u8 Max;
    u8 R;
    u8 G;
    u8 B;
    u8 MMCID;
    u8 MMCCommand;
};

template <int NCalibration>
struct GlobalFields
{
    char SceneName[kNameFieldBytes];
    u8 preset;
    u8 KeyTranspose;
    u8 octave;
    u8 MidiChannel;
    u8 kCurve;
    u8 pCurve;
    u8 displayType;
    u8 padCalibration[NCalibration];
};

// Declares a model's named record type on a shared field set, and its short alias.
#define KBFAMILY_RECORD(Tag, Alias, Fields)                                                                    \
    struct Tag : kbfamily::Fields                                                                              \
    {                                                                                                          \
    };                                                                                                         \
    using Alias = Tag

static_assert(sizeof(WheelFields) == 6 && sizeof(PitchFields) == 3 && sizeof(PitchNoModeFields) == 2);
static_assert(sizeof(KeyFields) == 6 && sizeof(ControlFields) == 6 && sizeof(PadFields) == 11);

// ---- Image field orders: record-field offsets in the order the image stores them.

// A short list of record-field offsets, copied so that braced lists can be passed.
class Order
{
public:
    static constexpr int kMaxFields = 16;

    template <size_t N>
    constexpr Order(const size_t (&fields)[N]) : m_count(static_cast<int>(N))
    {
        static_assert(N <= kMaxFields, "record too wide");
        for (size_t i = 0; i < N; ++i)
            m_fields[i] = fields[i];
    }
    Order(std::initializer_list<size_t> fields) : m_count(0)
    {
        assert(fields.size() <= static_cast<size_t>(kMaxFields));
        for (size_t f : fields) {
            if (m_count < kMaxFields)
                m_fields[m_count++] = f;
        }
    }
    const size_t* begin() const { return m_fields; }
    const size_t* end() const { return m_fields + m_count; }
    int size() const { return m_count; }

private:
    size_t m_fields[kMaxFields] = {};
    int m_count;
};

// Single controls store Min and Max after the mode and the channel last.
inline constexpr size_t kWheelRow[] = {offsetof(WheelFields, AssignType), offsetof(WheelFields, CCNumber),
                                       offsetof(WheelFields, ModeOption), offsetof(WheelFields, Min),
                                       offsetof(WheelFields, Max),        offsetof(WheelFields, MidiChannel)};
inline constexpr size_t kPitchRow[] = {offsetof(PitchFields, AssignType), offsetof(PitchFields, ModeOption),
                                       offsetof(PitchFields, MidiChannel)};
inline constexpr size_t kPitchNoModeRow[] = {offsetof(PitchNoModeFields, AssignType),
                                             offsetof(PitchNoModeFields, MidiChannel)};
inline constexpr size_t kKeyColumns[] = {offsetof(KeyFields, AssignType), offsetof(KeyFields, KeyBehavior),
                                         offsetof(KeyFields, CCNumber),   offsetof(KeyFields, OnValue),
                                         offsetof(KeyFields, OffValue),   offsetof(KeyFields, MidiChannel)};
inline constexpr size_t kControlColumns[] = {offsetof(ControlFields, AssignType), offsetof(ControlFields, CCNumber),
                                             offsetof(ControlFields, URValue),    offsetof(ControlFields, LLValue),
                                             offsetof(ControlFields, ModeOption), offsetof(ControlFields, MidiChannel)};
// Pad columns hold Max before Min.
inline constexpr size_t kPadColumns[] = {offsetof(PadFields, AssignType), offsetof(PadFields, CCNumber),
                                         offsetof(PadFields, MidiChannel), offsetof(PadFields, ModeOption),
                                         offsetof(PadFields, Max),        offsetof(PadFields, Min),
                                         offsetof(PadFields, R),          offsetof(PadFields, G),
                                         offsetof(PadFields, B),          offsetof(PadFields, MMCID),
                                         offsetof(PadFields, MMCCommand)};
// Function buttons are stored row by row in an order of their own.
inline constexpr size_t kButtonRow[] = {offsetof(PadFields, AssignType), offsetof(PadFields, CCNumber),
                                        offsetof(PadFields, ModeOption), offsetof(PadFields, MMCID),
                                        offsetof(PadFields, MMCCommand), offsetof(PadFields, Max),
                                        offsetof(PadFields, Min),        offsetof(PadFields, MidiChannel),
                                        offsetof(PadFields, R),          offsetof(PadFields, G),
                                        offsetof(PadFields, B)};

// Column groups: image field k of control i lies at imageBase + count*k + i.
// Returns the first image offset after the group.
int Columns(layout::ImageLayout& map, int imageBase, size_t arrayOffset, size_t recordSize, int count, Order order);
// Rows: control i occupies order.size() consecutive bytes from imageBase + i*order.size().
int Rows(layout::ImageLayout& map, int imageBase, size_t arrayOffset, size_t recordSize, int count, Order order);
// `count` consecutive bytes of one record array field (calibration values).
int Bytes(layout::ImageLayout& map, int imageBase, size_t recordOffset, int count);

// ---- Converter tables and the named converter groups each helper inherits.

inline constexpr const char* kVelocityCurve[] = {"Linear", "Logarithmic", "Exponential", "Full"};
inline constexpr const char* kDisplayType[] = {"Key Transpose", "Octave", "Global MIDI Ch", "Key Velocity Curve",
                                               "Pad Velocity Curve"};
inline constexpr const char* kOffSwitchedNote[] = {"Off-Disabled", "Switched", "Note"};
inline constexpr const char* kGateToggle[] = {"Gate", "Toggle"};
inline constexpr const char* kPitchAssign[] = {"Off-Disabled", "Pitch Bend"};
inline constexpr const char* kStandardHold[] = {"Standard", "Hold"};
inline constexpr const char* kModAssign[] = {"Off-Disabled", "Continuous", "NRPN/RPN", "Aftertouch"};
inline constexpr const char* kAbsoluteRelative[] = {"Absolute", "Relative1", "Relative2", "Relative3"};
inline constexpr const char* kNrpnRpn[] = {"NRPN", "RPN"};
inline constexpr const char* kContinuousAssign[] = {"Off-Disabled", "Continuous", "NRPN/RPN"};
inline constexpr const char* kPadAssign[] = {"Off-Disabled", "MMC", "Patch Change", "Switched", "Note"};
inline constexpr const char* kButtonAssign[] = {"Off-Disabled", "Switched", "MMC"};

// Each converter group gives a helper its named pair: Name2Str (a signed code, so
// stored bytes of 128 and above fall outside every table) and Str2Name.
#define KBFAMILY_CONVERTER(Name, Table)                                                                        \
    static const char* Name##2Str(signed char code) { return enumtable::Text(Table, code); }                  \
    static int Str2##Name(const char* text) { return enumtable::Code(Table, text); }

struct VelocityCurveText
{
    KBFAMILY_CONVERTER(VelocityCurve, kVelocityCurve)
};
struct DisplayTypeText
{
    KBFAMILY_CONVERTER(DisplayType, kDisplayType)
};
struct SustainPedalAssignText
{
    KBFAMILY_CONVERTER(SustainPedalAssignType, kOffSwitchedNote)
};
struct SustainPedalModeText
{
    KBFAMILY_CONVERTER(SustainPedalModeOption, kGateToggle)
};
struct PitchAssignText
{
    KBFAMILY_CONVERTER(PitchAssignType, kPitchAssign)
};
struct PitchModeText
{
    KBFAMILY_CONVERTER(PitchModeOption, kStandardHold)
};
struct ModTexts
{
    KBFAMILY_CONVERTER(ModAssignType, kModAssign)
    KBFAMILY_CONVERTER(ModModeOption, kAbsoluteRelative)
    KBFAMILY_CONVERTER(ModeModeOptionNrpn, kNrpnRpn)
};
struct KeyTexts
{
    KBFAMILY_CONVERTER(KeyAssignType, kOffSwitchedNote)
    KBFAMILY_CONVERTER(KeyBehavior, kGateToggle)
};
struct KnobAssignText
{
    KBFAMILY_CONVERTER(KnobAssignType, kContinuousAssign)
};
struct KnobModeTexts
{
    KBFAMILY_CONVERTER(KnobModeOption, kAbsoluteRelative)
    KBFAMILY_CONVERTER(KnobModeOptionNrpn, kNrpnRpn)
};
struct SliderAssignText
{
    KBFAMILY_CONVERTER(SliderAssignType, kContinuousAssign)
};
struct SliderModeTexts
{
    KBFAMILY_CONVERTER(SliderModeOption, kAbsoluteRelative)
    KBFAMILY_CONVERTER(SliderModeOptionNrpn, kNrpnRpn)
};
struct PadTexts
{
    KBFAMILY_CONVERTER(PadAssignType, kPadAssign)
    KBFAMILY_CONVERTER(PadModeOption, kGateToggle)
};
struct ButtonTexts
{
    KBFAMILY_CONVERTER(ButtonAssignType, kButtonAssign)
    KBFAMILY_CONVERTER(ButtonModeOption, kGateToggle)
};
#undef KBFAMILY_CONVERTER
struct KeyTransposeNumbers
{
    static signed char KeyTranspose2Signed(unsigned char v) { return enumtable::ToSigned(v, 12); }
    static unsigned char KeyTranspose2Unsigned(signed char v) { return enumtable::ToUnsigned(v, 12); }
};
struct OctaveNumbers
{
    static signed char Octave2Signed(unsigned char v) { return enumtable::ToSigned(v, 4); }
    static unsigned char Octave2Unsigned(signed char v) { return enumtable::ToUnsigned(v, 4); }
};

// The converters every Ruskel-like keyboard has; the pitch mode and the sliders
// come on top where a model has them.
struct KeyboardTexts : DisplayTypeText,
                       VelocityCurveText,
                       SustainPedalAssignText,
                       SustainPedalModeText,
                       PitchAssignText,
                       ModTexts,
                       KeyTexts,
                       KnobAssignText,
                       KnobModeTexts,
                       PadTexts,
                       ButtonTexts,
                       KeyTransposeNumbers,
                       OctaveNumbers
{
};
struct SliderTexts : SliderAssignText, SliderModeTexts
{
};

// ---- Dump lines.

using TextFn = const char* (*)(signed char);

// Which text a ModeOption byte shows for one assign type.
struct ModeRule
{
    int assignType;
    TextFn text;
};

// The ModeOption text of a control: the text of the first rule naming its assign
// type; for other assign types `otherwise`'s text, or the byte in decimal when
// `otherwise` is null. `buf` holds the decimal form.
const char* ModeText(char (&buf)[100], u8 assignType, u8 modeOption, std::initializer_list<ModeRule> rules,
                     TextFn otherwise = nullptr);

// The bytes of a name field up to its first NUL, never past the field.
int NameLength(const char* name, int width = kNameFieldBytes);

// "padCalibration-%d, value:%d" entries with no line end: the next line continues them.
void CalibrationEntries(dump::Builder& b, const u8* values, int count);
// "<caption> AssignType:..., CCNumber:..., ModeOption:..., Min, Max, MidiChannel" lines.
void WheelLine(dump::Builder& b, const char* caption, const WheelFields& w, const char* assign, const char* mode);
void KeyLine(dump::Builder& b, int number, const KeyFields& k);
// Knob and slider lines; `label` is e.g. "Knob 01" or "Slider 2-08".
void ControlLine(dump::Builder& b, const char* label, const ControlFields& c, const char* assign, const char* mode);
// Pad and button lines; `label` is e.g. "TriggerPad 01" or "button 05".
void PadLine(dump::Builder& b, const char* label, const PadFields& p, const char* assign, const char* mode,
             const char* mmcCommand);

// ---- The helper template.

// A protocol helper made of a plain preset struct and the model's description;
// see holder::SinglePresetHelper for what `Model` supplies.
template <class Model, class Preset>
using PresetHelper = holder::SinglePresetHelper<Model, Preset>;

// Writes a name into a name field the way the defaults do: only the formatted text
// and its terminator, the bytes behind it keep their contents.
void WriteDefaultName(char* field, int number);

// ---- Ruskel, Nadrix and Fennix: one layout, one set of defaults and one dump,
// told apart by their record counts and this table.

struct KeyboardModel
{
    int imageLength;
    int firstKeyNote;  // key i defaults to this note + i
    bool sliderImage;  // sliders travel in the image and the dump and get defaults
};

template <class Rec, class = void>
struct HasSliders : std::false_type
{
};
template <class Rec>
struct HasSliders<Rec, std::void_t<decltype(&Rec::slider)>> : std::true_type
{
};

template <class Array>
constexpr int CountOf(const Array& a)
{
    return static_cast<int>(std::size(a));
}
// Element count of an array member's type, for use before any object exists.
template <class ArrayType>
constexpr int ExtentOf()
{
    return static_cast<int>(std::extent<ArrayType>::value);
}

inline Order PitchOrder(const PitchFields&) { return kPitchRow; }
inline Order PitchOrder(const PitchNoModeFields&) { return kPitchNoModeRow; }

void PitchLine(dump::Builder& b, const PitchFields& p);
void PitchLine(dump::Builder& b, const PitchNoModeFields& p);

template <class Rec>
layout::ImageLayout KeyboardImage(const KeyboardModel& model)
{
    using Global = decltype(Rec::global);
    layout::ImageLayout map(model.imageLength);
    map.Bytes(0, offsetof(Rec, global), kNameImageBytes);
    int at = Rows(map, kNameImageBytes, offsetof(Rec, global), sizeof(Global), 1,
                  {offsetof(Global, preset), offsetof(Global, KeyTranspose), offsetof(Global, octave),
                   offsetof(Global, MidiChannel), offsetof(Global, kCurve), offsetof(Global, pCurve),
                   offsetof(Global, displayType)});
    at = Bytes(map, at, offsetof(Rec, global) + offsetof(Global, padCalibration), ExtentOf<decltype(Global::padCalibration)>());
    at = Rows(map, at, offsetof(Rec, sustainPedal), sizeof(WheelFields), 1, kWheelRow);
    at = Rows(map, at, offsetof(Rec, pitch), sizeof(Rec::pitch), 1, PitchOrder(decltype(Rec::pitch){}));
    at = Rows(map, at, offsetof(Rec, mod), sizeof(WheelFields), 1, kWheelRow);
    at = Columns(map, at, offsetof(Rec, key), sizeof(KeyFields), ExtentOf<decltype(Rec::key)>(), kKeyColumns);
    at = Columns(map, at, offsetof(Rec, knob), sizeof(ControlFields), ExtentOf<decltype(Rec::knob)>(), kControlColumns);
    if constexpr (HasSliders<Rec>::value) {
        if (model.sliderImage)
            at = Columns(map, at, offsetof(Rec, slider), sizeof(ControlFields), ExtentOf<decltype(Rec::slider)>(), kControlColumns);
    }
    at = Columns(map, at, offsetof(Rec, pad), sizeof(PadFields), ExtentOf<decltype(Rec::pad)>(), kPadColumns);
    at = Rows(map, at, offsetof(Rec, button), sizeof(PadFields), ExtentOf<decltype(Rec::button)>(), kButtonRow);
    (void)at;
    return map;
}

void DefaultWheel(WheelFields& w, u8 ccNumber);
void DefaultPitch(PitchFields& p);
void DefaultPitch(PitchNoModeFields& p);
void DefaultKey(KeyFields& k, u8 note);
void DefaultControl(ControlFields& c, u8 ccNumber);
void DefaultPad(PadFields& p, u8 assignType, u8 ccNumber);

// The global fields every keyboard shares: name, slot, transpose, channel and
// pad calibration. The curves and the other model settings are the model's own.
template <class Global>
void DefaultSharedGlobal(Global& g)
{
    WriteDefaultName(g.SceneName, 1);
    g.preset = 0;
    g.KeyTranspose = 12;
    g.MidiChannel = 0;
    std::memset(g.padCalibration, 64, sizeof g.padCalibration);
}

template <class Rec>
void KeyboardDefaults(Rec& r, const KeyboardModel& model)
{
    auto& g = r.global;
    DefaultSharedGlobal(g);
    g.octave = 4;
    g.kCurve = 0;
    g.pCurve = 0;
    g.displayType = 0;
    DefaultWheel(r.sustainPedal, 64);
    DefaultPitch(r.pitch);
    DefaultWheel(r.mod, 1);
    for (int i = 0; i < CountOf(r.key); ++i)
        DefaultKey(r.key[i], static_cast<u8>(model.firstKeyNote + i));
    for (auto& knob : r.knob)
        DefaultControl(knob, 20);
    if constexpr (HasSliders<Rec>::value) {
        if (model.sliderImage) {
            for (auto& slider : r.slider)
                DefaultControl(slider, 3);
        }
    }
    for (int i = 0; i < CountOf(r.pad); ++i)
        DefaultPad(r.pad[i], 4, static_cast<u8>(30 + i));
    for (auto& button : r.button)
        DefaultPad(button, 1, 4);
}

// Mod: Continuous shows the mod mode, NRPN/RPN and Aftertouch the NRPN/RPN text.
const char* KeyboardModMode(char (&buf)[100], const WheelFields& mod);
// Knobs and sliders: Continuous shows the mode, NRPN/RPN the NRPN/RPN text.
const char* ControlMode(char (&buf)[100], const ControlFields& c);

template <class Rec>
void KeyboardDump(dump::Builder& b, const Rec& r, const KeyboardModel& model)
{
    const auto& g = r.global;
    char mode[100];
    char label[32];
    b.Line("Scene Name:%.*s\r\n", NameLength(g.SceneName), g.SceneName);
    b.Line("preset:%.02d\r\n", g.preset);
    b.Line("KeyTranspose:%.02d\r\n", g.KeyTranspose);
    b.Line("octave:%.02d\r\n", g.octave);
    b.Line("Global Midi Channel:%.02d\r\n", g.MidiChannel);
    b.Line("kCurve:%.02d\r\n", g.kCurve);
    b.Line("pCurve:%.02d\r\n", g.pCurve);
    b.Line("displayType:%s\r\n", enumtable::Text(kDisplayType, g.displayType));
    CalibrationEntries(b, g.padCalibration, CountOf(g.padCalibration));
    WheelLine(b, "Sustain pedal", r.sustainPedal, enumtable::Text(kOffSwitchedNote, r.sustainPedal.AssignType),
              enumtable::Text(kGateToggle, r.sustainPedal.ModeOption));
    PitchLine(b, r.pitch);
    WheelLine(b, "Mod", r.mod, enumtable::Text(kModAssign, r.mod.AssignType), KeyboardModMode(mode, r.mod));
    for (int i = 0; i < CountOf(r.key); ++i)
        KeyLine(b, i + 1, r.key[i]);
    for (int i = 0; i < CountOf(r.knob); ++i) {
        std::snprintf(label, sizeof label, "Knob %.02d", i + 1);
        ControlLine(b, label, r.knob[i], enumtable::Text(kContinuousAssign, r.knob[i].AssignType),
                    ControlMode(mode, r.knob[i]));
    }
    if constexpr (HasSliders<Rec>::value) {
        if (model.sliderImage) {
            for (int i = 0; i < CountOf(r.slider); ++i) {
                std::snprintf(label, sizeof label, "Slider %.02d", i + 1);
                ControlLine(b, label, r.slider[i], enumtable::Text(kContinuousAssign, r.slider[i].AssignType),
                            ControlMode(mode, r.slider[i]));
            }
        }
    }
    for (int i = 0; i < CountOf(r.pad); ++i) {
        std::snprintf(label, sizeof label, "TriggerPad %.02d", i + 1);
        PadLine(b, label, r.pad[i], enumtable::Text(kPadAssign, r.pad[i].AssignType),
                enumtable::Text(kGateToggle, r.pad[i].ModeOption), CCommUtils::MMCCommandType2Str(r.pad[i].MMCCommand));
    }
    for (int i = 0; i < CountOf(r.button); ++i) {
        std::snprintf(label, sizeof label, "button %.02d", i + 1);
        PadLine(b, label, r.button[i], enumtable::Text(kButtonAssign, r.button[i].AssignType),
                enumtable::Text(kGateToggle, r.button[i].ModeOption),
                CCommUtils::MMCCommandType2Str(r.button[i].MMCCommand));
    }
    b.Line("\r\n");
}

// The helper of a Ruskel-like keyboard: `Model` states its KeyboardModel as kKeyboard.
template <class Model, class Preset>
class KeyboardHelper : public PresetHelper<Model, Preset>, public KeyboardTexts
{
    friend holder::SinglePresetHelper<Model, Preset>;

protected:
    static layout::ImageLayout BuildImageMap() { return KeyboardImage<Preset>(Model::kKeyboard); }
    static void ApplyDefaults(Preset& r) { KeyboardDefaults(r, Model::kKeyboard); }
    static void WriteDump(dump::Builder& b, const Preset& r) { KeyboardDump(b, r, Model::kKeyboard); }
};

} // namespace kbfamily
