/*
 * Describes the Gormax editing panel as tables. For each page kind, PageKinds gives a count, a
 * record size and a builder that picks a row set from the record's own Assign Type and Mode Option
 * bytes. The sustain pedal, mod wheel, knob and slider kinds also get a mender that keeps Mode
 * Option within the list the chosen type offers. Changing either byte can therefore switch the
 * visible rows, and the mender clamps the shared Mode Option byte after such a switch. Geometry
 * adjusts the kit's standard layout, and BankedTitleWord supplies the title word for knob, slider
 * and pad pages.
 */
#include "editors/gormax/GormaxPanelTables.h"

#include "editors/gormax/GormaxModel.h"

#include "kit/KeyboardPanel.h"
#include "kit/SharedControlTables.h"

#include <cstddef>

namespace gormax_panel {
namespace {

using H = GormaxProtocolHelper;
namespace r = kit::rows;
using kit::PanelRow;
using kit::PageOf;

// Row 1's list is as wide as a caption; row 3's on the pad page 35 more.
constexpr int kFirstListWidth = 130;
// 130 + 35 = 165 pixels; Geometry gives this width to row 3 on pad pages only.
constexpr int kPadModeListWidth = kFirstListWidth + 35;

// Adapts the row's signed byte to the helper's unsigned parameter; the cast keeps the bit pattern,
// so -1 reaches the helper as 255.
const char* KnobAccelText(signed char v) { return H::KnobAccel2Str(static_cast<unsigned char>(v)); }

// Global page.

constexpr PanelRow kGlobalRows[] = {
    r::Name("Preset Name:", offsetof(GormaxGlobal, SceneName), sizeof(GormaxGlobal::SceneName)),
    // A stored byte past +12 reads as no transposition.
    r::SignedOr("Key Transpose:", offsetof(GormaxGlobal, KeyTranspose), -12, 12, 12, "0"),
    r::PlainChannel("Global MIDI Ch:", offsetof(GormaxGlobal, MidiChannel)),
    r::Option("Pad Vel Curve:", offsetof(GormaxGlobal, p_curve), H::VelocityCurve2Str, H::Str2VelocityCurve, 4),
    r::Option("Knob Accel:", offsetof(GormaxGlobal, knob_accel), KnobAccelText, H::Str2KnobAccel, 3),
    r::Option("Key Velocity Curve:", offsetof(GormaxGlobal, v_curve), H::VelocityCurve2Str, H::Str2VelocityCurve, 4),
};

// Ignores index and record: the Global page always shows the same six rows.
kit::PanelPage GlobalPage(int, const unsigned char*) { return PageOf(QStringLiteral("Global Config"), kGlobalRows); }

// Pad gains: eight rows of the nine-row form, read from the Global record's end.
kit::PanelPage CalibrationPage(int, const unsigned char*)
{
    // Index and record are ignored; the row count is kCalibrationCount, which PageKinds also uses
    // as this kind's record size.
    return kit::MakePage(QStringLiteral("Pad Gain Calibration"), kit::CalibrationRows(), kCalibrationCount);
}

// Sustain pedal page, by Assign Type and, for Continuous, by Mode Option. The
// list offers three types; a stored Continuous is drawn and edited all the same.

using Wheel = GormaxSustainPedal;
constexpr PanelRow kPedalAssign = r::Option("Assign Type:", offsetof(Wheel, AssignType), H::SustainPedalAssignType2Str,
                                            H::Str2SustainPedalAssignType, 3, true);
// Two mode lists read the same ModeOption byte: this one has two entries for Switched and Note,
// the next has four for Continuous. CorrectPedal clamps the byte to whichever list is in use.
constexpr PanelRow kPedalMode = r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::SustainPedalModeOption2Str,
                                          H::Str2SustainPedalModeOption, 2, true);
constexpr PanelRow kPedalRangeMode =
    r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::SustainPedalModeOptionAbsolute2Str,
              H::Str2SustainPedalModeOptionAbsolute, 4, true);
// These rows read the sustain pedal layout, and the pitch and mod pages cast their records to that
// same layout, so they reuse them.
constexpr PanelRow kCc = r::Value7("CC Number:", offsetof(Wheel, CCNumber));
constexpr PanelRow kMin = r::Value7("Min:", offsetof(Wheel, Min));
constexpr PanelRow kMax = r::Value7("Max:", offsetof(Wheel, Max));
constexpr PanelRow kChannel = r::Channel("MIDI Channel:", offsetof(Wheel, MidiChannel));
// Also the fallback set: with a count of 1, only its Assign Type row is shown.
constexpr PanelRow kPedalSwitched[] = {kPedalAssign, kCc, kPedalMode, kMin, kMax, kChannel};
// The CCNumber byte is shown as a note number here, and Min and Max are left out.
constexpr PanelRow kPedalNote[] = {kPedalAssign, r::Note("Note Number:", offsetof(Wheel, CCNumber)), kPedalMode,
                                   kChannel};
constexpr PanelRow kPedalAbsolute[] = {kPedalAssign, kCc, kPedalRangeMode, kMin, kMax, kChannel};
constexpr PanelRow kPedalRelative[] = {kPedalAssign, kCc, kPedalRangeMode, kChannel};

// Picks rows by Assign Type, then by Mode Option. For example, AssignType 3 with ModeOption 0
// gives the six absolute rows, and with ModeOption 2 the four relative ones. Type 0, or any byte
// above 3, shows only Assign Type.
kit::PanelPage SustainPedalPage(int, const unsigned char* record)
{
    const auto* pedal = reinterpret_cast<const Wheel*>(record);
    const QString title = QStringLiteral("Sustain Pedal");
    switch (pedal->AssignType) {
    case 1: return PageOf(title, kPedalSwitched);
    case 2: return PageOf(title, kPedalNote);
    case 3: return pedal->ModeOption == 0 ? PageOf(title, kPedalAbsolute) : PageOf(title, kPedalRelative);
    default: return PageOf(title, kPedalSwitched, 1);
    }
}

void Limit(unsigned char& value, unsigned char highest)
{
    if (value > highest)
        value = highest;
}

// Switched and Note pedals know two modes, Continuous ones four.
void CorrectPedal(unsigned char* record)
{
    // For example, a Continuous pedal at ModeOption 3 that is switched to Switched gets ModeOption
    // 1. Type 0 and types above 3 leave the byte as it is.
    auto* pedal = reinterpret_cast<Wheel*>(record);
    if (pedal->AssignType == 1 || pedal->AssignType == 2)
        Limit(pedal->ModeOption, 1);
    else if (pedal->AssignType == 3)
        Limit(pedal->ModeOption, 3);
}

// Pitch page: a bend has a mode of its own.

constexpr PanelRow kPitchRows[] = {
    r::Option("Assign Type:", offsetof(Wheel, AssignType), H::PitchAssignType2Str, H::Str2PitchAssignType, 2, true),
    r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::PitchModeOption2Str, H::Str2PitchModeOption, 2),
    kChannel,
};

// Any Assign Type but 1, including 0, shows only the Assign Type row. No mender is registered for
// pitch, so its Mode Option byte is never clamped here.
kit::PanelPage PitchPage(int, const unsigned char* record)
{
    const bool bends = reinterpret_cast<const Wheel*>(record)->AssignType == 1;
    return PageOf(QStringLiteral("Pitch"), kPitchRows, bends ? 3 : 1);
}

// Mod page, by Assign Type and, for Continuous, by Mode Option.

constexpr PanelRow kModAssign =
    r::Option("Assign Type:", offsetof(Wheel, AssignType), H::ModAssignType2Str, H::Str2ModAssignType, 4, true);
// Has four entries and is used only by the two Continuous sets; NRPN and Aftertouch offer their
// own two-entry lists over the same byte.
constexpr PanelRow kModMode =
    r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::ModModeOption2Str, H::Str2ModModeOption, 4, true);
constexpr PanelRow kModAbsolute[] = {kModAssign, kCc, kModMode, kMin, kMax, kChannel};
constexpr PanelRow kModRelative[] = {kModAssign, kCc, kModMode, kChannel};
// The Min byte is shown as LSB and the Max byte as MSB.
constexpr PanelRow kModNrpn[] = {
    kModAssign,
    r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::ModeModeOptionNrpn2Str, H::Str2ModeModeOptionNrpn, 2),
    r::Redrawing(r::Value7("LSB:", offsetof(Wheel, Min))),
    r::Value7("MSB:", offsetof(Wheel, Max)),
    kChannel,
};
constexpr PanelRow kModAftertouch[] = {
    kModAssign,
    r::Option("Mode Option:", offsetof(Wheel, ModeOption), H::ModeModeOptionStandard2Str,
              H::Str2ModeModeOptionStandard, 2),
    r::Redrawing(kMin),
    kMax,
    kChannel,
};

// Assign Type 1 with ModeOption 0 gives the six absolute rows, and ModeOption 1 to 3 the four
// relative ones. Types 2 and 3 pick NRPN and Aftertouch whatever the mode. Any other type shows
// Assign Type alone.
kit::PanelPage ModPage(int, const unsigned char* record)
{
    const auto* mod = reinterpret_cast<const Wheel*>(record);
    const QString title = QStringLiteral("Mod");
    switch (mod->AssignType) {
    case 1: return mod->ModeOption == 0 ? PageOf(title, kModAbsolute) : PageOf(title, kModRelative);
    case 2: return PageOf(title, kModNrpn);
    case 3: return PageOf(title, kModAftertouch);
    default: return PageOf(title, kModAbsolute, 1);
    }
}

// Continuous knows four modes; NRPN/RPN and Aftertouch two.
void CorrectMod(unsigned char* record)
{
    // For example, Continuous at ModeOption 3 turned to Aftertouch gets ModeOption 1, the last of
    // its two entries.
    auto* mod = reinterpret_cast<Wheel*>(record);
    if (mod->AssignType == 1)
        Limit(mod->ModeOption, 3);
    else if (mod->AssignType == 2 || mod->AssignType == 3)
        Limit(mod->ModeOption, 1);
}

// Mod key page: colour rows close every set; Octave shows the colours only.

using ModKey = GormaxModKey;
constexpr PanelRow kKeyAssign = r::Option("Assign Type:", offsetof(ModKey, AssignType), H::ModKeyAssignType2Str,
                                          H::Str2ModKeyAssignType, 4, true);
constexpr PanelRow kKeyR = r::Colour("Color R:", offsetof(ModKey, R));
constexpr PanelRow kKeyG = r::Colour("Color G:", offsetof(ModKey, G));
constexpr PanelRow kKeyB = r::Colour("Color B:", offsetof(ModKey, B));
constexpr PanelRow kKeyOn = r::Value7("ON Value:", offsetof(ModKey, OnValue));
constexpr PanelRow kKeyBehavior =
    r::Option("Mode Option:", offsetof(ModKey, Behavior), H::ModKeyBehavior2Str, H::Str2ModKeyBehavior, 2);
constexpr PanelRow kKeyChannel = r::Channel("MIDI Channel:", offsetof(ModKey, MidiChannel));
constexpr PanelRow kModKeyColours[] = {kKeyAssign, kKeyR, kKeyG, kKeyB};
constexpr PanelRow kModKeySwitched[] = {
    kKeyAssign, r::Value7("CC Number:", offsetof(ModKey, CCNumber)), kKeyOn,
    r::Value7("OFF Value:", offsetof(ModKey, OffValue)), kKeyBehavior, kKeyChannel, kKeyR, kKeyG, kKeyB,
};
// The CCNumber byte holds the note number, and there is no OFF Value row.
constexpr PanelRow kModKeyNote[] = {
    kKeyAssign, r::Note("Note Number:", offsetof(ModKey, CCNumber)), kKeyOn, kKeyBehavior, kKeyChannel, kKeyR, kKeyG,
    kKeyB,
};

// Index 0 is titled Octave- and any other index Octave+. Types 0 and 3 show Assign Type and the
// colours; a type above 3 shows only Assign Type.
kit::PanelPage ModKeyPage(int index, const unsigned char* record)
{
    const QString title = index == 0 ? QStringLiteral("Octave-") : QStringLiteral("Octave+");
    switch (reinterpret_cast<const ModKey*>(record)->AssignType) {
    case 0:
    case 3: return PageOf(title, kModKeyColours);
    case 1: return PageOf(title, kModKeySwitched);
    case 2: return PageOf(title, kModKeyNote);
    default: return PageOf(title, kModKeyColours, 1);
    }
}

} // namespace

kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    // Rows 1 to 5 down the left column pair, 6 to 9 down the right one.
    g.forms[0].cells = kit::ColumnCells(9, 5);
    // Row 1's list is 130 pixels wide on every page; pad pages widen row 3 to 165.
    g.comboWidths = {kFirstListWidth};
    g.kindComboWidths = {{kPad, 3, kPadModeListWidth}};
    g.titleText = QStringLiteral("title");
    g.rowTexts.assign(9, {QStringLiteral("key:"), QStringLiteral("value:")});
    return g;
}

// Pitch and Mod records are sized as the sustain pedal layout their builders read, and
// calibration's size is its gain count, 8. Only the pedal, mod, knob and slider entries carry a
// mender, and calibration alone sets the trailing flag.
std::vector<kit::PageKind> PageKinds()
{
    namespace kb = kit::keyboard;
    const int wheel = static_cast<int>(sizeof(Wheel));
    return {
        {kGlobal, 1, static_cast<int>(sizeof(GormaxGlobal)), GlobalPage, nullptr},
        {kSustainPedal, 0, wheel, SustainPedalPage, CorrectPedal},
        {kCalibration, 1, kCalibrationCount, CalibrationPage, nullptr, true},
        {kPitch, 0, wheel, PitchPage, nullptr},
        {kMod, 0, wheel, ModPage, CorrectMod},
        {kModKey, gormax::kModKeysPerBank - 1, static_cast<int>(sizeof(ModKey)), ModKeyPage, nullptr},
        {kKey, gormax::kKeyCount - 1, static_cast<int>(sizeof(GormaxKey)), kb::KeyPage, nullptr},
        {kKnob, gormax::kBankSize - 1, static_cast<int>(sizeof(GormaxKnob)), kb::KnobPage, kb::CorrectControl},
        {kSlider, gormax::kBankSize - 1, static_cast<int>(sizeof(GormaxSlider)), kb::SliderPage, kb::CorrectControl},
        {kPad, gormax::kBankSize - 1, static_cast<int>(sizeof(GormaxPad)), kb::PadPage, nullptr},
    };
}

// Keys, mod keys and the single-record pages all get null.
const char* BankedTitleWord(int kind)
{
    switch (kind) {
    case kKnob: return "Knob";
    case kSlider: return "Slider";
    case kPad: return "Trigger Pad";
    default: return nullptr;
    }
}

} // namespace gormax_panel
