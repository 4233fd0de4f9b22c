/*
 * Harvin editor main window. The constructor builds every widget of the layout table through
 * per-kind factories, then InitUI finds them by object name and wires them. m_nCurrentScene picks
 * the scene that Current() returns. Pages read their records from that scene, and the panel's
 * update signals write edited records back into it, so the scene button redirects both. The batch
 * tool is made last and deleted with the window.
 */
#include "editors/harvin/CHarvinMainWin.h"

#include "editors/harvin/CHarvinAutoPopulateToolDlg.h"
#include "editors/harvin/CHarvinBankBtn.h"
#include "editors/harvin/CHarvinButton.h"
#include "editors/harvin/CHarvinKeyBtn.h"
#include "editors/harvin/CHarvinKnob.h"
#include "editors/harvin/CHarvinLoadDlg.h"
#include "editors/harvin/CHarvinMIDISetupDlg.h"
#include "editors/harvin/CHarvinModBtn.h"
#include "editors/harvin/CHarvinSendDlg.h"
#include "editors/harvin/CHarvinSlider.h"
#include "editors/harvin/CHarvinViewWin.h"
#include "editors/harvin/HarvinModel.h"
#include "editors/harvin/HarvinTables.h"
#include "editors/harvin/harvin_layout.h"

#include "kit/RecordBytes.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"

#include <QLabel>

namespace {

// Numbers a kind's buttons by position and connects their pressed signal.
template <class Button>
void Wire(CHarvinMainWin* window, const std::vector<Button*>& buttons, void (Button::*pressed)(int),
          void (CHarvinMainWin::*handler)(int))
{
    // Init is given the vector position, the same index the AddControlGroup lambdas use in the
    // scene's arrays.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        buttons[static_cast<size_t>(i)]->Init(i, window);
        QObject::connect(buttons[static_cast<size_t>(i)], pressed, window, handler);
    }
}

} // namespace

// The PDF path joins the application directory with the file name that Config gives for
// harvin::kDeviceType.
CHarvinMainWin::CHarvinMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(kit::AppPath("image/Harvin/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(harvin::kDeviceType)),
                  kit::AppPath("image/Harvin/bk.jpg"), kit::AppPath("image/Harvin/about.jpg"), QStringLiteral("Harvin"),
                  QLatin1String(harvin::kFileExtension), &HarvinProtocolHelper::GetInstance(), harvin::kImageSize,
                  harvin::kProductCode, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::harvin;
    using K = pe_layout::ControlKind;
    // Each layout kind maps to the widget class that builds it; the Global and Connect buttons are
    // plain CBtnBase.
    BuildForm(L::kLayout, L::kMenuBarHeight, harvin::Menus(),
              {{K::Knob, kit::Make<CHarvinKnob>},
               {K::Slider, kit::Make<CHarvinSlider>},
               {K::Button, kit::Make<CHarvinButton>},
               {K::Transport, kit::Make<CHarvinKeyBtn>},
               {K::ModTrigger, kit::Make<CHarvinModBtn>},
               {K::SceneButton, kit::Make<CHarvinBankBtn>},
               {K::Panel, kit::Make<CHarvinViewWin>},
               {K::GlobalButton, kit::Make<CBtnBase>},
               {K::ConnectButton, kit::Make<CBtnBase>},
               {K::StatusLabel, kit::MakeStatusLabel}});
    // InitUI must follow BuildForm, because its findChild lookups only find widgets that BuildForm
    // has made.
    InitUI();
    kit::OpenStartFile(*this, file);
    // Created with this window as its main window and no Qt parent, so the destructor deletes it.
    m_pAutoPopulateToolDlg = new CHarvinAutoPopulateToolDlg(this, nullptr);
}

CHarvinMainWin::~CHarvinMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateToolDlg;
    m_pAutoPopulateToolDlg = nullptr;
}

// All reads and writes go through here, so changing m_nCurrentScene moves both the pages and the
// stored edits to another scene.
HarvinScene& CHarvinMainWin::Current() { return *harvin::Scene(m_nCurrentScene); }

void CHarvinMainWin::InitUI()
{
    // For example, a title T and window number 2 give "T Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The status label and connect button share the Harvin hardware; the two styles are green and
    // yellow Arial at the window's status font size.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), harvin::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pBtnBank = findChild<CHarvinBankBtn*>(QStringLiteral("btnBank"));
    connect(m_pBtnBank, &CHarvinBankBtn::_OnBankStatusChange, this, &CHarvinMainWin::OnBankStatusChange);

    // m_pViewWin must be found before ShowGlobalPage, which calls into it.
    m_pViewWin = findChild<CHarvinViewWin*>(QStringLiteral("winView"));
    ShowGlobalPage();
    SetPanelReset([this]() { m_pViewWin->ResetInputStatus(); });
    // Panel edits come back as these signals, and the OnViewUpdate_ handlers store them into the
    // current scene.
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_Global, this, &CHarvinMainWin::OnViewUpdate_Global);
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_ModInfo, this, &CHarvinMainWin::OnViewUpdate_ModkeyInfo);
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_KnobInfo, this, &CHarvinMainWin::OnViewUpdate_KnobInfo);
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_SliderInfo, this, &CHarvinMainWin::OnViewUpdate_SliderInfo);
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_ButtonInfo, this, &CHarvinMainWin::OnViewUpdate_ButtonInfo);
    connect(m_pViewWin, &CHarvinViewWin::_OnViewUpdate_TransportkeyInfo, this,
            &CHarvinMainWin::OnViewUpdate_TransportkeyInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { ShowGlobalPage(); });

    // The counts come from HarvinScene, the same sizes as the scene arrays the lambdas below
    // index.
    m_vecModBtns = FindNumbered<CHarvinModBtn>("btnMod", HarvinScene::kModkeyCount);
    m_vecKnobs = FindNumbered<CHarvinKnob>("btnKnob", HarvinScene::kKnobCount);
    m_vecSliders = FindNumbered<CHarvinSlider>("btnSlider", HarvinScene::kSliderCount);
    m_vecButtons = FindNumbered<CHarvinButton>("btnButton", HarvinScene::kBtnCount);
    m_vecKeyBtns = FindNumbered<CHarvinKeyBtn>("btnKey", HarvinScene::kTransportkeyCount);
    // Each page reads the record of the scene current when it is drawn.
    AddControlGroup(AsRecordButtons(m_vecModBtns),
                    [this](int i) { m_pViewWin->UpdateModInfo(i, Current().modkey[i], false); });
    AddControlGroup(AsRecordButtons(m_vecKnobs),
                    [this](int i) { m_pViewWin->UpdateKnobInfo(i, Current().knob[i], false); });
    AddControlGroup(AsRecordButtons(m_vecSliders),
                    [this](int i) { m_pViewWin->UpdateSliderInfo(i, Current().slider[i], false); });
    AddControlGroup(AsRecordButtons(m_vecButtons),
                    [this](int i) { m_pViewWin->UpdateButtonInfo(i, Current().btn[i], false); });
    AddControlGroup(AsRecordButtons(m_vecKeyBtns),
                    [this](int i) { m_pViewWin->UpdateTransportkeyInfo(i, Current().transportKey[i], false); });
    // A press reaches ShowControl through the matching On..._Pressed handler.
    Wire(this, m_vecModBtns, &CHarvinModBtn::_OnModBtn_Pressed, &CHarvinMainWin::OnModkeyBtn_Pressed);
    Wire(this, m_vecKnobs, &CHarvinKnob::_OnKnobBtn_Pressed, &CHarvinMainWin::OnKnobBtn_Pressed);
    Wire(this, m_vecSliders, &CHarvinSlider::_OnSlider_Pressed, &CHarvinMainWin::OnSliderBtn_Pressed);
    Wire(this, m_vecButtons, &CHarvinButton::_OnButton_Pressed, &CHarvinMainWin::OnButton_Pressed);
    Wire(this, m_vecKeyBtns, &CHarvinKeyBtn::_OnKeyBtn_Pressed, &CHarvinMainWin::OnTransportkeyBtn_Pressed);

    WireMenus(harvin::Menus());
    FixWindowSize();
    PlaceBackground();
}

// Reads the Global record of the scene that is current at the time of the call.
void CHarvinMainWin::ShowGlobalPage() { m_pViewWin->UpdateGlobal(m_nCurrentScene, Current().global, false); }

// Resets the scene index first and then the button. The check covers a btnBank that findChild did
// not find. Always returns 0.
int CHarvinMainWin::ResetInitUI()
{
    // A new preset starts on scene 1, and the scene button shows it.
    m_nCurrentScene = 0;
    if (m_pBtnBank)
        m_pBtnBank->ResetInputStatus();
    ResetToGlobal();
    return 0;
}

int CHarvinMainWin::OnConnectDevice() { return CheckConnection(); }

// Clears the panel's input state before the Global page is redrawn over it.
void CHarvinMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    ShowGlobalPage();
}

void CHarvinMainWin::OnBankStatusChange(int)
{
    // A value still being typed belongs to the scene it was typed in.
    ResetInputStatus();
    // The index is read from the button after the reset. For example, the button's third step
    // makes m_nCurrentScene 2, and the Global page redrawn below shows scene 2's record.
    m_nCurrentScene = m_pBtnBank->GetCurrentGroupIndex();
    if (m_pGlobalButton)
        m_pGlobalButton->setChecked(true);
    ShowGlobalPage();
}

// Each control's press shows its page through ShowControl with its kind.
void CHarvinMainWin::OnModkeyBtn_Pressed(int index) { ShowControl(kModTriggers, index); }
void CHarvinMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CHarvinMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }
void CHarvinMainWin::OnButton_Pressed(int index) { ShowControl(kButtons, index); }
void CHarvinMainWin::OnTransportkeyBtn_Pressed(int index) { ShowControl(kTransportKeys, index); }

// The scene index the panel passes is ignored; the record goes to Current()'s scene.
void CHarvinMainWin::OnViewUpdate_Global(int, const HarvinGlobal& global) { Current().global = global; }

void CHarvinMainWin::OnViewUpdate_ModkeyInfo(int index, const HarvinModkey& modkey)
{
    // Stored at the panel's index in the current scene's array.
    kit::StoreRecord(Current().modkey, index, modkey);
}

void CHarvinMainWin::OnViewUpdate_KnobInfo(int index, const HarvinKnob& knob) { kit::StoreRecord(Current().knob, index, knob); }

void CHarvinMainWin::OnViewUpdate_SliderInfo(int index, const HarvinSlider& slider)
{
    kit::StoreRecord(Current().slider, index, slider);
}

void CHarvinMainWin::OnViewUpdate_ButtonInfo(int index, const HarvinBtn& btn) { kit::StoreRecord(Current().btn, index, btn); }

void CHarvinMainWin::OnViewUpdate_TransportkeyInfo(int index, const HarvinTransportkey& key)
{
    kit::StoreRecord(Current().transportKey, index, key);
}

void CHarvinMainWin::OnMenu_Load() { RunLoadDialog<CHarvinLoadDlg>(); }

// A modal send dialog on the stack, so it is gone when exec returns.
void CHarvinMainWin::OnMenu_Send()
{
    CHarvinSendDlg dialog(m_strIconPath, m_nDeviceIndex, this);
    dialog.exec();
}

void CHarvinMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CHarvinMIDISetupDlg>(); }

// Refreshes the title from the preset name before showing.
void CHarvinMainWin::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateToolDlg)
        return;
    m_pAutoPopulateToolDlg->UpdatePresetName();
    m_pAutoPopulateToolDlg->show();
}

KIT_LINK_WINDOW(CHarvinMainWin);
