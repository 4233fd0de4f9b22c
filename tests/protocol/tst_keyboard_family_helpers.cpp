// Images, dumps, names, files and shared instances of the Ruskel, Nadrix, Fennix,
// Gormax and Vintor helpers, one table of cases across the five models.
#include "KeyboardFamilyTestSupport.h"
#include "image_helper_checks.h"

#include <QtTest>

namespace {

// A dynamic_cast to a reference throws std::bad_cast when the helper is another model. A row
// naming the wrong model then fails instead of touching a different struct.
template <class Helper>
Helper& As(ProtocolHelperBase& h)
{
    return dynamic_cast<Helper&>(h);
}

using FieldOf = std::function<unsigned char&(ProtocolHelperBase&)>;

struct OffsetCase
{
    const char* model;
    const char* field;
    // Byte offset within the imageLength-byte image that SerializeOf returns for the model.
    int offset;
    FieldOf ref;
};

// Stringizes the model and field for the row's model name and label. It builds a lambda that casts
// to Model##ProtocolHelper and returns a reference to m_preset.Field. FIELD_AT(Ruskel, pad[5].Max,
// 355) is labelled "pad[5].Max".
#define FIELD_AT(Model, Field, Offset)                                                                         \
    OffsetCase{#Model, #Field, Offset,                                                                         \
               [](ProtocolHelperBase& h) -> unsigned char& { return As<Model##ProtocolHelper>(h).m_preset.Field; }}

// The offsets the image maps are checked against, one row per field.
const std::vector<OffsetCase>& OffsetCases()
{
    // Single fields, several of which land inside the spans of SpanCases: Ruskel pad[5].Max at 350
    // + 5 = 355, button[2].MidiChannel at 469 + 2 × 11 = 491, and button[4].B at 472 + 4 × 11 =
    // 516. Both tables must agree.
    static const std::vector<OffsetCase> cases = {
        FIELD_AT(Ruskel, global.preset, 50),
        FIELD_AT(Ruskel, global.padCalibration[15], 72),
        FIELD_AT(Ruskel, sustainPedal.MidiChannel, 78),
        FIELD_AT(Ruskel, pitch.ModeOption, 80),
        FIELD_AT(Ruskel, mod.MidiChannel, 87),
        FIELD_AT(Ruskel, key[24].MidiChannel, 237),
        FIELD_AT(Ruskel, pad[5].Max, 355),
        FIELD_AT(Ruskel, pad[5].Min, 371),
        FIELD_AT(Ruskel, button[2].MidiChannel, 491),
        FIELD_AT(Ruskel, button[4].B, 516),
        FIELD_AT(Nadrix, pitch.MidiChannel, 80),
        FIELD_AT(Nadrix, mod.AssignType, 81),
        FIELD_AT(Nadrix, key[36].CCNumber, 197),
        FIELD_AT(Nadrix, key[36].MidiChannel, 308),
        FIELD_AT(Nadrix, slider[3].ModeOption, 376),
        FIELD_AT(Nadrix, pad[0].AssignType, 381),
        FIELD_AT(Nadrix, button[0].AssignType, 557),
        FIELD_AT(Fennix, global.padCalibration[7], 64),
        FIELD_AT(Fennix, sustainPedal.AssignType, 65),
        FIELD_AT(Fennix, pitch.MidiChannel, 73),
        FIELD_AT(Fennix, key[0].AssignType, 80),
        FIELD_AT(Fennix, knob[3].MidiChannel, 253),
        FIELD_AT(Fennix, pad[7].MMCCommand, 341),
        FIELD_AT(Fennix, button[4].AssignType, 386),
        FIELD_AT(Gormax, global.knob_accel, 55),
        FIELD_AT(Gormax, sustainPedal.MidiChannel, 69),
        FIELD_AT(Gormax, pitch.Max, 74),
        FIELD_AT(Gormax, mod.ModeOption, 78),
        FIELD_AT(Gormax, modKey[0].MidiChannel, 87),
        FIELD_AT(Gormax, modKey[3].AssignType, 109),
        FIELD_AT(Gormax, modKey[3].B, 117),
        FIELD_AT(Gormax, key[0].AssignType, 118),
        FIELD_AT(Gormax, knob[10].CCNumber, 294),
        FIELD_AT(Gormax, slider[15].MidiChannel, 459),
        FIELD_AT(Gormax, pad[0].Max, 524),
        FIELD_AT(Gormax, pad[15].MMCCommand, 635),
        FIELD_AT(Vintor, global.MidiChannel, 51),
        FIELD_AT(Vintor, button[0].Min, 130),
        FIELD_AT(Vintor, button[0].MidiChannel, 182),
        FIELD_AT(Vintor, button[25].MMCID, 233),
        FIELD_AT(Vintor, button[25].B, 337),
        FIELD_AT(Vintor, knob[0].RightValue, 386),
        FIELD_AT(Vintor, knob[23].ModeOption, 457),
        FIELD_AT(Vintor, slider[8].Max, 508),
        FIELD_AT(Vintor, slider[0].Min, 509),
        FIELD_AT(Vintor, slider[8].MidiChannel, 535),
    };
    return cases;
}

// Every field of every control kind: element i of a span lies at base + step*i.
// The field orders are shared between models, so a swap inside one of them
// shows only when each field of the order is checked.
struct SpanCase
{
    const char* model;
    const char* field;
    // Image offset of element 0.
    int base;
    // Distance between elements. A step of 1 means the array is stored field by field (all
    // AssignType bytes, then all CCNumber bytes), and 11 or 9 means record by record. A step of 0
    // is a single field.
    int step;
    // Number of elements checked, from element 0 on.
    int count;
    // Returns element i's field by reference, so CheckFieldAt can write a marker into it and read
    // the parsed value back.
    std::function<unsigned char&(ProtocolHelperBase&, int)> ref;
};

// The element count comes from kbfamily::ExtentOf applied to the declared type of
// Model##Preset::Array. Every element of the array is checked without a hand-written count.
#define SPAN(Model, Array, Field, Base, Step)                                                                  \
    SpanCase{#Model, #Array "." #Field, Base, Step, kbfamily::ExtentOf<decltype(Model##Preset::Array)>(),      \
             [](ProtocolHelperBase& h, int i) -> unsigned char& {                                              \
                 return As<Model##ProtocolHelper>(h).m_preset.Array[i].Field;                                  \
             }}
// Checks raw char arrays, such as the name, byte by byte. Each char element is read through an
// unsigned char reference to fit the shared ref type.
#define BYTES(Model, Array, Base, Count)                                                                       \
    SpanCase{#Model, #Array, Base, 1, Count, [](ProtocolHelperBase& h, int i) -> unsigned char& {             \
                 return reinterpret_cast<unsigned char&>(As<Model##ProtocolHelper>(h).m_preset.Array[i]);      \
             }}
// A one-element span with step 0. The ignored index lets a single field use the same SpanCase
// form.
#define ONE(Model, Field, Offset)                                                                              \
    SpanCase{#Model, #Field, Offset, 0, 1, [](ProtocolHelperBase& h, int) -> unsigned char& {                 \
                 return As<Model##ProtocolHelper>(h).m_preset.Field;                                           \
             }}

const std::vector<SpanCase>& SpanCases()
{
    // Within a field-by-field array, the bases of consecutive fields differ by the array length.
    // Vintor's 26 buttons put AssignType at 52, ModeOption at 78 and CCNumber at 104. Gormax's
    // record-by-record modKeys use a step of 9, so modKey[3].B is at 90 + 27 = 117, as in
    // OffsetCases.
    static const std::vector<SpanCase> cases = {
        BYTES(Ruskel, global.SceneName, 0, 50),
        ONE(Ruskel, global.KeyTranspose, 51), ONE(Ruskel, global.octave, 52), ONE(Ruskel, global.MidiChannel, 53),
        ONE(Ruskel, global.kCurve, 54), ONE(Ruskel, global.pCurve, 55), ONE(Ruskel, global.displayType, 56),
        BYTES(Ruskel, global.padCalibration, 57, 16),
        ONE(Ruskel, sustainPedal.AssignType, 73), ONE(Ruskel, sustainPedal.CCNumber, 74),
        ONE(Ruskel, sustainPedal.ModeOption, 75), ONE(Ruskel, sustainPedal.Min, 76), ONE(Ruskel, sustainPedal.Max, 77),
        ONE(Ruskel, pitch.AssignType, 79), ONE(Ruskel, pitch.MidiChannel, 81),
        ONE(Ruskel, mod.AssignType, 82), ONE(Ruskel, mod.CCNumber, 83), ONE(Ruskel, mod.ModeOption, 84),
        ONE(Ruskel, mod.Min, 85), ONE(Ruskel, mod.Max, 86),
        SPAN(Ruskel, key, AssignType, 88, 1), SPAN(Ruskel, key, KeyBehavior, 113, 1), SPAN(Ruskel, key, CCNumber, 138, 1),
        SPAN(Ruskel, key, OnValue, 163, 1), SPAN(Ruskel, key, OffValue, 188, 1), SPAN(Ruskel, key, MidiChannel, 213, 1),
        SPAN(Ruskel, knob, AssignType, 238, 1), SPAN(Ruskel, knob, CCNumber, 246, 1), SPAN(Ruskel, knob, URValue, 254, 1),
        SPAN(Ruskel, knob, LLValue, 262, 1), SPAN(Ruskel, knob, ModeOption, 270, 1), SPAN(Ruskel, knob, MidiChannel, 278, 1),
        SPAN(Ruskel, pad, AssignType, 286, 1), SPAN(Ruskel, pad, CCNumber, 302, 1), SPAN(Ruskel, pad, MidiChannel, 318, 1),
        SPAN(Ruskel, pad, ModeOption, 334, 1), SPAN(Ruskel, pad, Max, 350, 1), SPAN(Ruskel, pad, Min, 366, 1),
        SPAN(Ruskel, pad, R, 382, 1), SPAN(Ruskel, pad, G, 398, 1), SPAN(Ruskel, pad, B, 414, 1),
        SPAN(Ruskel, pad, MMCID, 430, 1), SPAN(Ruskel, pad, MMCCommand, 446, 1),
        SPAN(Ruskel, button, AssignType, 462, 11), SPAN(Ruskel, button, CCNumber, 463, 11),
        SPAN(Ruskel, button, ModeOption, 464, 11), SPAN(Ruskel, button, MMCID, 465, 11),
        SPAN(Ruskel, button, MMCCommand, 466, 11), SPAN(Ruskel, button, Max, 467, 11), SPAN(Ruskel, button, Min, 468, 11),
        SPAN(Ruskel, button, MidiChannel, 469, 11), SPAN(Ruskel, button, R, 470, 11), SPAN(Ruskel, button, G, 471, 11),
        SPAN(Ruskel, button, B, 472, 11),

        BYTES(Nadrix, global.SceneName, 0, 50), BYTES(Nadrix, global.padCalibration, 57, 16),
        ONE(Nadrix, pitch.AssignType, 79), ONE(Nadrix, mod.MidiChannel, 86),
        SPAN(Nadrix, key, AssignType, 87, 1), SPAN(Nadrix, key, MidiChannel, 272, 1),
        SPAN(Nadrix, knob, AssignType, 309, 1), SPAN(Nadrix, knob, MidiChannel, 349, 1),
        SPAN(Nadrix, slider, AssignType, 357, 1), SPAN(Nadrix, slider, CCNumber, 361, 1),
        SPAN(Nadrix, slider, URValue, 365, 1), SPAN(Nadrix, slider, LLValue, 369, 1),
        SPAN(Nadrix, slider, ModeOption, 373, 1), SPAN(Nadrix, slider, MidiChannel, 377, 1),
        SPAN(Nadrix, pad, AssignType, 381, 1), SPAN(Nadrix, pad, MMCCommand, 541, 1),
        SPAN(Nadrix, button, AssignType, 557, 11), SPAN(Nadrix, button, B, 567, 11),

        BYTES(Fennix, global.SceneName, 0, 50), BYTES(Fennix, global.padCalibration, 57, 8),
        ONE(Fennix, pitch.AssignType, 71), ONE(Fennix, pitch.ModeOption, 72),
        ONE(Fennix, mod.AssignType, 74), ONE(Fennix, mod.MidiChannel, 79),
        SPAN(Fennix, key, AssignType, 80, 1), SPAN(Fennix, key, MidiChannel, 205, 1),
        SPAN(Fennix, knob, AssignType, 230, 1), SPAN(Fennix, knob, MidiChannel, 250, 1),
        SPAN(Fennix, pad, AssignType, 254, 1), SPAN(Fennix, pad, MMCCommand, 334, 1),
        SPAN(Fennix, button, AssignType, 342, 11), SPAN(Fennix, button, B, 352, 11),

        BYTES(Gormax, global.SceneName, 0, 50),
        ONE(Gormax, global.preset, 50), ONE(Gormax, global.KeyTranspose, 51), ONE(Gormax, global.MidiChannel, 52),
        ONE(Gormax, global.v_curve, 53), ONE(Gormax, global.p_curve, 54),
        BYTES(Gormax, global.padCalibration, 56, 8),
        ONE(Gormax, sustainPedal.AssignType, 64), ONE(Gormax, mod.AssignType, 76), ONE(Gormax, mod.MidiChannel, 81),
        ONE(Gormax, pitch.AssignType, 70), ONE(Gormax, pitch.CCNumber, 71), ONE(Gormax, pitch.ModeOption, 72),
        ONE(Gormax, pitch.Min, 73), ONE(Gormax, pitch.MidiChannel, 75),
        SPAN(Gormax, modKey, AssignType, 82, 9), SPAN(Gormax, modKey, Behavior, 83, 9),
        SPAN(Gormax, modKey, CCNumber, 84, 9), SPAN(Gormax, modKey, OnValue, 85, 9),
        SPAN(Gormax, modKey, OffValue, 86, 9), SPAN(Gormax, modKey, MidiChannel, 87, 9),
        SPAN(Gormax, modKey, R, 88, 9), SPAN(Gormax, modKey, G, 89, 9), SPAN(Gormax, modKey, B, 90, 9),
        SPAN(Gormax, key, AssignType, 118, 1), SPAN(Gormax, key, MidiChannel, 243, 1),
        SPAN(Gormax, knob, AssignType, 268, 1), SPAN(Gormax, knob, MidiChannel, 348, 1),
        SPAN(Gormax, slider, AssignType, 364, 1), SPAN(Gormax, slider, CCNumber, 380, 1),
        SPAN(Gormax, slider, URValue, 396, 1), SPAN(Gormax, slider, LLValue, 412, 1),
        SPAN(Gormax, slider, ModeOption, 428, 1), SPAN(Gormax, slider, MidiChannel, 444, 1),
        SPAN(Gormax, pad, AssignType, 460, 1), SPAN(Gormax, pad, Max, 524, 1), SPAN(Gormax, pad, Min, 540, 1),
        SPAN(Gormax, pad, MMCCommand, 620, 1),

        BYTES(Vintor, global.PresetName, 0, 50), ONE(Vintor, global.preset, 50),
        SPAN(Vintor, button, AssignType, 52, 1), SPAN(Vintor, button, ModeOption, 78, 1),
        SPAN(Vintor, button, CCNumber, 104, 1), SPAN(Vintor, button, Min, 130, 1), SPAN(Vintor, button, Max, 156, 1),
        SPAN(Vintor, button, MidiChannel, 182, 1), SPAN(Vintor, button, MMCID, 208, 1),
        SPAN(Vintor, button, MMCCommand, 234, 1), SPAN(Vintor, button, R, 260, 1), SPAN(Vintor, button, G, 286, 1),
        SPAN(Vintor, button, B, 312, 1),
        SPAN(Vintor, knob, AssignType, 338, 1), SPAN(Vintor, knob, CCNumber, 362, 1),
        SPAN(Vintor, knob, RightValue, 386, 1), SPAN(Vintor, knob, LeftValue, 410, 1),
        SPAN(Vintor, knob, ModeOption, 434, 1), SPAN(Vintor, knob, MidiChannel, 458, 1),
        SPAN(Vintor, slider, AssignType, 482, 1), SPAN(Vintor, slider, CCNumber, 491, 1),
        SPAN(Vintor, slider, Max, 500, 1), SPAN(Vintor, slider, Min, 509, 1),
        SPAN(Vintor, slider, ModeOption, 518, 1), SPAN(Vintor, slider, MidiChannel, 527, 1),
    };
    return cases;
}

// Serialize puts the field at `offset` and changes no other byte; Parse reads
// the field from that byte.
void CheckFieldAt(const FamilyModel& m, const std::function<unsigned char&(ProtocolHelperBase&)>& ref, int offset)
{
    // A fresh helper gives the default image, against which a single changed byte can be detected.
    auto helper = m.make();
    const QByteArray before = SerializeOf(*helper, m.imageLength);
    // XOR with the non-zero 0xA5 always yields a value different from the field's current one, so
    // the byte at offset has to change. A default of 0x10 gives 0xB5.
    const unsigned char marker = static_cast<unsigned char>(ref(*helper) ^ 0xA5);
    ref(*helper) = marker;
    const QByteArray after = SerializeOf(*helper, m.imageLength);
    // Only the expected byte may change. Finding the marker at another offset, or any second
    // changed byte, fails and names both offsets.
    for (int i = 0; i < m.imageLength; ++i) {
        if (i == offset)
            QCOMPARE(static_cast<unsigned char>(after[i]), marker);
        else if (after[i] != before[i])
            QFAIL(qPrintable(QString("byte %1 changed as well as %2").arg(i).arg(offset)));
    }

    // The background 0x11 differs from the marker 0x3C. A field read from a neighbouring byte gets
    // 0x11 and fails the comparison.
    QByteArray image(m.imageLength, '\x11');
    image[offset] = '\x3C';
    auto parsed = m.make();
    QCOMPARE(ParseBytes(*parsed, image), 0);
    QCOMPARE(ref(*parsed), static_cast<unsigned char>(0x3C));
}

using Edit = std::function<void(ProtocolHelperBase&)>;

struct DumpCase
{
    const char* model;
    const char* what;
    Edit edit;
    // A fragment that must occur somewhere in the dump. Many fragments start with "\r\n" to pin
    // the match to the start of a line.
    const char* expected;
};

#define NO_EDIT [](ProtocolHelperBase&) {}
// Writes one field of m_preset through the model's concrete helper before the dump is taken.
#define SET(Model, Field, Value)                                                                               \
    [](ProtocolHelperBase& h) { As<Model##ProtocolHelper>(h).m_preset.Field = Value; }
// Sets AssignType and ModeOption together, because the expected mode text depends on both. With
// AssignType 3 and ModeOption 1, Ruskel prints "RPN" and Gormax prints "Hold".
#define SET_MODE(Model, Control, Assign, Mode)                                                                 \
    [](ProtocolHelperBase& h) {                                                                                \
        auto& c = As<Model##ProtocolHelper>(h).m_preset.Control;                                               \
        c.AssignType = Assign;                                                                                 \
        c.ModeOption = Mode;                                                                                   \
    }

const std::vector<DumpCase>& DumpCases()
{
    // The expected fragments pin several layout points. padCalibration entries carry no line
    // break, so the last one runs straight into the Sustain pedal line. Out-of-table values print
    // as empty text or as the raw byte, depending on the case. Gormax controls are numbered per
    // bank of 8: knob[10] prints as "Knob 2-03", and pad[15] as "TriggerPad 2-08". The
    // GormaxModKey initialiser must print 2 as MidiChannel:02 and 100 and 5 as OnValue and
    // OffValue.
    static const std::vector<DumpCase> cases = {
        {"Ruskel", "header", NO_EDIT,
         "Scene Name:PRESET1\r\npreset:00\r\nKeyTranspose:12\r\noctave:04\r\nGlobal Midi Channel:00\r\nkCurve:00\r\n"
         "pCurve:00\r\ndisplayType:Key Transpose\r\npadCalibration-0, value:64padCalibration-1, value:64"},
        {"Ruskel", "calibration runs into the pedal", NO_EDIT,
         "padCalibration-15, value:64Sustain pedal AssignType:Switched, CCNumber:64, ModeOption:Gate, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Ruskel", "display type outside the table", SET(Ruskel, global.displayType, 5),
         "\r\ndisplayType:\r\n"},
        {"Ruskel", "pitch hold", SET(Ruskel, pitch.ModeOption, 1),
         "\r\nPitch AssignType:Pitch Bend, ModeOption:Hold, MidiChannel:16\r\n"},
        {"Ruskel", "mod aftertouch prints RPN", SET_MODE(Ruskel, mod, 3, 1),
         "\r\nMod AssignType:Aftertouch, CCNumber:1, ModeOption:RPN, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Ruskel", "mod continuous", SET(Ruskel, mod.ModeOption, 2),
         "\r\nMod AssignType:Continuous, CCNumber:1, ModeOption:Relative2, Min:0"},
        {"Ruskel", "mod off prints the byte", SET_MODE(Ruskel, mod, 0, 200),
         "\r\nMod AssignType:Off-Disabled, CCNumber:1, ModeOption:200, Min:0"},
        {"Ruskel", "mod NRPN/RPN mode outside the table", SET_MODE(Ruskel, mod, 2, 2),
         "\r\nMod AssignType:NRPN/RPN, CCNumber:1, ModeOption:, Min:0"},
        {"Ruskel", "last key", NO_EDIT,
         "\r\nKey-25, AssignType:Note, KeyBehavior:Gate, CCNumber:72, OnValue:127, OffValue:0, MidiChannel:16\r\nKnob 01, "},
        {"Ruskel", "knob NRPN", SET_MODE(Ruskel, knob[7], 2, 0),
         "\r\nKnob 08, AssignType:NRPN/RPN, CCNumber:20, URValue:127, LLValue:0, ModeOption:NRPN, MidiChannel:16\r\n"},
        {"Ruskel", "knob off prints the byte", SET_MODE(Ruskel, knob[0], 0, 3),
         "\r\nKnob 01, AssignType:Off-Disabled, CCNumber:20, URValue:127, LLValue:0, ModeOption:3, MidiChannel:16\r\n"},
        {"Ruskel", "first pad", NO_EDIT,
         "\r\nTriggerPad 01, AssignType:Note, CCNumber:F#1(30), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand:Play \r\n"},
        {"Ruskel", "pad note above 127", SET(Ruskel, pad[15].CCNumber, 200),
         "\r\nTriggerPad 16, AssignType:Note, CCNumber:(200), MidiChannel:16"},
        {"Ruskel", "button MMC and end", 
         [](ProtocolHelperBase& h) {
             // Button 5 switched to MMC with command 13 must print "MMC Reset". The double CRLF
             // behind it shows that this line ends the dump.
             auto& b = As<RuskelProtocolHelper>(h).m_preset.button[4];
             b.AssignType = 2;
             b.MMCCommand = 13;
         },
         "\r\nbutton 05, AssignType:MMC, CCNumber:E-1(4), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand:MMC Reset \r\n\r\n"},
        {"Nadrix", "pitch without mode", NO_EDIT,
         "MidiChannel:16\r\nPitch AssignType:Pitch Bend, MidiChannel:16\r\nMod AssignType:Continuous"},
        {"Nadrix", "mod aftertouch prints RPN", SET_MODE(Nadrix, mod, 3, 1),
         "Mod AssignType:Aftertouch, CCNumber:1, ModeOption:RPN, Min:0"},
        {"Nadrix", "last key", NO_EDIT,
         "\r\nKey-37, AssignType:Note, KeyBehavior:Gate, CCNumber:72, OnValue:127, OffValue:0, MidiChannel:16\r\nKnob 01, "},
        {"Nadrix", "sliders follow the knobs", NO_EDIT,
         "\r\nKnob 08, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Slider 01, AssignType:Continuous, CCNumber:3, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"},
        {"Nadrix", "slider RPN", SET_MODE(Nadrix, slider[3], 2, 1),
         "\r\nSlider 04, AssignType:NRPN/RPN, CCNumber:3, URValue:127, LLValue:0, ModeOption:RPN, MidiChannel:16\r\nTriggerPad 01, "},
        {"Nadrix", "slider unknown assign prints the byte", SET_MODE(Nadrix, slider[0], 3, 2),
         "\r\nSlider 01, AssignType:, CCNumber:3, URValue:127, LLValue:0, ModeOption:2, MidiChannel:16\r\n"},
        {"Fennix", "calibration runs into the pedal", NO_EDIT,
         "padCalibration-7, value:64Sustain pedal AssignType:Switched"},
        {"Fennix", "pads follow the knobs", SET(Fennix, slider[0].CCNumber, 99),
         "\r\nKnob 04, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\nTriggerPad 01, "},
        {"Fennix", "last pad", NO_EDIT,
         "\r\nTriggerPad 08, AssignType:Note, CCNumber:C#2(37), MidiChannel:16"},
        {"Gormax", "header", NO_EDIT,
         "Scene Name:PRESET1\r\npreset:00\r\nKeyTranspose:12\r\nGlobal Midi Channel:00\r\nv_curve:00\r\np_curve:00\r\n"
         "knob_accel:00\r\npadCalibration-0, value:64"},
        {"Gormax", "calibration runs into the pedal", NO_EDIT,
         "padCalibration-7, value:64Sustain pedal AssignType:Switched, CCNumber:64, ModeOption:Gate, Min:0, Max:127, MidiChannel:16\r\n"
         "Pitch AssignType:Pitch Bend, CCNumber:64, ModeOption:Standard, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "continuous pedal keeps the Gate/Toggle text", SET_MODE(Gormax, sustainPedal, 3, 2),
         "Sustain pedal AssignType:Continuous, CCNumber:64, ModeOption:, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "mod aftertouch prints Hold", SET_MODE(Gormax, mod, 3, 1),
         "\r\nMod AssignType:Aftertouch, CCNumber:1, ModeOption:Hold, Min:0, Max:127, MidiChannel:16\r\n"},
        {"Gormax", "mod NRPN", SET_MODE(Gormax, mod, 2, 1),
         "\r\nMod AssignType:NRPN/RPN, CCNumber:1, ModeOption:RPN, Min:0"},
        {"Gormax", "mod off prints the byte", SET_MODE(Gormax, mod, 7, 9),
         "\r\nMod AssignType:, CCNumber:1, ModeOption:9, Min:0"},
        {"Gormax", "mod keys in order", 
         [](ProtocolHelperBase& h) { As<GormaxProtocolHelper>(h).m_preset.modKey[3] = GormaxModKey{3, 1, 60, 2, 100, 5, 1, 2, 3}; },
         "Max:127, MidiChannel:16\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Off-Disabled, Behavior:Gate, CCNumber:0, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)\r\n"
         "ModKey AssignType:Octave, Behavior:Toggle, CCNumber:60, OnValue:100, OffValue:5, MidiChannel:02, RGB(001, 002, 003)\r\n"
         "Key-01, "},
        {"Gormax", "knob banks", SET(Gormax, knob[10].CCNumber, 77),
         "\r\nKnob 1-08, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-01, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-02, AssignType:Continuous, CCNumber:20, URValue:127, LLValue:0, ModeOption:Absolute, MidiChannel:16\r\n"
         "Knob 2-03, AssignType:Continuous, CCNumber:77, "},
        {"Gormax", "slider NRPN", SET_MODE(Gormax, slider[8], 2, 0),
         "\r\nSlider 2-01, AssignType:NRPN/RPN, CCNumber:11, URValue:127, LLValue:0, ModeOption:NRPN, MidiChannel:16\r\n"},
        {"Gormax", "last pad and end", SET(Gormax, pad[15].MMCCommand, 14),
         "\r\nTriggerPad 2-08, AssignType:Note, CCNumber:C#2(37), MidiChannel:16, ModeOption:Gate, Min:0, Max:127, RGB(127, 127, 000), MMCID:127, MMCCommand: \r\n\r\n"},
        {"Vintor", "header", NO_EDIT,
         "Preset Name:PRESET1\r\npreset:00\r\nGlobal Midi Channel:09\r\nButton_0, "},
        {"Vintor", "button without MMC command", SET(Vintor, button[0].MMCCommand, 0),
         "\r\nButton_0, AssignType:Patch Change, ModeOption:Toggle, CCNumber:23, MMCID:127, MMCCommand: Min:0, Max:127, MidiChannel:16, RGB(127, 127, 127)\r\n"},
        {"Vintor", "last button", NO_EDIT,
         "\r\nButton_25, AssignType:Patch Change, ModeOption:Toggle, CCNumber:48, MMCID:127, MMCCommand:Play Min:0, Max:127, MidiChannel:16, RGB(127, 127, 127)\r\nKnob_0, "},
        {"Vintor", "knob aftertouch prints the mode text", SET_MODE(Vintor, knob[0], 3, 1),
         "\r\nKnob_0, AssignType:Aftertouch, ModeOption:Relative1, CCNumber:14, RightValue:127, LeftValue:0, MidiChannel:16\r\n"},
        {"Vintor", "knob RPN", SET_MODE(Vintor, knob[23], 2, 1),
         "\r\nKnob_23, AssignType:NRPN/RPN, ModeOption:RPN, CCNumber:37, "},
        {"Vintor", "knob mode outside the table is empty", SET_MODE(Vintor, knob[1], 0, 9),
         "\r\nKnob_1, AssignType:Off-Disabled, ModeOption:, CCNumber:15, "},
        {"Vintor", "last slider and end", SET_MODE(Vintor, slider[8], 2, 0),
         "\r\nSlider_8, AssignType:NRPN/RPN, ModeOption:NRPN, CCNumber:11, Max:127, Min:0, MidiChannel:16\r\n\r\n"},
    };
    return cases;
}

void AddModelRows()
{
    // One row per family model, named after it. The slots fetch the name and resolve it through
    // FamilyModelNamed.
    QTest::addColumn<QString>("model");
    for (const FamilyModel& m : FamilyModels())
        QTest::newRow(qPrintable(m.name)) << m.name;
}

} // namespace

class TestKeyboardFamilyHelpers : public QObject
{
    Q_OBJECT

private slots:
    void imageMapCoversEveryByteOnce_data() { AddModelRows(); }
    void imageMapCoversEveryByteOnce()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        // Coverage holds, for each image byte, how many fields map to it. A 0 is a byte no field
        // writes, and a 2 is an overlap.
        const std::vector<int> coverage = m.imageMap().Coverage();
        QCOMPARE(static_cast<int>(coverage.size()), m.imageLength);
        for (int i = 0; i < m.imageLength; ++i) {
            if (coverage[static_cast<size_t>(i)] != 1)
                QFAIL(qPrintable(QString("image byte %1 written by %2 fields").arg(i).arg(coverage[static_cast<size_t>(i)])));
        }
    }

    // Every image byte is one field: random images come back unchanged, and
    // nothing of the previous preset survives a Parse.
    void roundTripOfRandomImages_data() { AddModelRows(); }
    void roundTripOfRandomImages()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        // The seed is the image length, so each model gets its own reproducible sequence of
        // images.
        std::mt19937 rng(static_cast<unsigned>(m.imageLength));
        for (int n = 0; n < 10000; ++n) {
            const QByteArray image = RandomImage(rng, m.imageLength);
            QCOMPARE(ParseBytes(*helper, image), 0);
            // The whole image must come back byte for byte. Family helpers neither force nor
            // normalise any byte.
            const QByteArray back = SerializeOf(*helper, m.imageLength);
            if (back != image)
                QFAIL(qPrintable(QString("image %1 differs after a round trip").arg(n)));
            // The 51st name byte is never written by Parse.
            QCOMPARE(m.records(*helper)[kbfamily::kNameImageBytes], static_cast<unsigned char>(0));
        }
    }

    void parseRefusesNullAndShortImages_data() { AddModelRows(); }
    void parseRefusesNullAndShortImages()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        std::mt19937 rng(7);
        const QByteArray image = RandomImage(rng, m.imageLength);
        // Captured before the refusals and compared after them: a refused Parse must leave the
        // preset exactly as it was.
        const QByteArray before = BytesOf(m, *helper);
        const auto* data = reinterpret_cast<const unsigned char*>(image.constData());
        QCOMPARE(helper->Parse(data, m.imageLength - 1), -1);
        QCOMPARE(helper->Parse(nullptr, m.imageLength), -1);
        QCOMPARE(BytesOf(m, *helper), before);
        QCOMPARE(helper->Parse(data, m.imageLength), 0);
        // The exact length is accepted, and the image then round-trips unchanged.
        QCOMPARE(SerializeOf(*helper, m.imageLength), image);
    }

    // The capacity must hold the image; a larger one keeps its bytes after the image.
    void serializeChecksTheCapacity_data() { AddModelRows(); }
    void serializeChecksTheCapacity()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        // 120 sentinel bytes of 0xEE behind the image show any write past the image length.
        QByteArray buf(m.imageLength + 120, '\xEE');
        auto* data = reinterpret_cast<unsigned char*>(buf.data());
        int len = m.imageLength - 1;
        QCOMPARE(helper->Serialize(data, len), -1);
        QCOMPARE(len, m.imageLength - 1);
        // A refused Serialize leaves len at the given capacity and every buffer byte at 0xEE.
        QCOMPARE(buf, QByteArray(m.imageLength + 120, '\xEE'));
        len = m.imageLength;
        QCOMPARE(helper->Serialize(nullptr, len), -1);
        len = buf.size();
        // len goes in as the whole buffer size and comes back as the image length. The 120 bytes
        // behind the image keep their sentinel.
        QCOMPARE(helper->Serialize(data, len), 0);
        QCOMPARE(len, m.imageLength);
        QCOMPARE(buf.mid(m.imageLength), QByteArray(120, '\xEE'));
    }

    void fieldOffsets_data() { AddCaseRows(OffsetCases(), &OffsetCase::field); }
    void fieldOffsets()
    {
        const OffsetCase& c = CurrentCase(OffsetCases());
        // Checks the one offset in both directions: Serialize writes the field there and nowhere
        // else, and Parse reads it from there.
        CheckFieldAt(FamilyModelNamed(c.model), c.ref, c.offset);
    }

    void fieldSpans_data() { AddCaseRows(SpanCases(), &SpanCase::field); }
    void fieldSpans()
    {
        const SpanCase& c = CurrentCase(SpanCases());
        const FamilyModel& m = FamilyModelNamed(c.model);
        for (int i = 0; i < c.count; ++i) {
            // i is captured by value, so each call checks its own element at base + step × i.
            // Vintor knob RightValue element 5 is checked at 386 + 5 = 391.
            CheckFieldAt(m, [&c, i](ProtocolHelperBase& h) -> unsigned char& { return c.ref(h, i); }, c.base + c.step * i);
            // A failed QCOMPARE or QFAIL inside CheckFieldAt returns only from that function. This
            // check stops the loop at the first bad element and logs which element it was.
            if (QTest::currentTestFailed()) {
                qWarning("%s %s: element %d", c.model, c.field, i);
                return;
            }
        }
    }

    void setPresetIndexWritesTheLowByte_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        for (const FamilyModel& m : FamilyModels()) {
            // The index is kept as its low byte: 263 = 256 + 7 stores 7, and -1 stores 255.
            QTest::newRow(qPrintable(m.name + " 7")) << m.name << 7 << 7;
            QTest::newRow(qPrintable(m.name + " 263")) << m.name << 263 << 7;
            QTest::newRow(qPrintable(m.name + " -1")) << m.name << -1 << 255;
        }
    }
    void setPresetIndexWritesTheLowByte()
    {
        QFETCH(QString, model);
        QFETCH(int, index);
        QFETCH(int, stored);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        helper->SetPresetIndex(index);
        // Image byte 50, directly behind the 50 name bytes, holds the preset index in every family
        // model.
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(SerializeOf(*helper, m.imageLength).at(50))), stored);
    }

    void dumpTexts_data() { AddCaseRows(DumpCases(), &DumpCase::what); }
    void dumpTexts()
    {
        const DumpCase& c = CurrentCase(DumpCases());
        auto helper = FamilyModelNamed(c.model).make();
        // Edits a fresh helper, then searches the whole dump for the fragment. Every dump must
        // also end in a blank line.
        c.edit(*helper);
        const QByteArray text = DumpOf(*helper);
        if (!text.contains(c.expected))
            QFAIL(qPrintable(QString("missing \"%1\" in:\n%2").arg(QString::fromLatin1(c.expected), QString::fromLatin1(text))));
        QVERIFY(text.endsWith("\r\n\r\n"));
    }

    // Lengths of the default dumps, and the capacity rule at exactly that length.
    void dumpLengthAndCapacity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("length");
        QTest::newRow("Nadrix") << "Nadrix" << 8749;
        QTest::newRow("Fennix") << "Fennix" << 5361;
        QTest::newRow("Vintor") << "Vintor" << 7408;
    }
    void dumpLengthAndCapacity()
    {
        QFETCH(QString, model);
        QFETCH(int, length);
        auto helper = FamilyModelNamed(model).make();
        // Checks the exact byte count of each listed model's default dump before running the
        // shared capacity checks on it.
        QCOMPARE(DumpOf(*helper).size(), length);
        imagechecks::CheckDumpCapacity(*helper);
    }

    // Names read to their first NUL and never past their 51-byte field.
    void namesStayInsideTheirField_data() { AddModelRows(); }
    void namesStayInsideTheirField()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        // A fresh helper of every family model starts with the name PRESET1.
        QCOMPARE(helper->GetPresetName(), QString("PRESET1"));

        QByteArray image = SerializeOf(*helper, m.imageLength);
        const QByteArray name50 = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx");
        QCOMPARE(name50.size(), 50);
        image.replace(0, 50, name50);
        // The preset byte 7 directly follows 50 name letters, and the image name bytes hold no
        // NUL. The name must still stop after 50 bytes.
        image[50] = '\x07';
        QCOMPARE(ParseBytes(*helper, image), 0);
        QCOMPARE(helper->GetPresetName(), QString::fromLatin1(name50));
        // The dump prints the full 50-letter name and then the preset line as 07, so the preset
        // byte did not leak into the name.
        QVERIFY(DumpOf(*helper).contains("Name:" + name50 + "\r\npreset:07\r\n"));

        // A name filling all 51 bytes stops at the field's end, not at the preset byte.
        m.records(*helper)[50] = 'y';
        QCOMPARE(helper->GetPresetName(), QString::fromLatin1(name50 + "y"));
        QVERIFY(DumpOf(*helper).contains("Name:" + name50 + "y\r\npreset:07\r\n"));
    }

    // Reset sets the name with its terminator and keeps the bytes behind it.
    void resetWritesTheDefaultName_data() { AddModelRows(); }
    void resetWritesTheDefaultName()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        unsigned char* rec = m.records(*helper);
        // Fills the 50 name bytes with 'z', so the test can see how far Reset writes.
        std::memset(rec, 'z', 50);
        helper->Reset();
        // Reset writes PRESET1 and its NUL, 8 bytes in all. Bytes 8 and 9 keep their 'z', so Reset
        // does not clear the rest of the field.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(rec), 10), QByteArray("PRESET1\0zz", 10));
        QCOMPARE(helper->GetPresetName(), QString("PRESET1"));
    }

    void sharedInstanceReturnsToDefaults_data() { AddModelRows(); }
    void sharedInstanceReturnsToDefaults()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        // restoreInstance must hand back the same instance on every call, as the next line checks.
        ProtocolHelperBase* shared = m.restoreInstance();
        QCOMPARE(m.restoreInstance(), shared);
        std::mt19937 rng(3);
        const QByteArray image = RandomImage(rng, m.imageLength);
        QCOMPARE(ParseBytes(*shared, image), 0);
        // Parse never writes this byte, so the next restoreInstance call must reset it by other
        // means to match a fresh helper.
        m.records(*shared)[50] = 'Q';
        m.restoreInstance();
        auto fresh = m.make();
        QCOMPARE(BytesOf(m, *shared), BytesOf(m, *fresh));
    }

    void filesHoldTheImageAndTheDump_data() { AddModelRows(); }
    void filesHoldTheImageAndTheDump()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        // A non-default preset index makes the written files differ from those of a fresh helper.
        helper->SetPresetIndex(3);
        imagechecks::CheckFiles(*helper, m.imageLength);
    }
};

// Builds a main that creates no application object and runs every private slot with its data rows.
QTEST_APPLESS_MAIN(TestKeyboardFamilyHelpers)
#include "tst_keyboard_family_helpers.moc"
