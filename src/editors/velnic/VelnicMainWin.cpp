/*
 * Builds the Velnic editor window on top of the shared kit main window. The constructor builds the
 * form from the layout table, creating each control through CreateControl, and then InitUI looks
 * those controls up by object name and wires them to the panel and to their index groups. The
 * window keeps one scene index, m_nCurrentBank, and every read or write of records goes through
 * CurrentSceneRecords, so the scene button changes what every page and pad face shows. Edits flow
 * from the panel's signals back into the current scene's records, and a pad edit also redraws that
 * pad. The batch-edit tool is created last and deleted with the window.
 */
#include "editors/velnic/VelnicMainWin.h"

#include "editors/velnic/CVelnicAutoPopulateToolDlg.h"
#include "editors/velnic/CVelnicBankBtn.h"
#include "editors/velnic/CVelnicKeyBtn.h"
#include "editors/velnic/CVelnicKnobBtn.h"
#include "editors/velnic/CVelnicLoadDlg.h"
#include "editors/velnic/CVelnicMIDISetupDlg.h"
#include "editors/velnic/CVelnicPadBtn.h"
#include "editors/velnic/CVelnicSendDlg.h"
#include "editors/velnic/CVelnicSliderBtn.h"
#include "editors/velnic/CVelnicViewWin.h"
#include "editors/velnic/VelnicModel.h"
#include "editors/velnic/VelnicTables.h"
#include "editors/velnic/velnic_layout.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include <QLabel>

namespace {

// Joins the application directory and a relative path with a slash; "image/velnic/bk.jpg" becomes
// the app directory followed by "/image/velnic/bk.jpg".
QString AppPath(const char* relative)
{
    return QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(relative));
}

// The form's buttons named prefix0, prefix1, ... in index order.
template <class Button>
std::vector<Button*> NumberedChildren(QWidget* window, const char* prefix, int count)
{
    std::vector<Button*> found;
    for (int i = 0; i < count; ++i)
        found.push_back(window->findChild<Button*>(QLatin1String(prefix) + QString::number(i)));
    return found;
}

// Factory handed to BuildForm, which maps each layout row's kind to a new widget parented to the
// form. The global and connect buttons share the plain base button, and any other kind yields
// null.
QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    using K = pe_layout::ControlKind;
    switch (row.kind) {
    case K::Pad: return new CVelnicPadBtn(parent);
    case K::Key: return new CVelnicKeyBtn(parent);
    case K::Knob: return new CVelnicKnobBtn(parent);
    case K::Slider: return new CVelnicSliderBtn(parent);
    case K::SceneButton: return new CVelnicBankBtn(parent);
    case K::Panel: return new CVelnicViewWin(parent);
    case K::GlobalButton:
    case K::ConnectButton: return new CBtnBase(parent);
    case K::StatusLabel: return kit::MakeStatusLabel(parent);
    default: return nullptr;
    }
}

} // namespace

// InitUI finds controls by name, so BuildForm must run first. The start file is opened only after
// the view and buttons are wired, and the tool dialog is built with no Qt parent.
VelnicMainWin::VelnicMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(AppPath("image/velnic/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(velnic::kDeviceType)),
                  AppPath("image/velnic/bk.jpg"), AppPath("image/velnic/about.jpg"), QLatin1String(velnic::kTitle),
                  QLatin1String(velnic::kFileExtension), &velnic::Helper(), velnic::kImageSize, velnic::kFileTag,
                  hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::velnic;
    BuildForm(L::kLayout, L::kMenuBarHeight, velnic::Menus(), &CreateControl);
    InitUI();
    kit::OpenStartFile(*this, file);
    m_pAutoPopulateDlg = new CVelnicAutoPopulateToolDlg(this, nullptr);
}

VelnicMainWin::~VelnicMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

// Every page and edit reaches its records here, through m_nCurrentBank, which ResetInitUI and the
// scene button set.
VelnicScene& VelnicMainWin::CurrentSceneRecords() const { return velnic::Scene(m_nCurrentBank); }

void VelnicMainWin::InitUI()
{
    // With a title of "Sorbel" and window number 2 this reads "Sorbel Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The status label and check button are found by their layout names; the two status styles are
    // green and yellow Arial at m_nStatusFontSize, which is 13 by default.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), velnic::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pView = findChild<CVelnicViewWin*>(QStringLiteral("winView"));
    // Before any control is chosen, the panel shows the global page of the current scene.
    m_pView->UpdateGlobal(m_nCurrentBank, CurrentSceneRecords().global, false);
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // These five connections are the only path by which panel edits reach the scene records.
    connect(m_pView, &CVelnicViewWin::_OnViewUpdate_Global, this, &VelnicMainWin::OnViewUpdate_Global);
    connect(m_pView, &CVelnicViewWin::_OnViewUpdate_KnobInfo, this, &VelnicMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CVelnicViewWin::_OnViewUpdate_SliderInfo, this, &VelnicMainWin::OnViewUpdate_SliderInfo);
    connect(m_pView, &CVelnicViewWin::_OnViewUpdate_PadInfo, this, &VelnicMainWin::OnViewUpdate_PadInfo);
    connect(m_pView, &CVelnicViewWin::_OnViewUpdate_KeyInfo, this, &VelnicMainWin::OnViewUpdate_KeyInfo);

    m_pBankBtn = findChild<CVelnicBankBtn*>(QStringLiteral("btnBank"));
    connect(m_pBankBtn, &CVelnicBankBtn::_OnBankStatusChange, this, &VelnicMainWin::OnBankStatusChange);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    // The names btnKey0 to btnKey24 put button i in slot i, so a button's slot is also its record
    // index.
    m_keyButtons = NumberedChildren<CVelnicKeyBtn>(this, "btnKey", velnic::kKeyCount);
    m_knobButtons = NumberedChildren<CVelnicKnobBtn>(this, "btnKnob", velnic::kKnobCount);
    m_padButtons = NumberedChildren<CVelnicPadBtn>(this, "btnPad", velnic::kPadCount);
    m_sliderButtons = NumberedChildren<CVelnicSliderBtn>(this, "btnSlider", velnic::kSliderCount);
    // The groups bind every button to its index in this window; the pages
    // read the window's current scene when they are shown.
    AddControlGroup({m_keyButtons.begin(), m_keyButtons.end()},
                    [this](int i) { m_pView->UpdateKeyInfo(i, CurrentSceneRecords().key[i], false); });
    // The lambdas read CurrentSceneRecords when a page is shown, so a scene change needs no
    // rebinding.
    AddControlGroup({m_knobButtons.begin(), m_knobButtons.end()},
                    [this](int i) { m_pView->UpdateKnobInfo(i, CurrentSceneRecords().knob[i], false); });
    AddControlGroup({m_padButtons.begin(), m_padButtons.end()},
                    [this](int i) { m_pView->UpdatePadInfo(i, CurrentSceneRecords().pad[i], false); });
    AddControlGroup({m_sliderButtons.begin(), m_sliderButtons.end()},
                    [this](int i) { m_pView->UpdateSliderInfo(i, CurrentSceneRecords().slider[i], false); });
    // Each pad is given its index and this window; the same loop runs again on every scene change.
    for (size_t i = 0; i < m_padButtons.size(); ++i)
        m_padButtons[i]->Init(static_cast<int>(i), this);
    for (auto* b : m_keyButtons)
        connect(b, &CVelnicKeyBtn::_OnKeyBtn_Pressed, this, &VelnicMainWin::OnKeyBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CVelnicKnobBtn::_OnKnobBtn_Pressed, this, &VelnicMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_padButtons)
        connect(b, &CVelnicPadBtn::_OnPadBtn_Pressed, this, &VelnicMainWin::OnPadBtn_Pressed);
    for (auto* b : m_sliderButtons)
        connect(b, &CVelnicSliderBtn::_OnSliderBtn_Pressed, this, &VelnicMainWin::OnSliderBtn_Pressed);

    // The menus are wired from the same table that BuildForm was given.
    WireMenus(velnic::Menus());
    FixWindowSize();
    PlaceBackground();
}

// The pad faces show the records of the current scene, so this runs after a reset and after a
// batch edit.
void VelnicMainWin::RedrawPadFaces()
{
    for (CVelnicPadBtn* pad : m_padButtons)
        pad->UpdatePadInfo();
}

// m_nCurrentBank is set to 0 before the redraw, so the faces show scene 1. The result is always 0.
int VelnicMainWin::ResetInitUI()
{
    m_nCurrentBank = 0;
    if (m_pBankBtn)
        m_pBankBtn->ResetInputStatus();
    RedrawPadFaces();
    // The title after the file, then the global page of the first scene.
    ResetToGlobal();
    return 0;
}

int VelnicMainWin::OnConnectDevice() { return CheckConnection(); }

void VelnicMainWin::OnBankStatusChange(int)
{
    // A value being typed is settled while the current scene still names the
    // scene it belongs to.
    ResetInputStatus();
    // The new index is read from the button itself; the signal's argument is ignored.
    m_nCurrentBank = m_pBankBtn->GetCurrentGroupIndex();
    // The pads are set up again so their faces show the new scene's records.
    for (size_t i = 0; i < m_padButtons.size(); ++i)
        m_padButtons[i]->Init(static_cast<int>(i), this);
    // After a scene change the panel goes back to that scene's global page.
    SelectGlobal();
}

void VelnicMainWin::OnGlobalBtn_Pressed()
{
    // Any value being typed is settled first, then the global page of the current scene is shown.
    ResetInputStatus();
    m_pView->UpdateGlobal(m_nCurrentBank, CurrentSceneRecords().global, false);
}

// Each press opens the page of its group at the button's index, so the group constants must match
// the order of the enum.
void VelnicMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void VelnicMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void VelnicMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void VelnicMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }

// The panel reports only indexes of its pages; the checks keep a stray index
// from reaching past the scene's records.
void VelnicMainWin::OnViewUpdate_Global(int, const VelnicGlobal& global) { CurrentSceneRecords().global = global; }

// An index outside 0 to 24 is dropped without any change; for example, index 25 writes nothing.
void VelnicMainWin::OnViewUpdate_KeyInfo(int index, const VelnicKey& key)
{
    if (index >= 0 && index < velnic::kKeyCount)
        CurrentSceneRecords().key[index] = key;
}

void VelnicMainWin::OnViewUpdate_KnobInfo(int index, const VelnicKnob& knob)
{
    if (index >= 0 && index < velnic::kKnobCount)
        CurrentSceneRecords().knob[index] = knob;
}

void VelnicMainWin::OnViewUpdate_SliderInfo(int index, const VelnicSlider& slider)
{
    if (index >= 0 && index < velnic::kSliderCount)
        CurrentSceneRecords().slider[index] = slider;
}

// Only the edited pad is redrawn; the second check also covers a pad list shorter than kPadCount.
void VelnicMainWin::OnViewUpdate_PadInfo(int index, const VelnicPad& pad)
{
    if (index < 0 || index >= velnic::kPadCount)
        return;
    CurrentSceneRecords().pad[index] = pad;
    if (index < static_cast<int>(m_padButtons.size()))
        m_padButtons[static_cast<size_t>(index)]->UpdatePadInfo();
}

// The order is: settle any typed value, redraw the pads from the new records, and then let the
// base class redraw the selected page.
void VelnicMainWin::OnUpdatePopulate()
{
    ResetInputStatus();
    RedrawPadFaces();
    CKitMainWin::OnUpdatePopulate();
}

void VelnicMainWin::OnMenu_Load() { RunLoadDialog<CVelnicLoadDlg>(); }

void VelnicMainWin::OnMenu_Send() { RunSingleSendDialog<CVelnicSendDlg>(); }

void VelnicMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CVelnicMIDISetupDlg>(); }

// The single tool instance is reused; its preset name is refreshed each time before it is shown.
void VelnicMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

KIT_LINK_WINDOW(VelnicMainWin);
