#include "editors/harvin/HarvinPanelTables.h"

#include "editors/harvin/HarvinModel.h"

#include "kit/SharedControlTables.h"

#include <cstddef>

namespace harvin_panel {
namespace {

using H = HarvinProtocolHelper;
namespace r = kit::rows;

using kit::PageOf;

// Global page: the scene's name and channel; the index is the scene.

constexpr kit::PanelRow kGlobalRows[] = {
    r::Name("Scene Name:", offsetof(HarvinGlobal, SceneName), sizeof(HarvinGlobal::SceneName)),
    r::PlainChannel("Global MIDI Ch:", offsetof(HarvinGlobal, MidiChannel)),
};

kit::PanelPage GlobalPage(int scene, const unsigned char*)
{
    return PageOf(QStringLiteral("Global Config %1").arg(scene + 1), kGlobalRows);
}

// Buttons and mod triggers: one family of rows by Assign Type over the fields
// both records name alike.

struct SwitchFields
{
    kit::OptionToText assignText;
    kit::TextToOption assignValue;
    std::size_t assignType, ccNumber, behavior, onValue, offValue, midiChannel, r, g, b;
};

struct SwitchRows
{
    kit::PanelRow none[4];
    kit::PanelRow controlChange[9];
    kit::PanelRow note[8];
};

constexpr SwitchRows MakeSwitchRows(const SwitchFields& f)
{
    const kit::PanelRow assign = r::Option("Assign Type:", static_cast<int>(f.assignType), f.assignText,
                                           f.assignValue, 3, true);
    const kit::PanelRow behavior = r::Option("Button Behavior:", static_cast<int>(f.behavior), H::Behavior2Str,
                                             H::Str2Behavior, 2);
    const kit::PanelRow on = r::Value7("ON Value:", static_cast<int>(f.onValue));
    const kit::PanelRow channel = r::Channel("MIDI Channel:", static_cast<int>(f.midiChannel));
    const kit::PanelRow red = r::Colour("Color R:", static_cast<int>(f.r));
    const kit::PanelRow green = r::Colour("Color G:", static_cast<int>(f.g));
    const kit::PanelRow blue = r::Colour("Color B:", static_cast<int>(f.b));
    return SwitchRows {
        {assign, red, green, blue},
        {assign, r::Value7("CC Number:", static_cast<int>(f.ccNumber)), on,
         r::Value7("OFF Value:", static_cast<int>(f.offValue)), behavior, channel, red, green, blue},
        {assign, r::Note("Note Number:", static_cast<int>(f.ccNumber)), on, behavior, channel, red, green, blue},
    };
}

constexpr SwitchRows kModRows = MakeSwitchRows(
    {H::ModkeyAssignType2Str, H::Str2ModkeyAssignType, offsetof(HarvinModkey, AssignType),
     offsetof(HarvinModkey, CCNumber), offsetof(HarvinModkey, Behavior), offsetof(HarvinModkey, OnValue),
     offsetof(HarvinModkey, OffValue), offsetof(HarvinModkey, MidiChannel), offsetof(HarvinModkey, R),
     offsetof(HarvinModkey, G), offsetof(HarvinModkey, B)});
constexpr SwitchRows kButtonRows = MakeSwitchRows(
    {H::BtnAssignType2Str, H::Str2BtnAssignType, offsetof(HarvinBtn, AssignType), offsetof(HarvinBtn, CCNumber),
     offsetof(HarvinBtn, Behavior), offsetof(HarvinBtn, OnValue), offsetof(HarvinBtn, OffValue),
     offsetof(HarvinBtn, MidiChannel), offsetof(HarvinBtn, R), offsetof(HarvinBtn, G), offsetof(HarvinBtn, B)});

// Both records lead with AssignType.
kit::PanelPage SwitchPage(const QString& title, const SwitchRows& rows, const unsigned char* record)
{
    switch (record[0]) {
    case 0: return PageOf(title, rows.none);
    case 1: return PageOf(title, rows.controlChange);
    case 2: return PageOf(title, rows.note);
    default: return PageOf(title, rows.none, 1);
    }
}

kit::PanelPage ModTriggerPage(int index, const unsigned char* record)
{
    return SwitchPage(QStringLiteral("Mod Trigger %1").arg(index + 1), kModRows, record);
}

kit::PanelPage ButtonPage(int index, const unsigned char* record)
{
    return SwitchPage(QStringLiteral("Button %1").arg(index + 1), kButtonRows, record);
}

// Knobs and sliders: Enable, and while it is exactly 1 the CC, range and channel.

static_assert(offsetof(HarvinKnob, RightValue) == offsetof(HarvinSlider, URValue)
                  && offsetof(HarvinKnob, LeftValue) == offsetof(HarvinSlider, LLValue)
                  && offsetof(HarvinKnob, MidiChannel) == offsetof(HarvinSlider, MidiChannel),
              "knob and slider rows share their offsets");

struct RangeRows
{
    kit::PanelRow rows[5];
};

constexpr RangeRows MakeRangeRows(const char* highCaption, const char* lowCaption)
{
    return RangeRows {{
        r::Option("Enable:", offsetof(HarvinKnob, EnableFlag), H::EnableFlags2Str, H::Str2EnableFlags, 2, true),
        r::Value7("CC Number:", offsetof(HarvinKnob, CCNumber)),
        r::Value7(highCaption, offsetof(HarvinKnob, RightValue)),
        r::Value7(lowCaption, offsetof(HarvinKnob, LeftValue)),
        r::Channel("MIDI Channel:", offsetof(HarvinKnob, MidiChannel)),
    }};
}

constexpr RangeRows kKnobRows = MakeRangeRows("Right Value:", "Left Value:");
constexpr RangeRows kSliderRows = MakeRangeRows("Upper Value:", "Lower Value:");
// The tenth slider stands apart at the left and reads right/left like a knob.
constexpr int kSideSlider = 9;

kit::PanelPage RangePage(const QString& title, const RangeRows& rows, const unsigned char* record)
{
    return PageOf(title, rows.rows, record[offsetof(HarvinKnob, EnableFlag)] == 1 ? 5 : 1);
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Knob %1").arg(index + 1), kKnobRows, record);
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Slider %1").arg(index + 1), index == kSideSlider ? kKnobRows : kSliderRows,
                     record);
}

// Transport-key page, by Assign Type.

constexpr kit::TransportKeyRows kKeyRows =
    kit::MakeTransportKeyRows({H::TransportAssignType2Str, H::Str2TransportAssignType},
                              {H::Behavior2Str, H::Str2Behavior}, "Button Behavior:");

constexpr const char* kKeyNames[HarvinScene::kTransportkeyCount] = {"LOOP", "REW", "FF", "STOP", "PLAY", "REC"};

kit::PanelPage TransportKeyPage(int index, const unsigned char* record)
{
    return kit::TransportKeyPageFor(kKeyRows, kKeyNames, HarvinScene::kTransportkeyCount, index,
                                    record[offsetof(HarvinTransportkey, AssignType)]);
}

} // namespace

kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    // Rows 6 to 9 stand in a second column pair beside rows 1 to 5.
    g.forms[0].cells = kit::ColumnCells(g.rowCount, 5);
    g.valueSize = QSize(190, 16);
    g.lineEditWidth = 190;
    g.comboWidth = 160;
    // The first row's list is as wide as the captions.
    g.comboWidths = {130};
    g.maxInputLength = 25;
    g.rowTexts[6] = {QStringLiteral("Color R:"), QStringLiteral("127")};
    g.rowTexts[7] = {QStringLiteral("Color G:"), QStringLiteral("127")};
    g.rowTexts[8] = {QStringLiteral("Color B:"), QStringLiteral("127")};
    g.rowTexts[5] = {QStringLiteral("Color R:"), QStringLiteral("127")};
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    return {
        {kGlobal, harvin::kSceneCount - 1, static_cast<int>(sizeof(HarvinGlobal)), GlobalPage, nullptr},
        {kModTrigger, HarvinScene::kModkeyCount - 1, static_cast<int>(sizeof(HarvinModkey)), ModTriggerPage,
         nullptr},
        {kKnob, HarvinScene::kKnobCount - 1, static_cast<int>(sizeof(HarvinKnob)), KnobPage, nullptr},
        {kSlider, HarvinScene::kSliderCount - 1, static_cast<int>(sizeof(HarvinSlider)), SliderPage, nullptr},
        {kButton, HarvinScene::kBtnCount - 1, static_cast<int>(sizeof(HarvinBtn)), ButtonPage, nullptr},
        {kTransportKey, HarvinScene::kTransportkeyCount - 1, static_cast<int>(sizeof(HarvinTransportkey)),
         TransportKeyPage, nullptr},
    };
}

} // namespace harvin_panel
