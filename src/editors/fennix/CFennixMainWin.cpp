/*
 * The Fennix editor window built on CKitMainWin. The constructor first builds the widgets from the
 * Fennix layout through a factory, then InitUI finds them by object name. InitUI then wires the
 * connection status, the editing view, the menus and the press of every control. A press shows
 * that control's record from the shared Preset() in the view. The view's update signals write the
 * edited record back into Preset(). The batch-edit tool is one parentless dialog, made once per
 * window and deleted with it. Load and send run modal dialogs against the same preset.
 */
#include "editors/fennix/CFennixMainWin.h"

#include "editors/fennix/CFennixAutoPopulateToolDlg.h"
#include "editors/fennix/CFennixBatchSendPresetsDlg.h"
#include "editors/fennix/CFennixButtonBtn.h"
#include "editors/fennix/CFennixCalibrationBtn.h"
#include "editors/fennix/CFennixKeyBtn.h"
#include "editors/fennix/CFennixKnobBtn.h"
#include "editors/fennix/CFennixLoadPresetDlg.h"
#include "editors/fennix/CFennixMIDISetupDlg.h"
#include "editors/fennix/CFennixModBtn.h"
#include "editors/fennix/CFennixPadBtn.h"
#include "editors/fennix/CFennixPitchBtn.h"
#include "editors/fennix/CFennixSendPresetDlg.h"
#include "editors/fennix/CFennixSliderBtn.h"
#include "editors/fennix/CFennixSustainPedalBtn.h"
#include "editors/fennix/CFennixViewWin.h"
#include "editors/fennix/FennixModel.h"
#include "editors/fennix/fennix_layout.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include <QLabel>

#include <cstring>

using fennix::Preset;

namespace {

// Joins the application directory and a relative path. For example, "image/fennix/bk.jpg" becomes
// "<dir>/image/fennix/bk.jpg".
QString AppPath(const char* relative)
{
    return QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(relative));
}

// Laid over the panel's own style by the window's form.
const char* const kPanelStyle = "background-color: rgba(255, 0, 0, 50);  /* 红50%透明 */";

// N is deduced from the array, so the bound always follows the preset's array size. For an array
// of 8 records, index -1 or 8 leaves the preset unchanged.
template <class Record, size_t N>
void StoreAt(Record (&records)[N], int index, const Record& record)
{
    if (index >= 0 && index < static_cast<int>(N))
        records[index] = record;
}

} // namespace

// The manual's path is the application directory joined with Config's PDF entry for the Fennix
// device type.
CFennixMainWin::CFennixMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(AppPath("image/fennix/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(fennix::kDeviceType)),
                  AppPath("image/fennix/bk.jpg"), AppPath("image/fennix/about.jpg"), QStringLiteral("Fennix"),
                  QLatin1String(fennix::kFileExtension), &FennixProtocolHelper::GetInstance(), fennix::kImageSize,
                  fennix::kFileTag, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::fennix;
    // The widgets must exist before InitUI, which finds them by the names in the layout rows.
    BuildForm(L::kLayout, L::kMenuBarHeight, kit::StandardMenus(false),
              [](const pe_layout::ControlRect& row, QWidget* parent) -> QWidget* {
                  using K = pe_layout::ControlKind;
                  switch (row.kind) {
                  case K::Key: return new CFennixKeyBtn(parent);
                  case K::Knob: return new CFennixKnobBtn(parent);
                  case K::Slider: return new CFennixSliderBtn(parent);
                  case K::Pad: return new CFennixPadBtn(parent);
                  case K::Button: return new CFennixButtonBtn(parent);
                  case K::Pitch: return new CFennixPitchBtn(parent);
                  case K::Mod: return new CFennixModBtn(parent);
                  case K::SustainPedal: return new CFennixSustainPedalBtn(parent);
                  case K::Calibration: return new CFennixCalibrationBtn(parent);
                  // The view gets kPanelStyle on top of its own style.
                  case K::Panel: {
                      auto* view = new CFennixViewWin(parent);
                      view->setStyleSheet(QString::fromUtf8(kPanelStyle));
                      return view;
                  }
                  // Global and connect rows share the plain button class; InitUI wires each by its
                  // name.
                  case K::GlobalButton:
                  case K::ConnectButton: return new CBtnBase(parent);
                  case K::StatusLabel: return kit::MakeStatusLabel(parent);
                  // Any other kind gets nullptr from this factory.
                  default: return nullptr;
                  }
              });
    // Runs after BuildForm, which made the children InitUI looks up. The start file opens only
    // once everything is wired.
    InitUI();
    kit::OpenStartFile(*this, file);
    // No Qt parent, so the destructor deletes it.
    m_pAutoPopulateDlg = new CFennixAutoPopulateToolDlg(this, nullptr);
}

CFennixMainWin::~CFennixMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

// If the title is "Fennix" and the window number is 2, this reads "Fennix Editor Untitled 2".
void CFennixMainWin::InitUI()
{
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The status label and button come from the layout by name; the two styles are green and
    // yellow, both at the window's status font size.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), fennix::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    // m_pView is used without a null check, so the layout must hold a Panel row named winView.
    m_pView = findChild<CFennixViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    // The view opens on the global record.
    m_pView->UpdateGlobal(0, Preset().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // Each view signal below writes one kind of edited record back into Preset().
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_Global, this, &CFennixMainWin::OnViewUpdate_Global);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_SustainPedal, this, &CFennixMainWin::OnViewUpdate_SustainPedal);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_Calibration, this, &CFennixMainWin::OnViewUpdate_Calibration);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_Pitch, this, &CFennixMainWin::OnViewUpdate_Pitch);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_Mod, this, &CFennixMainWin::OnViewUpdate_Mod);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_KeyInfo, this, &CFennixMainWin::OnViewUpdate_KeyInfo);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_KnobInfo, this, &CFennixMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_SliderInfo, this, &CFennixMainWin::OnViewUpdate_SliderInfo);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_PadInfo, this, &CFennixMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CFennixViewWin::_OnViewUpdate_ButtonInfo, this, &CFennixMainWin::OnViewUpdate_ButtonInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    m_pPitchButton = findChild<CFennixPitchBtn*>(QStringLiteral("btnPitch"));
    m_pModButton = findChild<CFennixModBtn*>(QStringLiteral("btnMod"));
    m_pSustainPedalButton = findChild<CFennixSustainPedalBtn*>(QStringLiteral("btnSustainPedal"));
    m_pCalibrationButton = findChild<CFennixCalibrationBtn*>(QStringLiteral("btnCalibration"));
    // Collects count buttons named with the prefix and an index.
    m_keyButtons = FindNumbered<CFennixKeyBtn>("btnKey", fennix_panel::kKeyCount);
    m_knobButtons = FindNumbered<CFennixKnobBtn>("btnKnob", fennix_panel::kKnobCount);
    m_sliderButtons = FindNumbered<CFennixSliderBtn>("btnSlider", fennix_panel::kSliderCount);
    m_padButtons = FindNumbered<CFennixPadBtn>("btnPad", fennix_panel::kPadCount);
    m_buttonButtons = FindNumbered<CFennixButtonBtn>("btnButton", fennix_panel::kButtonCount);
    // Only the function buttons get Init here, which also sets their per-index skin.
    for (size_t i = 0; i < m_buttonButtons.size(); ++i)
        m_buttonButtons[i]->Init(static_cast<int>(i), this);

    // Each group pairs its buttons with a lambda that shows record i of Preset() in the view.
    AddControlGroup({m_pPitchButton}, [this](int i) { m_pView->UpdatePitch(i, Preset().pitch, false); });
    AddControlGroup({m_pModButton}, [this](int i) { m_pView->UpdateMod(i, Preset().mod, false); });
    AddControlGroup(AsRecordButtons(m_keyButtons),
                    [this](int i) { m_pView->UpdateKeyInfo(i, Preset().key[i], false); });
    AddControlGroup(AsRecordButtons(m_knobButtons),
                    [this](int i) { m_pView->UpdateKnobInfo(i, Preset().knob[i], false); });
    AddControlGroup(AsRecordButtons(m_sliderButtons),
                    [this](int i) { m_pView->UpdateSliderInfo(i, Preset().slider[i], false); });
    AddControlGroup(AsRecordButtons(m_padButtons),
                    [this](int i) { m_pView->UpdatePadInfo(i, Preset().pad[i], false); });
    AddControlGroup(AsRecordButtons(m_buttonButtons),
                    [this](int i) { m_pView->UpdateButtonInfo(i, Preset().button[i], false); });
    // The pedal and calibration groups pass an extra false.
    AddControlGroup({m_pSustainPedalButton},
                    [this](int i) { m_pView->UpdateSustainPedal(i, Preset().sustainPedal, false); }, false);
    // The calibration group shows the padCalibration bytes of the global record.
    AddControlGroup({m_pCalibrationButton},
                    [this](int i) { m_pView->UpdatePadCalibration(i, Preset().global.padCalibration, false); },
                    false);

    // Every press signal carries the control's index into its handler.
    connect(m_pPitchButton, &CFennixPitchBtn::_OnPitchBtn_Pressed, this, &CFennixMainWin::OnPitchBtn_Pressed);
    connect(m_pModButton, &CFennixModBtn::_OnModBtn_Pressed, this, &CFennixMainWin::OnModBtn_Pressed);
    connect(m_pSustainPedalButton, &CFennixSustainPedalBtn::_OnSustainPedalBtn_Pressed, this,
            &CFennixMainWin::OnSustainPedalBtn_Pressed);
    connect(m_pCalibrationButton, &CFennixCalibrationBtn::_OnCalibrationBtn_Pressed, this,
            &CFennixMainWin::OnCalibrationBtn_Pressed);
    for (auto* b : m_keyButtons)
        connect(b, &CFennixKeyBtn::_OnKeyBtn_Pressed, this, &CFennixMainWin::OnKeyBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CFennixKnobBtn::_OnKnobBtn_Pressed, this, &CFennixMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_sliderButtons)
        connect(b, &CFennixSliderBtn::_OnSliderBtn_Pressed, this, &CFennixMainWin::OnSliderBtn_Pressed);
    for (auto* b : m_padButtons)
        connect(b, &CFennixPadBtn::_OnPadBtn_Pressed, this, &CFennixMainWin::OnPadBtn_Pressed);
    for (auto* b : m_buttonButtons)
        connect(b, &CFennixButtonBtn::_OnButtonBtn_Pressed, this, &CFennixMainWin::OnButtonsBtn_Pressed);

    // The same StandardMenus(false) set that BuildForm received.
    WireMenus(kit::StandardMenus(false));
    FixWindowSize();
    StyleBackground();
}

// Always returns 0.
int CFennixMainWin::ResetInitUI()
{
    ResetToGlobal();
    return 0;
}

int CFennixMainWin::OnConnectDevice() { return CheckConnection(); }

// Clears the input state first, then shows the global record.
void CFennixMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    m_pView->UpdateGlobal(0, Preset().global, false);
}

// Each press names its section and index; ShowControl does the rest.
void CFennixMainWin::OnPitchBtn_Pressed(int index) { ShowControl(kPitch, index); }
void CFennixMainWin::OnModBtn_Pressed(int index) { ShowControl(kMod, index); }
void CFennixMainWin::OnSustainPedalBtn_Pressed(int index) { ShowControl(kSustainPedal, index); }
void CFennixMainWin::OnCalibrationBtn_Pressed(int index) { ShowControl(kCalibration, index); }
void CFennixMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void CFennixMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CFennixMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }
void CFennixMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CFennixMainWin::OnButtonsBtn_Pressed(int index) { ShowControl(kButtons, index); }

// Single records ignore the index and replace the whole record.
void CFennixMainWin::OnViewUpdate_Global(int, const FennixGlobal& global) { Preset().global = global; }

void CFennixMainWin::OnViewUpdate_SustainPedal(int, const FennixSustainPedal& pedal) { Preset().sustainPedal = pedal; }

void CFennixMainWin::OnViewUpdate_Calibration(int, const unsigned char* values)
{
    // A null pointer is ignored. Otherwise values must hold at least as many bytes as
    // padCalibration, since the copy size is taken from the destination.
    if (values)
        std::memcpy(Preset().global.padCalibration, values, sizeof Preset().global.padCalibration);
}

void CFennixMainWin::OnViewUpdate_Pitch(int, const FennixPitch& pitch) { Preset().pitch = pitch; }
void CFennixMainWin::OnViewUpdate_Mod(int, const FennixMod& mod) { Preset().mod = mod; }
// Array records go through StoreAt, so an out-of-range index is dropped.
void CFennixMainWin::OnViewUpdate_KeyInfo(int index, const FennixKey& key) { StoreAt(Preset().key, index, key); }
void CFennixMainWin::OnViewUpdate_KnobInfo(int index, const FennixKnob& knob) { StoreAt(Preset().knob, index, knob); }
void CFennixMainWin::OnViewUpdate_SliderInfo(int index, const FennixSlider& slider)
{
    StoreAt(Preset().slider, index, slider);
}
void CFennixMainWin::OnViewUpdate_PadInfo(int index, const FennixPad& pad) { StoreAt(Preset().pad, index, pad); }
void CFennixMainWin::OnViewUpdate_ButtonInfo(int index, const FennixButton& button)
{
    StoreAt(Preset().button, index, button);
}

// Offers the Fennix preset slots.
void CFennixMainWin::OnMenu_Load() { RunLoadDialog<CFennixLoadPresetDlg>(fennix::kPresetSlots); }

void CFennixMainWin::OnMenu_Send()
{
    // Starts on the slot stored in the edited preset.
    RunSendDialog<CFennixSendPresetDlg>(fennix::kPresetSlots, CFennixSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot byte into the preset: the panel's copy of the
    // global record follows, so a later name or curve edit keeps the new slot.
    m_pView->RefreshWorkingCopy(fennix_panel::kGlobal, 0, kit::BytesOf(Preset().global));
}

void CFennixMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CFennixMIDISetupDlg>(); }

// The same dialog is reused on every opening; its title is refreshed before show so it follows the
// current preset name.
void CFennixMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

// Runs the batch-send dialog for the window's device.
void CFennixMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CFennixBatchSendPresetsDlg>(); }

KIT_LINK_WINDOW(CFennixMainWin);
