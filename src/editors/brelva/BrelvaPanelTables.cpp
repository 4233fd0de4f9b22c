#include "editors/brelva/BrelvaPanelTables.h"

#include "BrelvaProtocolHelper.h"

#include <climits>
#include <cstddef>
#include <cstring>

namespace brelva_panel {
namespace {

using H = BrelvaProtocolHelper;
using Key = control_records::TransportkeyFields;
namespace r = kit::rows;

template <size_t N>
kit::PanelPage Page(const QString& title, const kit::PanelRow (&rows)[N], int count = static_cast<int>(N))
{
    kit::PanelPage page;
    page.title = title;
    page.rows = rows;
    page.rowCount = count;
    return page;
}

// Global page.

constexpr kit::PanelRow kGlobalRows[] = {
    r::Name("Preset Name:", offsetof(BrelvaGlobal, SceneName), sizeof(BrelvaGlobal::SceneName)),
    r::PlainChannel("Global MIDI Ch:", offsetof(BrelvaGlobal, MidiChannel)),
};

kit::PanelPage GlobalPage(int, const unsigned char*)
{
    return Page(QStringLiteral("Global Config"), kGlobalRows);
}

// Pad page, by Assign Type.

constexpr kit::PanelRow kPadAssign =
    r::Option("Assign Type:", offsetof(BrelvaPad, AssignType), H::PadAssignType2Str, H::Str2PadAssignType, 4, true);
constexpr kit::PanelRow kPadMode =
    r::Option("Mode Option:", offsetof(BrelvaPad, ModeOption), H::PadModeOption2Str, H::Str2PadModeOption, 2);
constexpr kit::PanelRow kPadChannel = r::Channel("MIDI Channel:", offsetof(BrelvaPad, MidiChannel));
constexpr kit::PanelRow kPadR = r::Colour("Color R:", offsetof(BrelvaPad, R));
constexpr kit::PanelRow kPadG = r::Colour("Color G:", offsetof(BrelvaPad, G));
constexpr kit::PanelRow kPadB = r::Colour("Color B:", offsetof(BrelvaPad, B));

constexpr kit::PanelRow kPadOff[] = {kPadAssign, kPadR, kPadG, kPadB};
constexpr kit::PanelRow kPadPatchChange[] = {
    kPadAssign,
    r::Value7("Program Number:", offsetof(BrelvaPad, CCNumber)),
    r::Value7("LSB:", offsetof(BrelvaPad, OffValue)),
    r::Value7("MSB:", offsetof(BrelvaPad, OnValue)),
    kPadChannel, kPadR, kPadG, kPadB,
};
constexpr kit::PanelRow kPadSwitched[] = {
    kPadAssign,
    r::Value7("CC Number:", offsetof(BrelvaPad, CCNumber)),
    kPadMode,
    r::Value7("Max:", offsetof(BrelvaPad, OnValue)),
    r::Value7("Min:", offsetof(BrelvaPad, OffValue)),
    kPadChannel, kPadR, kPadG, kPadB,
};
constexpr kit::PanelRow kPadNote[] = {
    kPadAssign,
    r::Note("Note Number:", offsetof(BrelvaPad, CCNumber)),
    kPadMode, kPadChannel, kPadR, kPadG, kPadB,
};

kit::PanelPage PadPage(int index, const unsigned char* record)
{
    const auto* pad = reinterpret_cast<const BrelvaPad*>(record);
    const QString title = QStringLiteral("Pad %1").arg(index + 1);
    switch (pad->AssignType) {
    case 0: return Page(title, kPadOff);
    case 1: return Page(title, kPadPatchChange);
    case 2: return Page(title, kPadSwitched);
    case 3: return Page(title, kPadNote);
    default: return Page(title, kPadOff, 1);
    }
}

// Switched and Note pads know two modes; a larger one is shown, and kept, as Toggle.
void CorrectPad(unsigned char* record)
{
    auto* pad = reinterpret_cast<BrelvaPad*>(record);
    if ((pad->AssignType == 2 || pad->AssignType == 3) && pad->ModeOption > 1)
        pad->ModeOption = 1;
}

// Knob and slider pages: one family of rows over the same byte layout.

struct FaderTexts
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

static_assert(offsetof(BrelvaKnob, RightValue) == offsetof(BrelvaSlider, URValue)
                  && offsetof(BrelvaKnob, LeftValue) == offsetof(BrelvaSlider, LLValue)
                  && offsetof(BrelvaKnob, ModeOption) == offsetof(BrelvaSlider, ModeOption)
                  && offsetof(BrelvaKnob, MidiChannel) == offsetof(BrelvaSlider, MidiChannel),
              "knob and slider rows share their offsets");

// The rows of one kind, by Assign Type and, for Continuous, by Mode Option.
struct FaderRows
{
    kit::PanelRow off[1];
    kit::PanelRow absolute[6];
    kit::PanelRow relative[4];
    kit::PanelRow nrpn[5];
};

constexpr FaderRows MakeFaderRows(const FaderTexts& t)
{
    const kit::PanelRow assign =
        r::Option("Assign Type:", offsetof(BrelvaKnob, AssignType), t.assignText, t.assignValue, 3, true);
    const kit::PanelRow cc = r::Value7("CC Number:", offsetof(BrelvaKnob, CCNumber));
    const kit::PanelRow mode =
        r::Option("Mode Option:", offsetof(BrelvaKnob, ModeOption), t.modeText, t.modeValue, 4, true);
    const kit::PanelRow channel = r::Channel("MIDI Channel:", offsetof(BrelvaKnob, MidiChannel));
    // The rows show the low value first, though the record holds the high one first.
    const kit::PanelRow low = r::Value7(t.lowCaption, offsetof(BrelvaKnob, LeftValue));
    const kit::PanelRow high = r::Value7(t.highCaption, offsetof(BrelvaKnob, RightValue));
    return FaderRows {
        {assign},
        {assign, cc, mode, low, high, channel},
        {assign, cc, mode, channel},
        {assign,
         r::Option("Mode Option:", offsetof(BrelvaKnob, ModeOption), t.nrpnText, t.nrpnValue, 2, true),
         r::Value7("LSB:", offsetof(BrelvaKnob, LeftValue)), r::Value7("MSB:", offsetof(BrelvaKnob, RightValue)),
         channel},
    };
}

constexpr FaderRows kKnobRows = MakeFaderRows({H::KnobAssignType2Str, H::Str2KnobAssignType, H::KnobModeOption2Str,
                                               H::Str2KnobModeOption, H::KnobModeOptionNrpn2Str,
                                               H::Str2KnobModeOptionNrpn, "Left Value:", "Right Value:"});
constexpr FaderRows kSliderRows =
    MakeFaderRows({H::SliderAssignType2Str, H::Str2SliderAssignType, H::SliderModeOption2Str,
                   H::Str2SliderModeOption, H::SliderModeOptionNrpn2Str, H::Str2SliderModeOptionNrpn,
                   "Lower Value:", "Upper Value:"});

kit::PanelPage FaderPage(const QString& title, const FaderRows& rows, const unsigned char* record)
{
    // Knob and slider records share one byte layout.
    const auto* fader = reinterpret_cast<const BrelvaKnob*>(record);
    switch (fader->AssignType) {
    case 1:
        return fader->ModeOption == 0 ? Page(title, rows.absolute) : Page(title, rows.relative);
    case 2:
        return Page(title, rows.nrpn);
    default:
        return Page(title, rows.off);
    }
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    return FaderPage(QStringLiteral("Knob %1").arg(index + 1), kKnobRows, record);
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    return FaderPage(QStringLiteral("Slider %1").arg(index + 1), kSliderRows, record);
}

// Continuous knobs and sliders know four modes, NRPN/RPN ones two; a larger
// mode is shown, and kept, as the last one.
void CorrectFader(unsigned char* record)
{
    auto* knob = reinterpret_cast<BrelvaKnob*>(record);
    if (knob->AssignType == 1 && knob->ModeOption > 3)
        knob->ModeOption = 3;
    else if (knob->AssignType == 2 && knob->ModeOption > 1)
        knob->ModeOption = 1;
}

// Transport-key page, by Assign Type.

constexpr kit::PanelRow kKeyAssign = r::Option("Assign Type:", offsetof(Key, AssignType), H::TransportAssignType2Str,
                                               H::Str2TransportAssignType, 3, true);
constexpr kit::PanelRow kKeyR = r::Colour("Color R:", offsetof(Key, R));
constexpr kit::PanelRow kKeyG = r::Colour("Color G:", offsetof(Key, G));
constexpr kit::PanelRow kKeyB = r::Colour("Color B:", offsetof(Key, B));

constexpr kit::PanelRow kKeyOff[] = {kKeyAssign, kKeyR, kKeyG, kKeyB};
constexpr kit::PanelRow kKeySwitched[] = {
    kKeyAssign,
    r::Value7("CC Number:", offsetof(Key, CCNumber)),
    r::Option("Mode Option:", offsetof(Key, Behavior), H::Behavior2Str, H::Str2Behavior, 2),
    r::Value7("ON Value:", offsetof(Key, OnValue)),
    r::Value7("OFF Value:", offsetof(Key, OffValue)),
    r::Channel("MIDI Channel:", offsetof(Key, MidiChannel)),
    kKeyR, kKeyG, kKeyB,
};
constexpr kit::PanelRow kKeyMmc[] = {
    kKeyAssign,
    r::Value7("MMC Device ID:", offsetof(Key, MMCID)),
    r::Mmc("MMC Command:", offsetof(Key, MMCCommand)),
    kKeyR, kKeyG, kKeyB,
};

constexpr const char* kKeyNames[kTransportKeyCount] = {"PLAY", "FF", "REW", "REC", "STOP", "LOOP"};

kit::PanelPage TransportKeyPage(int index, const unsigned char* record)
{
    const auto* key = reinterpret_cast<const Key*>(record);
    const QString name = index >= 0 && index < kTransportKeyCount ? QLatin1String(kKeyNames[index]) : QString();
    const QString title = QStringLiteral("Transport-%1").arg(name);
    switch (key->AssignType) {
    case 0: return Page(title, kKeyOff);
    case 1: return Page(title, kKeySwitched);
    case 2: return Page(title, kKeyMmc);
    default: return Page(title, kKeyOff, 1);
    }
}

} // namespace

kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    g.forms[0].margins = QMargins(10, 10, 50, 20);
    // The first row's list is as wide as the captions.
    g.comboWidths = {130};
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    return {
        {kGlobal, INT_MAX, static_cast<int>(sizeof(BrelvaGlobal)), GlobalPage, nullptr},
        {kPad, kPadCount - 1, static_cast<int>(sizeof(BrelvaPad)), PadPage, CorrectPad},
        {kKnob, kKnobCount - 1, static_cast<int>(sizeof(BrelvaKnob)), KnobPage, CorrectFader},
        {kSlider, kSliderCount - 1, static_cast<int>(sizeof(BrelvaSlider)), SliderPage, CorrectFader},
        {kTransportKey, kTransportKeyCount - 1, static_cast<int>(sizeof(BrelvaTransportKey)), TransportKeyPage,
         nullptr},
    };
}

} // namespace brelva_panel
