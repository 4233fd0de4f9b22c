#include "editors/vintor/VintorPanelTables.h"

#include "editors/vintor/VintorModel.h"

#include <climits>
#include <cstddef>
#include <iterator>

namespace vintor_panel {
namespace {

using H = VintorProtocolHelper;
namespace r = kit::rows;

// A page's rows: a static table, shown whole or cut to its first `count` rows.
struct Rows
{
    const kit::PanelRow* rows;
    int count;
};

template <std::size_t N>
constexpr Rows All(const kit::PanelRow (&rows)[N])
{
    return {rows, static_cast<int>(N)};
}

kit::PanelPage MakePage(const QString& title, Rows rows) { return kit::MakePage(title, rows.rows, rows.count); }

// ---- Global page.

constexpr kit::PanelRow kGlobalRows[] = {
    r::Name("Preset Name:", offsetof(VintorGlobal, PresetName), sizeof(VintorGlobal::PresetName)),
    // Shown as its number plus one, whatever it holds; the list has no "Global".
    r::PlainChannel("Global MIDI Ch:", offsetof(VintorGlobal, MidiChannel)),
};

// ---- Button page, by Assign Type 0 Off-Disabled .. 4 Note.

constexpr kit::PanelRow kBtnAssign = r::Option("Assign Type:", offsetof(VintorBtn, AssignType),
                                               H::BtnAssignType2Str, H::Str2BtnAssignType, 5, true);
constexpr kit::PanelRow kBtnMode =
    r::Option("Mode Option:", offsetof(VintorBtn, ModeOption), H::BtnModeOption2Str, H::Str2BtnModeOption, 2);
constexpr kit::PanelRow kBtnChannel = r::Channel("MIDI Channel:", offsetof(VintorBtn, MidiChannel));
constexpr kit::PanelRow kBtnOn = r::Value7("ON Value:", offsetof(VintorBtn, Max));
constexpr kit::PanelRow kBtnR = r::Colour("Color R:", offsetof(VintorBtn, R));
constexpr kit::PanelRow kBtnG = r::Colour("Color G:", offsetof(VintorBtn, G));
constexpr kit::PanelRow kBtnB = r::Colour("Color B:", offsetof(VintorBtn, B));

constexpr kit::PanelRow kBtnOff[] = {kBtnAssign, kBtnR, kBtnG, kBtnB};
constexpr kit::PanelRow kBtnMmc[] = {
    kBtnAssign,
    r::Value7("MMC Device ID:", offsetof(VintorBtn, MMCID)),
    r::Mmc("MMC Command:", offsetof(VintorBtn, MMCCommand)),
    kBtnR, kBtnG, kBtnB,
};
constexpr kit::PanelRow kBtnPatchChange[] = {
    kBtnAssign,
    r::Value7("Program Number:", offsetof(VintorBtn, CCNumber)),
    r::Value7("LSB:", offsetof(VintorBtn, Min)),
    r::Value7("MSB:", offsetof(VintorBtn, Max)),
    kBtnChannel, kBtnR, kBtnG, kBtnB,
};
constexpr kit::PanelRow kBtnSwitched[] = {
    kBtnAssign,
    r::Value7("CC Number:", offsetof(VintorBtn, CCNumber)),
    kBtnMode, kBtnOn,
    r::Value7("OFF Value:", offsetof(VintorBtn, Min)),
    kBtnChannel, kBtnR, kBtnG, kBtnB,
};
constexpr kit::PanelRow kBtnNote[] = {
    kBtnAssign,
    r::Note("Note Number:", offsetof(VintorBtn, CCNumber)),
    kBtnOn, kBtnMode, kBtnChannel, kBtnR, kBtnG, kBtnB,
};

// Indexed by Assign Type; a type beyond the table shows the assign row alone.
constexpr Rows kBtnPages[] = {All(kBtnOff), All(kBtnMmc), All(kBtnPatchChange), All(kBtnSwitched), All(kBtnNote)};

kit::PanelPage ButtonPage(int index, const unsigned char* record)
{
    const auto* btn = reinterpret_cast<const VintorBtn*>(record);
    const QString title = QStringLiteral("Button %1").arg(index + 1);
    if (btn->AssignType < std::size(kBtnPages))
        return MakePage(title, kBtnPages[btn->AssignType]);
    return MakePage(title, {kBtnOff, 1});
}

// ---- Knob and slider pages, by Assign Type (and Mode Option for Continuous).
// Assign Type 1 Continuous, 2 NRPN/RPN, 3 Aftertouch; 0 and beyond 3 show the
// assign row alone. The knob redraws after its row 3 whatever it holds, the
// slider after its rows 2 and 3.

// Knob and slider records share their byte layout, so both pages read them as knobs.
static_assert(offsetof(VintorKnob, LeftValue) == offsetof(VintorSlider, Min)
                  && offsetof(VintorKnob, RightValue) == offsetof(VintorSlider, Max)
                  && offsetof(VintorKnob, ModeOption) == offsetof(VintorSlider, ModeOption),
              "knob and slider pages share their offsets");

constexpr kit::PanelRow kKnobAssign = r::Option("Assign Type:", offsetof(VintorKnob, AssignType),
                                                H::KnobAssignType2Str, H::Str2KnobAssignType, 4, true);
constexpr kit::PanelRow kKnobCC = r::Value7("CC Number:", offsetof(VintorKnob, CCNumber));
constexpr kit::PanelRow kKnobMode = r::Option("Mode Option:", offsetof(VintorKnob, ModeOption),
                                              H::KnobModeOption2Str, H::Str2KnobModeOption, 4, true);
constexpr kit::PanelRow kKnobChannel = r::Channel("MIDI Channel:", offsetof(VintorKnob, MidiChannel));
constexpr kit::PanelRow kKnobLeft = r::Value7("Left Value:", offsetof(VintorKnob, LeftValue));
constexpr kit::PanelRow kKnobAbsolute[] = {
    kKnobAssign, kKnobCC, kKnobMode, kKnobLeft, r::Value7("Right Value:", offsetof(VintorKnob, RightValue)),
    kKnobChannel,
};
constexpr kit::PanelRow kKnobRelative[] = {kKnobAssign, kKnobCC, kKnobMode, kKnobChannel};
constexpr kit::PanelRow kKnobNrpn[] = {
    kKnobAssign,
    r::Option("Mode Option:", offsetof(VintorKnob, ModeOption), H::KnobModeOptionNrpn2Str,
              H::Str2KnobModeOptionNrpn, 2),
    {"LSB:", kit::RowKind::Value7, offsetof(VintorKnob, LeftValue), true},
    r::Value7("MSB:", offsetof(VintorKnob, RightValue)),
    kKnobChannel,
};
constexpr kit::PanelRow kKnobAftertouch[] = {
    kKnobAssign,
    r::Value7("Min:", offsetof(VintorKnob, LeftValue)),
    {"Max:", kit::RowKind::Value7, offsetof(VintorKnob, RightValue), true},
    kKnobChannel,
};

constexpr kit::PanelRow kSliderAssign = r::Option("Assign Type:", offsetof(VintorSlider, AssignType),
                                                  H::SliderAssignType2Str, H::Str2SliderAssignType, 4, true);
constexpr kit::PanelRow kSliderMode = r::Option("Mode Option:", offsetof(VintorSlider, ModeOption),
                                                H::SliderModeOption2Str, H::Str2SliderModeOption, 4, true);
constexpr kit::PanelRow kSliderChannel = r::Channel("MIDI Channel:", offsetof(VintorSlider, MidiChannel));
constexpr kit::PanelRow kSliderCC = {"CC Number:", kit::RowKind::Value7, offsetof(VintorSlider, CCNumber), true};
constexpr kit::PanelRow kSliderAbsolute[] = {
    kSliderAssign, kSliderCC, kSliderMode,
    r::Value7("Lower Value:", offsetof(VintorSlider, Min)),
    r::Value7("Upper Value:", offsetof(VintorSlider, Max)),
    kSliderChannel,
};
constexpr kit::PanelRow kSliderRelative[] = {kSliderAssign, kSliderCC, kSliderMode, kSliderChannel};
constexpr kit::PanelRow kSliderNrpn[] = {
    kSliderAssign,
    r::Option("Mode Option:", offsetof(VintorSlider, ModeOption), H::SliderModeOptionNrpn2Str,
              H::Str2SliderModeOptionNrpn, 2, true),
    {"LSB:", kit::RowKind::Value7, offsetof(VintorSlider, Min), true},
    r::Value7("MSB:", offsetof(VintorSlider, Max)),
    kSliderChannel,
};
constexpr kit::PanelRow kSliderAftertouch[] = {
    kSliderAssign,
    {"Min:", kit::RowKind::Value7, offsetof(VintorSlider, Min), true},
    {"Max:", kit::RowKind::Value7, offsetof(VintorSlider, Max), true},
    kSliderChannel,
};

// One kind's pages: [0] Off-Disabled, then Continuous absolute, Continuous
// relative, NRPN/RPN and Aftertouch.
struct FaderPages
{
    const char* title;
    Rows off, absolute, relative, nrpn, aftertouch;
};

constexpr FaderPages kKnobPages{"Knob %1", {kKnobAbsolute, 1}, All(kKnobAbsolute), All(kKnobRelative),
                                All(kKnobNrpn), All(kKnobAftertouch)};
constexpr FaderPages kSliderPages{"Slider %1", {kSliderAbsolute, 1}, All(kSliderAbsolute), All(kSliderRelative),
                                  All(kSliderNrpn), All(kSliderAftertouch)};

Rows FaderRows(const FaderPages& pages, const VintorKnob& fader)
{
    switch (fader.AssignType) {
    case 1: return fader.ModeOption == 0 ? pages.absolute : pages.relative;
    case 2: return pages.nrpn;
    case 3: return pages.aftertouch;
    default: return pages.off;
    }
}

kit::PanelPage KnobPage(int index, const unsigned char* record)
{
    const auto& knob = *reinterpret_cast<const VintorKnob*>(record);
    return MakePage(QString::fromLatin1(kKnobPages.title).arg(index + 1), FaderRows(kKnobPages, knob));
}

kit::PanelPage SliderPage(int index, const unsigned char* record)
{
    const auto& slider = *reinterpret_cast<const VintorKnob*>(record);
    return MakePage(QString::fromLatin1(kSliderPages.title).arg(index + 1), FaderRows(kSliderPages, slider));
}

// A stored mode beyond its list is shown, and kept, as the list's last entry:
// Continuous knows four modes, NRPN/RPN two. Other types keep theirs.
void ClampFaderMode(unsigned char* record)
{
    auto& fader = *reinterpret_cast<VintorKnob*>(record);
    const int last = fader.AssignType == 1 ? 3 : fader.AssignType == 2 ? 1 : -1;
    if (last >= 0 && fader.ModeOption > last)
        fader.ModeOption = static_cast<unsigned char>(last);
}

kit::PanelPage GlobalPage(int, const unsigned char*) { return MakePage(QStringLiteral("Global Config"), All(kGlobalRows)); }

} // namespace

kit::PanelGeometry Geometry()
{
    kit::PanelGeometry g = kit::StandardGeometry();
    // Rows 1-5 down the left half, rows 6-9 beside rows 1-4.
    g.forms[0].cells = kit::ColumnCells(g.rowCount, 5);
    // Row 1's list is as wide as the captions, row 7's as wide as the values.
    g.comboWidths = {130, 0, 0, 0, 0, 0, 170};
    // The editors end one pixel short of the value's right edge.
    g.editorRightInset = 1;
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    return {
        {kGlobal, INT_MAX, static_cast<int>(sizeof(VintorGlobal)), GlobalPage, nullptr},
        {kButton, vintor::kButtonCount - 1, static_cast<int>(sizeof(VintorBtn)), ButtonPage, nullptr},
        {kKnob, vintor::kKnobCount - 1, static_cast<int>(sizeof(VintorKnob)), KnobPage, ClampFaderMode},
        {kSlider, vintor::kSliderCount - 1, static_cast<int>(sizeof(VintorSlider)), SliderPage, ClampFaderMode},
    };
}

} // namespace vintor_panel
