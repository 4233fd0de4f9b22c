// What the windows of the mini keyboards (KeyboardFamily.h records) share
// beyond CKitMainWin: their control buttons found by name, given their index
// and wired to the window's handler in one step, the panel's counts and
// record sizes read off the model's preset, the pad gains taken back, and the
// window itself (CKeyboardWin): the panel, the controls every such model has,
// their handlers, the panel's reports stored in the preset and the menus.
#pragma once

#include "kit/KeyboardPanel.h"
#include "kit/BatchEditTables.h"
#include "kit/KitMainWindow.h"
#include "kit/RecordButton.h"
#include "kit/RecordBytes.h"
#include "kit/StartFile.h"

#include "BtnBase.h"

#include <QLabel>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace kit::keyboard {

// Buttons `<prefix>0` .. `<prefix><count - 1>` of `window`: each gets its
// index through its own Init and its pressed signal goes to `handler`.
// Missing buttons stay null in the list and are left alone.
template <class Button, class Window, class Receiver>
std::vector<Button*> WireButtons(Window* window, const char* prefix, int count, void (Button::*pressed)(int),
                                 void (Receiver::*handler)(int))
{
    std::vector<Button*> buttons = kit::FindNumbered<Button>(window, prefix, count);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->Init(static_cast<int>(i), window);
        QObject::connect(buttons[i], pressed, static_cast<Receiver*>(window), handler);
    }
    return buttons;
}

// A single control (pitch, mod, pedal, gains): index 0.
template <class Button, class Window, class Receiver>
Button* WireButton(Window* window, const char* name, void (Button::*pressed)(int), void (Receiver::*handler)(int))
{
    auto* button = window->template findChild<Button*>(QString::fromLatin1(name));
    if (button) {
        button->Init(0, window);
        QObject::connect(button, pressed, static_cast<Receiver*>(window), handler);
    }
    return button;
}

namespace detail {

template <class Preset, class = void>
struct SliderCount : std::integral_constant<int, 0>
{
};
template <class Preset>
struct SliderCount<Preset, std::void_t<decltype(std::declval<Preset&>().slider)>>
    : std::integral_constant<int, static_cast<int>(std::extent<decltype(Preset::slider)>::value)>
{
};

template <class Array>
constexpr int CountOf()
{
    return static_cast<int>(std::extent<Array>::value);
}

} // namespace detail

// The records of one array of the preset that `Records()` returns:
// `Member` is that array, e.g. &Preset::key.
template <auto Records, auto Member>
struct PresetArray
{
    using Array = std::remove_reference_t<decltype(Records().*Member)>;
    using Record = typename std::remove_extent<Array>::type;
    static constexpr int kCount = detail::CountOf<Array>();
    static Record* At(int index) { return &(Records().*Member)[index]; }
};

// What a control button of that array drags: its record under `tag`.
template <auto Records, auto Member>
RecordBinding BindingOf(const char* tag, const char* format)
{
    using A = PresetArray<Records, Member>;
    return kit::MakeBinding<typename A::Record>(tag, format, A::kCount, [](int i) { return A::At(i); });
}

// What a batch-edit section of that array writes: all its records.
template <auto Records, auto Member>
RecordSource RecordsOf()
{
    using A = PresetArray<Records, Member>;
    return [](const std::vector<bool>&) { return kit::RecordsOf(A::At(0), A::kCount); };
}

// `pages` (the model's page numbers) with every count and record size taken
// from the preset: keys, knobs, sliders (none when the preset has none), pads,
// buttons, the Global record, the pitch record and the pad gains.
template <class Preset>
PageSpec Counted(PageSpec pages)
{
    pages.keyCount = detail::CountOf<decltype(Preset::key)>();
    pages.knobCount = detail::CountOf<decltype(Preset::knob)>();
    pages.sliderCount = detail::SliderCount<Preset>::value;
    pages.padCount = detail::CountOf<decltype(Preset::pad)>();
    pages.buttonCount = detail::CountOf<decltype(Preset::button)>();
    pages.globalSize = static_cast<int>(sizeof(decltype(Preset::global)));
    pages.pitchSize = static_cast<int>(sizeof(decltype(Preset::pitch)));
    pages.calibrationCount = static_cast<int>(sizeof(std::declval<Preset&>().global.padCalibration));
    return pages;
}

// The panel's gains over the record's, all of them; nothing for a null pointer.
template <size_t N>
void StoreGains(unsigned char (&gains)[N], const unsigned char* from)
{
    if (from)
        std::memcpy(gains, from, N);
}

// The window of a keyboard model. `Model` names the model's classes and
// records:
//   Window (the named window, derived from CKeyboardWin<Model>), Preset, View,
//   PitchBtn, ModBtn, SustainPedalBtn, CalibrationBtn, KeyBtn, KnobBtn,
//   PadBtn, ButtonBtn, LoadDialog, SendDialog, SetupDialog, BatchSendDialog,
//   Tool;
//   static Preset& Records(); static const HardwareSteps::HardwareModel& Hardware();
//   kPresetSlots, kGlobalPage, kPanelStyle, kSceneActions (whether the form
//   carries the two scene actions).
// Qt signals stay in the named classes; this base declares none.
// The buttons and the tool reach the window through kit/WindowLink.h: the
// named window's .cpp makes those links with KIT_LINK_WINDOW(Window).
template <class Model>
class CKeyboardWin : public CKitMainWin
{
public:
    using Preset = typename Model::Preset;
    using Panel = typename Model::View;
    using Global = decltype(Preset::global);
    using Key = typename std::remove_extent<decltype(Preset::key)>::type;
    using Knob = typename std::remove_extent<decltype(Preset::knob)>::type;
    using Pad = typename std::remove_extent<decltype(Preset::pad)>::type;
    using ButtonRecord = typename std::remove_extent<decltype(Preset::button)>::type;

    using CKitMainWin::CKitMainWin;
    ~CKeyboardWin() override
    {
        // The tool has no Qt parent; it goes with its window so that it never
        // keeps the process alive.
        delete m_pAutoPopulateDlg;
        m_pAutoPopulateDlg = nullptr;
    }

    int ResetInitUI() override
    {
        m_nGlobalIndex = 0;
        ResetToGlobal();
        return 0;
    }
    int OnConnectDevice() override { return CheckConnection(); }
    void OnMenu_Load() override { RunLoadDialog<typename Model::LoadDialog>(Model::kPresetSlots); }
    void OnMenu_Send() override
    {
        using SendDialog = typename Model::SendDialog;
        RunSendDialog<SendDialog>(Model::kPresetSlots, SendDialog::SlotOfEditedPreset());
        // The send wrote the slot into the preset byte: the panel's copy of the
        // global record follows, so a later name or channel edit keeps the new slot.
        m_pView->RefreshWorkingCopy(Model::kGlobalPage, m_nGlobalIndex, kit::BytesOf(Records().global));
    }
    void OnMenu_MIDISetup() override { RunDeviceSetupDialog<typename Model::SetupDialog>(); }
    void OnMenu_AutoPopulateTool() override
    {
        if (!m_pAutoPopulateDlg)
            return;
        m_pAutoPopulateDlg->UpdatePresetName();
        m_pAutoPopulateDlg->show();
    }
    void OnMenu_SendMultiplePresets() override { RunBatchSendDialog<typename Model::BatchSendDialog>(); }

    void OnGlobalBtn_Pressed()
    {
        ResetInputStatus();
        m_pView->UpdateGlobal(m_nGlobalIndex, Records().global, false);
    }
    void OnPitchBtn_Pressed(int index) { ShowControl(m_pitchGroup, index); }
    void OnModBtn_Pressed(int index) { ShowControl(m_modGroup, index); }
    void OnKeyBtn_Pressed(int index) { ShowControl(m_keyGroup, index); }
    void OnKnobBtn_Pressed(int index) { ShowControl(m_knobGroup, index); }
    void OnPadBtn_Pressed(int index) { ShowControl(m_padGroup, index); }
    void OnButtonsBtn_Pressed(int index) { ShowControl(m_functionGroup, index); }
    void OnSustainPedalBtn_Pressed(int index)
    {
        ResetInputStatus();
        m_pView->UpdateSustainPedal(index, Records().sustainPedal, false);
    }
    void OnCalibrationBtn_Pressed(int index)
    {
        ResetInputStatus();
        m_pView->UpdatePadCalibration(index, Records().global.padCalibration, false);
    }

    void OnViewUpdate_Global(int, const Global& global) { Records().global = global; }
    void OnViewUpdate_SustainPedal(int, const decltype(Preset::sustainPedal)& pedal) { Records().sustainPedal = pedal; }
    // `gains`: all the pad gains.
    void OnViewUpdate_Calibration(int, const unsigned char* gains) { StoreGains(Records().global.padCalibration, gains); }
    void OnViewUpdate_Pitch(int, const decltype(Preset::pitch)& pitch) { Records().pitch = pitch; }
    void OnViewUpdate_Mod(int, const decltype(Preset::mod)& mod) { Records().mod = mod; }
    void OnViewUpdate_KeyInfo(int index, const Key& key) { kit::StoreRecord(Records().key, index, key); }
    void OnViewUpdate_KnobInfo(int index, const Knob& knob) { kit::StoreRecord(Records().knob, index, knob); }
    void OnViewUpdate_PadInfo(int index, const Pad& pad) { kit::StoreRecord(Records().pad, index, pad); }
    void OnViewUpdate_ButtonInfo(int index, const ButtonRecord& button)
    {
        kit::StoreRecord(Records().button, index, button);
    }

    Panel* View() const { return m_pView; }
    typename Model::Tool* BatchEditTool() const { return m_pAutoPopulateDlg; }

protected:
    static Preset& Records() { return Model::Records(); }
    typename Model::Window* Self() { return static_cast<typename Model::Window*>(this); }

    // The title, connection, panel with its reports, Global button and the
    // controls every keyboard model has, in the window's order: pitch, mod,
    // pedal, gains, keys, knobs; then `between` (a model's own controls),
    // then pads and function buttons.
    template <class Between>
    void WireKeyboard(Between between)
    {
        setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));
        WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                       findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), Model::Hardware(),
                       {kit::ArialStatusStyle("green", m_nStatusFontSize),
                        kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

        using W = CKeyboardWin;
        m_pView = findChild<Panel*>(QStringLiteral("winView"));
        m_pView->SetMainWin(Self());
        m_pView->UpdateGlobal(m_nGlobalIndex, Records().global, false);
        SetPanelReset([this]() { m_pView->ResetInputStatus(); });
        connect(m_pView, &Panel::_OnViewUpdate_Global, this, &W::OnViewUpdate_Global);
        connect(m_pView, &Panel::_OnViewUpdate_SustainPedal, this, &W::OnViewUpdate_SustainPedal);
        connect(m_pView, &Panel::_OnViewUpdate_Calibration, this, &W::OnViewUpdate_Calibration);
        connect(m_pView, &Panel::_OnViewUpdate_Pitch, this, &W::OnViewUpdate_Pitch);
        connect(m_pView, &Panel::_OnViewUpdate_Mod, this, &W::OnViewUpdate_Mod);
        connect(m_pView, &Panel::_OnViewUpdate_KeyInfo, this, &W::OnViewUpdate_KeyInfo);
        connect(m_pView, &Panel::_OnViewUpdate_KnobInfo, this, &W::OnViewUpdate_KnobInfo);
        connect(m_pView, &Panel::_OnViewUpdate_PadInfo, this, &W::OnViewUpdate_PadInfo);
        connect(m_pView, &Panel::_OnViewUpdate_ButtonInfo, this, &W::OnViewUpdate_ButtonInfo);

        WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

        using M = Model;
        auto* self = Self();
        m_pPitchBtn = WireButton(self, "btnPitch", &M::PitchBtn::_OnPitchBtn_Pressed, &W::OnPitchBtn_Pressed);
        m_pModBtn = WireButton(self, "btnMod", &M::ModBtn::_OnModBtn_Pressed, &W::OnModBtn_Pressed);
        m_pSustainPedalBtn = WireButton(self, "btnSustainPedal", &M::SustainPedalBtn::_OnSustainPedalBtn_Pressed,
                                        &W::OnSustainPedalBtn_Pressed);
        m_pCalibrationBtn = WireButton(self, "btnCalibration", &M::CalibrationBtn::_OnCalibrationBtn_Pressed,
                                       &W::OnCalibrationBtn_Pressed);
        m_keyButtons = WireButtons(self, "btnKey", CountOfKeys(), &M::KeyBtn::_OnKeyBtn_Pressed, &W::OnKeyBtn_Pressed);
        m_knobButtons = WireButtons(self, "btnKnob", detail::CountOf<decltype(Preset::knob)>(),
                                    &M::KnobBtn::_OnKnobBtn_Pressed, &W::OnKnobBtn_Pressed);
        m_padButtons = WireButtons(self, "btnPad", detail::CountOf<decltype(Preset::pad)>(),
                                   &M::PadBtn::_OnPadBtn_Pressed, &W::OnPadBtn_Pressed);
        m_functionButtons = WireButtons(self, "btnButton", detail::CountOf<decltype(Preset::button)>(),
                                        &M::ButtonBtn::_OnButtonBtn_Pressed, &W::OnButtonsBtn_Pressed);

        // The pedal and the gain page stay out of the groups: a batch edit never redraws them.
        Panel* view = m_pView;
        m_pitchGroup = AddControlGroup({m_pPitchBtn}, [view](int i) { view->UpdatePitch(i, Records().pitch, false); });
        m_modGroup = AddControlGroup({m_pModBtn}, [view](int i) { view->UpdateMod(i, Records().mod, false); });
        m_keyGroup = AddControlGroup(kit::AsRecordButtons(m_keyButtons),
                                     [view](int i) { view->UpdateKeyInfo(i, Records().key[i], false); });
        m_knobGroup = AddControlGroup(kit::AsRecordButtons(m_knobButtons),
                                      [view](int i) { view->UpdateKnobInfo(i, Records().knob[i], false); });
        between();
        m_padGroup = AddControlGroup(kit::AsRecordButtons(m_padButtons),
                                     [view](int i) { view->UpdatePadInfo(i, Records().pad[i], false); });
        m_functionGroup = AddControlGroup(kit::AsRecordButtons(m_functionButtons),
                                          [view](int i) { view->UpdateButtonInfo(i, Records().button[i], false); });

        WireMenus(kit::StandardMenus(Model::kSceneActions));
        FixWindowSize();
    }

    // The form (the controls every keyboard model has, and `ownWidgets`), the
    // wiring (the named window's InitUI), the command-line file, and last the
    // batch-edit tool.
    void Build(const pe_layout::ModelLayout& layout, int menuBarHeight, const QString& file,
               std::vector<kit::FormWidget> ownWidgets = {})
    {
        using K = pe_layout::ControlKind;
        using M = Model;
        std::vector<kit::FormWidget> widgets = {
            {K::Key, kit::Make<typename M::KeyBtn>},
            {K::Knob, kit::Make<typename M::KnobBtn>},
            {K::Pad, kit::Make<typename M::PadBtn>},
            {K::Button, kit::Make<typename M::ButtonBtn>},
            {K::Pitch, kit::Make<typename M::PitchBtn>},
            {K::Mod, kit::Make<typename M::ModBtn>},
            {K::SustainPedal, kit::Make<typename M::SustainPedalBtn>},
            {K::Calibration, kit::Make<typename M::CalibrationBtn>},
            {K::Panel, MakePanel},
            {K::GlobalButton, kit::Make<CBtnBase>},
            {K::ConnectButton, kit::Make<CBtnBase>},
            {K::StatusLabel, kit::MakeStatusLabel},
        };
        widgets.insert(widgets.end(), ownWidgets.begin(), ownWidgets.end());
        BuildForm(layout, menuBarHeight, kit::StandardMenus(Model::kSceneActions), widgets);
        setAnimated(true);
        Self()->InitUI();
        kit::OpenStartFile(*this, file);
        m_pAutoPopulateDlg = new typename Model::Tool(Self(), nullptr);
    }

    // The panel, in the model's translucent style (Model::kPanelStyle).
    static QWidget* MakePanel(QWidget* parent)
    {
        auto* panel = new Panel(parent);
        panel->setStyleSheet(QString::fromUtf8(Model::kPanelStyle));
        return panel;
    }

    static constexpr int CountOfKeys() { return detail::CountOf<decltype(Preset::key)>(); }

    int m_nStatusFontSize = 13;
    int m_nGlobalIndex = 0;
    typename Model::PitchBtn* m_pPitchBtn = nullptr;
    typename Model::ModBtn* m_pModBtn = nullptr;
    std::vector<typename Model::KeyBtn*> m_keyButtons;
    std::vector<typename Model::KnobBtn*> m_knobButtons;
    std::vector<typename Model::PadBtn*> m_padButtons;
    std::vector<typename Model::ButtonBtn*> m_functionButtons;
    typename Model::SustainPedalBtn* m_pSustainPedalBtn = nullptr;
    typename Model::CalibrationBtn* m_pCalibrationBtn = nullptr;
    Panel* m_pView = nullptr;
    typename Model::Tool* m_pAutoPopulateDlg = nullptr;

private:
    int m_pitchGroup = -1;
    int m_modGroup = -1;
    int m_keyGroup = -1;
    int m_knobGroup = -1;
    int m_padGroup = -1;
    int m_functionGroup = -1;
};

} // namespace kit::keyboard
