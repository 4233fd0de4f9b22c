/*
 * Describes each page of the edit panel as data. For each page kind, PageKinds gives an index
 * bound, the record size in bytes, a function that picks the title and rows from the record's
 * bytes, and, for the pedal, mod, knob and slider kinds, a corrector that clamps an out-of-range
 * Mode Option. The page functions switch on Assign Type, and for continuous controls also on Mode
 * Option, to choose one fixed row array. A code they do not know shows only the Assign Type row,
 * so it can still be changed. Geometry adapts the standard panel layout to nine rows in two column
 * pairs.
 */
#include "editors/fennix/FennixPanelTables.h"

#include "FennixProtocolHelper.h"

#include <QByteArray>

#include <cstddef>

namespace fennix_panel {
namespace {

using H = FennixProtocolHelper;
namespace r = kit::rows;

// Count defaults to the array length; a smaller count shows only the first rows. The page keeps a
// pointer to the rows, so every caller passes a namespace-scope constant array that outlives the
// page.
template <size_t N>
kit::PanelPage Page(const QString& title, const kit::PanelRow (&rows)[N], int count = static_cast<int>(N))
{
    kit::PanelPage page;
    page.title = title;
    page.rows = rows;
    page.rowCount = count;
    return page;
}

// Row 3 of the mod, knob and slider pages draws the page again after every commit.
constexpr kit::PanelRow Redrawing(kit::PanelRow row)
{
    // A row given this way draws the page again after each commit.
    row.redraws = true;
    return row;
}

// Key transpose and octave: a stored byte shown as a signed number, and the
// list of those numbers ("-12" .. "12", "-4" .. "4").
template <int Centre>
const char* SignedText(int shown)
{
    // Built once for each Centre: 25 strings for 12 and 9 for 4, matching the option counts of the
    // Transpose and Octave rows.
    static const std::vector<QByteArray> texts = [] {
        std::vector<QByteArray> out;
        for (int v = -Centre; v <= Centre; ++v)
            out.push_back(QByteArray::number(v));
        return out;
    }();
    // Indexed from -Centre: with Centre 12, shown -3 reads entry 9, "-3". Shown must lie in
    // -Centre..Centre. The returned pointer stays valid because the vector is static and never
    // changed.
    return texts[static_cast<size_t>(shown + Centre)].constData();
}

const char* TransposeText(signed char stored)
{
    // The helper turns the stored byte into the signed value shown.
    return SignedText<12>(H::KeyTranspose2Signed(static_cast<unsigned char>(stored)));
}
int TransposeValue(const char* text)
{
    // LeadingInt reads the list text's leading integer, for example "-3" as -3, and the helper
    // maps it back to the stored byte.
    return H::KeyTranspose2Unsigned(static_cast<signed char>(kit::LeadingInt(text)));
}
const char* OctaveText(signed char stored)
{
    return SignedText<4>(H::Octave2Signed(static_cast<unsigned char>(stored)));
}
int OctaveValue(const char* text)
{
    return H::Octave2Unsigned(static_cast<signed char>(kit::LeadingInt(text)));
}

// Global page.

constexpr kit::PanelRow kGlobalRows[] = {
    r::Name("Bank Name:", offsetof(FennixGlobal, SceneName), sizeof(FennixGlobal::SceneName)),
    r::Option("Key Transpose:", offsetof(FennixGlobal, KeyTranspose), TransposeText, TransposeValue, 25),
    r::Option("Octave:", offsetof(FennixGlobal, octave), OctaveText, OctaveValue, 9),
    r::PlainChannel("Global MIDI Ch:", offsetof(FennixGlobal, MidiChannel)),
    r::Option("Key Velocity Curve:", offsetof(FennixGlobal, kCurve), H::VelocityCurve2Str, H::Str2VelocityCurve, 4),
    r::Option("Pad Vel Curve:", offsetof(FennixGlobal, pCurve), H::VelocityCurve2Str, H::Str2VelocityCurve, 4),
    r::Option("Display Type:", offsetof(FennixGlobal, displayType), H::DisplayType2Str, H::Str2DisplayType, 5),
};

// The Global page is the same for every index and record.
kit::PanelPage GlobalPage(int, const unsigned char*) { return Page(QStringLiteral("Global Config"), kGlobalRows); }

// Pad calibration page: the eight values, read from the Global record's end.

kit::PanelPage CalibrationPage(int, const unsigned char*)
{
    kit::PanelPage page;
    page.title = QStringLiteral("Pad Gain Calibration");
    page.rows = kit::CalibrationRows();
    // One row for each of the kCalibrationCount bytes the page kind reads.
    page.rowCount = kCalibrationCount;
    return page;
}

// Sustain pedal page, by Assign Type.

using Pedal = FennixSustainPedal;
// Shared by both pedal layouts. The Mode Option list has 2 entries, which is why CorrectPedal
// limits the stored value to 0 or 1.
constexpr kit::PanelRow kPedalAssign = r::Option("Assign Type:", offsetof(Pedal, AssignType),
                                                 H::SustainPedalAssignType2Str, H::Str2SustainPedalAssignType, 3, true);
constexpr kit::PanelRow kPedalMode = r::Option("Mode Option:", offsetof(Pedal, ModeOption),
                                               H::SustainPedalModeOption2Str, H::Str2SustainPedalModeOption, 2, true);
constexpr kit::PanelRow kPedalChannel = r::Channel("MIDI Channel:", offsetof(Pedal, MidiChannel));
constexpr kit::PanelRow kPedalSwitched[] = {
    kPedalAssign,
    r::Value7("CC Number:", offsetof(Pedal, CCNumber)),
    kPedalMode,
    r::Value7("Min:", offsetof(Pedal, Min)),
    r::Value7("Max:", offsetof(Pedal, Max)),
    kPedalChannel,
};
// A Note pedal shows its CCNumber byte as the note number.
constexpr kit::PanelRow kPedalNote[] = {kPedalAssign, r::Note("Note Number:", offsetof(Pedal, CCNumber)), kPedalMode,
                                        kPedalChannel};

kit::PanelPage SustainPedalPage(int, const unsigned char* record)
{
    const QString title = QStringLiteral("Sustain Pedal");
    // Assign Type 1 shows the 6 Switched rows and 2 the 4 Note rows. Any other code, 0 for
    // example, shows only the Assign Type row.
    switch (reinterpret_cast<const Pedal*>(record)->AssignType) {
    case 1: return Page(title, kPedalSwitched);
    case 2: return Page(title, kPedalNote);
    default: return Page(title, kPedalSwitched, 1);
    }
}

// Switched and Note pedals know two modes; a larger one is shown, and kept, as Toggle.
void CorrectPedal(unsigned char* record)
{
    auto* pedal = reinterpret_cast<Pedal*>(record);
    // Other Assign Types are left untouched, since their page shows no Mode Option row. A Switched
    // pedal stored with mode 5 becomes 1.
    if ((pedal->AssignType == 1 || pedal->AssignType == 2) && pedal->ModeOption >= 2)
        pedal->ModeOption = 1;
}

// Pitch page.

constexpr kit::PanelRow kPitchRows[] = {
    r::Option("Assign Type:", offsetof(FennixPitch, AssignType), H::PitchAssignType2Str, H::Str2PitchAssignType, 2,
              true),
    r::Channel("MIDI Channel:", offsetof(FennixPitch, MidiChannel)),
};

kit::PanelPage PitchPage(int, const unsigned char* record)
{
    // Only Assign Type 1 shows the MIDI Channel row under Assign Type.
    const bool bends = reinterpret_cast<const FennixPitch*>(record)->AssignType == 1;
    return Page(QStringLiteral("Pitch"), kPitchRows, bends ? 2 : 1);
}

// Mod page, by Assign Type and, for Continuous, by Mode Option.

using Mod = FennixMod;
constexpr kit::PanelRow kModAssign =
    r::Option("Assign Type:", offsetof(Mod, AssignType), H::ModAssignType2Str, H::Str2ModAssignType, 4, true);
constexpr kit::PanelRow kModChannel = r::Channel("MIDI Channel:", offsetof(Mod, MidiChannel));
constexpr kit::PanelRow kModCc = r::Value7("CC Number:", offsetof(Mod, CCNumber));
// The Continuous mode list has 4 entries; CorrectRange caps the stored value at 3 to match.
constexpr kit::PanelRow kModMode =
    r::Option("Mode Option:", offsetof(Mod, ModeOption), H::ModModeOption2Str, H::Str2ModModeOption, 4, true);
constexpr kit::PanelRow kModLower = r::Value7("Lower Value:", offsetof(Mod, Min));
constexpr kit::PanelRow kModUpper = r::Value7("Upper Value:", offsetof(Mod, Max));
constexpr kit::PanelRow kModAbsolute[] = {kModAssign, kModCc, kModMode, kModLower, kModUpper, kModChannel};
constexpr kit::PanelRow kModRelative[] = {kModAssign, kModCc, kModMode, kModChannel};
// NRPN/RPN uses its own 2-entry mode list; LSB is stored in Min and MSB in Max.
constexpr kit::PanelRow kModNrpn[] = {
    kModAssign,
    r::Option("Mode Option:", offsetof(Mod, ModeOption), H::ModeModeOptionNrpn2Str, H::Str2ModeModeOptionNrpn, 2),
    Redrawing(r::Value7("LSB:", offsetof(Mod, Min))),
    r::Value7("MSB:", offsetof(Mod, Max)),
    kModChannel,
};
constexpr kit::PanelRow kModAftertouch[] = {kModAssign, kModLower, Redrawing(kModUpper), kModChannel};

kit::PanelPage ModPage(int, const unsigned char* record)
{
    const auto* mod = reinterpret_cast<const Mod*>(record);
    const QString title = QStringLiteral("Mod");
    switch (mod->AssignType) {
    // Mode Option 0 alone shows the Lower and Upper values. Modes 1 to 3 show the 4-row relative
    // layout.
    case 1: return mod->ModeOption == 0 ? Page(title, kModAbsolute) : Page(title, kModRelative);
    // Assign Type 2 shows the NRPN/RPN rows and 3 the Lower, Upper and Channel rows. Any other
    // code shows only Assign Type.
    case 2: return Page(title, kModNrpn);
    case 3: return Page(title, kModAftertouch);
    default: return Page(title, kModAbsolute, 1);
    }
}

// Continuous controls know four modes, NRPN/RPN ones two; a larger mode is
// shown, and kept, as the last one. Mod wheels, knobs and sliders alike.
template <class Record>
void CorrectRange(unsigned char* record)
{
    auto* control = reinterpret_cast<Record*>(record);
    // The clamped values, 3 and 1, are never 0, so a corrected Continuous record always shows the
    // relative layout. For example, mode 7 becomes 3 for type 1 and 1 for type 2.
    if (control->AssignType == 1 && control->ModeOption > 3)
        control->ModeOption = 3;
    else if (control->AssignType == 2 && control->ModeOption > 1)
        control->ModeOption = 1;
}

// Key page, by Assign Type.

using Key = FennixKey;
constexpr kit::PanelRow kKeyAssign =
    r::Option("Assign Type:", offsetof(Key, AssignType), H::KeyAssignType2Str, H::Str2KeyAssignType, 3, true);
// The key's Mode Option row writes KeyBehavior, from a 2-entry list.
constexpr kit::PanelRow kKeyMode =
    r::Option("Mode Option:", offsetof(Key, KeyBehavior), H::KeyBehavior2Str, H::Str2KeyBehavior, 2);
constexpr kit::PanelRow kKeyChannel = r::Channel("MIDI Channel:", offsetof(Key, MidiChannel));
constexpr kit::PanelRow kKeySwitched[] = {
    kKeyAssign,
    r::Value7("CC Number:", offsetof(Key, CCNumber)),
    r::Value7("ON Value:", offsetof(Key, OnValue)),
    r::Value7("OFF Value:", offsetof(Key, OffValue)),
    kKeyMode,
    kKeyChannel,
};
constexpr kit::PanelRow kKeyNote[] = {kKeyAssign, r::Note("Note Number:", offsetof(Key, CCNumber)), kKeyMode,
                                      kKeyChannel};

kit::PanelPage KeyPage(int index, const unsigned char* record)
{
    // Titles count from 1, so index 0 is shown as "Key 1".
    const QString title = QStringLiteral("Key %1").arg(index + 1);
    // Assign Type 1 shows the Switched rows, 2 the Note rows with CCNumber as the note number, and
    // any other code only Assign Type.
    switch (reinterpret_cast<const Key*>(record)->AssignType) {
    case 1: return Page(title, kKeySwitched);
    case 2: return Page(title, kKeyNote);
    default: return Page(title, kKeySwitched, 1);
    }
}

// Knob and slider pages: one family of rows over the same byte layout.

using Control = FennixKnob;
// Only the record sizes are checked; the slider rows rely on FennixSlider having FennixKnob's
// field offsets.
static_assert(sizeof(FennixKnob) == sizeof(FennixSlider), "knob and slider rows share their offsets");

// The option conversions and value captions that differ between knob and slider pages.
struct RangeTexts
{
    kit::OptionToText assignText;
    kit::TextToOption assignValue;
    kit::OptionToText modeText;
    kit::TextToOption modeValue;
    kit::OptionToText nrpnText;
    kit::TextToOption nrpnValue;
    const char* lowCaption;
    const char* highCaption;
};

// Array sizes match the layouts: 6 rows for absolute, 4 for relative and 5 for NRPN/RPN.
struct RangeRows
{
    kit::PanelRow absolute[6];
    kit::PanelRow relative[4];
    kit::PanelRow nrpn[5];
};

// Evaluated at compile time for both families. The low caption writes LLValue and the high caption
// URValue, and on the NRPN page LSB writes LLValue and MSB writes URValue.
constexpr RangeRows MakeRangeRows(const RangeTexts& t)
{
    const kit::PanelRow assign =
        r::Option("Assign Type:", offsetof(Control, AssignType), t.assignText, t.assignValue, 3, true);
    const kit::PanelRow cc = r::Value7("CC Number:", offsetof(Control, CCNumber));
    const kit::PanelRow mode =
        r::Option("Mode Option:", offsetof(Control, ModeOption), t.modeText, t.modeValue, 4, true);
    const kit::PanelRow channel = r::Channel("MIDI Channel:", offsetof(Control, MidiChannel));
    const kit::PanelRow lsb = Redrawing(r::Value7("LSB:", offsetof(Control, LLValue)));
    return RangeRows {
        {assign, cc, mode, r::Value7(t.lowCaption, offsetof(Control, LLValue)),
         r::Value7(t.highCaption, offsetof(Control, URValue)), channel},
        {assign, cc, mode, channel},
        {assign, r::Option("Mode Option:", offsetof(Control, ModeOption), t.nrpnText, t.nrpnValue, 2), lsb,
         r::Value7("MSB:", offsetof(Control, URValue)), channel},
    };
}

constexpr RangeRows kKnobRows = MakeRangeRows({H::KnobAssignType2Str, H::Str2KnobAssignType, H::KnobModeOption2Str,
                                               H::Str2KnobModeOption, H::KnobModeOptionNrpn2Str,
                                               H::Str2KnobModeOptionNrpn, "Left Value:", "Right Value:"});
constexpr RangeRows kSliderRows =
    MakeRangeRows({H::SliderAssignType2Str, H::Str2SliderAssignType, H::SliderModeOption2Str,
                   H::Str2SliderModeOption, H::SliderModeOptionNrpn2Str, H::Str2SliderModeOptionNrpn,
                   "Lower Value:", "Upper Value:"});

// Same choice as the mod page: type 1 with mode 0 is absolute, type 1 with any other mode is
// relative, type 2 is NRPN/RPN, and any other code shows only Assign Type.
kit::PanelPage RangePage(const QString& title, const RangeRows& rows, const unsigned char* record)
{
    const auto* control = reinterpret_cast<const Control*>(record);
    switch (control->AssignType) {
    case 1: return control->ModeOption == 0 ? Page(title, rows.absolute) : Page(title, rows.relative);
    case 2: return Page(title, rows.nrpn);
    default: return Page(title, rows.absolute, 1);
    }
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Knob %1").arg(index + 1), kKnobRows, record);
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Slider %1").arg(index + 1), kSliderRows, record);
}

// Pad and button pages: one record layout, colour rows last.

using Pad = FennixPad;
// A list on row 3 of the pad page opens wider than elsewhere.
constexpr int kPadRow3ComboWidth = 145;
constexpr kit::PanelRow kPadR = r::Colour("Color R:", offsetof(Pad, R));
constexpr kit::PanelRow kPadG = r::Colour("Color G:", offsetof(Pad, G));
constexpr kit::PanelRow kPadB = r::Colour("Color B:", offsetof(Pad, B));
constexpr kit::PanelRow kPadChannel = r::Channel("MIDI Channel:", offsetof(Pad, MidiChannel));
constexpr kit::PanelRow kMmcId = r::Value7("MMC Device ID:", offsetof(Pad, MMCID));
constexpr kit::PanelRow kMmcCommand = r::Mmc("MMC Command:", offsetof(Pad, MMCCommand));
constexpr kit::PanelRow kCc = r::Value7("CC Number:", offsetof(Pad, CCNumber));
constexpr kit::PanelRow kMin = r::Value7("Min:", offsetof(Pad, Min));
constexpr kit::PanelRow kMax = r::Value7("Max:", offsetof(Pad, Max));

constexpr kit::PanelRow kPadAssign =
    r::Option("Assign Type:", offsetof(Pad, AssignType), H::PadAssignType2Str, H::Str2PadAssignType, 5, true);
// The wider list goes on row 3, where the Switched and Note pad pages place Mode Option.
constexpr kit::PanelRow kPadMode = r::WithComboWidth(
    r::Option("Mode Option:", offsetof(Pad, ModeOption), H::PadModeOption2Str, H::Str2PadModeOption, 2),
    kPadRow3ComboWidth);
constexpr kit::PanelRow kPadOff[] = {kPadAssign, kPadR, kPadG, kPadB};
// Row 3 of the MMC pad page is the MMC Command list, so it takes the same width.
constexpr kit::PanelRow kPadMmc[] = {kPadAssign, kMmcId, r::WithComboWidth(kMmcCommand, kPadRow3ComboWidth),
                                     kPadR, kPadG, kPadB};
// Patch Change stores the program number in CCNumber, LSB in Min and MSB in Max.
constexpr kit::PanelRow kPadPatchChange[] = {
    kPadAssign, r::Value7("Program Number:", offsetof(Pad, CCNumber)), r::Value7("LSB:", offsetof(Pad, Min)),
    r::Value7("MSB:", offsetof(Pad, Max)), kPadChannel, kPadR, kPadG, kPadB,
};
constexpr kit::PanelRow kPadSwitched[] = {kPadAssign, kCc, kPadMode, kMin, kMax, kPadChannel, kPadR, kPadG, kPadB};
constexpr kit::PanelRow kPadNote[] = {kPadAssign, r::Note("Note Number:", offsetof(Pad, CCNumber)), kPadMode,
                                      kPadChannel, kPadR, kPadG, kPadB};

// The codes match the batch tool's pad list: 0 Off-Disabled, 1 MMC, 2 Patch Change, 3 Switched, 4
// Note. Any other code shows only Assign Type.
kit::PanelPage PadPage(int index, const unsigned char* record)
{
    const QString title = QStringLiteral("Trigger Pad %1").arg(index + 1);
    switch (reinterpret_cast<const Pad*>(record)->AssignType) {
    case 0: return Page(title, kPadOff);
    case 1: return Page(title, kPadMmc);
    case 2: return Page(title, kPadPatchChange);
    case 3: return Page(title, kPadSwitched);
    case 4: return Page(title, kPadNote);
    default: return Page(title, kPadOff, 1);
    }
}

// The button rows reuse FennixPad offsets, as in the batch tool; only the sizes are checked here.
static_assert(sizeof(FennixButton) == sizeof(FennixPad), "button rows share the pad offsets");
// The list offers MMC before Switched, whatever their codes.
constexpr signed char kButtonAssignOrder[] = {0, 2, 1};
// With codes 0 Off-Disabled, 1 Switched and 2 MMC, the list reads Off-Disabled, MMC, Switched.
constexpr kit::PanelRow kButtonAssign = r::OrderedOption(
    "Assign Type:", offsetof(Pad, AssignType), H::ButtonAssignType2Str, H::Str2ButtonAssignType, kButtonAssignOrder,
    3, true);
constexpr kit::PanelRow kButtonOff[] = {kButtonAssign, kPadR, kPadG, kPadB};
constexpr kit::PanelRow kButtonSwitched[] = {
    kButtonAssign, kCc,
    r::Option("Mode Option:", offsetof(Pad, ModeOption), H::ButtonModeOption2Str, H::Str2ButtonModeOption, 2),
    kMin, kMax, kPadChannel, kPadR, kPadG, kPadB,
};
// Button MMC pages keep the default list width for MMC Command.
constexpr kit::PanelRow kButtonMmc[] = {kButtonAssign, kMmcId, kMmcCommand, kPadR, kPadG, kPadB};

// Assign Type 0 shows the Off rows, 1 the Switched rows and 2 the MMC rows. Any other code shows
// only Assign Type.
kit::PanelPage ButtonPage(int index, const unsigned char* record)
{
    const QString title = QStringLiteral("Button %1").arg(index + 1);
    switch (reinterpret_cast<const FennixButton*>(record)->AssignType) {
    case 0: return Page(title, kButtonOff);
    case 1: return Page(title, kButtonSwitched);
    case 2: return Page(title, kButtonMmc);
    default: return Page(title, kButtonOff, 1);
    }
}

} // namespace

kit::PanelGeometry Geometry()
{
    // Starts from the kit's standard layout and changes only the sizes and cells set below.
    kit::PanelGeometry g = kit::StandardGeometry();
    // Rows 1 to 5 down the left column pair, 6 to 9 down the right one.
    g.forms[0].cells = kit::ColumnCells(9, 5);
    g.titleSize = QSize(160, 16);
    g.captionSize = QSize(110, 16);
    g.valueSize = QSize(140, 16);
    g.lineEditWidth = 170;
    g.comboWidth = 100;
    // Row 1 and row 7 take the sizes of the labels they cover.
    g.lineEditWidths = {140, 0, 0, 0, 0, 0, 140};
    g.comboWidths = {110, 0, 0, 0, 0, 0, 140};
    g.textRows = {9};
    g.titleText = QStringLiteral("title");
    // One caption and value text pair for each of the nine rows.
    g.rowTexts.assign(9, {QStringLiteral("key:"), QStringLiteral("value:")});
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    // The corrector column is filled for the pedal, mod, knob and slider kinds only. These are the
    // kinds whose Update methods in the view pass a writable record. The calibration entry reads
    // kCalibrationCount bytes, not a record type's size.
    return {
        {kGlobal, 1, static_cast<int>(sizeof(FennixGlobal)), GlobalPage, nullptr},
        {kSustainPedal, 0, static_cast<int>(sizeof(FennixSustainPedal)), SustainPedalPage, CorrectPedal},
        {kPadCalibration, 1, kCalibrationCount, CalibrationPage, nullptr, true},
        {kPitch, 0, static_cast<int>(sizeof(FennixPitch)), PitchPage, nullptr},
        {kMod, 0, static_cast<int>(sizeof(FennixMod)), ModPage, CorrectRange<FennixMod>},
        {kKey, kKeyCount - 1, static_cast<int>(sizeof(FennixKey)), KeyPage, nullptr},
        {kKnob, kKnobCount - 1, static_cast<int>(sizeof(FennixKnob)), KnobPage, CorrectRange<FennixKnob>},
        {kSlider, kSliderCount - 1, static_cast<int>(sizeof(FennixSlider)), SliderPage, CorrectRange<FennixSlider>},
        {kPad, kPadCount - 1, static_cast<int>(sizeof(FennixPad)), PadPage, nullptr},
        {kButton, kButtonCount - 1, static_cast<int>(sizeof(FennixButton)), ButtonPage, nullptr},
    };
}

} // namespace fennix_panel
