/*
 * Builds and runs the Vintor editor window. The constructor lays out the form from the layout
 * table, making each widget through CreateControl; InitUI then finds the named widgets and wires
 * the connection status, the global button and the three control groups, after which the start
 * file opens and the batch-edit tool is made. Pressing a control shows its record from the shared
 * preset of vintor::Preset in the view panel, and the panel's edit signals write the edited record
 * back into that preset. The menu handlers run the kit's load, send, device-setup and batch-send
 * dialogs with the Vintor types.
 */
#include "editors/vintor/CVintorMainWin.h"

#include "editors/vintor/CVintorAutoPopulateToolDlg.h"
#include "editors/vintor/CVintorBatchSendPresetsDlg.h"
#include "editors/vintor/CVintorButtonBtn.h"
#include "editors/vintor/CVintorKnobBtn.h"
#include "editors/vintor/CVintorLoadPresetDlg.h"
#include "editors/vintor/CVintorMIDISetupDlg.h"
#include "editors/vintor/CVintorSendPresetDlg.h"
#include "editors/vintor/CVintorSliderBtn.h"
#include "editors/vintor/CVintorViewWin.h"
#include "editors/vintor/VintorModel.h"
#include "editors/vintor/VintorTables.h"
#include "editors/vintor/vintor_layout.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "Config.h"
#include "kit/StartFile.h"
#include "kit/WindowLinkDefs.h"

#include <QLabel>

using vintor::Preset;

namespace {

// Joins the application directory and a relative path with a slash, so "image/vintor/bk.jpg"
// becomes the directory followed by /image/vintor/bk.jpg.
QString AppPath(const char* relative)
{
    return QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(relative));
}

// BuildForm's factory: each layout row's kind becomes a new widget with the given parent; global
// and connect buttons are both plain CBtnBase, and any other kind yields null.
QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    using K = pe_layout::ControlKind;
    switch (row.kind) {
    case K::Button: return new CVintorButtonBtn(parent);
    case K::Knob: return new CVintorKnobBtn(parent);
    case K::Slider: return new CVintorSliderBtn(parent);
    case K::Panel: return new CVintorViewWin(parent);
    case K::GlobalButton:
    case K::ConnectButton: return new CBtnBase(parent);
    case K::StatusLabel: return kit::MakeStatusLabel(parent);
    default: return nullptr;
    }
}

// The form's buttons of one kind in index order, each bound to its control.
template <class Button>
std::vector<Button*> BindButtons(CVintorMainWin* window, const char* prefix, int count)
{
    std::vector<Button*> buttons;
    for (int i = 0; i < count; ++i) {
        // The name is the prefix plus the index, so "btnKnob" with count 24 looks up btnKnob0
        // through btnKnob23; a missing name fails the assert in debug builds.
        auto* button = window->findChild<Button*>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        Q_ASSERT(button);
        // Init binds index i, so a button's position in the vector and its bound index always
        // agree.
        button->Init(i, window);
        buttons.push_back(button);
    }
    return buttons;
}

template <class Button>
std::vector<CRecordButtonBase*> AsRecordButtons(const std::vector<Button*>& buttons)
{
    // Converts each pointer to its CRecordButtonBase base, the one type AddControlGroup takes for
    // all three groups.
    return std::vector<CRecordButtonBase*>(buttons.begin(), buttons.end());
}

} // namespace

CVintorMainWin::CVintorMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(AppPath("image/vintor/32x32.ico"),
                  QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(),
                                              Config::GetInstance().GetPdf(vintor::kDeviceType)),
                  AppPath("image/vintor/bk.jpg"), AppPath("image/vintor/about.jpg"), QStringLiteral("Vintor"),
                  QLatin1String(vintor::kFileExtension), &VintorProtocolHelper::GetInstance(), vintor::kImageSize,
                  vintor::kProductCode, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::vintor;
    // The form has to exist before InitUI, which finds every widget by its object name.
    BuildForm(L::kLayout, L::kMenuBarHeight, vintor::Menus(), CreateControl);
    InitUI();
    kit::OpenStartFile(*this, file);
    // The tool is handed this window, so its APPLY can redraw it; it has no Qt parent.
    m_pAutoPopulateDlg = new CVintorAutoPopulateToolDlg(this, nullptr);
}

CVintorMainWin::~CVintorMainWin()
{
    // The tool has no Qt parent; it goes with its window so that it never
    // keeps the process alive.
    delete m_pAutoPopulateDlg;
    // Cleared so that any later read during teardown sees null rather than the freed dialog.
    m_pAutoPopulateDlg = nullptr;
}

void CVintorMainWin::InitUI()
{
    // With a title of Vintor and window number 2 this reads "Vintor Editor Untitled 2".
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    // The two styles are green and yellow Arial at m_nStatusFontSize; WireConnection decides which
    // state each marks.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<CBtnBase*>(QStringLiteral("btnCheckConnectStatus")), vintor::Hardware(),
                   {kit::ArialStatusStyle("green", m_nStatusFontSize), kit::ArialStatusStyle("yellow", m_nStatusFontSize)});

    m_pView = findChild<CVintorViewWin*>(QStringLiteral("winView"));
    // The panel gets its main window before its first page, and starts on the shared preset's
    // global page.
    m_pView->SetMainWin(this);
    m_pView->UpdateGlobal(0, Preset().global, false);
    // The kit's panel reset goes through the panel's own ResetInputStatus.
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    // Each record the panel reports edited arrives in one of these handlers and is written into
    // the shared preset.
    connect(m_pView, &CVintorViewWin::_OnViewUpdate_Global, this, &CVintorMainWin::OnViewUpdate_Global);
    connect(m_pView, &CVintorViewWin::_OnViewUpdate_BtnInfo, this, &CVintorMainWin::OnViewUpdate_BtnInfo);
    connect(m_pView, &CVintorViewWin::_OnViewUpdate_KnobInfo, this, &CVintorMainWin::OnViewUpdate_KnobInfo);
    connect(m_pView, &CVintorViewWin::_OnViewUpdate_SliderInfo, this, &CVintorMainWin::OnViewUpdate_SliderInfo);

    WireGlobal(findChild<CBtnBase*>(QStringLiteral("btnGlobal")), [this]() { OnGlobalBtn_Pressed(); });

    // The counts 26, 24 and 9 have to match the btnBtn, btnKnob and btnSlider widgets the form
    // built, or the lookup above finds null.
    m_buttonButtons = BindButtons<CVintorButtonBtn>(this, "btnBtn", vintor::kButtonCount);
    m_knobButtons = BindButtons<CVintorKnobBtn>(this, "btnKnob", vintor::kKnobCount);
    m_sliderButtons = BindButtons<CVintorSliderBtn>(this, "btnSlider", vintor::kSliderCount);
    // Each group's lambda shows control i's record from the shared preset as a full page, not a
    // redraw.
    AddControlGroup(AsRecordButtons(m_buttonButtons),
                    [this](int i) { m_pView->UpdateBtnInfo(i, Preset().button[i], false); });
    AddControlGroup(AsRecordButtons(m_knobButtons),
                    [this](int i) { m_pView->UpdateKnobInfo(i, Preset().knob[i], false); });
    AddControlGroup(AsRecordButtons(m_sliderButtons),
                    [this](int i) { m_pView->UpdateSliderInfo(i, Preset().slider[i], false); });
    for (auto* b : m_buttonButtons)
        connect(b, &CVintorButtonBtn::_OnButtonBtn_Pressed, this, &CVintorMainWin::OnButtonBtn_Pressed);
    for (auto* b : m_knobButtons)
        connect(b, &CVintorKnobBtn::_OnKnobBtn_Pressed, this, &CVintorMainWin::OnKnobBtn_Pressed);
    for (auto* b : m_sliderButtons)
        connect(b, &CVintorSliderBtn::_OnSliderBtn_Pressed, this, &CVintorMainWin::OnSliderBtn_Pressed);

    WireMenus(vintor::Menus());
    // Size is fixed and the background placed only once all controls are built and wired.
    FixWindowSize();
    PlaceBackground();
}

int CVintorMainWin::ResetInitUI()
{
    // Shows the global page again; the result is always 0.
    ResetToGlobal();
    return 0;
}

// The connect check is the kit's CheckConnection, unchanged.
int CVintorMainWin::OnConnectDevice() { return CheckConnection(); }

void CVintorMainWin::OnGlobalBtn_Pressed()
{
    // Resets the panel's input state before the global page replaces whatever was shown.
    ResetInputStatus();
    m_pView->UpdateGlobal(0, Preset().global, false);
}

// Each press shows control index of its group through the kit's ShowControl.
void CVintorMainWin::OnButtonBtn_Pressed(int index) { ShowControl(kButtons, index); }
void CVintorMainWin::OnKnobBtn_Pressed(int index) { ShowControl(kKnobs, index); }
void CVintorMainWin::OnSliderBtn_Pressed(int index) { ShowControl(kSliders, index); }

// There is a single global record, so the index is ignored.
void CVintorMainWin::OnViewUpdate_Global(int, const VintorGlobal& rec) { Preset().global = rec; }

// The panel only holds indexes a selection gave it; others are ignored.
void CVintorMainWin::OnViewUpdate_BtnInfo(int index, const VintorBtn& rec)
{
    if (index >= 0 && index < vintor::kButtonCount)
        Preset().button[index] = rec;
}

void CVintorMainWin::OnViewUpdate_KnobInfo(int index, const VintorKnob& rec)
{
    if (index >= 0 && index < vintor::kKnobCount)
        Preset().knob[index] = rec;
}

void CVintorMainWin::OnViewUpdate_SliderInfo(int index, const VintorSlider& rec)
{
    if (index >= 0 && index < vintor::kSliderCount)
        Preset().slider[index] = rec;
}

void CVintorMainWin::OnMenu_Load() { RunLoadDialog<CVintorLoadPresetDlg>(); }

void CVintorMainWin::OnMenu_Send()
{
    // The dialog offers 16 slots and opens on the one the edited preset's slot byte names, else
    // the first.
    RunSendDialog<CVintorSendPresetDlg>(vintor::kPresetSlots, CVintorSendPresetDlg::SlotOfEditedPreset());
    // The send wrote the slot byte into the preset: the panel's copy of the
    // global record follows, so a later name or channel edit keeps the new slot.
    m_pView->RefreshWorkingCopy(vintor_panel::kGlobal, 0, kit::BytesOf(Preset().global));
}

void CVintorMainWin::OnMenu_MIDISetup() { RunDeviceSetupDialog<CVintorMIDISetupDlg>(); }

void CVintorMainWin::OnMenu_AutoPopulateTool()
{
    // The pointer is null only after the destructor has run.
    if (!m_pAutoPopulateDlg)
        return;
    // The tool lives between openings, so the preset name is refreshed each time before it is
    // shown.
    m_pAutoPopulateDlg->UpdatePresetName();
    m_pAutoPopulateDlg->show();
}

void CVintorMainWin::OnMenu_SendMultiplePresets() { RunBatchSendDialog<CVintorBatchSendPresetsDlg>(); }

KIT_LINK_WINDOW(CVintorMainWin);
