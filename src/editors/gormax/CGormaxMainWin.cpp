/*
 * Builds the Gormax editor window from its layout table, finds its controls by object name, gives
 * each its index, and keeps the shared preset in step with the panel view. A button press goes
 * through ShowControl to show that record in the view. The view's update signals write edits back
 * into Preset(), with banked records going to the slice of the current bank. A bank change settles
 * pending input, switches m_nCurrentBank and returns to the global page. The menu handlers open
 * the kit's slot dialogs, and the auto-populate tool lives exactly as long as the window.
 */
#include "editors/gormax/CGormaxMainWin.h"

#include "editors/gormax/CGormaxAutoPopulateToolDlg.h"
#include "editors/gormax/CGormaxBankBtn.h"
#include "editors/gormax/CGormaxBatchSendPresetsDlg.h"
#include "editors/gormax/CGormaxCalibrationBtn.h"
#include "editors/gormax/CGormaxKeyBtn.h"
#include "editors/gormax/CGormaxKnobBtn.h"
#include "editors/gormax/CGormaxLoadPresetDlg.h"
#include "editors/gormax/CGormaxMIDISetupDlg.h"
#include "editors/gormax/CGormaxModBtn.h"
#include "editors/gormax/CGormaxModKey.h"
#include "editors/gormax/CGormaxPadBtn.h"
#include "editors/gormax/CGormaxPitchBtn.h"
#include "editors/gormax/CGormaxSendPresetDlg.h"
#include "editors/gormax/CGormaxSliderBtn.h"
#include "editors/gormax/CGormaxSustainPedalBtn.h"
#include "editors/gormax/CGormaxViewWin.h"
#include "editors/gormax/GormaxModel.h"
#include "editors/gormax/gormax_layout.h"

#include "kit/RecordBytes.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

#include <cstring>

using gormax::kBankSize;
using gormax::kModKeysPerBank;
using gormax::Preset;

namespace {

// The factory BuildForm uses for each layout row. Kinds not listed give nullptr, and the global
// and connect buttons are both plain CBtnBase.
QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    using K = pe_layout::ControlKind;
    switch (row.kind) {
    case K::Key: return new CGormaxKeyBtn(parent);
    case K::Knob: return new CGormaxKnobBtn(parent);
    case K::Slider: return new CGormaxSliderBtn(parent);
    case K::Pad: return new CGormaxPadBtn(parent);
    case K::ModKey: return new CGormaxModKey(parent);
    case K::SceneButton: return new CGormaxBankBtn(parent);
    case K::Pitch: return new CGormaxPitchBtn(parent);
    case K::Mod: return new CGormaxModBtn(parent);
    case K::SustainPedal: return new CGormaxSustainPedalBtn(parent);
    case K::Calibration: return new CGormaxCalibrationBtn(parent);
    case K::Panel: return new CGormaxViewWin(parent);
    case K::GlobalButton:
    case K::ConnectButton: return new CBtnBase(parent);
    case K::StatusLabel: return kit::MakeStatusLabel(parent);
    default: return nullptr;
    }
}

// Each button learns its index and window; the list keeps them in index order.
template <class Button>
void InitButtons(const std::vector<Button*>& buttons, CGormaxMainWin* window)
{
    // The index is the position in the list, so FindNumbered's order decides each button's index,
    // and a one-element list gives index 0.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Init(static_cast<int>(i), window);
}

} // namespace

// Passes the icon, the manual's path, the background and about pictures, the title, the file
// extension, the shared protocol helper, the image size and the product code. The manual's path is
// the application folder joined to the PDF that Config names for this device type.
CGormaxMainWin::CGormaxMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/gormax/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(gormax::kDeviceType)),
                  kit::AppPath("image/gormax/bk.jpg"), kit::AppPath("image/gormax/about.jpg"), QStringLiteral("Gormax"),
                  QLatin1String(gormax::kFileExtension), &GormaxProtocolHelper::GetInstance(), gormax::kImageSize,
                  gormax::kProductCode, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::gormax;
    // Must run before InitUI, which finds every control by the object names the layout gives them;
    // without it findChild would return null.
    BuildForm(L::kLayout, L::kMenuBarHeight, kit::StandardMenus(false), CreateControl);
    InitUI();
    // The start file is opened only after InitUI has found and wired the view and buttons.
    kit::OpenStartFile(*this, file);
    // Created without a Qt parent; the destructor deletes it.
    m_pAutoPopulateDlg = new CGormaxAutoPopulateToolDlg(this, nullptr);
}

CGormaxMainWin::~CGormaxMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive or applies to a window that is gone.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void CGormaxMainWin::InitUI()
{
    // For example, a title of "Gormax" and window number 2 give "Gormax Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The status label and the connect button are found by their layout names and wired to the
    // Gormax hardware with a green and a yellow status style.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), gormax::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pBankBtn = findChild<CGormaxBankBtn*>(QStringLiteral("btnBank"));
    // Each press of the bank button reaches OnBankStatusChange.
    connect(m_pBankBtn, &CGormaxBankBtn::_OnBankStatusChange, this, &CGormaxMainWin::OnBankStatusChange);

    m_pView = findChild<CGormaxViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    // Shows the global page for the current bank before anything is selected.
    m_pView->UpdateGlobal(m_nCurrentBank, Preset().global, false);
    // Registers what a panel reset clears: the view's pending input.
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // Each view signal writes an edited record back into the shared preset.
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_Global, this, &CGormaxMainWin::OnViewUpdate_Global);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_SustainPedal, this, &CGormaxMainWin::OnViewUpdate_SustainPedal);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_Calibration, this, &CGormaxMainWin::OnViewUpdate_Calibration);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_Pitch, this, &CGormaxMainWin::OnViewUpdate_Pitch);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_Mod, this, &CGormaxMainWin::OnViewUpdate_Mod);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_ModKey, this, &CGormaxMainWin::OnViewUpdate_ModKey);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_KeyInfo, this, &CGormaxMainWin::OnViewUpdate_KeyInfo);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_KnobInfo, this, &CGormaxMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_SliderInfo, this, &CGormaxMainWin::OnViewUpdate_SliderInfo);
    connect(m_pView, &CGormaxViewWin::_OnViewUpdate_PadInfo, this, &CGormaxMainWin::OnViewUpdate_PadInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    m_pPitchBtn = findChild<CGormaxPitchBtn*>(QStringLiteral("btnPitch"));
    m_pModBtn = findChild<CGormaxModBtn*>(QStringLiteral("btnMod"));
    m_pSustainPedalBtn = findChild<CGormaxSustainPedalBtn*>(QStringLiteral("btnSustainPedal"));
    m_pCalibrationBtn = findChild<CGormaxCalibrationBtn*>(QStringLiteral("btnCalibration"));
    // Only one bank's worth of mod keys, knobs, sliders and pads exists; the current bank decides
    // which records they show.
    m_modKeyButtons = kit::FindNumbered<CGormaxModKey>(this, "btnModkey", kModKeysPerBank);
    m_keyButtons = kit::FindNumbered<CGormaxKeyBtn>(this, "btnKey", gormax::kKeyCount);
    m_knobButtons = kit::FindNumbered<CGormaxKnobBtn>(this, "btnKnob", kBankSize);
    m_sliderButtons = kit::FindNumbered<CGormaxSliderBtn>(this, "btnSlider", kBankSize);
    m_padButtons = kit::FindNumbered<CGormaxPadBtn>(this, "btnPad", kBankSize);
    // Single buttons are wrapped in one-element lists so that they get index 0 like the numbered
    // ones.
    InitButtons(std::vector<CGormaxPitchBtn*>{m_pPitchBtn}, this);
    InitButtons(std::vector<CGormaxModBtn*>{m_pModBtn}, this);
    InitButtons(std::vector<CGormaxSustainPedalBtn*>{m_pSustainPedalBtn}, this);
    InitButtons(std::vector<CGormaxCalibrationBtn*>{m_pCalibrationBtn}, this);
    InitButtons(m_modKeyButtons, this);
    InitButtons(m_keyButtons, this);
    InitButtons(m_knobButtons, this);
    InitButtons(m_sliderButtons, this);
    InitButtons(m_padButtons, this);

    // Group order is the Group enum; banked groups show the record of the bank shown.
    GormaxPreset& p = Preset();
    AddControlGroup({m_pPitchBtn}, [this, &p](int i) { m_pView->UpdatePitch(i, p.pitch, false); });
    AddControlGroup({m_pModBtn}, [this, &p](int i) { m_pView->UpdateMod(i, p.mod, false); });
    // With bank b shown, mod key i reads record b × kModKeysPerBank + i; for example, bank 1, key
    // 2 reads kModKeysPerBank + 2.
    AddControlGroup(kit::AsRecordButtons(m_modKeyButtons), [this, &p](int i) {
        m_pView->UpdateModKey(i, p.modKey[m_nCurrentBank * kModKeysPerBank + i], false);
    });
    // Keys are not banked, so key i always reads record i.
    AddControlGroup(kit::AsRecordButtons(m_keyButtons), [this, &p](int i) { m_pView->UpdateKeyInfo(i, p.key[i], false); });
    // Knobs, sliders and pads read record b × kBankSize + i in the same way.
    AddControlGroup(kit::AsRecordButtons(m_knobButtons), [this, &p](int i) {
        m_pView->UpdateKnobInfo(i, p.knob[m_nCurrentBank * kBankSize + i], false);
    });
    AddControlGroup(kit::AsRecordButtons(m_sliderButtons), [this, &p](int i) {
        m_pView->UpdateSliderInfo(i, p.slider[m_nCurrentBank * kBankSize + i], false);
    });
    AddControlGroup(kit::AsRecordButtons(m_padButtons), [this, &p](int i) {
        m_pView->UpdatePadInfo(i, p.pad[m_nCurrentBank * kBankSize + i], false);
    });
    AddControlGroup({m_pSustainPedalBtn}, [this, &p](int i) { m_pView->UpdateSustainPedal(i, p.sustainPedal, false); },
                    false);
    AddControlGroup({m_pCalibrationBtn},
                    [this, &p](int i) { m_pView->UpdatePadCalibration(i, p.global.padCalibration, false); }, false);

    // Presses of the single controls reach their handlers, each of which calls ShowControl with
    // its group.
    connect(m_pPitchBtn, &CGormaxPitchBtn::_OnPitchBtn_Pressed, this, &CGormaxMainWin::OnPitchBtn_Pressed);
    connect(m_pModBtn, &CGormaxModBtn::_OnModBtn_Pressed, this, &CGormaxMainWin::OnModBtn_Pressed);
    connect(m_pSustainPedalBtn, &CGormaxSustainPedalBtn::_OnSustainPedalBtn_Pressed, this,
            &CGormaxMainWin::OnSustainPedalBtn_Pressed);
    connect(m_pCalibrationBtn, &CGormaxCalibrationBtn::_OnCalibrationBtn_Pressed, this,
            &CGormaxMainWin::OnCalibrationBtn_Pressed);
    // Every numbered button of a kind shares one handler and tells it apart by the index it emits.
    for (auto* b : m_modKeyButtons)
        connect(b, &CGormaxModKey::_OnModKey_Pressed, this, &CGormaxMainWin::OnModKeyBtn_Pressed);
    for (auto* b : m_keyButtons)
        connect(b, &CGormaxKeyBtn::_OnKeyBtn_Pressed, this, &CGormaxMainWin::OnKeyBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CGormaxKnobBtn::_OnKnobBtn_Pressed, this, &CGormaxMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_sliderButtons)
        connect(b, &CGormaxSliderBtn::_OnSliderBtn_Pressed, this, &CGormaxMainWin::OnSliderBtn_Pressed);
    for (auto* b : m_padButtons)
        connect(b, &CGormaxPadBtn::_OnPadBtn_Pressed, this, &CGormaxMainWin::OnPadBtn_Pressed);

    // Menus are wired last, and only then are the window size fixed and the background placed,
    // after all controls exist.
    WireMenus(kit::StandardMenus(false));
    FixWindowSize();
    PlaceBackground();
}

// Goes back to bank 0 directly: the bank button resets without a report, so OnBankStatusChange
// does not run here.
int CGormaxMainWin::ResetInitUI()
{
    m_nCurrentBank = 0;
    if (m_pBankBtn)
        m_pBankBtn->ResetInputStatus();
    // Runs after the bank is reset, so the global page is shown for bank 0.
    ResetToGlobal();
    return 0;
}

int CGormaxMainWin::OnConnectDevice() { return CheckConnection(); }

void CGormaxMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    // Shows the global page with index 0, while a bank change passes the current bank instead.
    m_pView->UpdateGlobal(0, Preset().global, false);
}

void CGormaxMainWin::OnBankStatusChange(int)
{
    // A value being typed is settled while the bank still names the records it belongs to.
    ResetInputStatus();
    // Read after the button has flipped, so the value is the new bank, 0 or 1.
    m_nCurrentBank = m_pBankBtn->GetCurrentGroupIndex();
    SelectGlobal();
    // The global page is redrawn for the new bank.
    m_pView->UpdateGlobal(m_nCurrentBank, Preset().global, false);
}

// Each press shows the record of its group at the pressed index; the group constants follow the
// order of the AddControlGroup calls.
void CGormaxMainWin::OnPitchBtn_Pressed(int index) { ShowControl(kPitch, index); }
void CGormaxMainWin::OnModBtn_Pressed(int index) { ShowControl(kMod, index); }
void CGormaxMainWin::OnSustainPedalBtn_Pressed(int index) { ShowControl(kSustainPedal, index); }
void CGormaxMainWin::OnCalibrationBtn_Pressed(int index) { ShowControl(kCalibration, index); }
void CGormaxMainWin::OnModKeyBtn_Pressed(int index) { ShowControl(kModKeys, index); }
void CGormaxMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void CGormaxMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CGormaxMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }
void CGormaxMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }

// The whole record is replaced; the index is not used.
void CGormaxMainWin::OnViewUpdate_Global(int, const GormaxGlobal& global) { Preset().global = global; }
void CGormaxMainWin::OnViewUpdate_SustainPedal(int, const GormaxSustainPedal& pedal) { Preset().sustainPedal = pedal; }

void CGormaxMainWin::OnViewUpdate_Calibration(int, const unsigned char* values)
{
    // A null pointer is ignored; otherwise exactly sizeof padCalibration bytes are copied, so the
    // source must hold at least that many.
    if (values)
        std::memcpy(Preset().global.padCalibration, values, sizeof Preset().global.padCalibration);
}

void CGormaxMainWin::OnViewUpdate_Pitch(int, const GormaxPitch& pitch) { Preset().pitch = pitch; }
void CGormaxMainWin::OnViewUpdate_Mod(int, const GormaxMod& mod) { Preset().mod = mod; }

void CGormaxMainWin::OnViewUpdate_ModKey(int index, const GormaxModKey& modKey)
{
    // Stored under the bank current at the time of the edit, which is why OnBankStatusChange
    // settles input before switching banks.
    kit::StoreSceneRecord(Preset().modKey, m_nCurrentBank, kModKeysPerBank, index, modKey);
}

// Keys are not banked, so the index alone names the record.
void CGormaxMainWin::OnViewUpdate_KeyInfo(int index, const GormaxKey& key) { kit::StoreRecord(Preset().key, index, key); }

void CGormaxMainWin::OnViewUpdate_KnobInfo(int index, const GormaxKnob& knob)
{
    // Knobs, sliders and pads store under the current bank in the same way as mod keys, with
    // kBankSize records per bank.
    kit::StoreSceneRecord(Preset().knob, m_nCurrentBank, kBankSize, index, knob);
}

void CGormaxMainWin::OnViewUpdate_SliderInfo(int index, const GormaxSlider& slider)
{
    kit::StoreSceneRecord(Preset().slider, m_nCurrentBank, kBankSize, index, slider);
}

void CGormaxMainWin::OnViewUpdate_PadInfo(int index, const GormaxPad& pad)
{
    kit::StoreSceneRecord(Preset().pad, m_nCurrentBank, kBankSize, index, pad);
}

// Loads one device slot into the edited preset.
void CGormaxMainWin::OnMenu_Load() { RunLoadDialog<CGormaxLoadPresetDlg>(); }

void CGormaxMainWin::OnMenu_Send()
{
    // The dialog offers kPresetSlots slots and starts on the slot of the edited preset.
    RunSendDialog<CGormaxSendPresetDlg>(gormax::kPresetSlots, CGormaxSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot into the preset byte: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(gormax_panel::kGlobal, m_pView->Index(), kit::BytesOf(Preset().global));
}

void CGormaxMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CGormaxMIDISetupDlg>(); }

void CGormaxMainWin::OnMenu_AutoPopulateTool()
{
    // Guards against the pointer the destructor clears.
    if (!m_pAutoPopulateDlg)
        return;
    // The title is refreshed before each show so it names the current preset; the same dialog is
    // reused, so its rows keep their state between openings.
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

// Opens the batch send, whose rows parse presets of their own and leave the edited one untouched.
void CGormaxMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CGormaxBatchSendPresetsDlg>(); }

KIT_LINK_WINDOW(CGormaxMainWin);
