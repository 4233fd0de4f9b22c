/*
 * Builds the Brelva editing panel's pages from a record's raw bytes. Knob and slider rows come
 * from one constexpr generator that takes each kind's text converters and captions. A static
 * assertion ensures the offsets read through the knob layout also hold for sliders. When a page is
 * drawn, FaderPage picks a row set from the record's Assign Type and Mode Option, and CorrectFader
 * clamps a mode the chosen rows cannot show. PageKinds ties each page kind to its record size,
 * last index, page builder and corrector.
 */
#include "editors/brelva/BrelvaPanelTables.h"

#include "BrelvaProtocolHelper.h"

#include "kit/SharedControlTables.h"

#include <climits>
#include <cstddef>

namespace brelva_panel {
namespace {

using H = BrelvaProtocolHelper;
namespace r = kit::rows;

// Knob and slider pages: one family of rows over the same byte layout.

struct FaderTexts
{
    // These are converter pairs, byte to list text and back, for Assign Type, Mode Option and the
    // NRPN Mode Option. The two captions are the ones that differ between knobs and sliders.
    kit::OptionToText assignText;
    kit::TextToOption assignValue;
    kit::OptionToText modeText;
    kit::TextToOption modeValue;
    kit::OptionToText nrpnText;
    kit::TextToOption nrpnValue;
    const char* lowCaption;
    const char* highCaption;
};

// All rows use BrelvaKnob offsets, and slider records are read through the knob layout. A struct
// change that moves one of these fields therefore fails the build here.
static_assert(offsetof(BrelvaKnob, RightValue) == offsetof(BrelvaSlider, URValue)
                  && offsetof(BrelvaKnob, LeftValue) == offsetof(BrelvaSlider, LLValue)
                  && offsetof(BrelvaKnob, ModeOption) == offsetof(BrelvaSlider, ModeOption)
                  && offsetof(BrelvaKnob, MidiChannel) == offsetof(BrelvaSlider, MidiChannel),
              "knob and slider rows share their offsets");

// The rows of one kind, by Assign Type and, for Continuous, by Mode Option.
struct FaderRows
{
    // Array sizes must match the initialisers in MakeFaderRows: one row for off, six for absolute,
    // four for relative and five for NRPN.
    kit::PanelRow off[1];
    kit::PanelRow absolute[6];
    kit::PanelRow relative[4];
    kit::PanelRow nrpn[5];
};

constexpr FaderRows MakeFaderRows(const FaderTexts& t)
{
    // Each row object is reused across the sets, so a field looks the same wherever it appears.
    const kit::PanelRow assign =
        r::Option("Assign Type:", offsetof(BrelvaKnob, AssignType), t.assignText, t.assignValue, 3, true);
    const kit::PanelRow cc = r::Value7("CC Number:", offsetof(BrelvaKnob, CCNumber));
    const kit::PanelRow mode =
        r::Option("Mode Option:", offsetof(BrelvaKnob, ModeOption), t.modeText, t.modeValue, 4, true);
    const kit::PanelRow channel = r::Channel("MIDI Channel:", offsetof(BrelvaKnob, MidiChannel));
    // The rows show the low value first, though the record holds the high one first.
    const kit::PanelRow low = r::Value7(t.lowCaption, offsetof(BrelvaKnob, LeftValue));
    const kit::PanelRow high = r::Value7(t.highCaption, offsetof(BrelvaKnob, RightValue));
    // The NRPN set reads the low and high bytes as LSB and MSB and uses its own mode converters.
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

// Because these are constexpr, both row tables are fixed at compile time and nothing is built when
// a page is drawn.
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
    // Assign Type 1 with Mode Option 0 shows the six absolute rows. Type 1 with any other mode
    // shows the four relative rows, and type 2 shows the five NRPN rows. Any other value, such as
    // 0 or a stray 5, shows only the Assign Type row.
    switch (fader->AssignType) {
    case 1:
        return fader->ModeOption == 0 ? kit::PageOf(title, rows.absolute) : kit::PageOf(title, rows.relative);
    case 2:
        return kit::PageOf(title, rows.nrpn);
    default:
        return kit::PageOf(title, rows.off);
    }
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    // Titles count from 1, so index 0 becomes Knob 1.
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
    // A continuous knob stored with mode 7 becomes 3, and an NRPN one with mode 4 becomes 1. Other
    // assign types keep their mode byte untouched.
    auto* knob = reinterpret_cast<BrelvaKnob*>(record);
    if (knob->AssignType == 1 && knob->ModeOption > 3)
        knob->ModeOption = 3;
    else if (knob->AssignType == 2 && knob->ModeOption > 1)
        knob->ModeOption = 1;
}

} // namespace

kit::PanelGeometry Geometry()
{
    // The first row's list is as wide as the captions.
    return kit::StandardGeometry(QMargins(10, 10, 50, 20), 130);
}

std::vector<kit::PageKind> PageKinds()
{
    // The second value is each kind's last index, for example 47 for pads; the global page gets
    // INT_MAX there instead. Record sizes come from sizeof, and the global and transport pages
    // have no corrector.
    return {
        {kGlobal, INT_MAX, static_cast<int>(sizeof(BrelvaGlobal)), kit::NamedGlobalPage<BrelvaGlobal>, nullptr},
        {kPad, kPadCount - 1, static_cast<int>(sizeof(BrelvaPad)), kit::LitPadPage<BrelvaPad, H>,
         kit::CorrectLitPad<BrelvaPad>},
        {kKnob, kKnobCount - 1, static_cast<int>(sizeof(BrelvaKnob)), KnobPage, CorrectFader},
        {kSlider, kSliderCount - 1, static_cast<int>(sizeof(BrelvaSlider)), SliderPage, CorrectFader},
        {kTransportKey, kTransportKeyCount - 1, static_cast<int>(sizeof(BrelvaTransportKey)),
         kit::TransportKeyPage<H>, nullptr},
    };
}

} // namespace brelva_panel
