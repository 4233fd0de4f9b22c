// Converters, number converters and defaults of the Ruskel, Nadrix, Fennix, Gormax
// and Vintor helpers, and the records that the images leave out.
#include "KeyboardFamilyTestSupport.h"

#include <QtTest>

#include <type_traits>

namespace {

using TextFn = const char* (*)(signed char);
using CodeFn = int (*)(const char*);

// One row of the converters test. texts[i] is the text for code first + i, so the table covers
// codes first through first + texts.size() - 1. Any code outside that range must give an empty
// text.
struct ConverterCase
{
    const char* model;
    const char* name;
    TextFn text;
    CodeFn code;
    int first;
    std::vector<const char*> texts;
};

// Pastes Name into the two helper functions and turns it into the row's name. For example,
// CONVERTER("Ruskel", R, VelocityCurve, 0, ...) takes &R::VelocityCurve2Str and
// &R::Str2VelocityCurve under the name "VelocityCurve". Both addresses must convert to the plain
// TextFn and CodeFn pointers, so both must be static members with exactly those signatures.
#define CONVERTER(Model, Cls, Name, First, ...)                                                                 \
    ConverterCase { Model, #Name, &Cls::Name##2Str, &Cls::Str2##Name, First, {__VA_ARGS__} }

// KnobAccel2Str takes unsigned char, so this wrapper gives it the TextFn signature. A signed code
// the test sends arrives converted: -1 reaches it as 255 and -128 as 128.
const char* GormaxKnobAccel(signed char code)
{
    return GormaxProtocolHelper::KnobAccel2Str(static_cast<unsigned char>(code));
}

// Converter groups several models share, texts included, so each model's list
// below names its groups in field order.
#define CONTINUOUS_CONVERTERS_WITH(Model, Cls, Control, ...)                                                   \
    CONVERTER(Model, Cls, Control##AssignType, 0, __VA_ARGS__),                                                \
        CONVERTER(Model, Cls, Control##ModeOption, 0, "Absolute", "Relative1", "Relative2", "Relative3"),      \
        CONVERTER(Model, Cls, Control##ModeOptionNrpn, 0, "NRPN", "RPN")

// The three assign texts most continuous controls share. Vintor's knobs and sliders add
// "Aftertouch" through CONTINUOUS_CONVERTERS_WITH instead.
#define CONTINUOUS_CONVERTERS(Model, Cls, Control)                                                             \
    CONTINUOUS_CONVERTERS_WITH(Model, Cls, Control, "Off-Disabled", "Continuous", "NRPN/RPN")

// Pads take five assign types where keys and buttons take fewer. Their mode texts match the
// Gate/Toggle pair used elsewhere.
#define PAD_CONVERTERS(Model, Cls, Control)                                                                    \
    CONVERTER(Model, Cls, Control##AssignType, 0, "Off-Disabled", "MMC", "Patch Change", "Switched", "Note"),  \
        CONVERTER(Model, Cls, Control##ModeOption, 0, "Gate", "Toggle")

// Both converter names are passed in whole because pairs such as KeyAssignType/KeyBehavior and
// SustainPedalAssignType/SustainPedalModeOption do not share a Control##suffix pattern.
#define SWITCHED_NOTE_CONVERTERS(Model, Cls, Assign, Mode)                                                     \
    CONVERTER(Model, Cls, Assign, 0, "Off-Disabled", "Switched", "Note"), CONVERTER(Model, Cls, Mode, 0, "Gate", "Toggle")

// The mod wheel's assign list has "Aftertouch" as a fourth type. Its third converter keeps the
// name ModeModeOptionNrpn exactly as the helpers spell it.
#define MOD_CONVERTERS(Model, Cls)                                                                             \
    CONVERTER(Model, Cls, ModAssignType, 0, "Off-Disabled", "Continuous", "NRPN/RPN", "Aftertouch"),           \
        CONVERTER(Model, Cls, ModModeOption, 0, "Absolute", "Relative1", "Relative2", "Relative3"),            \
        CONVERTER(Model, Cls, ModeModeOptionNrpn, 0, "NRPN", "RPN")

// Ruskel, Nadrix and Fennix: the panel up to the pitch wheel's type...
#define PANEL_HEAD_CONVERTERS(Model, Cls)                                                                      \
    CONVERTER(Model, Cls, DisplayType, 0, "Key Transpose", "Octave", "Global MIDI Ch", "Key Velocity Curve",   \
              "Pad Velocity Curve"),                                                                           \
        CONVERTER(Model, Cls, VelocityCurve, 0, "Linear", "Logarithmic", "Exponential", "Full"),               \
        SWITCHED_NOTE_CONVERTERS(Model, Cls, SustainPedalAssignType, SustainPedalModeOption),                  \
        CONVERTER(Model, Cls, PitchAssignType, 0, "Off-Disabled", "Pitch Bend")

// ...and from the mod wheel to the buttons.
#define PANEL_TAIL_CONVERTERS(Model, Cls)                                                                      \
    MOD_CONVERTERS(Model, Cls), SWITCHED_NOTE_CONVERTERS(Model, Cls, KeyAssignType, KeyBehavior),              \
        CONTINUOUS_CONVERTERS(Model, Cls, Knob), PAD_CONVERTERS(Model, Cls, Pad),                              \
        CONVERTER(Model, Cls, ButtonAssignType, 0, "Off-Disabled", "Switched", "MMC"),                         \
        CONVERTER(Model, Cls, ButtonModeOption, 0, "Gate", "Toggle")

// Kept apart from the panel groups because Nadrix has no pitch mode converter.
// convertersOnlyWhereTheFieldExists checks that absence.
#define PITCH_MODE_CONVERTER(Model, Cls) CONVERTER(Model, Cls, PitchModeOption, 0, "Standard", "Hold")

// The vector is a function-local static, built once on the first call. converters_data and
// converters therefore see the same rows in the same order.
const std::vector<ConverterCase>& ConverterCases()
{
    using R = RuskelProtocolHelper;
    using N = NadrixProtocolHelper;
    using F = FennixProtocolHelper;
    using G = GormaxProtocolHelper;
    using V = VintorProtocolHelper;
    // Ruskel and Fennix put the pitch mode between the head and tail groups, and Nadrix and Fennix
    // add their sliders last. Gormax is spelled out row by row because its sustain pedal, mod
    // wheel and mod keys carry extra converters. MMCCommandType starts at 1, so code 0 is its
    // "just below the table" case.
    static const std::vector<ConverterCase> cases = {
        PANEL_HEAD_CONVERTERS("Ruskel", R), PITCH_MODE_CONVERTER("Ruskel", R), PANEL_TAIL_CONVERTERS("Ruskel", R),
        PANEL_HEAD_CONVERTERS("Nadrix", N), PANEL_TAIL_CONVERTERS("Nadrix", N),
        CONTINUOUS_CONVERTERS("Nadrix", N, Slider),
        PANEL_HEAD_CONVERTERS("Fennix", F), PITCH_MODE_CONVERTER("Fennix", F), PANEL_TAIL_CONVERTERS("Fennix", F),
        CONTINUOUS_CONVERTERS("Fennix", F, Slider),
        CONVERTER("Gormax", G, VelocityCurve, 0, "Linear", "Logarithmic", "Exponential", "Full"),
        ConverterCase{"Gormax", "KnobAccel", &GormaxKnobAccel, &G::Str2KnobAccel, 0, {"Slow", "Medium", "Fast"}},
        CONVERTER("Gormax", G, SustainPedalAssignType, 0, "Off-Disabled", "Switched", "Note", "Continuous"),
        CONVERTER("Gormax", G, SustainPedalModeOption, 0, "Gate", "Toggle"),
        CONVERTER("Gormax", G, SustainPedalModeOptionAbsolute, 0, "Absolute", "Relative1", "Relative2", "Relative3"),
        CONVERTER("Gormax", G, PitchAssignType, 0, "Off-Disabled", "Pitch Bend"),
        PITCH_MODE_CONVERTER("Gormax", G),
        MOD_CONVERTERS("Gormax", G),
        CONVERTER("Gormax", G, ModeModeOptionStandard, 0, "Standard", "Hold"),
        CONVERTER("Gormax", G, ModKeyAssignType, 0, "Off-Disabled", "Switched", "Note", "Octave"),
        CONVERTER("Gormax", G, ModKeyBehavior, 0, "Gate", "Toggle"),
        SWITCHED_NOTE_CONVERTERS("Gormax", G, KeyAssignType, KeyBehavior),
        CONTINUOUS_CONVERTERS("Gormax", G, Knob),
        CONTINUOUS_CONVERTERS("Gormax", G, Slider),
        PAD_CONVERTERS("Gormax", G, Pad),
        CONVERTER("Gormax", G, MMCCommandType, 1, "Stop", "Play", "Deferred Play", "Fast Forward", "Rewind",
                  "Record Strobe", "Record Exit", "Record Pause", "Pause", "Eject", "Chase", "Command Error Reset",
                  "MMC Reset"),
        PAD_CONVERTERS("Vintor", V, Btn),
        CONTINUOUS_CONVERTERS_WITH("Vintor", V, Knob, "Off-Disabled", "Continuous", "NRPN/RPN", "Aftertouch"),
        CONTINUOUS_CONVERTERS_WITH("Vintor", V, Slider, "Off-Disabled", "Continuous", "NRPN/RPN", "Aftertouch"),
    };
    return cases;
}

#undef PITCH_MODE_CONVERTER
#undef PANEL_TAIL_CONVERTERS
#undef PANEL_HEAD_CONVERTERS
#undef MOD_CONVERTERS
#undef SWITCHED_NOTE_CONVERTERS
#undef PAD_CONVERTERS
#undef CONTINUOUS_CONVERTERS
#undef CONTINUOUS_CONVERTERS_WITH

using NumberFn = std::function<int(int)>;

// One row of the number test: a label, a converter widened to int to int, an input and the
// expected output.
struct NumberCase
{
    const char* name;
    NumberFn fn;
    int in;
    int out;
};

// Either direction of a number converter, as int to int.
NumberFn AsNumberFn(signed char (*f)(unsigned char))
{
    // The int is narrowed to unsigned char before the call, so an input of 200 reaches the
    // converter as 200. The signed char result is widened back to int, so -12 compares as -12.
    return [f](int v) { return static_cast<int>(f(static_cast<unsigned char>(v))); };
}

NumberFn AsNumberFn(unsigned char (*f)(signed char))
{
    // The int is narrowed to signed char, so inputs such as -13 arrive negative. The unsigned
    // result then compares as 0 to 255. Overload resolution picks this form or the one above from
    // the converter's own signature.
    return [f](int v) { return static_cast<int>(f(static_cast<signed char>(v))); };
}

// The row label joins model, function and input, for example "Ruskel KeyTranspose2Signed 0".
// Including the input keeps rows for the same function distinct.
#define NUMBER(Model, Fn, In, Out) NumberCase{#Model " " #Fn " " #In, AsNumberFn(&Model##ProtocolHelper::Fn), In, Out}

const std::vector<NumberCase>& NumberCases()
{
    // Ruskel maps transpose codes 0 and 24 to -12 and 12, and octave code 8 to 4. Inputs past
    // either end (25, -13, 5, 9, 200, -5) are expected to give 0 rather than wrap. Gormax's code
    // 13 gives 1, and its mod key octave 2 gives code 6.
    static const std::vector<NumberCase> cases = {
        NUMBER(Ruskel, KeyTranspose2Signed, 0, -12),
        NUMBER(Ruskel, KeyTranspose2Signed, 24, 12),
        NUMBER(Ruskel, KeyTranspose2Signed, 25, 0),
        NUMBER(Ruskel, KeyTranspose2Unsigned, -12, 0),
        NUMBER(Ruskel, KeyTranspose2Unsigned, 12, 24),
        NUMBER(Ruskel, KeyTranspose2Unsigned, -13, 0),
        NUMBER(Ruskel, Octave2Unsigned, -4, 0),
        NUMBER(Ruskel, Octave2Unsigned, 4, 8),
        NUMBER(Ruskel, Octave2Unsigned, 5, 0),
        NUMBER(Ruskel, Octave2Signed, 9, 0),
        NUMBER(Ruskel, Octave2Signed, 8, 4),
        NUMBER(Nadrix, Octave2Signed, 0, -4),
        NUMBER(Nadrix, KeyTranspose2Unsigned, 3, 15),
        NUMBER(Fennix, Octave2Unsigned, -1, 3),
        NUMBER(Fennix, KeyTranspose2Signed, 200, 0),
        NUMBER(Gormax, KeyTranspose2Signed, 13, 1),
        NUMBER(Gormax, ModKeyOctave2Signed, 8, 4),
        NUMBER(Gormax, ModKeyOctave2Signed, 9, 0),
        NUMBER(Gormax, ModKeyOctave2Unsigned, -4, 0),
        NUMBER(Gormax, ModKeyOctave2Unsigned, -5, 0),
        NUMBER(Gormax, ModKeyOctave2Unsigned, 2, 6),
    };
    return cases;
}

#undef NUMBER

// A reference dynamic_cast throws std::bad_cast when the helper is not a Helper. A row whose model
// and class disagree therefore fails loudly instead of reading another model's preset.
template <class Helper>
Helper& As(ProtocolHelperBase& h)
{
    return dynamic_cast<Helper&>(h);
}

// One row of the defaults test. read pulls one preset field out of a helper and widens it to int
// for comparison with value.
struct DefaultCase
{
    const char* model;
    const char* field;
    std::function<int(ProtocolHelperBase&)> read;
    int value;
};

// Expr is pasted after m_preset., so it can be any member path with indices, such as
// pad[15].CCNumber. Its text becomes the field label.
#define DEFAULT(Model, Cls, Expr, Value)                                                                       \
    DefaultCase { Model, #Expr, [](ProtocolHelperBase& h) { return static_cast<int>(As<Cls>(h).m_preset.Expr); }, Value }

// Worked example: Ruskel keys step one CC per key, from 48 at key[0] to 72 at key[24]; Nadrix
// steps from 36 at key[0] to 72 at key[36]. Gormax sliders run 3 to 10 for slider[0] to slider[7],
// then 11 to 18. Its pads repeat 30 to 37 for each bank of eight.
const std::vector<DefaultCase>& DefaultCases()
{
    using R = RuskelProtocolHelper;
    using N = NadrixProtocolHelper;
    using F = FennixProtocolHelper;
    using G = GormaxProtocolHelper;
    using V = VintorProtocolHelper;
    // The Fennix slider rows expect 0 both in a new helper and after Parse plus Reset. This
    // matches the slider test below, where Parse zeroes the sliders.
    static const std::vector<DefaultCase> cases = {
        DEFAULT("Ruskel", R, global.KeyTranspose, 12), DEFAULT("Ruskel", R, global.octave, 4),
        DEFAULT("Ruskel", R, global.padCalibration[15], 64), DEFAULT("Ruskel", R, global.displayType, 0),
        DEFAULT("Ruskel", R, sustainPedal.CCNumber, 64), DEFAULT("Ruskel", R, sustainPedal.MidiChannel, 16),
        DEFAULT("Ruskel", R, sustainPedal.Max, 127), DEFAULT("Ruskel", R, pitch.AssignType, 1),
        DEFAULT("Ruskel", R, pitch.MidiChannel, 16), DEFAULT("Ruskel", R, mod.CCNumber, 1),
        DEFAULT("Ruskel", R, mod.AssignType, 1), DEFAULT("Ruskel", R, key[0].CCNumber, 48),
        DEFAULT("Ruskel", R, key[24].CCNumber, 72), DEFAULT("Ruskel", R, key[24].AssignType, 2),
        DEFAULT("Ruskel", R, key[3].OnValue, 127), DEFAULT("Ruskel", R, knob[7].CCNumber, 20),
        DEFAULT("Ruskel", R, knob[7].URValue, 127), DEFAULT("Ruskel", R, pad[0].CCNumber, 30),
        DEFAULT("Ruskel", R, pad[15].CCNumber, 45), DEFAULT("Ruskel", R, pad[15].AssignType, 4),
        DEFAULT("Ruskel", R, pad[9].B, 0), DEFAULT("Ruskel", R, pad[9].MMCCommand, 2),
        DEFAULT("Ruskel", R, button[4].AssignType, 1), DEFAULT("Ruskel", R, button[4].CCNumber, 4),
        DEFAULT("Ruskel", R, button[4].G, 127),
        DEFAULT("Nadrix", N, key[0].CCNumber, 36), DEFAULT("Nadrix", N, key[36].CCNumber, 72),
        DEFAULT("Nadrix", N, pitch.MidiChannel, 16), DEFAULT("Nadrix", N, slider[0].CCNumber, 3),
        DEFAULT("Nadrix", N, slider[3].CCNumber, 3), DEFAULT("Nadrix", N, slider[3].AssignType, 1),
        DEFAULT("Nadrix", N, slider[3].URValue, 127), DEFAULT("Nadrix", N, slider[3].MidiChannel, 16),
        DEFAULT("Nadrix", N, global.padCalibration[15], 64),
        DEFAULT("Fennix", F, global.padCalibration[7], 64), DEFAULT("Fennix", F, key[24].CCNumber, 72),
        DEFAULT("Fennix", F, knob[3].CCNumber, 20), DEFAULT("Fennix", F, pad[7].CCNumber, 37),
        DEFAULT("Fennix", F, pitch.ModeOption, 0), DEFAULT("Fennix", F, slider[0].AssignType, 0),
        DEFAULT("Fennix", F, slider[3].URValue, 0),
        DEFAULT("Gormax", G, global.KeyTranspose, 12), DEFAULT("Gormax", G, global.knob_accel, 0),
        DEFAULT("Gormax", G, global.padCalibration[7], 64), DEFAULT("Gormax", G, pitch.CCNumber, 64),
        DEFAULT("Gormax", G, pitch.Max, 127), DEFAULT("Gormax", G, pitch.MidiChannel, 16),
        DEFAULT("Gormax", G, mod.CCNumber, 1), DEFAULT("Gormax", G, key[24].CCNumber, 72),
        DEFAULT("Gormax", G, modKey[3].AssignType, 0), DEFAULT("Gormax", G, modKey[3].MidiChannel, 16),
        DEFAULT("Gormax", G, modKey[3].OnValue, 127), DEFAULT("Gormax", G, modKey[0].B, 127),
        DEFAULT("Gormax", G, knob[15].CCNumber, 20), DEFAULT("Gormax", G, slider[0].CCNumber, 3),
        DEFAULT("Gormax", G, slider[7].CCNumber, 10), DEFAULT("Gormax", G, slider[8].CCNumber, 11),
        DEFAULT("Gormax", G, slider[15].CCNumber, 18), DEFAULT("Gormax", G, pad[7].CCNumber, 37),
        DEFAULT("Gormax", G, pad[8].CCNumber, 30), DEFAULT("Gormax", G, pad[15].CCNumber, 37),
        DEFAULT("Gormax", G, pad[15].MMCID, 127),
        DEFAULT("Vintor", V, global.MidiChannel, 9), DEFAULT("Vintor", V, global.preset, 0),
        DEFAULT("Vintor", V, button[0].AssignType, 2), DEFAULT("Vintor", V, button[0].ModeOption, 1),
        DEFAULT("Vintor", V, button[0].CCNumber, 23), DEFAULT("Vintor", V, button[25].CCNumber, 48),
        DEFAULT("Vintor", V, button[25].B, 127), DEFAULT("Vintor", V, button[25].MMCCommand, 2),
        DEFAULT("Vintor", V, knob[0].CCNumber, 14), DEFAULT("Vintor", V, knob[23].CCNumber, 37),
        DEFAULT("Vintor", V, knob[23].RightValue, 127), DEFAULT("Vintor", V, knob[23].LeftValue, 0),
        DEFAULT("Vintor", V, slider[8].CCNumber, 11), DEFAULT("Vintor", V, slider[8].Max, 127),
        DEFAULT("Vintor", V, slider[8].MidiChannel, 16),
    };
    return cases;
}

// Converters a model must not offer: it has no such field.
#define HAS_MEMBER_TRAIT(Member)                                                                               \
    template <class T, class = void>                                                                           \
    struct Has##Member : std::false_type                                                                       \
    {                                                                                                          \
    };                                                                                                         \
    template <class T>                                                                                         \
    struct Has##Member<T, std::void_t<decltype(&T::Member)>> : std::true_type                                  \
    {                                                                                                          \
    };
// Each trait is true when &T::Name forms a valid expression, checked through void_t substitution.
// A name that is missing, or overloaded so that its address is ambiguous, reads as false.
HAS_MEMBER_TRAIT(PitchModeOption2Str)
HAS_MEMBER_TRAIT(Octave2Signed)
HAS_MEMBER_TRAIT(DisplayType2Str)
HAS_MEMBER_TRAIT(ButtonAssignType2Str)
HAS_MEMBER_TRAIT(KeyTranspose2Signed)
HAS_MEMBER_TRAIT(SliderAssignType2Str)
#undef HAS_MEMBER_TRAIT

} // namespace

// The test class groups several checks: text converters, number converters and absent converters,
// plus defaults, Reset behaviour and the Fennix image length. Every table-driven test takes its
// row from the static lists above.
class TestKeyboardFamilyTexts : public QObject
{
    Q_OBJECT

private slots:
    // The row list and CurrentCase must come from the same static vector, or a row tag would
    // select the wrong case.
    void converters_data() { AddCaseRows(ConverterCases(), &ConverterCase::name); }
    // Each code gives its text and back; codes just outside the table and negative
    // codes give "", texts not in the table (other case, empty, null) give 0.
    void converters()
    {
        // Picks the case matching the current data row.
        const ConverterCase& c = CurrentCase(ConverterCases());
        const int n = static_cast<int>(c.texts.size());
        for (int i = 0; i < n; ++i) {
            // Codes are built as first + i. For MMCCommandType that gives 1 to 13, and for every
            // other converter it gives 0 up to n - 1.
            const signed char code = static_cast<signed char>(c.first + i);
            QCOMPARE(QByteArray(c.text(code)), QByteArray(c.texts[static_cast<size_t>(i)]));
            // The round trip requires every text in a table to be distinct; otherwise Str2 would
            // return the first match.
            QCOMPARE(c.code(c.texts[static_cast<size_t>(i)]), c.first + i);
            // The converters must be case-sensitive: "Gate" gives 1 back, but "GATE" must give 0.
            // Texts with no lowercase letters, such as "MMC", "NRPN" or "NRPN/RPN", uppercase to
            // themselves, and the check skips them.
            const QByteArray other = QByteArray(c.texts[static_cast<size_t>(i)]).toUpper();
            if (other != c.texts[static_cast<size_t>(i)])
                QCOMPARE(c.code(other.constData()), 0);
        }
        // QByteArray built from a null pointer is also empty. This separate check makes sure the
        // out-of-range text is a real empty string and not null.
        QVERIFY(c.text(static_cast<signed char>(c.first + n)) != nullptr);
        QCOMPARE(QByteArray(c.text(static_cast<signed char>(c.first + n))), QByteArray());
        // For tables starting at 0 this sends -1. For MMCCommandType it sends 0, which has no
        // text.
        QCOMPARE(QByteArray(c.text(static_cast<signed char>(c.first - 1))), QByteArray());
        // -128 is the lowest signed char. It reaches the Gormax knob wrapper as 128.
        QCOMPARE(QByteArray(c.text(static_cast<signed char>(-128))), QByteArray());
        QCOMPARE(c.code(""), 0);
        // A null text must give 0 without being read.
        QCOMPARE(c.code(nullptr), 0);
    }

    // Each trait is checked on a model that has the converter and on one that must not.
    void convertersOnlyWhereTheFieldExists_data()
    {
        // "present" holds the trait's compile-time answer; "expected" is whether the model should
        // offer the converter.
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("expected");
        // Each trait appears once with a model expected to have the converter and once or twice
        // with a model expected to lack it.
        QTest::newRow("Ruskel PitchModeOption2Str") << HasPitchModeOption2Str<RuskelProtocolHelper>::value << true;
        QTest::newRow("Nadrix PitchModeOption2Str") << HasPitchModeOption2Str<NadrixProtocolHelper>::value << false;
        QTest::newRow("Fennix SliderAssignType2Str") << HasSliderAssignType2Str<FennixProtocolHelper>::value << true;
        QTest::newRow("Ruskel SliderAssignType2Str") << HasSliderAssignType2Str<RuskelProtocolHelper>::value << false;
        QTest::newRow("Fennix Octave2Signed") << HasOctave2Signed<FennixProtocolHelper>::value << true;
        QTest::newRow("Gormax Octave2Signed") << HasOctave2Signed<GormaxProtocolHelper>::value << false;
        QTest::newRow("Vintor Octave2Signed") << HasOctave2Signed<VintorProtocolHelper>::value << false;
        QTest::newRow("Nadrix DisplayType2Str") << HasDisplayType2Str<NadrixProtocolHelper>::value << true;
        QTest::newRow("Gormax DisplayType2Str") << HasDisplayType2Str<GormaxProtocolHelper>::value << false;
        QTest::newRow("Fennix ButtonAssignType2Str") << HasButtonAssignType2Str<FennixProtocolHelper>::value << true;
        QTest::newRow("Gormax ButtonAssignType2Str") << HasButtonAssignType2Str<GormaxProtocolHelper>::value << false;
        QTest::newRow("Gormax KeyTranspose2Signed") << HasKeyTranspose2Signed<GormaxProtocolHelper>::value << true;
        QTest::newRow("Vintor KeyTranspose2Signed") << HasKeyTranspose2Signed<VintorProtocolHelper>::value << false;
    }
    void convertersOnlyWhereTheFieldExists()
    {
        QFETCH(bool, present);
        QFETCH(bool, expected);
        // A false "present" with a true "expected" means the converter is missing. The opposite
        // means a model offers a converter for a field it lacks.
        QCOMPARE(present, expected);
    }

    void numberConverters_data()
    {
        // Each row carries the case's position in NumberCases, under the case's own label.
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < NumberCases().size(); ++i)
            QTest::newRow(NumberCases()[i].name) << static_cast<int>(i);
    }
    void numberConverters()
    {
        const NumberCase& c = CurrentCase(NumberCases());
        // Out-of-range rows expect 0, so a converter that wraps or clamps instead of returning 0
        // fails here.
        QCOMPARE(c.fn(c.in), c.out);
    }

    void defaults_data() { AddCaseRows(DefaultCases(), &DefaultCase::field); }
    // New helpers hold the defaults, and Reset brings them back after a Parse of
    // another preset.
    void defaults()
    {
        // FamilyModelNamed ties the row's model text to a factory and image length. The model
        // names used in DefaultCases must therefore match those FamilyModelNamed knows.
        const DefaultCase& c = CurrentCase(DefaultCases());
        const FamilyModel& m = FamilyModelNamed(c.model);
        auto helper = m.make();
        QCOMPARE(c.read(*helper), c.value);
        // The fill byte 0x5A (90) equals none of the expected values in DefaultCases.
        QByteArray image(m.imageLength, '\x5A');
        // ParseBytes returns 0 for a buffer of the model's full image length.
        QCOMPARE(ParseBytes(*helper, image), 0);
        // Reset must restore the same value a new helper starts with, overwriting whatever Parse
        // left.
        helper->Reset();
        QCOMPARE(c.read(*helper), c.value);
    }

    // The Fennix sliders live in memory only.
    void fennixSlidersStayOutOfImageAndDump()
    {
        FennixProtocolHelper helper;
        // A new helper's sliders must be all zero bytes, padding included.
        for (const FennixSlider& s : helper.m_preset.slider)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s), sizeof s), QByteArray(sizeof s, '\0'));
        // The image and dump are captured before the sliders change. Changing the sliders must
        // then leave both byte for byte the same.
        const QByteArray image = SerializeOf(helper, 517);
        const QByteArray dump = DumpOf(helper);
        for (FennixSlider& s : helper.m_preset.slider)
            s = FennixSlider{{2, 7, 100, 5, 1, 3}};
        QCOMPARE(SerializeOf(helper, 517), image);
        QCOMPARE(DumpOf(helper), dump);
        // The dump must not mention sliders at all.
        QVERIFY(!dump.contains("Slider"));

        // Reset does not touch the sliders: slider[3].CCNumber is still 7 afterwards.
        helper.Reset();
        QCOMPARE(helper.m_preset.slider[3].CCNumber, static_cast<unsigned char>(7));
        // Parsing the earlier image, which holds no slider bytes, is what returns the sliders to
        // zero.
        QCOMPARE(ParseBytes(helper, image), 0);
        QCOMPARE(helper.m_preset.slider[3].CCNumber, static_cast<unsigned char>(0));
        QCOMPARE(helper.m_preset.slider[0].AssignType, static_cast<unsigned char>(0));
    }

    // Buffers of a download or a file are longer than the 397-byte image.
    void fennixParsesTheFirst397Bytes_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("397") << 397;
        QTest::newRow("517") << 517;
        QTest::newRow("1024") << 1024;
    }
    void fennixParsesTheFirst397Bytes()
    {
        QFETCH(int, length);
        // Seeding with the length makes each row's random buffer the same on every run.
        std::mt19937 rng(static_cast<unsigned>(length));
        const QByteArray buffer = RandomImage(rng, length);
        FennixProtocolHelper helper;
        // Buffers of 397 bytes or more parse successfully.
        QCOMPARE(ParseBytes(helper, buffer), 0);
        // The serialized image must equal the buffer's first 397 bytes. Every byte in that span
        // must therefore survive the round trip, and bytes past 397 are ignored.
        QCOMPARE(SerializeOf(helper, 517), buffer.left(397));
        // One byte short of the image makes Parse return -1.
        QCOMPARE(helper.Parse(reinterpret_cast<const unsigned char*>(buffer.constData()), 396), -1);
    }

    // Reset leaves the Vintor knob and slider modes as they are; a new helper has 0.
    void vintorResetKeepsTheModes()
    {
        VintorProtocolHelper helper;
        QCOMPARE(helper.m_preset.knob[5].ModeOption, static_cast<unsigned char>(0));
        QCOMPARE(helper.m_preset.slider[5].ModeOption, static_cast<unsigned char>(0));
        // Every byte, mode bytes included, is 3 in the parsed preset.
        const QByteArray image(VintorProtocolHelper::kImageLength, '\x03');
        QCOMPARE(ParseBytes(helper, image), 0);
        helper.Reset();
        // All 24 knobs keep mode 3 from the parsed image. Their CC numbers return to the defaults
        // 14 to 37.
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(helper.m_preset.knob[i].ModeOption, static_cast<unsigned char>(3));
            QCOMPARE(helper.m_preset.knob[i].CCNumber, static_cast<unsigned char>(14 + i));
        }
        // All 9 sliders keep mode 3 while their assign type returns to 1.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(helper.m_preset.slider[i].ModeOption, static_cast<unsigned char>(3));
            QCOMPARE(helper.m_preset.slider[i].AssignType, static_cast<unsigned char>(1));
        }
        // Everything behind the name is back to a new helper's state.
        VintorProtocolHelper fresh;
        // The expected state is built from a new helper with only the mode bytes changed to match.
        // Any other difference in the serialized bytes is a field Reset missed.
        for (int i = 0; i < 24; ++i)
            fresh.m_preset.knob[i].ModeOption = 3;
        for (int i = 0; i < 9; ++i)
            fresh.m_preset.slider[i].ModeOption = 3;
        const FamilyModel& m = FamilyModelNamed("Vintor");
        // Only the bytes after the name field are compared. The name is checked through
        // GetPresetName on the next line.
        QCOMPARE(BytesOf(m, helper).mid(kbfamily::kNameFieldBytes), BytesOf(m, fresh).mid(kbfamily::kNameFieldBytes));
        QCOMPARE(helper.GetPresetName(), QString("PRESET1"));
    }

    // Reset of the other four models reaches every field a new helper sets.
    void resetRestoresEveryField_data()
    {
        QTest::addColumn<QString>("model");
        // Vintor is left out because its Reset keeps the knob and slider modes, which
        // vintorResetKeepsTheModes covers.
        for (const char* name : {"Ruskel", "Nadrix", "Fennix", "Gormax"})
            QTest::newRow(name) << QString(name);
    }
    void resetRestoresEveryField()
    {
        QFETCH(QString, model);
        const FamilyModel& m = FamilyModelNamed(model);
        auto helper = m.make();
        auto fresh = m.make();
        // A fixed seed gives the same image on every run of every row.
        std::mt19937 rng(11);
        QByteArray image = RandomImage(rng, m.imageLength);
        // Reset keeps the name bytes behind "PRESET1" and its terminator.
        image.replace(8, 42, QByteArray(42, '\0'));
        QCOMPARE(ParseBytes(*helper, image), 0);
        helper->Reset();
        // Parse zeroed what the image leaves out (the Fennix sliders), as a new helper has.
        QCOMPARE(BytesOf(m, *helper), BytesOf(m, *fresh));
    }
};

// Runs the tests without creating a Qt application object. The moc include supplies the
// meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_APPLESS_MAIN(TestKeyboardFamilyTexts)
#include "tst_keyboard_family_texts.moc"
