/*
 * Describes the Velnic editing panel as tables. For each page kind, a builder reads the raw record
 * bytes and picks one fixed row array according to one selector field of the record. Rows address
 * record fields by offsetof and size, so the panel works on the record bytes directly. PageKinds
 * ties each kind to its highest index, its record size and its builder, and Geometry adjusts the
 * standard layout.
 */
#include "editors/velnic/VelnicPanelTables.h"

#include "editors/velnic/VelnicModel.h"

#include <cstddef>

namespace velnic_panel {
namespace {

using H = VelnicProtocolHelper;
namespace r = kit::rows;

using kit::MakePage;

// Only this curve value shows the matching constant velocity row on the global page.
constexpr int kConstCurve = 3;

// Global page: the constant velocities stand only beside a "Const" curve; a
// hidden one leaves its place empty.

constexpr kit::PanelRow kName =
    r::Name("Scene Name:", offsetof(VelnicGlobal, SceneName), sizeof(VelnicGlobal::SceneName));
constexpr kit::PanelRow kGlobalChannel = r::PlainChannel("Global MIDI Ch:", offsetof(VelnicGlobal, MidiChannel));
// Pitch Bend Speed is offered as the numbers 1 to 4.
constexpr kit::PanelRow kBendSpeed = r::NumberList("Pitch Bend Speed:", offsetof(VelnicGlobal, PitchBendSpeed), 1, 4);
// Transpose covers -12 to 12.
constexpr kit::PanelRow kTranspose =
    r::SignedOr("Key Transpose:", offsetof(VelnicGlobal, KeyTranspose), -12, 12, 12, "0");
constexpr kit::PanelRow kKeyCurve = r::Option("Key Velocity Curve:", offsetof(VelnicGlobal, KeyVelocityCurve),
                                              H::VelocityCurve2Str, H::Str2VelocityCurve, 4, true);
constexpr kit::PanelRow kKeyConst = r::Value7("Key Const Velocity:", offsetof(VelnicGlobal, KeyConstVelocity));
constexpr kit::PanelRow kPadCurve = r::Option("Pad Velocity Curve:", offsetof(VelnicGlobal, PadVelocityCurve),
                                              H::VelocityCurve2Str, H::Str2VelocityCurve, 4, true);
constexpr kit::PanelRow kPadConst = r::Value7("Pad Const Velocity:", offsetof(VelnicGlobal, PadConstVelocity));
// The gap fills the place of a hidden constant velocity row, so the rows after it keep their
// positions.
constexpr kit::PanelRow kGap = r::Gap();

// [key curve is Const][pad curve is Const]
constexpr kit::PanelRow kGlobalRows[2][2][8] = {
    {{kName, kGlobalChannel, kBendSpeed, kTranspose, kKeyCurve, kGap, kPadCurve, kGap},
     {kName, kGlobalChannel, kBendSpeed, kTranspose, kKeyCurve, kGap, kPadCurve, kPadConst}},
    {{kName, kGlobalChannel, kBendSpeed, kTranspose, kKeyCurve, kKeyConst, kPadCurve, kGap},
     {kName, kGlobalChannel, kBendSpeed, kTranspose, kKeyCurve, kKeyConst, kPadCurve, kPadConst}},
};

// The two curve bytes index kGlobalRows. For example, a key curve of 3 and a pad curve of 0 pick
// [1][0], which shows Key Const Velocity and leaves a gap in place of Pad Const Velocity. Scene 0
// is titled "Global Config 1".
kit::PanelPage GlobalPage(int scene, const unsigned char* record)
{
    const auto* global = reinterpret_cast<const VelnicGlobal*>(record);
    const int keyConst = global->KeyVelocityCurve == kConstCurve ? 1 : 0;
    const int padConst = global->PadVelocityCurve == kConstCurve ? 1 : 0;
    return MakePage(QStringLiteral("Global Config %1").arg(scene + 1), kGlobalRows[keyConst][padConst]);
}

// Key page, by Assign Type.

constexpr kit::PanelRow kKeyAssign = r::Option("Assign Type:", offsetof(VelnicKey, AssignType),
                                               H::KeyAssignType2Str, H::Str2KeyAssignType, 3, true);
constexpr kit::PanelRow kKeyBehavior =
    r::Option("Key Behavior:", offsetof(VelnicKey, KeyBehavior), H::KeyBehavior2Str, H::Str2KeyBehavior, 2);
constexpr kit::PanelRow kKeyChannel = r::Channel("MIDI Channel:", offsetof(VelnicKey, MidiChannel));

// Control-change layout with six rows: assign, CC number, on value, off value, behavior and
// channel.
constexpr kit::PanelRow kKeyControlChange[] = {
    kKeyAssign,
    r::Value7("CC Number:", offsetof(VelnicKey, CCNumber)),
    r::Value7("ON Value:", offsetof(VelnicKey, OnValue)),
    r::Value7("OFF Value:", offsetof(VelnicKey, OffValue)),
    kKeyBehavior,
    kKeyChannel,
};
// The note layout shows the CCNumber byte as the note number, so switching between the two types
// keeps that byte.
constexpr kit::PanelRow kKeyNote[] = {
    kKeyAssign, r::Note("Note Number:", offsetof(VelnicKey, CCNumber)), kKeyBehavior, kKeyChannel};

// Assign Type 1 gives the control-change page and 2 gives the note page. Any other value shows
// only the first row of the note page, Assign Type, so the user can choose a type.
kit::PanelPage KeyPage(int index, const unsigned char* record)
{
    const QString title = QStringLiteral("Key %1").arg(index + 1);
    switch (reinterpret_cast<const VelnicKey*>(record)->AssignType) {
    case 1: return MakePage(title, kKeyControlChange);
    case 2: return MakePage(title, kKeyNote);
    default: return MakePage(title, kKeyNote, 1);
    }
}

// Knob and slider pages: one design over the same byte layout.

static_assert(offsetof(VelnicKnob, URValue) == offsetof(VelnicSlider, URValue)
                  && offsetof(VelnicKnob, LLValue) == offsetof(VelnicSlider, LLValue),
              "knob and slider rows share their offsets");

// These rows use VelnicKnob offsets and serve slider records as well.
constexpr kit::PanelRow kEnable =
    r::Option("Enable:", offsetof(VelnicKnob, EnableFlag), H::EnableFlags2Str, H::Str2EnableFlags, 2, true);
constexpr kit::PanelRow kRangeCC = r::Value7("CC Number:", offsetof(VelnicKnob, CCNumber));
constexpr kit::PanelRow kRangeChannel = r::Channel("MIDI Channel:", offsetof(VelnicKnob, MidiChannel));

// The knob and slider rows differ only in their labels, Right/Left against Upper/Lower, over the
// same offsets.
constexpr kit::PanelRow kKnobRows[] = {kEnable, kRangeCC, r::Value7("Right Value:", offsetof(VelnicKnob, URValue)),
                                       r::Value7("Left Value:", offsetof(VelnicKnob, LLValue)), kRangeChannel};
constexpr kit::PanelRow kSliderRows[] = {kEnable, kRangeCC, r::Value7("Upper Value:", offsetof(VelnicSlider, URValue)),
                                         r::Value7("Lower Value:", offsetof(VelnicSlider, LLValue)), kRangeChannel};

// The record is read as a VelnicKnob even for a slider. An EnableFlag of 1 shows all N rows, five
// here; any other value shows only the Enable row.
template <size_t N>
kit::PanelPage RangePage(const QString& title, const kit::PanelRow (&rows)[N], const unsigned char* record)
{
    const bool enabled = reinterpret_cast<const VelnicKnob*>(record)->EnableFlag == 1;
    return MakePage(title, rows, enabled ? static_cast<int>(N) : 1);
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Knob %1").arg(index + 1), kKnobRows, record);
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    return RangePage(QStringLiteral("Slider %1").arg(index + 1), kSliderRows, record);
}

// Trigger pad page, by Assign Type; the colour rows follow whatever comes before.

constexpr kit::PanelRow kPadAssign = r::Option("Assign Type:", offsetof(VelnicPad, AssignType),
                                               H::PadAssignType2Str, H::PadAssignType, 3, true);
constexpr kit::PanelRow kPadBehavior =
    r::Option("Pad Behavior:", offsetof(VelnicPad, Behavior), H::PadBehavior2Str, H::Str2PadBehavior, 2);
constexpr kit::PanelRow kPadChannel = r::Channel("MIDI Channel:", offsetof(VelnicPad, MidiChannel));
// The three colour rows end every pad page that shows more than its first row.
constexpr kit::PanelRow kPadR = r::Colour("Color R:", offsetof(VelnicPad, R));
constexpr kit::PanelRow kPadG = r::Colour("Color G:", offsetof(VelnicPad, G));
constexpr kit::PanelRow kPadB = r::Colour("Color B:", offsetof(VelnicPad, B));

constexpr kit::PanelRow kPadNoAssign[] = {kPadAssign, kPadR, kPadG, kPadB};
constexpr kit::PanelRow kPadControlChange[] = {
    kPadAssign,
    r::Value7("CC Number:", offsetof(VelnicPad, CCNumber)),
    r::Value7("ON Value:", offsetof(VelnicPad, OnValue)),
    r::Value7("OFF Value:", offsetof(VelnicPad, OffValue)),
    kPadBehavior, kPadChannel, kPadR, kPadG, kPadB,
};
constexpr kit::PanelRow kPadNote[] = {
    kPadAssign, r::Note("Note Number:", offsetof(VelnicPad, CCNumber)), kPadBehavior, kPadChannel, kPadR, kPadG, kPadB,
};

// Assign Type 0 shows only the colours, 1 shows control change and 2 shows note. Any other value
// shows only the Assign Type row.
kit::PanelPage PadPage(int index, const unsigned char* record)
{
    const QString title = QStringLiteral("Trigger Pad %1").arg(index + 1);
    switch (reinterpret_cast<const VelnicPad*>(record)->AssignType) {
    case 0: return MakePage(title, kPadNoAssign);
    case 1: return MakePage(title, kPadControlChange);
    case 2: return MakePage(title, kPadNote);
    default: return MakePage(title, kPadNoAssign, 1);
    }
}

} // namespace

kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    // Rows 6 to 9 stand to the right of rows 1 to 4.
    g.forms[0].cells = kit::ColumnCells(g.rowCount, 5);
    // Nine combo widths; the seventh, at 170, is the widest.
    g.comboWidths = {130, 100, 100, 100, 100, 100, 170, 100, 100};
    return g;
}

// The second field is the highest valid index, for example 24 for keys and 3 for scenes, and the
// third is the record's byte size. No kind sets the last field.
std::vector<kit::PageKind> PageKinds()
{
    return {
        {kGlobal, velnic::kSceneCount - 1, static_cast<int>(sizeof(VelnicGlobal)), GlobalPage, nullptr},
        {kKey, velnic::kKeyCount - 1, static_cast<int>(sizeof(VelnicKey)), KeyPage, nullptr},
        {kKnob, velnic::kKnobCount - 1, static_cast<int>(sizeof(VelnicKnob)), KnobPage, nullptr},
        {kSlider, velnic::kSliderCount - 1, static_cast<int>(sizeof(VelnicSlider)), SliderPage, nullptr},
        {kPad, velnic::kPadCount - 1, static_cast<int>(sizeof(VelnicPad)), PadPage, nullptr},
    };
}

} // namespace velnic_panel
