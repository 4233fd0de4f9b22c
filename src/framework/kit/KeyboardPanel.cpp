/*
 * Builds the rows of each editing-panel page of the keyboard models as constexpr PanelRow tables,
 * each row naming a field by its offset in the family's field structs. Each page function casts
 * the raw record bytes to its struct and picks a row set by the Assign Type byte, and for wheels,
 * knobs and sliders in Continuous mode also by Mode Option. The Correct functions clamp Mode
 * Option bytes to what the chosen list can show. PageKinds turns a model's PageSpec into the
 * panel's kind list, and Geometry lays out the nine-row and pad-gain forms from the model's label
 * sizes.
 */
#include "kit/KeyboardPanel.h"

#include "kit/SharedControlTables.h"

#include "KeyboardFamily.h"

#include <cstddef>

namespace kit::keyboard {
namespace {

namespace r = rows;
using kbfamily::ControlFields;
using kbfamily::KeyFields;
using kbfamily::PadFields;
using kbfamily::PitchFields;
using kbfamily::WheelFields;
using Global = kbfamily::GlobalFields<kMaxCalibrationRows>;
using T = kbfamily::KeyboardTexts;
using S = kbfamily::SliderTexts;

// The fields a page shows lie at the same place whatever the gain count.
static_assert(offsetof(kbfamily::GlobalFields<8>, displayType) == offsetof(Global, displayType));
// The pitch record may or may not carry a mode byte (PageSpec::pitchSize), so kPitchBend's channel
// row addresses the same byte in either layout only while this holds.
static_assert(offsetof(kbfamily::PitchNoModeFields, MidiChannel) == offsetof(PitchFields, MidiChannel));

// Indexes are zero-based and titles one-based, e.g. index 0 gives "Key 1".
QString Numbered(const char* word, int index) { return QStringLiteral("%1 %2").arg(QLatin1String(word)).arg(index + 1); }

// Global page.

// A stored byte outside the list reads as no shift, "0", as the converters give it.
constexpr PanelRow kTranspose = r::SignedOr("Key Transpose:", offsetof(Global, KeyTranspose), -12, 12, 12, "0");
constexpr PanelRow kOctave = r::SignedOr("Octave:", offsetof(Global, octave), -4, 4, 4, "0");
constexpr PanelRow kGlobalChannel = r::PlainChannel("Global MIDI Ch:", offsetof(Global, MidiChannel));
// Key and pad curves share one converter pair and so offer the same list.
constexpr PanelRow kKeyCurve =
    r::Option("Key Velocity Curve:", offsetof(Global, kCurve), T::VelocityCurve2Str, T::Str2VelocityCurve, 4);
constexpr PanelRow kPadCurve =
    r::Option("Pad Vel Curve:", offsetof(Global, pCurve), T::VelocityCurve2Str, T::Str2VelocityCurve, 4);
constexpr PanelRow kDisplay =
    r::Option("Display Type:", offsetof(Global, displayType), T::DisplayType2Str, T::Str2DisplayType, 5);
// The Global rows with the name read and written in `encoding`.
template <NameEncoding encoding>
constexpr PanelRow kGlobalRows[] = {
    r::Name("Bank Name:", offsetof(Global, SceneName), sizeof(Global::SceneName), encoding),
    kTranspose, kOctave, kGlobalChannel, kKeyCurve, kPadCurve, kDisplay,
};

// Sustain pedal page.

constexpr PanelRow kPedalAssign = r::Option("Assign Type:", offsetof(WheelFields, AssignType),
                                            T::SustainPedalAssignType2Str, T::Str2SustainPedalAssignType, 3, true);
// Two options, the same bound CorrectSustainPedal keeps for Switched and Note pedals (Mode Option
// 0 or 1).
constexpr PanelRow kPedalMode = r::Option("Mode Option:", offsetof(WheelFields, ModeOption),
                                          T::SustainPedalModeOption2Str, T::Str2SustainPedalModeOption, 2, true);
// Shared by the pedal and mod pages, which both read WheelFields.
constexpr PanelRow kWheelChannel = r::Channel("MIDI Channel:", offsetof(WheelFields, MidiChannel));
constexpr PanelRow kPedalOff[] = {kPedalAssign};
constexpr PanelRow kPedalSwitched[] = {
    kPedalAssign, r::Value7("CC Number:", offsetof(WheelFields, CCNumber)), kPedalMode,
    r::Value7("Min:", offsetof(WheelFields, Min)), r::Value7("Max:", offsetof(WheelFields, Max)), kWheelChannel,
};
// The Note set writes the note number into the CCNumber byte, the one the Switched set shows as
// "CC Number".
constexpr PanelRow kPedalNote[] = {
    kPedalAssign, r::Note("Note Number:", offsetof(WheelFields, CCNumber)), kPedalMode, kWheelChannel,
};

// Pitch page: its mode byte, where it has one, is shown nowhere.

constexpr PanelRow kPitchAssign = r::Option("Assign Type:", offsetof(PitchFields, AssignType), T::PitchAssignType2Str,
                                            T::Str2PitchAssignType, 2, true);
constexpr PanelRow kPitchOff[] = {kPitchAssign};
// Shown only for Assign Type 1; PitchPage gives every other byte the Off set.
constexpr PanelRow kPitchBend[] = {kPitchAssign, r::Channel("MIDI Channel:", offsetof(PitchFields, MidiChannel))};

// Mod page, by Assign Type and, for Continuous, by Mode Option.

constexpr PanelRow kModAssign =
    r::Option("Assign Type:", offsetof(WheelFields, AssignType), T::ModAssignType2Str, T::Str2ModAssignType, 4, true);
constexpr PanelRow kModCc = r::Value7("CC Number:", offsetof(WheelFields, CCNumber));
constexpr PanelRow kModMode = r::Option("Mode Option:", offsetof(WheelFields, ModeOption), T::ModModeOption2Str,
                                        T::Str2ModModeOption, 4, true);
constexpr PanelRow kModLower = r::Value7("Lower Value:", offsetof(WheelFields, Min));
constexpr PanelRow kModUpper = r::Value7("Upper Value:", offsetof(WheelFields, Max));
constexpr PanelRow kModOff[] = {kModAssign};
// Continuous with Mode Option 0 shows the Lower and Upper values; any other mode drops them
// (ModPage).
constexpr PanelRow kModAbsolute[] = {kModAssign, kModCc, kModMode, kModLower, kModUpper, kWheelChannel};
constexpr PanelRow kModRelative[] = {kModAssign, kModCc, kModMode, kWheelChannel};
// NRPN/RPN uses its own two-entry mode list and stores LSB and MSB in the Min and Max bytes.
constexpr PanelRow kModNrpn[] = {
    kModAssign,
    r::Option("Mode Option:", offsetof(WheelFields, ModeOption), T::ModeModeOptionNrpn2Str, T::Str2ModeModeOptionNrpn,
              2),
    r::Redrawing(r::Value7("LSB:", offsetof(WheelFields, Min))),
    r::Value7("MSB:", offsetof(WheelFields, Max)),
    kWheelChannel,
};
// Aftertouch has no CC row: its Lower and Upper values sit in the Min and Max bytes.
constexpr PanelRow kModAftertouch[] = {kModAssign, kModLower, r::Redrawing(kModUpper), kWheelChannel};

// Key page.

constexpr PanelRow kKeyAssign =
    r::Option("Assign Type:", offsetof(KeyFields, AssignType), T::KeyAssignType2Str, T::Str2KeyAssignType, 3, true);
// The key's mode lives in KeyBehavior, not a ModeOption byte as on the other controls.
constexpr PanelRow kKeyMode =
    r::Option("Mode Option:", offsetof(KeyFields, KeyBehavior), T::KeyBehavior2Str, T::Str2KeyBehavior, 2);
constexpr PanelRow kKeyChannel = r::Channel("MIDI Channel:", offsetof(KeyFields, MidiChannel));
constexpr PanelRow kKeyOff[] = {kKeyAssign};
constexpr PanelRow kKeySwitched[] = {
    kKeyAssign,
    r::Value7("CC Number:", offsetof(KeyFields, CCNumber)),
    r::Value7("ON Value:", offsetof(KeyFields, OnValue)),
    r::Value7("OFF Value:", offsetof(KeyFields, OffValue)),
    kKeyMode,
    kKeyChannel,
};
// As on the pedal, the note number is stored in CCNumber.
constexpr PanelRow kKeyNote[] = {kKeyAssign, r::Note("Note Number:", offsetof(KeyFields, CCNumber)), kKeyMode,
                                 kKeyChannel};

// Knob and slider pages: one family of rows, told apart by converters and captions.

struct ControlTexts
{
    // Converter pairs for the Assign Type list, the Continuous mode list and the NRPN mode list,
    // plus the captions of the low and high value rows; these are all that tell knob pages from
    // slider pages.
    OptionToText assignText;
    TextToOption assignValue;
    OptionToText modeText;
    TextToOption modeValue;
    OptionToText nrpnText;
    TextToOption nrpnValue;
    // Captions of the LLValue and URValue rows in the Continuous absolute set only; the NRPN set
    // labels the same bytes LSB and MSB.
    const char* lowCaption;
    const char* highCaption;
};

// The array lengths are the row counts of each set, so a row added in MakeControlRows needs its
// length raised here.
struct ControlRows
{
    PanelRow off[1];
    PanelRow absolute[6];
    PanelRow relative[4];
    PanelRow nrpn[5];
};

// Constexpr, so kKnobRows and kSliderRows are filled at compile time from one row recipe.
constexpr ControlRows MakeControlRows(const ControlTexts& t)
{
    const PanelRow assign =
        r::Option("Assign Type:", offsetof(ControlFields, AssignType), t.assignText, t.assignValue, 3, true);
    const PanelRow cc = r::Value7("CC Number:", offsetof(ControlFields, CCNumber));
    const PanelRow mode =
        r::Option("Mode Option:", offsetof(ControlFields, ModeOption), t.modeText, t.modeValue, 4, true);
    const PanelRow channel = r::Channel("MIDI Channel:", offsetof(ControlFields, MidiChannel));
    return ControlRows {
        {assign},
        {assign, cc, mode, r::Value7(t.lowCaption, offsetof(ControlFields, LLValue)),
         r::Value7(t.highCaption, offsetof(ControlFields, URValue)), channel},
        {assign, cc, mode, channel},
        {assign, r::Option("Mode Option:", offsetof(ControlFields, ModeOption), t.nrpnText, t.nrpnValue, 2),
         r::Redrawing(r::Value7("LSB:", offsetof(ControlFields, LLValue))),
         r::Value7("MSB:", offsetof(ControlFields, URValue)), channel},
    };
}

constexpr ControlRows kKnobRows =
    MakeControlRows({T::KnobAssignType2Str, T::Str2KnobAssignType, T::KnobModeOption2Str, T::Str2KnobModeOption,
                     T::KnobModeOptionNrpn2Str, T::Str2KnobModeOptionNrpn, "Left Value:", "Right Value:"});
constexpr ControlRows kSliderRows =
    MakeControlRows({S::SliderAssignType2Str, S::Str2SliderAssignType, S::SliderModeOption2Str,
                     S::Str2SliderModeOption, S::SliderModeOptionNrpn2Str, S::Str2SliderModeOptionNrpn,
                     "Lower Value:", "Upper Value:"});

// Assign Type 1 is Continuous (absolute rows for Mode Option 0, relative rows otherwise), 2 is
// NRPN; 0 and any unknown byte show only the Assign Type row.
PanelPage ControlPage(const QString& title, const ControlRows& rows, const unsigned char* record)
{
    const auto* c = reinterpret_cast<const ControlFields*>(record);
    switch (c->AssignType) {
    case 1: return c->ModeOption == 0 ? PageOf(title, rows.absolute) : PageOf(title, rows.relative);
    case 2: return PageOf(title, rows.nrpn);
    default: return PageOf(title, rows.off);
    }
}

// Trigger pad and function button pages: the colour rows close every set.

constexpr PanelRow kR = r::Colour("Color R:", offsetof(PadFields, R));
// The R, G and B rows end every pad and button set, so colour stays editable whatever the Assign
// Type.
constexpr PanelRow kG = r::Colour("Color G:", offsetof(PadFields, G));
constexpr PanelRow kB = r::Colour("Color B:", offsetof(PadFields, B));
constexpr PanelRow kPadChannel = r::Channel("MIDI Channel:", offsetof(PadFields, MidiChannel));
constexpr PanelRow kPadCc = r::Value7("CC Number:", offsetof(PadFields, CCNumber));
constexpr PanelRow kPadMin = r::Value7("Min:", offsetof(PadFields, Min));
constexpr PanelRow kPadMax = r::Value7("Max:", offsetof(PadFields, Max));
constexpr PanelRow kMmcId = r::Value7("MMC Device ID:", offsetof(PadFields, MMCID));
constexpr PanelRow kMmcCommand = r::Mmc("MMC Command:", offsetof(PadFields, MMCCommand));

constexpr PanelRow kPadAssign =
    r::Option("Assign Type:", offsetof(PadFields, AssignType), T::PadAssignType2Str, T::Str2PadAssignType, 5, true);
constexpr PanelRow kPadMode =
    r::Option("Mode Option:", offsetof(PadFields, ModeOption), T::PadModeOption2Str, T::Str2PadModeOption, 2);
constexpr PanelRow kPadOff[] = {kPadAssign, kR, kG, kB};
constexpr PanelRow kPadMmc[] = {kPadAssign, kMmcId, kMmcCommand, kR, kG, kB};
// Patch Change reuses the CCNumber byte for the program and Min/Max for LSB/MSB.
constexpr PanelRow kPadPatchChange[] = {
    kPadAssign, r::Value7("Program Number:", offsetof(PadFields, CCNumber)), r::Value7("LSB:", offsetof(PadFields, Min)),
    r::Value7("MSB:", offsetof(PadFields, Max)), kPadChannel, kR, kG, kB,
};
constexpr PanelRow kPadSwitched[] = {kPadAssign, kPadCc, kPadMode, kPadMin, kPadMax, kPadChannel, kR, kG, kB};
constexpr PanelRow kPadNote[] = {
    kPadAssign, r::Note("Note Number:", offsetof(PadFields, CCNumber)), kPadMode, kPadChannel, kR, kG, kB,
};

// The button's list offers MMC before Switched, unlike their stored values.
constexpr signed char kButtonAssignOrder[] = {0, 2, 1};
// OrderedOption maps list positions to stored values through kButtonAssignOrder: position 1 stores
// 2 (MMC), position 2 stores 1 (Switched).
constexpr PanelRow kButtonAssign = r::OrderedOption("Assign Type:", offsetof(PadFields, AssignType),
                                                    T::ButtonAssignType2Str, T::Str2ButtonAssignType,
                                                    kButtonAssignOrder, 3, true);
constexpr PanelRow kButtonOff[] = {kButtonAssign, kR, kG, kB};
// Buttons take their mode list from the button converters, unlike pads which share kPadMode.
constexpr PanelRow kButtonSwitched[] = {
    kButtonAssign, kPadCc,
    r::Option("Mode Option:", offsetof(PadFields, ModeOption), T::ButtonModeOption2Str, T::Str2ButtonModeOption, 2),
    kPadMin,       kPadMax, kPadChannel, kR, kG, kB,
};
constexpr PanelRow kButtonMmc[] = {kButtonAssign, kMmcId, kMmcCommand, kR, kG, kB};

// Clamps only from above: a Mode Option of 7 with highest 3 becomes 3; values at or below the
// bound stay.
void Limit(unsigned char& value, unsigned char highest)
{
    if (value > highest)
        value = highest;
}

} // namespace

// The Global rows are fixed, so index and record are unused.
PanelPage GlobalPage(int, const unsigned char*)
{
    return PageOf(QStringLiteral("Global Config"), kGlobalRows<NameEncoding::Utf8>);
}
// Same rows as GlobalPage, but the Bank Name bytes are read and written as Latin-1.
PanelPage GlobalPageLatin1Name(int, const unsigned char*)
{
    return PageOf(QStringLiteral("Global Config"), kGlobalRows<NameEncoding::Latin1>);
}

// Built by hand rather than through PageOf: the gain rows come from CalibrationRows and are drawn
// in the pad-gain form, index 1 of Geometry's forms.
PanelPage CalibrationPage(int, const unsigned char*)
{
    PanelPage page;
    page.title = QStringLiteral("Pad Gain Calibration");
    page.rows = CalibrationRows();
    page.rowCount = kMaxCalibrationRows;
    page.form = kCalibrationForm;
    return page;
}

// Stored 1 is Switched and 2 is Note; 0 and any other byte fall to the Off set.
PanelPage SustainPedalPage(int, const unsigned char* record)
{
    const QString title = QStringLiteral("Sustain Pedal");
    switch (reinterpret_cast<const WheelFields*>(record)->AssignType) {
    case 0: return PageOf(title, kPedalOff);
    case 1: return PageOf(title, kPedalSwitched);
    case 2: return PageOf(title, kPedalNote);
    default: return PageOf(title, kPedalOff);
    }
}

// Reads only the Assign Type byte by offset, so either pitch record size works.
PanelPage PitchPage(int, const unsigned char* record)
{
    const QString title = QStringLiteral("Pitch");
    return record[offsetof(PitchFields, AssignType)] == 1 ? PageOf(title, kPitchBend) : PageOf(title, kPitchOff);
}

// Stored 1 Continuous, 2 NRPN/RPN, 3 Aftertouch; anything else shows only the Assign Type row.
PanelPage ModPage(int, const unsigned char* record)
{
    const QString title = QStringLiteral("Mod");
    const auto* mod = reinterpret_cast<const WheelFields*>(record);
    switch (mod->AssignType) {
    case 1: return mod->ModeOption == 0 ? PageOf(title, kModAbsolute) : PageOf(title, kModRelative);
    case 2: return PageOf(title, kModNrpn);
    case 3: return PageOf(title, kModAftertouch);
    default: return PageOf(title, kModOff);
    }
}

// Stored 1 Switched, 2 Note; other values show the Off set.
PanelPage KeyPage(int index, const unsigned char* record)
{
    const QString title = Numbered("Key", index);
    switch (reinterpret_cast<const KeyFields*>(record)->AssignType) {
    case 1: return PageOf(title, kKeySwitched);
    case 2: return PageOf(title, kKeyNote);
    default: return PageOf(title, kKeyOff);
    }
}

PanelPage KnobPage(int index, const unsigned char* record)
{
    return ControlPage(Numbered("Knob", index), kKnobRows, record);
}

PanelPage SliderPage(int index, const unsigned char* record)
{
    return ControlPage(Numbered("Slider", index), kSliderRows, record);
}

// Stored 0 Off, 1 MMC, 2 Patch Change, 3 Switched, 4 Note; a value above 4 takes the Off set with
// PageOf's extra argument.
PanelPage PadPage(int index, const unsigned char* record)
{
    const QString title = Numbered("Trigger Pad", index);
    switch (reinterpret_cast<const PadFields*>(record)->AssignType) {
    case 0: return PageOf(title, kPadOff);
    case 1: return PageOf(title, kPadMmc);
    case 2: return PageOf(title, kPadPatchChange);
    case 3: return PageOf(title, kPadSwitched);
    case 4: return PageOf(title, kPadNote);
    default: return PageOf(title, kPadOff, 1);
    }
}

// Stored values follow the record (1 Switched, 2 MMC), not the list order kButtonAssign offers.
PanelPage ButtonPage(int index, const unsigned char* record)
{
    const QString title = Numbered("Button", index);
    switch (reinterpret_cast<const PadFields*>(record)->AssignType) {
    case 0: return PageOf(title, kButtonOff);
    case 1: return PageOf(title, kButtonSwitched);
    case 2: return PageOf(title, kButtonMmc);
    default: return PageOf(title, kButtonOff, 1);
    }
}

// Only Switched and Note pedals are clamped; an Off pedal keeps whatever Mode Option byte it has.
void CorrectSustainPedal(unsigned char* record)
{
    auto* pedal = reinterpret_cast<WheelFields*>(record);
    if (pedal->AssignType == 1 || pedal->AssignType == 2)
        Limit(pedal->ModeOption, 1);
}

// Continuous allows Mode Option 0..3 and NRPN/RPN 0..1, e.g. an NRPN wheel stored with 3 becomes
// 1; Aftertouch and Off are left alone.
void CorrectWheel(unsigned char* record)
{
    auto* mod = reinterpret_cast<WheelFields*>(record);
    if (mod->AssignType == 1)
        Limit(mod->ModeOption, 3);
    else if (mod->AssignType == 2)
        Limit(mod->ModeOption, 1);
}

// Same bounds as CorrectWheel, for knob and slider records.
void CorrectControl(unsigned char* record)
{
    auto* c = reinterpret_cast<ControlFields*>(record);
    if (c->AssignType == 1)
        Limit(c->ModeOption, 3);
    else if (c->AssignType == 2)
        Limit(c->ModeOption, 1);
}

// Each entry gives the model's page number, the highest index (count minus one), the record size
// in bytes, the page function and its repair function.
std::vector<PageKind> PageKinds(const PageSpec& s)
{
    const int wheel = static_cast<int>(sizeof(WheelFields));
    const int control = static_cast<int>(sizeof(ControlFields));
    const int pad = static_cast<int>(sizeof(PadFields));
    // Calibration's size is the gain count, one byte per gain, and only that entry sets the
    // trailing flag.
    const PageKind all[] = {
        {s.global, 1, s.globalSize, s.nameEncoding == NameEncoding::Latin1 ? GlobalPageLatin1Name : GlobalPage,
         nullptr},
        {s.sustainPedal, 0, wheel, SustainPedalPage, CorrectSustainPedal},
        {s.calibration, 1, s.calibrationCount, CalibrationPage, nullptr, true},
        {s.pitch, 0, s.pitchSize, PitchPage, nullptr},
        {s.mod, 0, wheel, ModPage, CorrectWheel},
        {s.key, s.keyCount - 1, static_cast<int>(sizeof(KeyFields)), KeyPage, nullptr},
        {s.knob, s.knobCount - 1, control, KnobPage, CorrectControl},
        {s.slider, s.sliderCount - 1, control, SliderPage, CorrectControl},
        {s.pad, s.padCount - 1, pad, PadPage, nullptr},
        {s.button, s.buttonCount - 1, pad, ButtonPage, nullptr},
    };
    std::vector<PageKind> kinds;
    for (const PageKind& k : all) {
        // Drops kinds a model lacks: page number 0, a count of 0 (lastIndex -1, as for a preset
        // without sliders) or a zero record size.
        if (k.kind > 0 && k.lastIndex >= 0 && k.recordSize > 0)
            kinds.push_back(k);
    }
    return kinds;
}

// Form order matters: kNineRowForm (0) and kCalibrationForm (1) index g.forms.
PanelGeometry Geometry(const PanelSizes& sizes)
{
    PanelGeometry g;
    g.rowCount = kMaxCalibrationRows;
    PanelForm nineRows;
    // Nine rows in columns of five: rows 1-5 beside rows 6-9.
    nineRows.cells = ColumnCells(9, 5);
    PanelForm gains;
    // No top margin, per the header, so the gains start level with the title area.
    gains.margins = QMargins(10, 0, 20, 20);
    gains.cells = ColumnCells(kMaxCalibrationRows, 8);
    g.forms = {nineRows, gains};
    g.titleSize = sizes.title;
    g.captionSize = sizes.caption;
    g.valueSize = sizes.value;
    g.lineEditWidth = 170;
    g.comboWidth = 100;
    const int value = sizes.value.width();
    // Rows 1 and 7 get a value-width text field; the other entries are 0.
    g.lineEditWidths = {value, 0, 0, 0, 0, 0, value};
    g.comboWidths = {sizes.caption.width(), 0, 0, 0, 0, 0, value};
    // Only a model that names its pad page gets the wider row-3 list, a caption plus 35 pixels.
    if (sizes.padPage > 0)
        g.kindComboWidths = {{sizes.padPage, 3, sizes.caption.width() + 35}};
    // Rows from 9 to the last take name characters on every page.
    for (int row = 9; row <= kMaxCalibrationRows; ++row)
        g.textRows.push_back(row);
    g.titleText = QStringLiteral("title");
    // Each row starts with placeholder caption and value texts until a page fills it.
    g.rowTexts.assign(kMaxCalibrationRows, {QStringLiteral("key:"), QStringLiteral("value:")});
    g.comboStyle = QString::fromLatin1(kPanelComboStyle);
    return g;
}

} // namespace kit::keyboard
