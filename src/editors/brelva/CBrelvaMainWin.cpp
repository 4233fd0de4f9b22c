/*
 * Brelva editor window: it builds its widgets from the layout table, finds the 48 pads, 8 knobs, 8
 * sliders and 6 transport keys by object name, and ties them to the editing panel. Pressing a
 * control button shows that control's record from the preset held by the protocol helper's single
 * instance. Edits made in the panel come back as typed signals, and the handlers copy them into
 * that same preset. Menus open the load, send, device-setup, batch-send and batch-edit dialogs.
 * The batch-edit tool lives exactly as long as the window.
 */
#include "editors/brelva/CBrelvaMainWin.h"

#include "editors/brelva/BrelvaModel.h"
#include "editors/brelva/BrelvaTables.h"
#include "editors/brelva/CBrelvaAutoPopulateToolDlg.h"
#include "editors/brelva/CBrelvaBatchSendPresetsDlg.h"
#include "editors/brelva/CBrelvaKnobBtn.h"
#include "editors/brelva/CBrelvaLoadPresetDlg.h"
#include "editors/brelva/CBrelvaMIDISetupDlg.h"
#include "editors/brelva/CBrelvaPadBtn.h"
#include "editors/brelva/CBrelvaSendPresetDlg.h"
#include "editors/brelva/CBrelvaSliderBtn.h"
#include "editors/brelva/CBrelvaTransportKeyBtn.h"
#include "editors/brelva/CBrelvaViewWin.h"
#include "editors/brelva/brelva_layout.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include <QLabel>

namespace {

// The edited preset lives in the protocol helper's single instance, and this file reaches it only
// through here.
BrelvaPreset& Preset() { return BrelvaProtocolHelper::GetInstance().m_preset; }

} // namespace

CBrelvaMainWin::CBrelvaMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/brelva/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(brelva::kDeviceType)),
                  kit::AppPath("image/brelva/bk.jpg"), kit::AppPath("image/brelva/about.jpg"), QStringLiteral("Brelva"),
                  QStringLiteral("brelva"), &BrelvaProtocolHelper::GetInstance(), BrelvaProtocolHelper::kImageLength,
                  brelva::kProductCode, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::brelva;
    // The factory picks the Brelva class for each layout row's kind. The casts give every case the
    // same type, so the lambda's return type can be deduced. Kinds with no case return null.
    BuildForm(L::kLayout, L::kMenuBarHeight, brelva::Menus(), [](const pe_layout::ControlRect& row, QWidget* parent) {
        using K = pe_layout::ControlKind;
        switch (row.kind) {
        case K::Pad:
            return static_cast<QWidget*>(new CBrelvaPadBtn(parent));
        case K::Knob:
            return static_cast<QWidget*>(new CBrelvaKnobBtn(parent));
        case K::Slider:
            return static_cast<QWidget*>(new CBrelvaSliderBtn(parent));
        case K::Transport:
            return static_cast<QWidget*>(new CBrelvaTransportKeyBtn(parent));
        // The layout's only Panel row is named winView, and InitUI looks it up by that name as
        // m_pView.
        case K::Panel:
            return static_cast<QWidget*>(new CBrelvaViewWin(parent));
        case K::GlobalButton:
        case K::ConnectButton:
            return static_cast<QWidget*>(new CBtnBase(parent));
        case K::StatusLabel:
            return kit::MakeStatusLabel(parent);
        default:
            return static_cast<QWidget*>(nullptr);
        }
    });
    // InitUI looks children up by object name, so it can only run after BuildForm has created
    // them.
    InitUI();
    kit::OpenStartFile(*this, file);
    // The tool is made once per window and reused by every AutoPopulateTool menu call.
    m_pAutoPopulateDlg = new CBrelvaAutoPopulateToolDlg(this, nullptr);
}

CBrelvaMainWin::~CBrelvaMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void CBrelvaMainWin::InitUI()
{
    // For example, if m_strTitle is "Brelva" and the window number is 2, the title becomes "Brelva
    // Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The connect button and the status label share one hardware check. The two styles are green
    // and yellow Arial text at m_nStatusFontSize points, which is 13.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), brelva::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    // This relies on the layout's winView row, since every later step dereferences m_pView.
    m_pView = findChild<CBrelvaViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    // The panel starts on the global page (index 0), showing the preset's global record.
    m_pView->UpdateGlobal(0, Preset().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // Edits flow from the view to the window: each signal carries the whole edited record, and the
    // handlers below copy it into the preset.
    connect(m_pView, &CBrelvaViewWin::_OnViewUpdate_Global, this, &CBrelvaMainWin::OnViewUpdate_Global);
    connect(m_pView, &CBrelvaViewWin::_OnViewUpdate_PadInfo, this, &CBrelvaMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CBrelvaViewWin::_OnViewUpdate_KnobInfo, this, &CBrelvaMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CBrelvaViewWin::_OnViewUpdate_SliderInfo, this, &CBrelvaMainWin::OnViewUpdate_SliderInfo);
    connect(m_pView, &CBrelvaViewWin::_OnViewUpdate_TransportKeytInfo, this,
            &CBrelvaMainWin::OnViewUpdate_TransportKeyInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    // These counts match the layout table: btnPad0..47, btnKnob0..7, btnSlider0..7 and
    // btnTransportKey0..5.
    m_padButtons = kit::FindNumbered<CBrelvaPadBtn>(this, "btnPad", 48);
    m_knobButtons = kit::FindNumbered<CBrelvaKnobBtn>(this, "btnKnob", 8);
    m_sliderButtons = kit::FindNumbered<CBrelvaSliderBtn>(this, "btnSlider", 8);
    m_transportKeyButtons = kit::FindNumbered<CBrelvaTransportKeyBtn>(this, "btnTransportKey", 6);
    // Each group's callback shows control i's record straight from the preset. The control pages
    // take the record by reference, so any mode option they mend is written into the preset
    // itself.
    AddControlGroup(kit::AsRecordButtons(m_padButtons),
                    [this](int i) { m_pView->UpdatePadInfo(i, Preset().pad[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_knobButtons),
                    [this](int i) { m_pView->UpdateKnobInfo(i, Preset().knob[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_sliderButtons),
                    [this](int i) { m_pView->UpdateSliderInfo(i, Preset().slider[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_transportKeyButtons),
                    [this](int i) { m_pView->UpdateTransportKeyInfo(i, Preset().transportKey[i], false); });
    // Button presses reach ShowControl through this window's handlers, one for each kind.
    for (auto* b : m_padButtons)
        connect(b, &CBrelvaPadBtn::_OnPadBtn_Pressed, this, &CBrelvaMainWin::OnPadBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CBrelvaKnobBtn::_OnKnobBtn_Pressed, this, &CBrelvaMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_sliderButtons)
        connect(b, &CBrelvaSliderBtn::_OnSliderBtn_Pressed, this, &CBrelvaMainWin::OnSliderBtn_Pressed);
    for (auto* b : m_transportKeyButtons)
        connect(b, &CBrelvaTransportKeyBtn::_OnTransportKeyBtn_Pressed, this,
                &CBrelvaMainWin::OnTransportKeyBtn_Pressed);

    WireMenus(brelva::Menus());
    // FixWindowSize and PlaceBackground run last, after every child widget exists.
    FixWindowSize();
    PlaceBackground();
}

int CBrelvaMainWin::ResetInitUI()
{
    // This resets to the global page and always reports 0.
    ResetToGlobal();
    return 0;
}

int CBrelvaMainWin::OnConnectDevice() { return CheckConnection(); }

void CBrelvaMainWin::OnGlobalBtn_Pressed()
{
    // Pending panel input is cleared before the global page replaces the current one.
    ResetInputStatus();
    m_pView->UpdateGlobal(0, Preset().global, false);
}

void CBrelvaMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CBrelvaMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CBrelvaMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }
void CBrelvaMainWin::OnTransportKeyBtn_Pressed(int index) { ShowControl(kTransportKeys, index); }

// The global record is copied whole. The index is unused because there is only one global record.
void CBrelvaMainWin::OnViewUpdate_Global(int, const BrelvaGlobal& global) { Preset().global = global; }

void CBrelvaMainWin::OnViewUpdate_PadInfo(int index, const BrelvaPad& pad)
{
    // Only indexes 0..47, the pad count, are stored; any other index leaves the preset unchanged.
    // The knob (0..7), slider (0..7) and transport-key (0..5) handlers below work the same way.
    if (index >= 0 && index < 48)
        Preset().pad[index] = pad;
}

void CBrelvaMainWin::OnViewUpdate_KnobInfo(int index, const BrelvaKnob& knob)
{
    if (index >= 0 && index < 8)
        Preset().knob[index] = knob;
}

void CBrelvaMainWin::OnViewUpdate_SliderInfo(int index, const BrelvaSlider& slider)
{
    if (index >= 0 && index < 8)
        Preset().slider[index] = slider;
}

void CBrelvaMainWin::OnViewUpdate_TransportKeyInfo(int index, const BrelvaTransportKey& key)
{
    if (index >= 0 && index < 6)
        Preset().transportKey[index] = key;
}

void CBrelvaMainWin::OnMenu_Load() { RunLoadDialog<CBrelvaLoadPresetDlg>(); }

void CBrelvaMainWin::OnMenu_Send()
{
    // The dialog offers kPresetSlots slots and starts on the slot stored in the edited preset's
    // global record.
    RunSendDialog<CBrelvaSendPresetDlg>(brelva::kPresetSlots, CBrelvaSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot byte into the preset: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(brelva_panel::kGlobal, 0, reinterpret_cast<const unsigned char*>(&Preset().global));
}

void CBrelvaMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CBrelvaMIDISetupDlg>(); }

void CBrelvaMainWin::OnMenu_AutoPopulateTool()
{
    // The tool is kept between openings rather than rebuilt, so its preset name is refreshed
    // before each show.
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

void CBrelvaMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CBrelvaBatchSendPresetsDlg>(); }

KIT_LINK_WINDOW(CBrelvaMainWin);
