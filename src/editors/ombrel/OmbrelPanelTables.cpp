/*
 * Describes the Ombrel editing panel as tables: each page kind (global settings, key, knob) pairs
 * a record size with a builder that reads the raw record bytes and picks a title and how many of
 * its rows to show. Rows address their fields by offsetof, so the layout of OmbrelGlobal,
 * OmbrelKey and OmbrelKnob decides which bytes each row reads and writes. Geometry sizes one
 * six-row form. PageKinds hands the kinds to the kit panel, which calls a builder whenever it
 * draws a page.
 */
#include "editors/ombrel/OmbrelPanelTables.h"

#include "editors/ombrel/OmbrelModel.h"

#include <climits>
#include <cstddef>

namespace ombrel_panel {
namespace {

using H = OmbrelProtocolHelper;
using kit::MakePage;
namespace r = kit::rows;

// The transpose list reads -12..+12; a stored value outside 0..24 shows as
// the helper reads it (0).
const char* TransposeText(signed char stored)
{
    // Exactly 25 texts, matching the 25 entries the Transpose row declares.
    static const char* const kTexts[] = {"-12", "-11", "-10", "-9", "-8", "-7", "-6", "-5", "-4",
                                         "-3",  "-2",  "-1",  "0",  "1",  "2",  "3",  "4",  "5",
                                         "6",   "7",   "8",   "9",  "10", "11", "12"};
    // The helper's signed value, -12..12, plus 12 indexes the texts; for example, a signed -12
    // picks index 0, "-12", and a signed 0 picks index 12, "0".
    return kTexts[H::Transpose2Signed(static_cast<unsigned char>(stored)) + 12];
}

// Inverse of TransposeText: the chosen text's leading number, such as -5 from "-5", goes back
// through the helper into its stored form.
int TransposeValue(const char* text)
{
    return H::Transpose2Unsigned(static_cast<signed char>(kit::LeadingInt(text)));
}

// Global page: the Const Velocity row only with the Const curve.

constexpr int kConstCurve = 3;

// Order matters: GlobalPage shows a prefix of these rows, so Const Velocity must stay last to be
// the row that gets dropped.
constexpr kit::PanelRow kGlobalRows[] = {
    r::PlainChannel("Global MIDI Ch:", offsetof(OmbrelGlobal, MidiChannel)),
    r::NumberList("Pitch Bend Speed:", offsetof(OmbrelGlobal, PitchBendSpeed), 1, 4),
    r::Option("Transpose:", offsetof(OmbrelGlobal, KeyTranspose), TransposeText, TransposeValue, 25),
    r::Option("Velocity Curve:", offsetof(OmbrelGlobal, VelocityCurve), H::VelocityCurve2Str, H::Str2VelocityCurve,
              4, true),
    r::Value7("Const Velocity:", offsetof(OmbrelGlobal, ConstVelocity)),
};

kit::PanelPage GlobalPage(int index, const unsigned char* record)
{
    const auto* global = reinterpret_cast<const OmbrelGlobal*>(record);
    // With a curve of 3, all five rows show; with any other curve, the first four show and Const
    // Velocity is hidden.
    const int rows = global->VelocityCurve == kConstCurve ? 5 : 4;
    // Titles count from 1: index 0 gives "Global Config 1".
    return MakePage(QStringLiteral("Global Config %1").arg(index + 1), kGlobalRows, rows);
}

// Key page, by Assign Type.

constexpr kit::PanelRow kKeyAssign =
    r::Option("Assign Type:", offsetof(OmbrelKey, AssignType), H::KeyAssignType2Str, H::Str2KeyAssignType, 3, true);
// Key Behavior and MIDI Channel are shared by both key layouts, so a change to either shows on
// both pages.
constexpr kit::PanelRow kKeyBehavior =
    r::Option("Key Behavior:", offsetof(OmbrelKey, KeyBehavior), H::KeyBehavior2Str, H::Str2KeyBehavior, 2);
constexpr kit::PanelRow kKeyChannel = r::Channel("MIDI Channel:", offsetof(OmbrelKey, MidiChannel));

// Six rows, the longest page, which is why Geometry reserves six rows.
constexpr kit::PanelRow kKeyControlChange[] = {
    kKeyAssign,
    r::Value7("CC Number:", offsetof(OmbrelKey, CCNumber)),
    r::Value7("ON Value:", offsetof(OmbrelKey, OnValue)),
    r::Value7("OFF Value:", offsetof(OmbrelKey, OffValue)),
    kKeyBehavior,
    kKeyChannel,
};
// The note number reuses the CCNumber byte, so one byte holds the CC number or the note, depending
// on Assign Type.
constexpr kit::PanelRow kKeyNote[] = {
    kKeyAssign,
    r::Note("Note Number:", offsetof(OmbrelKey, CCNumber)),
    kKeyBehavior,
    kKeyChannel,
};

kit::PanelPage KeyPage(int index, const unsigned char* record)
{
    const auto* key = reinterpret_cast<const OmbrelKey*>(record);
    const QString title = QStringLiteral("Key %1").arg(index + 1);
    // Assign Type 1 gives the six Control Change rows and 2 gives the four note rows; any other
    // value, 0 for example, shows only the first note row, Assign Type.
    switch (key->AssignType) {
    case 1: return MakePage(title, kKeyControlChange);
    case 2: return MakePage(title, kKeyNote);
    default: return MakePage(title, kKeyNote, 1);
    }
}

// Knob page: its settings only while it is enabled.

constexpr kit::PanelRow kKnobRows[] = {
    r::Option("Enable:", offsetof(OmbrelKnob, EnableFlag), H::EnableFlags2Str, H::Str2EnableFlags, 2, true),
    r::Value7("CC Number:", offsetof(OmbrelKnob, CCNumber)),
    r::Value7("Right Value:", offsetof(OmbrelKnob, RightValue)),
    r::Value7("Left Value:", offsetof(OmbrelKnob, LeftValue)),
    r::Channel("MIDI Channel:", offsetof(OmbrelKnob, MidiChannel)),
};

// The index is not used because there is only one knob; an EnableFlag of 1 shows all five rows,
// and any other value shows only Enable.
kit::PanelPage KnobPage(int, const unsigned char* record)
{
    const auto* knob = reinterpret_cast<const OmbrelKnob*>(record);
    return MakePage(QStringLiteral("Knob"), kKnobRows, knob->EnableFlag == 1 ? 5 : 1);
}

} // namespace

// Starts from the kit's standard geometry and overrides the row count and widths; the six rows
// match the key's Control Change page, the longest one.
kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    g.rowCount = 6;
    g.rowTexts.resize(6);
    kit::PanelForm form;
    form.cells = kit::ColumnCells(6, 3);
    g.forms = {form};
    g.valueSize = QSize(100, 16);
    g.lineEditWidth = 100;
    g.comboWidth = 100;
    // Row 1's list is as wide as its caption and overhangs the value.
    g.comboWidths = {130};
    g.maxInputLength = 12;
    return g;
}

// The second field bounds the page index: a global page takes any index, a key takes 0 to
// kKeyCount - 1, and the knob takes only 0; each record size comes from sizeof of its struct.
std::vector<kit::PageKind> PageKinds()
{
    return {
        // Any index is shown; it numbers the title.
        {kGlobal, INT_MAX, static_cast<int>(sizeof(OmbrelGlobal)), GlobalPage, nullptr},
        {kKey, ombrel::kKeyCount - 1, static_cast<int>(sizeof(OmbrelKey)), KeyPage, nullptr},
        {kKnob, 0, static_cast<int>(sizeof(OmbrelKnob)), KnobPage, nullptr},
    };
}

} // namespace ombrel_panel
