/*
 * Runs the main window of the Quorin editor, built from the shared layout table and menu table,
 * with every edit read from and written to the preset held by the ProtocolHelper singleton. The
 * pad buttons show one bank at a time: button i holds pad bank * kPadsPerBank + i, and a bank
 * change or a load re-initialises them from the preset. The view panel reports global, pad and
 * knob edits through signals that are written straight back into the preset. The window also acts
 * as the BatchToolOwner of the batch edit tool it owns, redrawing the shown bank and the panel
 * after the tool writes.
 */
#include "editors/quorin/MainWindow.h"

#include "AppDir.h"
#include "editors/quorin/AutoPopulateToolDlg.h"
#include "Config.h"
#include "HardwareSteps.h"
#include "ConnectHid.h"
#include "LogHelper.h"
#include "editors/quorin/QuorinButtons.h"
#include "editors/quorin/QuorinHardwareDlgs.h"
#include "editors/quorin/SendMultiplePresetsDlg.h"
#include "ScaleHelper.h"
#include "editors/quorin/ViewWindow.h"
#include "editors/quorin/quorin_layout.h"
#include "kit/PanelRow.h"
#include "kit/StartFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <cstdlib>

namespace {

// Joins the application directory and a relative path with a slash, so each image path resolves
// beside the executable.
QString AppPath(const char* relative)
{
    return QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(relative));
}

// Translates under the fixed "MainWindow" context, so every string here is looked up in the same
// context whichever function calls it.
QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// The fifth field runs 0 to 3, grouping the actions in the order of the four menus listed in
// kMenus.
constexpr kit::MenuAction kActions[] = {
    {"Menu_New", "New", "New Window", "Ctrl+N", 0, false},
    {"Menu_OpenPreset", "Open Preset", "Open Preset", "Ctrl+O", 0, true},
    {"Menu_CloseWindow", "Close Window", nullptr, "Ctrl+W", 0, true},
    {"Menu_Save", "Save", "Save A Preset", "Ctrl+S", 0, false},
    {"Menu_SaveAs", "Save As", "Save A Preset As", nullptr, 0, true},
    {"Menu_Load", "Load From Hardware", "Load Presets From Device", nullptr, 0, false},
    {"Menu_Send", "Send To Hardware", "Send Presets To Device", nullptr, 0, true},
    {"Menu_MIDISetup", "MIDI Setup", "Device Setup", nullptr, 0, true},
    {"Menu_Quit", "Quit", nullptr, "Ctrl+Q", 0, false},
    {"Menu_AutoPopulateTool", "Auto Populate Tool", "Batch Edit Tool", nullptr, 1, false},
    {"Menu_SendMultiplePresets", "Send Multiple Presets", "Batch Send Presets", nullptr, 1, false},
    {"Menu_MinimizeWindow", "Minimize Window", nullptr, "Ctrl+M", 2, false},
    {"Menu_BringAllToFront", "Bring All To Front", "Bring All To Front", "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, true},
    {"Menu_About", "About", nullptr, nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
};

// The action count comes from std::size, so adding a row to kActions needs no other change here.
constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindow", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

// The window's widgets, one per row of the shared layout table, so that the
// buttons sit where the generated controller picture draws them.
QWidget* CreateControl(const pe_layout::ControlRect& row, QWidget* parent)
{
    switch (row.kind) {
    case pe_layout::ControlKind::Pad:
        return new CPadButton(parent);
    case pe_layout::ControlKind::Knob:
        return new CKnobButton(parent);
    case pe_layout::ControlKind::PadBank: {
        auto* bank = new CPadBankButton(parent);
        // The bank button takes its label from the translation key "padBack", not from literal
        // text.
        bank->setText(Tr("padBack"));
        return bank;
    }
    case pe_layout::ControlKind::Panel:
        return new CViewWindow(parent);
    case pe_layout::ControlKind::StatusLabel: {
        auto* label = new QLabel(Tr("Disconnected"), parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case pe_layout::ControlKind::ConnectButton:
        return new QPushButton(Tr("Connect"), parent);
    default:
        return nullptr;
    }
}

} // namespace

MainWindow::MainWindow(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent)
    : CKitMainWin(AppPath("image/quorin/24x24.ico"),
                   QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), Config::GetInstance().GetPdf(1)),
                   AppPath("image/quorin/bk.jpg"), AppPath("image/quorin/about.jpg"), QStringLiteral("Quorin"),
                   QStringLiteral("quorin"), &ProtocolHelper::GetInstance(), ProtocolHelper::kImageLength,
                   quorin::kProductCode, hideSelectDeviceTypeMenu, parent)
{
    namespace L = pe_layout::quorin;
    // The form must be built before InitUI, which finds every widget by its object name through
    // findChild.
    BuildForm(L::kLayout, L::kMenuBarHeight, kMenus, &CreateControl);
    // Scaled to the screen by the start-up: the size is not fixed.
    setMinimumSize(0, 0);
    // Only an upper bound is set; the minimum is cleared just above so that scaling can shrink the
    // window.
    setMaximumSize(1920, 1080);
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    // The whole name field is zeroed first, then "Preset00" is copied with its terminator (8
    // characters plus 1 byte), so no stale bytes follow the default name.
    std::memset(helper.m_preset.name, 0, sizeof(helper.m_preset.name));
    std::memcpy(helper.m_preset.name, "Preset00", 9);
    InitUI();
    // Runs after InitUI, so the widgets that the opened file is shown in already exist.
    kit::OpenStartFile(*this, file);
    // The dialog gets this window as its owner but no Qt parent, which is why the destructor
    // deletes it by hand.
    m_pAutoPopulateDlg = new AutoPopulateToolDlg(this, nullptr);
}

MainWindow::~MainWindow()
{
    // The tool has no Qt parent; it goes with its window.
    delete m_pAutoPopulateDlg;
    m_pAutoPopulateDlg = nullptr;
}

void MainWindow::ShowGlobal()
{
    // Without the view there is nothing to show the global values in.
    if (!m_pView)
        return;
    const ProtocolHelper& helper = ProtocolHelper::GetInstance();
    const QByteArray name = quorin::PresetNameBytes(helper);
    m_pView->UpdateGlobal(name.constData(), quorin::Tempo(helper), static_cast<INT8>(helper.m_preset.TimeDivision),
                          static_cast<INT8>(helper.m_preset.Swing));
}

void MainWindow::InitUI()
{
    CScaleHelper& scale = CScaleHelper::GetInstance();
    // The window number keeps several untitled windows apart in their titles.
    setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));

    m_pView = findChild<CViewWindow*>(QStringLiteral("winView"));
    ShowGlobal();
    connect(m_pView, &CViewWindow::_OnViewUpdate_Global, this, &MainWindow::OnViewUpdate_Global);
    connect(m_pView, &CViewWindow::_OnViewUpdate_KnobInfo, this, &MainWindow::OnViewUpdate_KnobInfo);
    connect(m_pView, &CViewWindow::_OnViewUpdate_PadInfo, this, &MainWindow::OnViewUpdate_PadInfo);
    // Hands the base class a way to end input left open on the view panel.
    SetPanelReset([this]() { m_pView->ResetInputStatus(); });
    scale.ScaleControl(m_pView);

    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    // Only kPadsPerBank buttons exist; at start they show the first bank, so button i holds pad i.
    for (int i = 0; i < quorin::kPadsPerBank; ++i) {
        auto* pad = findChild<CPadButton*>(QStringLiteral("btnPad%1").arg(i));
        m_padButtons.push_back(pad);
        pad->Init(i, quorin::PadRecord(helper, i));
        connect(pad, &CPadButton::_OnPadBtn_Pressed, this, &MainWindow::OnPadBtn_Pressed);
        if (i == 0)
            pad->setChecked(true);
        scale.ScaleControl(pad);
        // A drop writes the record at once: an edit still open on the panel is
        // ended first so that it cannot overwrite the dropped values.
        pad->installEventFilter(this);
    }
    for (int k = 0; k < quorin::kKnobCount; ++k) {
        auto* knob = findChild<CKnobButton*>(QStringLiteral("tnKnob%1").arg(k));
        m_knobButtons.push_back(knob);
        knob->Init(k);
        connect(knob, &CKnobButton::_OnKnobBtn_Pressed, this, &MainWindow::OnKnobBtn_Pressed);
        scale.ScaleControl(knob);
        knob->installEventFilter(this);
    }
    m_pPadBank = findChild<CPadBankButton*>(QStringLiteral("banPadBank"));
    connect(m_pPadBank, &CPadBankButton::_OnPadBankStatusChange, this, &MainWindow::OnPadBankStatusChange);
    scale.ScaleControl(m_pPadBank);

    WireMenus(kMenus);

    HardwareSteps::HardwareModel hardware;
    hardware.productCode = quorin::kProductCode;
    hardware.deviceType = quorin::kDeviceType;
    hardware.kind = HardwareSteps::ConnectionKind::ProductChecked;
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<QPushButton*>(QStringLiteral("btnCheckConnectStatus")), hardware,
                   {QStringLiteral("QLabel{color:green;}"), QStringLiteral("QLabel{color:yellow;}")});
    scale.ScaleControl(m_pStatusLabel);
    scale.ScaleControl(m_pConnectButton);

    // A horizontal scale ratio below 1.0 selects the mini background and the per-widget pixel
    // nudges of CalibrateSmallScreen.
    const bool small = scale.GetScaleRatio().first < 1.0;
    PlaceBackground(AppPath(small ? "image/quorin/bk_mini.jpg" : "image/quorin/bk.jpg"));
    if (small)
        CalibrateSmallScreen();
}

// Pads are laid out in four columns, so pad i takes its column nudge from i % 4 and its row nudge
// from i / 4; pad 6 gets -2 and -2. Knobs run in columns of six, so knob 7 is column 1, row 1, and
// also gets -2 and -2.
void MainWindow::CalibrateSmallScreen()
{
    CScaleHelper& scale = CScaleHelper::GetInstance();
    scale.OffsetCalibration(m_pView, -1, +1);
    static const int padRowDy[4] = {-1, -2, -3, -4};
    static const int padColDx[4] = {-1, -2, -2, -3};
    for (int i = 0; i < quorin::kPadsPerBank; ++i)
        scale.OffsetCalibration(m_padButtons[i], padColDx[i % 4], padRowDy[i / 4]);
    static const int knobRowDy[6] = {-1, -2, -2, -3, -3, -4};
    static const int knobColDx[3] = {-1, -2, -2};
    for (int k = 0; k < quorin::kKnobCount; ++k)
        scale.OffsetCalibration(m_knobButtons[k], knobColDx[k / 6], knobRowDy[k % 6]);
    for (QWidget* w : {static_cast<QWidget*>(m_pStatusLabel), static_cast<QWidget*>(m_pConnectButton),
                       static_cast<QWidget*>(m_pPadBank)})
        scale.OffsetCalibration(w, -1, -4);
}

// Refreshes the window after the preset is replaced: the title changes only when a file path is
// set, the pad buttons go back to bank 0 with pad 0 checked and shown on the panel, and the result
// is always 0.
int MainWindow::ResetInitUI()
{
    if (!m_strFilePath.isEmpty())
        setWindowTitle(QStringLiteral("QUORIN Editor %1").arg(m_strFileName));
    ShowGlobal();
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    for (int i = 0; i < quorin::kPadsPerBank; ++i)
        m_padButtons[i]->Init(i, quorin::PadRecord(helper, i));
    m_padButtons[0]->setChecked(true);
    m_pPadBank->ResetInputStatus();
    if (m_pView) {
        m_pView->ResetInputStatus();
        m_pView->UpdatePadInfo(0, quorin::PadRecord(helper, 0), false);
    }
    return 0;
}

int MainWindow::OnConnectDevice()
{
    return CheckConnection();
}

void MainWindow::OnClickBtn_CheckConnect() { CKitMainWin::OnConnectBtn_Pressed(); }

void MainWindow::OnViewUpdate_Global(const char* name, INT16 tempo, INT8 timeDivision, INT8 swing)
{
    // The length is capped at kNameBytes - 1, so a longer name is cut short; with a 16-byte field,
    // a 20-character name would keep 15 characters.
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    // A name is written over the old one, its terminator included; only an
    // empty name clears the whole field.
    if (name && name[0]) {
        const int length = static_cast<int>(strnlen(name, quorin::kNameBytes - 1));
        kit::WriteNameBytes(helper.m_preset.name, quorin::kNameBytes, name, length);
    } else {
        std::memset(helper.m_preset.name, 0, sizeof(helper.m_preset.name));
    }
    // The tempo is stored as two 7-bit bytes; for tempo 300, MSB is 300 >> 7 = 2 and LSB is 300 &
    // 0x7F = 44, since 2 * 128 + 44 = 300. Any bits above bit 13 are dropped.
    helper.m_preset.TempoMSB = static_cast<unsigned char>((tempo >> 7) & 0x7F);
    helper.m_preset.TempoLSB = static_cast<unsigned char>(tempo & 0x7F);
    helper.m_preset.TimeDivision = static_cast<unsigned char>(timeDivision);
    helper.m_preset.Swing = static_cast<unsigned char>(swing);
}

void MainWindow::OnViewUpdate_KnobInfo(int index, const Knob& knob)
{
    // An index outside the knob range is ignored rather than written.
    if (index < 0 || index >= quorin::kKnobCount)
        return;
    quorin::KnobRecord(ProtocolHelper::GetInstance(), index) = knob;
}

void MainWindow::OnViewUpdate_PadInfo(int index, const TriggerPad& pad)
{
    if (index < 0 || index >= quorin::kPadCount)
        return;
    TriggerPad& stored = quorin::PadRecord(ProtocolHelper::GetInstance(), index);
    stored = pad;
    // Each pad index maps to the button slot it occupies within its bank; with 16 pads per bank,
    // pad 21 maps to button 5.
    const size_t position = static_cast<size_t>(index % quorin::kPadsPerBank);
    if (position < m_padButtons.size() && m_padButtons[position])
        m_padButtons[position]->UpdatePadInfo(stored);
}

void MainWindow::OnPadBtn_Pressed(int index)
{
    if (!m_pView || index < 0 || index >= quorin::kPadCount)
        return;
    // The panel's input state is reset before it is reloaded with the pressed pad's record.
    m_pView->ResetInputStatus();
    m_pView->UpdatePadInfo(index, quorin::PadRecord(ProtocolHelper::GetInstance(), index), false);
}

void MainWindow::OnKnobBtn_Pressed(int index)
{
    if (!m_pView || index < 0 || index >= quorin::kKnobCount)
        return;
    m_pView->ResetInputStatus();
    m_pView->UpdateKnobInfo(index, quorin::KnobRecord(ProtocolHelper::GetInstance(), index), false);
}

// On a bank change every button is re-initialised with the new bank's pad indices; for bank 2,
// button i holds pad 2 * kPadsPerBank + i. The first button is checked, and its pad is shown on
// the panel.
void MainWindow::OnPadBankStatusChange(int)
{
    m_pView->ResetInputStatus();
    const int bank = m_pPadBank->GetCurrentGroupIndex();
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    for (int i = 0; i < quorin::kPadsPerBank; ++i) {
        const int index = bank * quorin::kPadsPerBank + i;
        m_padButtons[i]->Init(index, quorin::PadRecord(helper, index));
        if (i == 0) {
            m_padButtons[0]->setChecked(true);
            m_pView->UpdatePadInfo(index, quorin::PadRecord(helper, index), false);
        }
    }
}

// The tool's hook for ending an open edit before it writes; it maps to the window's own
// ResetInputStatus.
void MainWindow::EndPanelEdit() { ResetInputStatus(); }

// Called after the tool writes pads: only the bank now shown is redrawn, and the panel is reloaded
// only for the checked button, using the pad index that button holds.
void MainWindow::OnUpdatePopulatePad()
{
    m_pView->ResetInputStatus();
    const int bank = m_pPadBank->GetCurrentGroupIndex();
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    for (int i = 0; i < quorin::kPadsPerBank; ++i) {
        const TriggerPad& record = quorin::PadRecord(helper, bank * quorin::kPadsPerBank + i);
        m_padButtons[i]->UpdatePadInfo(record);
        if (m_padButtons[i]->isChecked())
            m_pView->UpdatePadInfo(m_padButtons[i]->GetCurrentIndex(), record, false);
    }
}

// Only the panel is refreshed, and only when a knob button is checked; the knob buttons take no
// record in Init and are not redrawn here.
void MainWindow::OnUpdatePopulateKnob()
{
    m_pView->ResetInputStatus();
    ProtocolHelper& helper = ProtocolHelper::GetInstance();
    for (int k = 0; k < quorin::kKnobCount; ++k) {
        if (m_knobButtons[k]->isChecked())
            m_pView->UpdateKnobInfo(k, quorin::KnobRecord(helper, k), false);
    }
}

void MainWindow::OnMenu_Load() { RunLoadDialog<CLoadPresetDlg>(); }

void MainWindow::OnMenu_Send()
{
    // A slot byte outside 0..15 (read from a file) would leave the list with
    // no selection; start on the first slot, visibly, instead.
    RunSendDialog<CSendPresetDlg>(
        quorin::kPresetSlots,
        HardwareSteps::VisibleSlot(ProtocolHelper::GetInstance().m_preset.Preset, quorin::kPresetSlots));
}

void MainWindow::OnMenu_MIDISetup() { RunDeviceSetupDialog<CMIDISetupDlg>(); }

void MainWindow::OnMenu_SendMultiplePresets() { RunBatchSendDialog<SendMultiplePresetsDlg>(); }

// The preset name is passed on each opening because it may have changed since the last one. The
// dialog is shown without blocking, and every call reuses the single instance.
void MainWindow::OnMenu_AutoPopulateTool()
{
    if (!m_pAutoPopulateDlg)
        return;
    m_pAutoPopulateDlg->UpdatePresetName(quorin::PresetName(ProtocolHelper::GetInstance()));
    m_pAutoPopulateDlg->show();
}
