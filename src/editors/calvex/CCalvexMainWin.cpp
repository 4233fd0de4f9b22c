/*
 * Builds the Calvex editor window from its layout table and keeps the edited preset in step with
 * the editing panel. Pressing a pad, button or transport key hands its group and index to
 * ShowControl, whose group lambda shows that record's page. The view's edit signals return to the
 * OnViewUpdate handlers, which store the record in the preset held by CalvexProtocolHelper. Menu
 * actions open the load, send, device-setup and batch-send dialogs, and one batch-edit tool lives
 * as long as the window.
 */
#include "editors/calvex/CCalvexMainWin.h"

#include "editors/calvex/CCalvexAutoPopulateToolDlg.h"
#include "editors/calvex/CCalvexBatchSendPresetsDlg.h"
#include "editors/calvex/CCalvexButton.h"
#include "editors/calvex/CCalvexLoadPresetDlg.h"
#include "editors/calvex/CCalvexMIDISetupDlg.h"
#include "editors/calvex/CCalvexPadBtn.h"
#include "editors/calvex/CCalvexSendPresetDlg.h"
#include "editors/calvex/CCalvexTransportKeyBtn.h"
#include "editors/calvex/CCalvexViewWin.h"
#include "editors/calvex/CalvexModel.h"
#include "editors/calvex/CalvexTables.h"
#include "editors/calvex/calvex_layout.h"

#include "kit/RecordBytes.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

using calvex::Preset;

namespace {

// BuildForm uses this as its widget factory: each layout row's kind becomes its widget, and a kind
// with no case yields null. The global and connect buttons are both plain CBtnBase.
QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    using K = pe_layout::ControlKind;
    switch (row.kind) {
    case K::Pad: return new CCalvexPadBtn(parent);
    case K::Button: return new CCalvexButton(parent);
    case K::Transport: return new CCalvexTransportKeyBtn(parent);
    case K::Panel: return new CCalvexViewWin(parent);
    case K::GlobalButton:
    case K::ConnectButton: return new CBtnBase(parent);
    case K::StatusLabel: return kit::MakeStatusLabel(parent);
    default: return nullptr;
    }
}

} // namespace

CCalvexMainWin::CCalvexMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/calvex/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(calvex::kDeviceType)),
                  kit::AppPath("image/calvex/bk.jpg"), kit::AppPath("image/calvex/about.jpg"),
                  QStringLiteral("Calvex"), QStringLiteral("calvex"), &CalvexProtocolHelper::GetInstance(),
                  calvex::kImageSize, calvex::kFileTag, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::calvex;
    // The form must exist before InitUI, which finds its children by object name. The start file
    // opens only after the controls are wired, and the batch tool is made last.
    BuildForm(L::kLayout, L::kMenuBarHeight, calvex::Menus(), CreateControl);
    InitUI();
    kit::OpenStartFile(*this, file);
    m_pAutoPopulateDlg = new CCalvexAutoPopulateToolDlg(this, nullptr);
}

CCalvexMainWin::~CCalvexMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void CCalvexMainWin::InitUI()
{
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The connection label and check button are found by name and share the Calvex hardware model.
    // Both styles use the window's status font size.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), calvex::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pView = findChild<CCalvexViewWin*>(QStringLiteral("winView"));
    m_pView->SetMainWin(this);
    // The panel starts on the global page of the edited preset, and a panel reset runs the view's
    // ResetInputStatus.
    m_pView->UpdateGlobal(0, Preset().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // Every commit in the view is stored back into the edited preset. That way, the records the
    // group lambdas later read from Preset() include it.
    connect(m_pView, &CCalvexViewWin::_OnViewUpdate_Global, this, &CCalvexMainWin::OnViewUpdate_Global);
    connect(m_pView, &CCalvexViewWin::_OnViewUpdate_PadInfo, this, &CCalvexMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CCalvexViewWin::_OnViewUpdate_ButtonInfo, this, &CCalvexMainWin::OnViewUpdate_ButtonInfo);
    connect(m_pView, &CCalvexViewWin::_OnViewUpdate_TransportKeytInfo, this,
            &CCalvexMainWin::OnViewUpdate_TransportKeyInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    m_padButtons = kit::FindNumbered<CCalvexPadBtn>(this, "btnPad", calvex::kPadCount);
    m_buttons = kit::FindNumbered<CCalvexButton>(this, "btnButton", calvex::kButtonCount);
    m_transportKeyButtons = kit::FindNumbered<CCalvexTransportKeyBtn>(this, "btnTransportKey", calvex::kTransportKeyCount);
    // Groups are added in the Group enum's order because the press handlers pass those values to
    // ShowControl. Each lambda shows record i of the preset by reference, so the page may mend it
    // in place.
    AddControlGroup(kit::AsRecordButtons(m_padButtons),
                    [this](int i) { m_pView->UpdatePadInfo(i, Preset().pad[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_buttons),
                    [this](int i) { m_pView->UpdateButtonInfo(i, Preset().button[i], false); });
    AddControlGroup(kit::AsRecordButtons(m_transportKeyButtons),
                    [this](int i) { m_pView->UpdateTransportKeyInfo(i, Preset().transportKey[i], false); });
    // Init gives each control its index and this window as owner. Its press signal then reaches
    // the matching handler with that index.
    for (int i = 0; i < calvex::kPadCount; ++i) {
        m_padButtons[i]->Init(i, this);
        connect(m_padButtons[i], &CCalvexPadBtn::_OnPadBtn_Pressed, this, &CCalvexMainWin::OnPadBtn_Pressed);
    }
    for (int i = 0; i < calvex::kButtonCount; ++i) {
        m_buttons[i]->Init(i, this);
        connect(m_buttons[i], &CCalvexButton::_OnButton_Pressed, this, &CCalvexMainWin::OnButton_Pressed);
    }
    for (int i = 0; i < calvex::kTransportKeyCount; ++i) {
        m_transportKeyButtons[i]->Init(i, this);
        connect(m_transportKeyButtons[i], &CCalvexTransportKeyBtn::_OnTransportKeyBtn_Pressed, this,
                &CCalvexMainWin::OnTransportKeyBtn_Pressed);
    }

    // Menus, the fixed size and the background are set only after every control exists.
    WireMenus(calvex::Menus());
    FixWindowSize();
    PlaceBackground();
}

int CCalvexMainWin::ResetInitUI()
{
    ResetToGlobal();
    return 0;
}

int CCalvexMainWin::OnConnectDevice() { return CheckConnection(); }

void CCalvexMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    m_pView->UpdateGlobal(0, Preset().global, false);
}

void CCalvexMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CCalvexMainWin::OnButton_Pressed(int index) { ShowControl(kButtons, index); }
void CCalvexMainWin::OnTransportKeyBtn_Pressed(int index) { ShowControl(kTransportKeys, index); }

// The index is ignored because there is one global record. For the other kinds, StoreRecord writes
// into the preset's array at that index.
void CCalvexMainWin::OnViewUpdate_Global(int, const CalvexGlobal& global) { Preset().global = global; }
void CCalvexMainWin::OnViewUpdate_PadInfo(int index, const CalvexPad& pad) { kit::StoreRecord(Preset().pad, index, pad); }

void CCalvexMainWin::OnViewUpdate_ButtonInfo(int index, const CalvexButton& button)
{
    kit::StoreRecord(Preset().button, index, button);
}

void CCalvexMainWin::OnViewUpdate_TransportKeyInfo(int index, const CalvexTransportKey& key)
{
    kit::StoreRecord(Preset().transportKey, index, key);
}

void CCalvexMainWin::OnMenu_Load() { RunLoadDialog<CCalvexLoadPresetDlg>(); }

void CCalvexMainWin::OnMenu_Send()
{
    RunSendDialog<CCalvexSendPresetDlg>(calvex::kPresetSlots, CCalvexSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot byte into the preset: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(calvex_panel::kGlobal, 0, kit::BytesOf(Preset().global));
}

void CCalvexMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CCalvexMIDISetupDlg>(); }

// A missing tool is skipped. Otherwise its title is reset on every opening before it is shown.
void CCalvexMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

void CCalvexMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CCalvexBatchSendPresetsDlg>(); }

KIT_LINK_WINDOW(CCalvexMainWin);
