/*
 * Builds the Pelmor editor window from its layout table, then wires the view panel, the scene
 * button, the global button and four groups of control buttons. Every edit goes to one scene:
 * m_nCurrentScene picks it through Current(), view updates store records into it, and pages and
 * pad faces are drawn from it. A scene change first drops any input still being typed, then
 * switches the index, redraws the pads and selects the global page. The batch-edit tool is created
 * after the start file is opened and is deleted with the window.
 */
#include "editors/pelmor/CPelmorMainWin.h"

#include "editors/pelmor/CPelmorAutoPopulateToolDlg.h"
#include "editors/pelmor/CPelmorBankBtn.h"
#include "editors/pelmor/CPelmorKeyBtn.h"
#include "editors/pelmor/CPelmorLoadDlg.h"
#include "editors/pelmor/CPelmorMIDISetupDlg.h"
#include "editors/pelmor/CPelmorModBtn.h"
#include "editors/pelmor/CPelmorPadBtn.h"
#include "editors/pelmor/CPelmorSendDlg.h"
#include "editors/pelmor/CPelmorSliderBtn.h"
#include "editors/pelmor/CPelmorViewWin.h"
#include "editors/pelmor/PelmorModel.h"
#include "editors/pelmor/PelmorTables.h"
#include "editors/pelmor/pelmor_layout.h"

#include "kit/RecordBytes.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

// The manual's path joins the application directory with the PDF name configured for this device
// type.
CPelmorMainWin::CPelmorMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/Pelmor/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(pelmor::kDeviceType)),
                  kit::AppPath("image/Pelmor/bk.jpg"), kit::AppPath("image/Pelmor/about.jpg"),
                  QLatin1String(pelmor::kTitle), QLatin1String(pelmor::kFileExtension),
                  &PelmorProtocolHelper::GetInstance(), pelmor::kImageSize, pelmor::kProductCode,
                  hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::pelmor;
    using K = pe_layout::ControlKind;
    // InitUI must run after this: its findChild lookups need the widgets that the layout creates
    // under their object names.
    BuildForm(L::kLayout, L::kMenuBarHeight, pelmor::Menus(),
              {{K::Pad, kit::Make<CPelmorPadBtn>},
               {K::Transport, kit::Make<CPelmorKeyBtn>},
               {K::ModTrigger, kit::Make<CPelmorModBtn>},
               {K::SceneButton, kit::Make<CPelmorBankBtn>},
               {K::Slider, kit::Make<CPelmorSliderBtn>},
               {K::Panel, kit::Make<CPelmorViewWin>},
               {K::GlobalButton, kit::Make<CBtnBase>},
               {K::ConnectButton, kit::Make<CBtnBase>},
               {K::StatusLabel, kit::MakeConnectStatusLabel}});
    InitUI();
    kit::OpenStartFile(*this, file);
    // Created last, with no Qt parent, so the destructor deletes it.
    m_pAutoPopulateToolDlg = new CPelmorAutoPopulateToolDlg(this, nullptr);
}

CPelmorMainWin::~CPelmorMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateToolDlg;
    m_pAutoPopulateToolDlg = nullptr;
}

// The preset has four scenes, 0 to 3, and m_nCurrentScene must stay in that range.
PelmorScene& CPelmorMainWin::Current() const { return *pelmor::Scene(m_nCurrentScene); }

void CPelmorMainWin::InitUI()
{
    // With a window number of 2, the title reads "<title> Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));
    WireStandardConnection(pelmor::Hardware(), m_nStatusFontSize);

    m_pBtnBank = findChild<CPelmorBankBtn*>(QStringLiteral("btnBank"));
    connect(m_pBtnBank, &CPelmorBankBtn::_OnBankStatusChange, this, &CPelmorMainWin::OnBankStatusChange);

    m_pViewWin = findChild<CPelmorViewWin*>(QStringLiteral("winView"));
    ShowGlobalPage();
    // The kit's reset hook clears the panel through the view's ResetInputStatus.
    SetPanelReset([this]() { m_pViewWin->ResetInputStatus(); });
    connect(m_pViewWin, &CPelmorViewWin::_OnViewUpdate_Global, this, &CPelmorMainWin::OnViewUpdate_Global);
    connect(m_pViewWin, &CPelmorViewWin::_OnViewUpdate_ModkeyInfo, this, &CPelmorMainWin::OnViewUpdate_ModkeyInfo);
    connect(m_pViewWin, &CPelmorViewWin::_OnViewUpdate_TransportkeyInfo, this,
            &CPelmorMainWin::OnViewUpdate_TransportkeyInfo);
    connect(m_pViewWin, &CPelmorViewWin::_OnViewUpdate_PadInfo, this, &CPelmorMainWin::OnViewUpdate_PadInfo);
    connect(m_pViewWin, &CPelmorViewWin::_OnViewUpdate_Slider, this, &CPelmorMainWin::OnViewUpdate_Slider);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { ShowGlobalPage(); });

    // Looks up "btnMod0", "btnMod1" and so on, as many as the scene holds of each kind.
    m_vecModBtns = FindNumbered<CPelmorModBtn>("btnMod", PelmorScene::kModkeyCount);
    m_vecKeyBtns = FindNumbered<CPelmorKeyBtn>("btnKey", PelmorScene::kTransportkeyCount);
    m_vecPadBtns = FindNumbered<CPelmorPadBtn>("btnPad", PelmorScene::kPadCount);
    m_pSliderBtn = findChild<CPelmorSliderBtn*>(QStringLiteral("btnSlider"));
    // Each page reads the record of the scene current when it is drawn.
    AddControlGroup(AsRecordButtons(m_vecModBtns),
                    [this](int i) { m_pViewWin->UpdateModkeyInfo(i, Current().modkey[i], false); });
    AddControlGroup(AsRecordButtons(m_vecKeyBtns),
                    [this](int i) { m_pViewWin->UpdateTransportkeyInfo(i, Current().transportKey[i], false); });
    AddControlGroup(AsRecordButtons(m_vecPadBtns),
                    [this](int i) { m_pViewWin->UpdatePadInfo(i, Current().pad[i], false); });
    // A group of one button; the scene has a single slider record whatever index arrives.
    AddControlGroup({m_pSliderBtn}, [this](int i) { m_pViewWin->UpdateSliderInfo(i, Current().slider, false); });
    for (CPelmorModBtn* b : m_vecModBtns)
        connect(b, &CPelmorModBtn::_OnModBtn_Pressed, this, &CPelmorMainWin::OnModkeyBtn_Pressed);
    for (CPelmorKeyBtn* b : m_vecKeyBtns)
        connect(b, &CPelmorKeyBtn::_OnKeyBtn_Pressed, this, &CPelmorMainWin::OnTransportkeyBtn_Pressed);
    for (CPelmorPadBtn* b : m_vecPadBtns)
        connect(b, &CPelmorPadBtn::_OnPadBtn_Pressed, this, &CPelmorMainWin::OnPadBtn_Pressed);
    connect(m_pSliderBtn, &CPelmorSliderBtn::_OnSliderBtn_Pressed, this, &CPelmorMainWin::OnSliderBtn_Pressed);
    // The pad faces show the current scene's pad records, so they are redrawn whenever the scene
    // or its pads change.
    RedrawPadFaces();

    WireMenus(pelmor::Menus());
    FixWindowSize();
    PlaceBackground();
}

// The scene number is the page index; OnViewUpdate_Global ignores it because Current() already
// picks the scene.
void CPelmorMainWin::ShowGlobalPage() { m_pViewWin->UpdateGlobal(m_nCurrentScene, Current().global, false); }

void CPelmorMainWin::RedrawPadFaces()
{
    for (CPelmorPadBtn* pad : m_vecPadBtns)
        pad->UpdatePadInfo();
}

int CPelmorMainWin::ResetInitUI()
{
    // A new preset starts on scene 1, and the scene button shows it.
    m_nCurrentScene = 0;
    // m_pBtnBank stays null until InitUI has found it.
    if (m_pBtnBank)
        m_pBtnBank->ResetInputStatus();
    RedrawPadFaces();
    ResetToGlobal();
    return 0;
}

int CPelmorMainWin::OnConnectDevice() { return CheckConnection(); }

void CPelmorMainWin::OnBankStatusChange(int)
{
    // A value still being typed belongs to the scene it was typed in.
    ResetInputStatus();
    m_nCurrentScene = m_pBtnBank->GetCurrentGroupIndex();
    // The pads now show the new scene's records.
    RedrawPadFaces();
    SelectGlobal();
}

void CPelmorMainWin::OnGlobalBtn_Pressed()
{
    // Any pending input lands in the page it was typed in before the global page replaces that
    // page.
    ResetInputStatus();
    ShowGlobalPage();
}

// The Group values follow the order in which InitUI added the groups: mod triggers 0, transport
// keys 1, pads 2, slider 3.
void CPelmorMainWin::OnModkeyBtn_Pressed(int index) { ShowControl(kModTriggers, index); }
void CPelmorMainWin::OnTransportkeyBtn_Pressed(int index) { ShowControl(kTransportKeys, index); }
void CPelmorMainWin::OnPadBtn_Pressed(int index) { ShowControl(kPads, index); }
void CPelmorMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }

// The index is ignored: the scene has one global record.
void CPelmorMainWin::OnViewUpdate_Global(int, const PelmorGlobal& global) { Current().global = global; }

void CPelmorMainWin::OnViewUpdate_TransportkeyInfo(int index, const PelmorTransportkey& key)
{
    // Writes the record into the current scene's array at the given index.
    kit::StoreRecord(Current().transportKey, index, key);
}

void CPelmorMainWin::OnViewUpdate_ModkeyInfo(int index, const PelmorModkey& modkey)
{
    kit::StoreRecord(Current().modkey, index, modkey);
}

void CPelmorMainWin::OnViewUpdate_Slider(int, const PelmorSlider& slider) { Current().slider = slider; }

void CPelmorMainWin::OnViewUpdate_PadInfo(int index, const PelmorPad& pad)
{
    kit::StoreRecord(Current().pad, index, pad);
    // The bounds check guards only the redraw of the pad's face.
    if (index >= 0 && index < static_cast<int>(m_vecPadBtns.size()))
        m_vecPadBtns[static_cast<size_t>(index)]->UpdatePadInfo();
}

void CPelmorMainWin::OnUpdatePopulate()
{
    // Pending input is dropped before the records the tool wrote are redrawn.
    ResetInputStatus();
    RedrawPadFaces();
    // The base then redraws the selected control's page.
    CKitMainWin::OnUpdatePopulate();
}

void CPelmorMainWin::OnMenu_Load() { RunLoadDialog<CPelmorLoadDlg>(); }
void CPelmorMainWin::OnMenu_Send() { RunSingleSendDialog<CPelmorSendDlg>(); }
void CPelmorMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CPelmorMIDISetupDlg>(); }

void CPelmorMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateToolDlg)
        return;
    // The title is refreshed each time, before the tool is shown.
    m_pAutoPopulateToolDlg->UpdatePresetName();
    m_pAutoPopulateToolDlg->show();
}

KIT_LINK_WINDOW(CPelmorMainWin);
