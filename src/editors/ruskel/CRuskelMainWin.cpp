#include "editors/ruskel/CRuskelMainWin.h"

#include "editors/ruskel/CRuskelAutoPopulateToolDlg.h"
#include "editors/ruskel/CRuskelBatchSendPresetsDlg.h"
#include "editors/ruskel/CRuskelButtonBtn.h"
#include "editors/ruskel/CRuskelCalibrationBtn.h"
#include "editors/ruskel/CRuskelKeyBtn.h"
#include "editors/ruskel/CRuskelKnobBtn.h"
#include "editors/ruskel/CRuskelLoadPresetDlg.h"
#include "editors/ruskel/CRuskelMIDISetupDlg.h"
#include "editors/ruskel/CRuskelModBtn.h"
#include "editors/ruskel/CRuskelPadBtn.h"
#include "editors/ruskel/CRuskelPitchBtn.h"
#include "editors/ruskel/CRuskelSendPresetDlg.h"
#include "editors/ruskel/CRuskelSustainPedalBtn.h"
#include "editors/ruskel/CRuskelViewWin.h"
#include "editors/ruskel/RuskelModel.h"
#include "editors/ruskel/ruskel_layout.h"

#include "kit/RecordBytes.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

#include <cstring>

using ruskel::Preset;

namespace {

QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    using K = pe_layout::ControlKind;
    switch (row.kind) {
    case K::Key: return new CRuskelKeyBtn(parent);
    case K::Knob: return new CRuskelKnobBtn(parent);
    case K::Pad: return new CRuskelPadBtn(parent);
    case K::Button: return new CRuskelButtonBtn(parent);
    case K::Pitch: return new CRuskelPitchBtn(parent);
    case K::Mod: return new CRuskelModBtn(parent);
    case K::SustainPedal: return new CRuskelSustainPedalBtn(parent);
    case K::Calibration: return new CRuskelCalibrationBtn(parent);
    case K::Panel: {
        auto* view = new CRuskelViewWin(parent);
        view->setStyleSheet(QStringLiteral("background-color: rgba(255, 0, 0, 50);  /* 红50%透明 */"));
        return view;
    }
    case K::GlobalButton:
    case K::ConnectButton: return new CBtnBase(parent);
    case K::StatusLabel: return new QLabel(QStringLiteral("TextLabel"), parent);
    default: return nullptr;
    }
}

// Each button learns its index and window; the list keeps them in index order.
template <class Button>
void InitButtons(const std::vector<Button*>& buttons, CRuskelMainWin* window)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Init(static_cast<int>(i), window);
}

} // namespace

CRuskelMainWin::CRuskelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/ruskel/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(ruskel::kDeviceType)),
                  kit::AppPath("image/ruskel/bk.jpg"), kit::AppPath("image/ruskel/about.jpg"), QStringLiteral("Ruskel"),
                  QLatin1String(ruskel::kFileExtension), &RuskelProtocolHelper::GetInstance(), ruskel::kImageSize,
                  ruskel::kProductCode, hideSelectDeviceType, parent)
{
    namespace L = pe_layout::ruskel;
    BuildForm(L::kLayout, L::kMenuBarHeight, kit::StandardMenus(), CreateControl);
    setAnimated(true);
    InitUI();
    if (!file.isEmpty()) {
        const QByteArray path = file.toUtf8();
        if (Load4PresetFile(path.constData()) == 0)
            ResetInitUI();
    }
    m_pAutoPopulateDlg = new CRuskelAutoPopulateToolDlg(this, nullptr);
}

CRuskelMainWin::~CRuskelMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void CRuskelMainWin::InitUI()
{
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), ruskel::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pView = findChild<CRuskelViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    m_pView->UpdateGlobal(m_nGlobalIndex, Preset().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_Global, this, &CRuskelMainWin::OnViewUpdate_Global);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_SustainPedal, this, &CRuskelMainWin::OnViewUpdate_SustainPedal);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_Calibration, this, &CRuskelMainWin::OnViewUpdate_Calibration);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_Pitch, this, &CRuskelMainWin::OnViewUpdate_Pitch);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_Mod, this, &CRuskelMainWin::OnViewUpdate_Mod);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_KeyInfo, this, &CRuskelMainWin::OnViewUpdate_KeyInfo);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_KnobInfo, this, &CRuskelMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_PadInfo, this, &CRuskelMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CRuskelViewWin::_OnViewUpdate_ButtonInfo, this, &CRuskelMainWin::OnViewUpdate_ButtonInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    m_pPitchBtn = findChild<CRuskelPitchBtn*>(QStringLiteral("btnPitch"));
    m_pModBtn = findChild<CRuskelModBtn*>(QStringLiteral("btnMod"));
    m_pSustainPedalBtn = findChild<CRuskelSustainPedalBtn*>(QStringLiteral("btnSustainPedal"));
    m_pCalibrationBtn = findChild<CRuskelCalibrationBtn*>(QStringLiteral("btnCalibration"));
    m_keyButtons = kit::FindNumbered<CRuskelKeyBtn>(this, "btnKey", ruskel::kKeyCount);
    m_knobButtons = kit::FindNumbered<CRuskelKnobBtn>(this, "btnKnob", ruskel::kKnobCount);
    m_padButtons = kit::FindNumbered<CRuskelPadBtn>(this, "btnPad", ruskel::kPadCount);
    m_functionButtons = kit::FindNumbered<CRuskelButtonBtn>(this, "btnButton", ruskel::kButtonCount);
    InitButtons(std::vector<CRuskelPitchBtn*>{m_pPitchBtn}, this);
    InitButtons(std::vector<CRuskelModBtn*>{m_pModBtn}, this);
    InitButtons(std::vector<CRuskelSustainPedalBtn*>{m_pSustainPedalBtn}, this);
    InitButtons(std::vector<CRuskelCalibrationBtn*>{m_pCalibrationBtn}, this);
    InitButtons(m_keyButtons, this);
    InitButtons(m_knobButtons, this);
    InitButtons(m_padButtons, this);
    InitButtons(m_functionButtons, this);

    // Group order is the Group enum. The pedal and the gain page stay out of
    // the groups: a batch edit never redraws them.
    AddControlGroup({m_pPitchBtn}, [this](int i) { m_pView->UpdatePitch(i, Preset().pitch, false); });
    AddControlGroup({m_pModBtn}, [this](int i) { m_pView->UpdateMod(i, Preset().mod, false); });
    AddControlGroup(kit::AsRecordButtons(m_keyButtons), [this](int i) { m_pView->UpdateKeyInfo(i, Preset().key[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_knobButtons),
                    [this](int i) { m_pView->UpdateKnobInfo(i, Preset().knob[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_padButtons), [this](int i) { m_pView->UpdatePadInfo(i, Preset().pad[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_functionButtons),
                    [this](int i) { m_pView->UpdateButtonInfo(i, Preset().button[i], false); });

    connect(m_pPitchBtn, &CRuskelPitchBtn::_OnPitchBtn_Pressed, this, &CRuskelMainWin::OnPitchBtn_Pressed);
    connect(m_pModBtn, &CRuskelModBtn::_OnModBtn_Pressed, this, &CRuskelMainWin::OnModBtn_Pressed);
    connect(m_pSustainPedalBtn, &CRuskelSustainPedalBtn::_OnSustainPedalBtn_Pressed, this,
            &CRuskelMainWin::OnSustainPedalBtn_Pressed);
    connect(m_pCalibrationBtn, &CRuskelCalibrationBtn::_OnCalibrationBtn_Pressed, this,
            &CRuskelMainWin::OnCalibrationBtn_Pressed);
    for (auto* b : m_keyButtons)
        connect(b, &CRuskelKeyBtn::_OnKeyBtn_Pressed, this, &CRuskelMainWin::OnKeyBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CRuskelKnobBtn::_OnKnobBtn_Pressed, this, &CRuskelMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_padButtons)
        connect(b, &CRuskelPadBtn::_OnPadBtn_Pressed, this, &CRuskelMainWin::OnPadBtn_Pressed);
    for (auto* b : m_functionButtons)
        connect(b, &CRuskelButtonBtn::_OnButtonBtn_Pressed, this, &CRuskelMainWin::OnButtonsBtn_Pressed);

    WireMenus(kit::StandardMenus());
    FixWindowSize();
    PlaceBackground();
}

void CRuskelMainWin::ResetInitUI()
{
    m_nGlobalIndex = 0;
    ResetToGlobal();
}

void CRuskelMainWin::OnConnectDevice() { CheckConnection(); }

void CRuskelMainWin::OnConnectBtn_Pressed()
{
    ResetInputStatus();
    OnConnectDevice();
}

void CRuskelMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    m_pView->UpdateGlobal(m_nGlobalIndex, Preset().global, false);
}

void CRuskelMainWin::OnPitchBtn_Pressed(int index) { ShowControl(kPitchGroup, index); }
void CRuskelMainWin::OnModBtn_Pressed(int index) { ShowControl(kModGroup, index); }
void CRuskelMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void CRuskelMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CRuskelMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CRuskelMainWin::OnButtonsBtn_Pressed(int index) { ShowControl(kButtons, index); }

void CRuskelMainWin::OnSustainPedalBtn_Pressed(int index)
{
    ResetInputStatus();
    m_pView->UpdateSustainPedal(index, Preset().sustainPedal, false);
}

void CRuskelMainWin::OnCalibrationBtn_Pressed(int index)
{
    ResetInputStatus();
    m_pView->UpdatePadCalibration(index, Preset().global.padCalibration, false);
}

void CRuskelMainWin::OnViewUpdate_Global(int, const RuskelGlobal& global) { Preset().global = global; }
void CRuskelMainWin::OnViewUpdate_SustainPedal(int, const RuskelSustainPedal& pedal) { Preset().sustainPedal = pedal; }

void CRuskelMainWin::OnViewUpdate_Calibration(int, const unsigned char* gains)
{
    if (gains)
        std::memcpy(Preset().global.padCalibration, gains, sizeof Preset().global.padCalibration);
}

void CRuskelMainWin::OnViewUpdate_Pitch(int, const RuskelPitch& pitch) { Preset().pitch = pitch; }
void CRuskelMainWin::OnViewUpdate_Mod(int, const RuskelMod& mod) { Preset().mod = mod; }

void CRuskelMainWin::OnViewUpdate_KeyInfo(int index, const RuskelKey& key) { kit::StoreRecord(Preset().key, index, key); }

void CRuskelMainWin::OnViewUpdate_KnobInfo(int index, const RuskelKnob& knob) { kit::StoreRecord(Preset().knob, index, knob); }

void CRuskelMainWin::OnViewUpdate_PadInfo(int index, const RuskelPad& pad) { kit::StoreRecord(Preset().pad, index, pad); }

void CRuskelMainWin::OnViewUpdate_ButtonInfo(int index, const RuskelButton& button) { kit::StoreRecord(Preset().button, index, button); }

void CRuskelMainWin::OnMenu_Load() { RunLoadDialog<CRuskelLoadPresetDlg>(ruskel::kPresetSlots); }

void CRuskelMainWin::OnMenu_Send()
{
    RunSendDialog<CRuskelSendPresetDlg>(ruskel::kPresetSlots, CRuskelSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot into the preset byte: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(ruskel::kGlobal, m_nGlobalIndex, kit::BytesOf(Preset().global));
}

void CRuskelMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CRuskelMIDISetupDlg>(); }

void CRuskelMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

void CRuskelMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CRuskelBatchSendPresetsDlg>(); }
