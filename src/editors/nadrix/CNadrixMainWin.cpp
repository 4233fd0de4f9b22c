#include "editors/nadrix/CNadrixMainWin.h"

#include "editors/nadrix/CNadrixAutoPopulateToolDlg.h"
#include "editors/nadrix/CNadrixBatchSendPresetsDlg.h"
#include "editors/nadrix/CNadrixButtonBtn.h"
#include "editors/nadrix/CNadrixCalibrationBtn.h"
#include "editors/nadrix/CNadrixKeyBtn.h"
#include "editors/nadrix/CNadrixKnobBtn.h"
#include "editors/nadrix/CNadrixLoadPresetDlg.h"
#include "editors/nadrix/CNadrixMIDISetupDlg.h"
#include "editors/nadrix/CNadrixModBtn.h"
#include "editors/nadrix/CNadrixPadBtn.h"
#include "editors/nadrix/CNadrixPitchBtn.h"
#include "editors/nadrix/CNadrixSendPresetDlg.h"
#include "editors/nadrix/CNadrixSliderBtn.h"
#include "editors/nadrix/CNadrixSustainPedalBtn.h"
#include "editors/nadrix/CNadrixViewWin.h"
#include "editors/nadrix/NadrixModel.h"
#include "editors/nadrix/nadrix_layout.h"

#include "kit/KeyboardWindow.h"
#include "kit/RecordBytes.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

using nadrix::Preset;

namespace {

QWidget* MakePanel(QWidget* parent)
{
    auto* view = new CNadrixViewWin(parent);
    view->setStyleSheet(QStringLiteral("background-color: rgba(255, 0, 0, 50);"));
    return view;
}

const std::vector<kit::FormWidget>& FormWidgets()
{
    using K = pe_layout::ControlKind;
    static const std::vector<kit::FormWidget> widgets = {
        {K::Key, kit::Make<CNadrixKeyBtn>},
        {K::Knob, kit::Make<CNadrixKnobBtn>},
        {K::Slider, kit::Make<CNadrixSliderBtn>},
        {K::Pad, kit::Make<CNadrixPadBtn>},
        {K::Button, kit::Make<CNadrixButtonBtn>},
        {K::Pitch, kit::Make<CNadrixPitchBtn>},
        {K::Mod, kit::Make<CNadrixModBtn>},
        {K::SustainPedal, kit::Make<CNadrixSustainPedalBtn>},
        {K::Calibration, kit::Make<CNadrixCalibrationBtn>},
        {K::Panel, MakePanel},
        {K::GlobalButton, kit::Make<CBtnBase>},
        {K::ConnectButton, kit::Make<CBtnBase>},
        {K::StatusLabel, kit::MakeStatusLabel},
    };
    return widgets;
}

} // namespace

CNadrixMainWin::CNadrixMainWin(QString file, bool hideSelectDeviceType, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/nadrix/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(nadrix::kDeviceType)),
                  kit::AppPath("image/nadrix/bk.jpg"), kit::AppPath("image/nadrix/about.jpg"), QStringLiteral("Nadrix"),
                  QLatin1String(nadrix::kFileExtension), &NadrixProtocolHelper::GetInstance(), nadrix::kImageSize,
                  nadrix::kProductCode, hideSelectDeviceType, parent)
{
    namespace L = pe_layout::nadrix;
    BuildForm(L::kLayout, L::kMenuBarHeight, kit::StandardMenus(), FormWidgets());
    setAnimated(true);
    InitUI();
    if (!file.isEmpty()) {
        const QByteArray path = file.toUtf8();
        if (Load4PresetFile(path.constData()) == 0)
            ResetInitUI();
    }
    m_pAutoPopulateDlg = new CNadrixAutoPopulateToolDlg(this, nullptr);
}

CNadrixMainWin::~CNadrixMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void CNadrixMainWin::InitUI()
{
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), nadrix::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pView = findChild<CNadrixViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    m_pView->UpdateGlobal(m_nGlobalIndex, Preset().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_Global, this, &CNadrixMainWin::OnViewUpdate_Global);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_SustainPedal, this, &CNadrixMainWin::OnViewUpdate_SustainPedal);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_Calibration, this, &CNadrixMainWin::OnViewUpdate_Calibration);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_Pitch, this, &CNadrixMainWin::OnViewUpdate_Pitch);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_Mod, this, &CNadrixMainWin::OnViewUpdate_Mod);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_KeyInfo, this, &CNadrixMainWin::OnViewUpdate_KeyInfo);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_KnobInfo, this, &CNadrixMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_SliderInfo, this, &CNadrixMainWin::OnViewUpdate_SliderInfo);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_PadInfo, this, &CNadrixMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CNadrixViewWin::_OnViewUpdate_ButtonInfo, this, &CNadrixMainWin::OnViewUpdate_ButtonInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    namespace kb = kit::keyboard;
    using W = CNadrixMainWin;
    m_pPitchBtn = kb::WireButton(this, "btnPitch", &CNadrixPitchBtn::_OnPitchBtn_Pressed, &W::OnPitchBtn_Pressed);
    m_pModBtn = kb::WireButton(this, "btnMod", &CNadrixModBtn::_OnModBtn_Pressed, &W::OnModBtn_Pressed);
    m_pSustainPedalBtn = kb::WireButton(this, "btnSustainPedal", &CNadrixSustainPedalBtn::_OnSustainPedalBtn_Pressed,
                                        &W::OnSustainPedalBtn_Pressed);
    m_pCalibrationBtn = kb::WireButton(this, "btnCalibration", &CNadrixCalibrationBtn::_OnCalibrationBtn_Pressed,
                                       &W::OnCalibrationBtn_Pressed);
    m_keyButtons = kb::WireButtons(this, "btnKey", nadrix::kKeyCount, &CNadrixKeyBtn::_OnKeyBtn_Pressed,
                                   &W::OnKeyBtn_Pressed);
    m_knobButtons = kb::WireButtons(this, "btnKnob", nadrix::kKnobCount, &CNadrixKnobBtn::_OnKnobBtn_Pressed,
                                    &W::OnKnobBtn_Pressed);
    m_sliderButtons = kb::WireButtons(this, "btnSlider", nadrix::kSliderCount, &CNadrixSliderBtn::_OnSliderBtn_Pressed,
                                      &W::OnSliderBtn_Pressed);
    m_padButtons = kb::WireButtons(this, "btnPad", nadrix::kPadCount, &CNadrixPadBtn::_OnPadBtn_Pressed,
                                   &W::OnPadBtn_Pressed);
    m_functionButtons = kb::WireButtons(this, "btnButton", nadrix::kButtonCount, &CNadrixButtonBtn::_OnButtonBtn_Pressed,
                                        &W::OnButtonsBtn_Pressed);

    // Group order is the Group enum. The pedal and the gain page stay out of
    // the groups: a batch edit never redraws them.
    AddControlGroup({m_pPitchBtn}, [this](int i) { m_pView->UpdatePitch(i, Preset().pitch, false); });
    AddControlGroup({m_pModBtn}, [this](int i) { m_pView->UpdateMod(i, Preset().mod, false); });
    AddControlGroup(kit::AsRecordButtons(m_keyButtons), [this](int i) { m_pView->UpdateKeyInfo(i, Preset().key[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_knobButtons),
                    [this](int i) { m_pView->UpdateKnobInfo(i, Preset().knob[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_sliderButtons),
                    [this](int i) { m_pView->UpdateSliderInfo(i, Preset().slider[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_padButtons), [this](int i) { m_pView->UpdatePadInfo(i, Preset().pad[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_functionButtons),
                    [this](int i) { m_pView->UpdateButtonInfo(i, Preset().button[i], false); });

    WireMenus(kit::StandardMenus());
    FixWindowSize();
    StyleBackground();
}

void CNadrixMainWin::ResetInitUI()
{
    m_nGlobalIndex = 0;
    ResetToGlobal();
}

void CNadrixMainWin::OnConnectDevice() { CheckConnection(); }

void CNadrixMainWin::OnConnectBtn_Pressed()
{
    ResetInputStatus();
    OnConnectDevice();
}

void CNadrixMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    m_pView->UpdateGlobal(m_nGlobalIndex, Preset().global, false);
}

void CNadrixMainWin::OnPitchBtn_Pressed(int index) { ShowControl(kPitchGroup, index); }
void CNadrixMainWin::OnModBtn_Pressed(int index) { ShowControl(kModGroup, index); }
void CNadrixMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void CNadrixMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CNadrixMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }
void CNadrixMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CNadrixMainWin::OnButtonsBtn_Pressed(int index) { ShowControl(kButtons, index); }

void CNadrixMainWin::OnSustainPedalBtn_Pressed(int index)
{
    ResetInputStatus();
    m_pView->UpdateSustainPedal(index, Preset().sustainPedal, false);
}

void CNadrixMainWin::OnCalibrationBtn_Pressed(int index)
{
    ResetInputStatus();
    m_pView->UpdatePadCalibration(index, Preset().global.padCalibration, false);
}

void CNadrixMainWin::OnViewUpdate_Global(int, const NadrixGlobal& global) { Preset().global = global; }
void CNadrixMainWin::OnViewUpdate_SustainPedal(int, const NadrixSustainPedal& pedal) { Preset().sustainPedal = pedal; }

void CNadrixMainWin::OnViewUpdate_Calibration(int, const unsigned char* gains)
{
    kit::keyboard::StoreGains(Preset().global.padCalibration, gains);
}

void CNadrixMainWin::OnViewUpdate_Pitch(int, const NadrixPitch& pitch) { Preset().pitch = pitch; }
void CNadrixMainWin::OnViewUpdate_Mod(int, const NadrixMod& mod) { Preset().mod = mod; }

void CNadrixMainWin::OnViewUpdate_KeyInfo(int index, const NadrixKey& key) { kit::StoreRecord(Preset().key, index, key); }

void CNadrixMainWin::OnViewUpdate_KnobInfo(int index, const NadrixKnob& knob) { kit::StoreRecord(Preset().knob, index, knob); }

void CNadrixMainWin::OnViewUpdate_SliderInfo(int index, const NadrixSlider& slider)
{
    kit::StoreRecord(Preset().slider, index, slider);
}

void CNadrixMainWin::OnViewUpdate_PadInfo(int index, const NadrixPad& pad) { kit::StoreRecord(Preset().pad, index, pad); }

void CNadrixMainWin::OnViewUpdate_ButtonInfo(int index, const NadrixButton& button) { kit::StoreRecord(Preset().button, index, button); }

void CNadrixMainWin::OnMenu_Load() { RunLoadDialog<CNadrixLoadPresetDlg>(nadrix::kPresetSlots); }

void CNadrixMainWin::OnMenu_Send()
{
    RunSendDialog<CNadrixSendPresetDlg>(nadrix::kPresetSlots, CNadrixSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot into the preset byte: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(nadrix::kGlobal, m_nGlobalIndex, kit::BytesOf(Preset().global));
}

void CNadrixMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CNadrixMIDISetupDlg>(); }

void CNadrixMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

void CNadrixMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CNadrixBatchSendPresetsDlg>(); }
