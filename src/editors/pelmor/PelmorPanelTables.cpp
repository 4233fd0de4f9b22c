/*
 * Builds the Pelmor panel's page tables. Each kind has a highest index, a record size and a
 * function that picks the title and rows from the record's assign type or enable flag. Option
 * texts go both ways through PelmorProtocolHelper's converters, with one pair per kind. Pads, mod
 * triggers and transport keys share the behaviour list.
 */
#include "editors/pelmor/PelmorPanelTables.h"

#include "editors/pelmor/PelmorModel.h"

#include "kit/SwitchControls.h"

#include <climits>
#include <cstddef>

namespace pelmor_panel {
namespace {

using H = PelmorProtocolHelper;
using kit::UnsignedOptionText;

// One behaviour text pair shared by the mod trigger, pad and transport key rows.
constexpr kit::OptionTexts kBehaviours{UnsignedOptionText<&H::Behavior2Str>, H::Str2Behavior};

// A Note mod trigger plays its ON value; a Note pad plays none.
constexpr kit::SwitchRows kModRows =
    kit::MakeSwitchRows(kit::SwitchFieldsOf<PelmorModkey>({UnsignedOptionText<&H::ModkeyAssignType2Str>, H::Str2ModkeyAssignType}),
                        kBehaviours, "Button Behavior:", true);
constexpr kit::SwitchRows kPadRows =
    kit::MakeSwitchRows(kit::SwitchFieldsOf<PelmorPad>({UnsignedOptionText<&H::PadAssignType2Str>, H::Str2PadAssignType}), kBehaviours,
                        "Pad Behavior:", false);

constexpr kit::TransportKeyRows kKeyRows = kit::MakeTransportKeyRows(
    {UnsignedOptionText<&H::TransportAssignType2Str>, H::Str2TransportAssignType}, kBehaviours, "Button Behavior:");
// Indexed by transport key number, 0 to 5, in the same order the layout labels them.
constexpr const char* kKeyNames[PelmorScene::kTransportkeyCount] = {"LOOP", "REW", "FF", "REC", "STOP", "PLAY"};

constexpr kit::EnableRangeRows kSliderRows = kit::MakeEnableRangeRows(
    {UnsignedOptionText<&H::EnableFlags2Str>, H::Str2EnableFlags}, offsetof(PelmorSlider, EnableFlag), offsetof(PelmorSlider, CCNumber),
    offsetof(PelmorSlider, URValue), offsetof(PelmorSlider, LLValue), offsetof(PelmorSlider, MidiChannel),
    "Upper Value:", "Lower Value:");

kit::PanelPage ModTriggerPage(int index, const unsigned char* record)
{
    // Titles count from 1: index 0 shows as "Mod Trigger 1".
    return kit::SwitchPageFor(QStringLiteral("Mod Trigger %1").arg(index + 1), kModRows,
                              record[offsetof(PelmorModkey, AssignType)]);
}

kit::PanelPage PadPage(int index, const unsigned char* record)
{
    return kit::SwitchPageFor(QStringLiteral("Pad %1").arg(index + 1), kPadRows,
                              record[offsetof(PelmorPad, AssignType)]);
}

kit::PanelPage TransportKeyPage(int index, const unsigned char* record)
{
    // Gets the name table and its count along with the index, so the title can be taken from the
    // key's name.
    return kit::TransportKeyPageFor(kKeyRows, kKeyNames, PelmorScene::kTransportkeyCount, index,
                                    record[offsetof(PelmorTransportkey, AssignType)]);
}

kit::PanelPage SliderPage(int, const unsigned char* record)
{
    // The index is ignored because there is only the one slider.
    return kit::EnableRangePageFor(QStringLiteral("Slider"), kSliderRows, record[offsetof(PelmorSlider, EnableFlag)]);
}

} // namespace

kit::PanelGeometry Geometry() { return kit::TwoColumnSceneGeometry(); }

std::vector<kit::PageKind> PageKinds()
{
    // The second field is the highest index each kind accepts. For globals it is 3, because the
    // index is the scene number.
    return {
        {kGlobal, pelmor::kSceneCount - 1, static_cast<int>(sizeof(PelmorGlobal)), kit::SceneGlobalPage<PelmorGlobal>,
         nullptr},
        {kModTrigger, PelmorScene::kModkeyCount - 1, static_cast<int>(sizeof(PelmorModkey)), ModTriggerPage, nullptr},
        {kTransportKey, PelmorScene::kTransportkeyCount - 1, static_cast<int>(sizeof(PelmorTransportkey)),
         TransportKeyPage, nullptr},
        {kPad, PelmorScene::kPadCount - 1, static_cast<int>(sizeof(PelmorPad)), PadPage, nullptr},
        // The one slider takes any index.
        {kSlider, INT_MAX, static_cast<int>(sizeof(PelmorSlider)), SliderPage, nullptr},
    };
}

} // namespace pelmor_panel
