/*
 * Describes each page of the Harvin edit panel as data. PageKinds maps every kind in the header
 * enum except kNone to its highest index, record size and page builder. Each builder titles the
 * page from the 1-based index and picks its rows from one byte of the raw record. That byte is the
 * assign type for switches and transport keys, or the enable flag for knobs and sliders. Geometry
 * starts from the kit's two-column layout and sets the opening texts of the colour rows.
 */
#include "editors/harvin/HarvinPanelTables.h"

#include "editors/harvin/HarvinModel.h"

#include "kit/SwitchControls.h"

#include <cstddef>

namespace harvin_panel {
namespace {

using H = HarvinProtocolHelper;

// Behaviour values are shown and parsed through the protocol helper's converters, and buttons, mod
// triggers and transport keys all use them.
constexpr kit::OptionTexts kBehaviours{H::Behavior2Str, H::Str2Behavior};

// A Note button or mod trigger plays its ON value.
constexpr kit::SwitchRows kModRows = kit::MakeSwitchRows(
    kit::SwitchFieldsOf<HarvinModkey>({H::ModkeyAssignType2Str, H::Str2ModkeyAssignType}), kBehaviours,
    "Button Behavior:", true);
// Buttons use the same label and flag as mod triggers; only the field offsets and the assign-type
// converters differ.
constexpr kit::SwitchRows kButtonRows = kit::MakeSwitchRows(
    kit::SwitchFieldsOf<HarvinBtn>({H::BtnAssignType2Str, H::Str2BtnAssignType}), kBehaviours, "Button Behavior:",
    true);

// Example: index 0 is titled "Mod Trigger 1", and the rows shown follow the AssignType byte read
// straight from the record at its struct offset.
kit::PanelPage ModTriggerPage(int index, const unsigned char* record)
{
    return kit::SwitchPageFor(QStringLiteral("Mod Trigger %1").arg(index + 1), kModRows,
                              record[offsetof(HarvinModkey, AssignType)]);
}

kit::PanelPage ButtonPage(int index, const unsigned char* record)
{
    return kit::SwitchPageFor(QStringLiteral("Button %1").arg(index + 1), kButtonRows,
                              record[offsetof(HarvinBtn, AssignType)]);
}

// Knobs and sliders: Enable, and while it is exactly 1 the CC, range and channel.

static_assert(offsetof(HarvinKnob, EnableFlag) == offsetof(HarvinSlider, EnableFlag)
                  && offsetof(HarvinKnob, CCNumber) == offsetof(HarvinSlider, CCNumber)
                  && offsetof(HarvinKnob, RightValue) == offsetof(HarvinSlider, URValue)
                  && offsetof(HarvinKnob, LeftValue) == offsetof(HarvinSlider, LLValue)
                  && offsetof(HarvinKnob, MidiChannel) == offsetof(HarvinSlider, MidiChannel),
              "knob and slider rows share their offsets");

constexpr kit::OptionTexts kEnable{H::EnableFlags2Str, H::Str2EnableFlags};
// kKnobRows also serves a slider record in SliderPage; the static_assert above keeps those offsets
// valid for either struct.
constexpr kit::EnableRangeRows kKnobRows = kit::MakeEnableRangeRows(
    kEnable, offsetof(HarvinKnob, EnableFlag), offsetof(HarvinKnob, CCNumber), offsetof(HarvinKnob, RightValue),
    offsetof(HarvinKnob, LeftValue), offsetof(HarvinKnob, MidiChannel), "Right Value:", "Left Value:");
constexpr kit::EnableRangeRows kSliderRows = kit::MakeEnableRangeRows(
    kEnable, offsetof(HarvinSlider, EnableFlag), offsetof(HarvinSlider, CCNumber), offsetof(HarvinSlider, URValue),
    offsetof(HarvinSlider, LLValue), offsetof(HarvinSlider, MidiChannel), "Upper Value:", "Lower Value:");
// The tenth slider stands apart at the left and reads right/left like a knob.
constexpr int kSideSlider = 9;

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    return kit::EnableRangePageFor(QStringLiteral("Knob %1").arg(index + 1), kKnobRows,
                                   record[offsetof(HarvinKnob, EnableFlag)]);
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    // Example: index 9 is titled "Slider 10" and labels its range Right Value and Left Value,
    // while indexes 0 to 8 show Upper and Lower.
    return kit::EnableRangePageFor(QStringLiteral("Slider %1").arg(index + 1),
                                   index == kSideSlider ? kKnobRows : kSliderRows,
                                   record[offsetof(HarvinSlider, EnableFlag)]);
}

// Transport-key page, by Assign Type.

constexpr kit::TransportKeyRows kKeyRows = kit::MakeTransportKeyRows(
    {H::TransportAssignType2Str, H::Str2TransportAssignType}, kBehaviours, "Button Behavior:");

// One name per transport key, in index order; the array length is fixed by kTransportkeyCount.
constexpr const char* kKeyNames[HarvinScene::kTransportkeyCount] = {"LOOP", "REW", "FF", "STOP", "PLAY", "REC"};

kit::PanelPage TransportKeyPage(int index, const unsigned char* record)
{
    // The title comes from kKeyNames by index, e.g. index 4 is PLAY, and the rows follow the
    // AssignType byte.
    return kit::TransportKeyPageFor(kKeyRows, kKeyNames, HarvinScene::kTransportkeyCount, index,
                                    record[offsetof(HarvinTransportkey, AssignType)]);
}

} // namespace

kit::PanelGeometry Geometry()
{
    // Only the colour row texts change here; every other part keeps the two-column defaults.
    kit::PanelGeometry g = kit::TwoColumnSceneGeometry();
    // Rows 6 to 9 open on colour placeholders.
    g.rowTexts[6] = {QStringLiteral("Color R:"), QStringLiteral("127")};
    g.rowTexts[7] = {QStringLiteral("Color G:"), QStringLiteral("127")};
    g.rowTexts[8] = {QStringLiteral("Color B:"), QStringLiteral("127")};
    g.rowTexts[5] = {QStringLiteral("Color R:"), QStringLiteral("127")};
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    // Each entry gives the kind, the highest valid index (count minus one), the record size in
    // bytes and the page builder. For the global page the highest index is kSceneCount - 1 because
    // its index is the scene. The last field is nullptr for every kind.
    return {
        {kGlobal, harvin::kSceneCount - 1, static_cast<int>(sizeof(HarvinGlobal)), kit::SceneGlobalPage<HarvinGlobal>,
         nullptr},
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
