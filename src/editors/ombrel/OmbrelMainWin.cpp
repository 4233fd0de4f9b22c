/*
 * Builds the Ombrel editor window. The kit window is given the icon, PDF, background and about
 * pictures, file extension, protocol singleton, image size and product code. The form is then
 * built from the layout table with a factory for keys, the knob and the panel. InitUI wires the
 * panel's record signals so edits go straight into Preset(), groups keys and knob so pressing one
 * shows its record, and hooks the menus. The batch tool is created after the start file is opened
 * and lives until the window is destroyed.
 */
#include "editors/ombrel/OmbrelMainWin.h"

#include "editors/ombrel/COmbrelAutoPopulateToolDlg.h"
#include "editors/ombrel/COmbrelKeyBtn.h"
#include "editors/ombrel/COmbrelKnobBtn.h"
#include "editors/ombrel/COmbrelLoadDlg.h"
#include "editors/ombrel/COmbrelMIDISetupDlg.h"
#include "editors/ombrel/COmbrelSendDlg.h"
#include "editors/ombrel/COmbrelViewWin.h"
#include "editors/ombrel/OmbrelModel.h"
#include "editors/ombrel/OmbrelTables.h"
#include "editors/ombrel/ombrel_layout.h"

#include "BtnBase.h"
#include "Config.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"


using HardwareSteps::AppFilePath;
using ombrel::Preset;

OmbrelMainWin::OmbrelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent)
    : CKitMainWin(AppFilePath(QStringLiteral("image/ombrel/32x32.ico")),
                  AppFilePath(Config::GetInstance().GetPdf(ombrel::kDeviceType)),
                  AppFilePath(QStringLiteral("image/ombrel/bk.jpg")),
                  AppFilePath(QStringLiteral("image/ombrel/about.jpg")), QStringLiteral("Ombrel"),
                  QLatin1String(ombrel::kFileExtension), &OmbrelProtocolHelper::GetInstance(), ombrel::kImageSize,
                  ombrel::kProductCode, hideSelectDeviceType, parent)
{
    namespace L = pe_layout::ombrel;
    // The factory makes the Ombrel-specific widgets. Every other row kind goes to the shared
    // widgets, with "connectStatus" passed as a style name.
    BuildForm(L::kLayout, L::kMenuBarHeight, ombrel::Menus(), [](const pe_layout::ControlRect& row, QWidget* parent) {
        using K = pe_layout::ControlKind;
        switch (row.kind) {
        case K::Key:
            return static_cast<QWidget*>(new COmbrelKeyBtn(parent));
        case K::Knob:
            return static_cast<QWidget*>(new COmbrelKnobBtn(parent));
        case K::Panel:
            return static_cast<QWidget*>(new COmbrelViewWin(parent));
        default:
            return CreateSharedWidget(row, parent, QStringLiteral("connectStatus"));
        }
    });
    // InitUI must follow BuildForm, because it finds the panel and buttons by the object names the
    // layout table gave them.
    InitUI();
    kit::OpenStartFile(*this, file);
    // The tool is created without a Qt parent, which is why the destructor deletes it by hand.
    m_pAutoPopulateToolDlg = new COmbrelAutoPopulateToolDlg(this, nullptr);
}

OmbrelMainWin::~OmbrelMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateToolDlg;
    m_pAutoPopulateToolDlg = nullptr;
}

void OmbrelMainWin::InitUI()
{
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    WireStandardConnection(ombrel::Hardware(), m_nStatusFontSize);

    m_pViewWin = findChild<COmbrelViewWin*>(QStringLiteral("winView"));
    // The panel opens on the global page of the current preset.
    m_pViewWin->UpdateGlobal(0, Preset().global, false);
    SetPanelReset([this]() { m_pViewWin->ResetInputStatus(); });
    connect(m_pViewWin, &COmbrelViewWin::_OnViewUpdate_Global, this, &OmbrelMainWin::OnViewUpdate_Global);
    connect(m_pViewWin, &COmbrelViewWin::_OnViewUpdate_KeyInfo, this, &OmbrelMainWin::OnViewUpdate_KeyInfo);
    connect(m_pViewWin, &COmbrelViewWin::_OnViewUpdate_KnobInfo, this, &OmbrelMainWin::OnViewUpdate_KnobInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    // Keys are found by the btnKey prefix and kKeyCount, while the knob is the single btnKnob.
    m_vecKeyBtns = FindNumbered<COmbrelKeyBtn>("btnKey", ombrel::kKeyCount);
    m_pBtnKnob = findChild<COmbrelKnobBtn*>(QStringLiteral("btnKnob"));
    // Each group's callback shows the pressed control's record from the preset. The knob group has
    // one member, at index 0.
    AddControlGroup(AsRecordButtons(m_vecKeyBtns),
                    [this](int i) { m_pViewWin->UpdateKeyInfo(i, Preset().key[i], false); });
    AddControlGroup({m_pBtnKnob}, [this](int i) { m_pViewWin->UpdateKnobInfo(i, Preset().knob, false); });
    for (auto* b : m_vecKeyBtns)
        connect(b, &COmbrelKeyBtn::_OnKeyBtn_Pressed, this, &OmbrelMainWin::OnKeyBtn_Pressed);
    // The knob signal's index is dropped because there is only one knob.
    connect(m_pBtnKnob, &COmbrelKnobBtn::_OnKnobBtn_Pressed, this, [this](int) { OnKnobBtn_Pressed(); });

    WireMenus(ombrel::Menus());
    FixWindowSize();
    PlaceBackground();
}

int OmbrelMainWin::ResetInitUI()
{
    // A reset returns the panel to the global page and always reports 0.
    ResetToGlobal();
    return 0;
}

int OmbrelMainWin::OnConnectDevice() { return CheckConnection(); }

void OmbrelMainWin::OnGlobalBtn_Pressed()
{
    ResetInputStatus();
    m_pViewWin->UpdateGlobal(0, Preset().global, false);
}

void OmbrelMainWin::OnKeyBtn_Pressed(int index) { ShowControl(kKeys, index); }
void OmbrelMainWin::OnKnobBtn_Pressed() { ShowControl(kKnob, 0); }

// Panel edits overwrite the preset record directly. The global and knob slots ignore the index
// because each exists once.
void OmbrelMainWin::OnViewUpdate_Global(int, const OmbrelGlobal& rec) { Preset().global = rec; }

void OmbrelMainWin::OnViewUpdate_KeyInfo(int index, const OmbrelKey& rec)
{
    // Key indexes outside 0 to kKeyCount-1 are dropped, so the write stays inside the key array.
    if (index >= 0 && index < ombrel::kKeyCount)
        Preset().key[index] = rec;
}

void OmbrelMainWin::OnViewUpdate_KnobInfo(int, const OmbrelKnob& rec) { Preset().knob = rec; }

void OmbrelMainWin::OnMenu_Load() { RunLoadDialog<COmbrelLoadDlg>(); }
void OmbrelMainWin::OnMenu_Send() { RunSingleSendDialog<COmbrelSendDlg>(); }
void OmbrelMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<COmbrelMIDISetupDlg>(); }

void OmbrelMainWin::OnMenu_AutoPopulateTool()
{
    // The title is refreshed before showing, so the tool follows the preset edited at that moment.
    if (!m_pAutoPopulateToolDlg)
        return;
    m_pAutoPopulateToolDlg->UpdatePresetName();
    m_pAutoPopulateToolDlg->show();
}

KIT_LINK_WINDOW(OmbrelMainWin);
