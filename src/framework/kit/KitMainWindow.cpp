/*
 * Shared main-window machinery for the model editors: static menu tables and small widget helpers
 * in `kit`, and `CKitMainWin`, which builds a form from a layout table and a menu table, then
 * wires menus, background, connection status, the Global button and groups of record buttons. The
 * expected order is BuildForm first, since later wiring looks widgets and actions up by object
 * name, then WireMenus, WireConnection, WireGlobal and AddControlGroup. State shared across these
 * steps is the panel-reset callback: mouse presses, menu-bar clicks, drops, Connect and page
 * switches all call ResetInputStatus before acting, so an open panel edit is committed first.
 */
#include "kit/KitMainWindow.h"

#include "kit/BatchEditDialog.h"
#include "kit/RecordButton.h"

#include "AppDir.h"
#include "BtnBase.h"
#include "LogHelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>

namespace kit {

// Both arguments are inserted as text, so ("green", 12) yields "QLabel{ color:green;
// font-family:'Arial'; font-weight: 450; font-size: 12pt;}".
QString ArialStatusStyle(const char* color, int points)
{
    return QStringLiteral("QLabel{ color:%1; font-family:'Arial'; font-weight: 450; font-size: %2pt;}")
        .arg(QLatin1String(color))
        .arg(points);
}

QWidget* MakeStatusLabel(QWidget* parent) { return new QLabel(QStringLiteral("TextLabel"), parent); }

QWidget* MakeConnectStatusLabel(QWidget* parent) { return new QLabel(QStringLiteral("connectStatus"), parent); }

QString AppPath(const char* relative)
{
    // No separator handling: a `relative` that starts with "/" produces a doubled slash after the
    // directory.
    return QStringLiteral("%1/%2").arg(midi_ctrl::ApplicationDirPath(), QLatin1String(relative));
}


// The selector matches the object name BuildForm gives the central widget, so this rule only takes
// effect on windows built by BuildForm.
const char* const kEmbeddedBackgroundStyle = "#centralwidget {\n    background-image: url(:/images/bk.jpg);\n"
                                             "    background-position: center;\n    background-repeat: no-repeat;\n"
                                             "    background-size: cover;\n    border: none;  \n}\n";
std::vector<MenuAction> StandardMenuActions(bool batchSend, bool sceneActions)
{
    // Rows carry menu indices 0 to 3 into the table's four menus; a true sixth field adds a
    // separator after that row in its menu.
    std::vector<MenuAction> actions = {
        {"Menu_New", "New", "New Window", "Ctrl+N", 0, false},
        {"Menu_Open", "Open Preset", "Open Preset", "Ctrl+O", 0, true},
        {"Menu_CloseWindow", "Close Window", nullptr, "Ctrl+W", 0, true},
        {"Menu_Save", "Save", "Save A Preset", "Ctrl+S", 0, false},
        {"Menu_SaveAs", "Save as", "Save A Preset As", "Ctrl+Alt+S", 0, true},
        {"Menu_Load", "Load From Hardware", "Load Presets From Device", nullptr, 0, false},
        {"Menu_Send", "Send To Hardware", "Send Presets To Device", nullptr, 0, true},
        {"Menu_MIDISetup", "MIDI Setup", "Device Setup", nullptr, 0, true},
        {"Menu_Quit", "Quit", nullptr, "Ctrl+Q", 0, false},
        {"Menu_AutoPopulateTool", "Auto Populate Tool", "Batch Edit Tool", nullptr, 1, false},
    };
    // Appended right after the Tools row above, so Batch Send follows Batch Edit in the Tools
    // menu.
    if (batchSend)
        actions.push_back({"Menu_SendMultiplePresets", "Send Multiple Presets", "Batch Send Presets", nullptr, 1, false});
    const std::vector<MenuAction> tail = {
        {"Menu_MinimizeWindow", "Minimize Window", nullptr, "Ctrl+M", 2, false},
        {"Menu_BringAllToFront", "Bring All To Front", "Bring All To Front", "Ctrl+F", 2, false},
        {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, false},
        {"Menu_About", "About", nullptr, nullptr, 3, false},
        {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
    };
    actions.insert(actions.end(), tail.begin(), tail.end());
    if (sceneActions) {
        // In the form, in no menu, connected to nothing: their shortcuts never fire.
        actions.push_back({"Menu_ReadSceneData", "Read Scene Data", nullptr, "Ctrl+L", -1, false});
        actions.push_back({"Menu_SendSceneData", "Send Scene Data", nullptr, "Ctrl+T", -1, false});
    }
    return actions;
}

MenuTable StandardMenuTable(const std::vector<MenuAction>& actions)
{
    return {{{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
            actions.data(),
            static_cast<int>(actions.size())};
}

const MenuTable& StandardMenus(bool sceneActions)
{
    // Function-local statics are constructed on first call in this order, so both vectors exist
    // before `tables` takes pointers into their storage, and those pointers stay valid for the
    // program's life.
    static const std::vector<MenuAction> withScenes = StandardMenuActions(true, true);
    static const std::vector<MenuAction> withoutScenes = StandardMenuActions(true, false);
    static const MenuTable tables[] = {StandardMenuTable(withoutScenes), StandardMenuTable(withScenes)};
    // Both tables include Batch Send; index 1 adds the two scene rows.
    return tables[sceneActions ? 1 : 0];
}

} // namespace kit

CKitMainWin::~CKitMainWin()
{
    // The children die after this: a text field that still has the focus
    // commits its entry when it goes, and must reach no handler of a window
    // whose model part is already gone.
    const QList<QWidget*> children = findChildren<QWidget*>();
    // Cutting every child's connections to this window makes signals sent during child teardown
    // reach none of this class's slots.
    for (QWidget* child : children)
        child->disconnect(this);
    // Clearing the callback makes any later ResetInputStatus a no-op instead of calling into panel
    // state that may already be destroyed.
    m_resetPanel = nullptr;
}

QWidget* CKitMainWin::CreateSharedWidget(const pe_layout::ControlRect& row, QWidget* parent, const QString& statusText)
{
    switch (row.kind) {
    case pe_layout::ControlKind::GlobalButton:
    case pe_layout::ControlKind::ConnectButton:
        return new CBtnBase(parent);
    case pe_layout::ControlKind::StatusLabel:
        return new QLabel(statusText, parent);
    default:
        return nullptr;
    }
}

void CKitMainWin::WireStandardConnection(const HardwareSteps::HardwareModel& model, int statusPoints)
{
    // findChild returns null for a missing name, and WireConnection skips a null label or button.
    WireConnection(findChild<QLabel*>(QStringLiteral("textConnectStatus")),
                   findChild<QPushButton*>(QStringLiteral("btnCheckConnectStatus")), model,
                   {kit::ArialStatusStyle("green", statusPoints), kit::ArialStatusStyle("yellow", statusPoints)});
}

void CKitMainWin::BuildForm(const pe_layout::ModelLayout& layout, int menuBarHeight, const kit::MenuTable& menus,
                            const std::vector<kit::FormWidget>& widgets)
{
    // The table is searched in order and the first entry whose kind matches the row wins; rows of
    // unlisted kinds get no widget.
    BuildForm(layout, menuBarHeight, menus, [&widgets](const pe_layout::ControlRect& row, QWidget* parent) {
        for (const kit::FormWidget& w : widgets) {
            if (w.kind == row.kind)
                return w.create(parent);
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QWidget*>(nullptr);
    });
}

void CKitMainWin::BuildForm(const pe_layout::ModelLayout& layout, int menuBarHeight, const kit::MenuTable& menus,
                            const WidgetFactory& create)
{
    // The object name, or the class name when none is set, becomes both the object name and the
    // translation context of every caption below.
    const QString context = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    if (objectName().isEmpty())
        setObjectName(context);
    resize(layout.windowWidth, layout.windowHeight);
    // Kept in a named local so that constData() stays valid through all the translate calls.
    const QByteArray ctx = context.toLatin1();
    setWindowTitle(QCoreApplication::translate(ctx.constData(), "MainWindow"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    // Widgets are created in row order, so a later row stacks above an earlier one that overlaps
    // it.
    for (const pe_layout::ControlRect& row : layout) {
        QWidget* w = create(row, central);
        if (!w)
            continue;
        // A row without an object name gets no name, so name-based lookups such as findChild
        // cannot reach it.
        if (row.objectName)
            w->setObjectName(QLatin1String(row.objectName));
        w->setGeometry(row.x, row.y, row.w, row.h);
    }
    setCentralWidget(central);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setGeometry(0, 0, layout.windowWidth, menuBarHeight);
    // Forces the bar to sit inside the window at the given geometry instead of being moved into a
    // platform menu bar.
    bar->setNativeMenuBar(false);
    // Exactly four menus are built, one per `menus.menus` entry, in File, Tools, Window, Help
    // order.
    QMenu* menu[4];
    for (int i = 0; i < 4; ++i) {
        menu[i] = new QMenu(bar);
        menu[i]->setObjectName(QLatin1String(menus.menus[i][0]));
        menu[i]->setTitle(QCoreApplication::translate(ctx.constData(), menus.menus[i][1]));
        bar->addAction(menu[i]->menuAction());
    }
    for (int i = 0; i < menus.count; ++i) {
        const kit::MenuAction& row = menus.actions[i];
        // Actions are parented to the window so WireMenus can later find them with findChild by
        // object name.
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(row.name));
        action->setText(QCoreApplication::translate(ctx.constData(), row.formCaption));
        if (row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        if (row.menu < 0 || row.menu > 3)
            continue; // in the form only: in no menu, so its shortcut does nothing
        menu[row.menu]->addAction(action);
        if (row.separatorAfter)
            menu[row.menu]->addSeparator();
    }
    setMenuBar(bar);
}

void CKitMainWin::WireMenus(const kit::MenuTable& menus)
{
    for (int i = 0; i < menus.count; ++i) {
        const kit::MenuAction& row = menus.actions[i];
        // Rows with no final caption keep their form caption; rows outside every menu are skipped
        // even if they have one.
        if (!row.caption || row.menu < 0)
            continue;
        if (auto* action = findChild<QAction*>(QLatin1String(row.name)))
            action->setText(QString::fromUtf8(row.caption));
    }
    ConnectMenuActions();
    // The filter lets eventFilter end a panel edit on a left click in the menu bar, before a menu
    // opens.
    menuBar()->installEventFilter(this);
}

void CKitMainWin::FixWindowSize()
{
    setMinimumSize(size());
    setMaximumSize(size());
}

void CKitMainWin::PlaceBackground(const QString& picturePath)
{
    m_labelBk = new QLabel(this);
    m_labelBk->setObjectName(QStringLiteral("labelBk"));
    // An empty argument falls back to the window's own picture path; a file that does not load
    // leaves a null pixmap.
    const QPixmap picture(picturePath.isEmpty() ? m_strBkImagePath : picturePath);
    if (!picture.isNull()) {
        m_labelBk->setPixmap(picture);
        m_labelBk->setStyleSheet(QStringLiteral(
            "background-repeat: no-repeat;background-position: center;background-attachment: fixed;"));
        m_labelBk->lower();
    }
    // Runs even for a null pixmap, so a failed load leaves a 0×0 label on the window.
    m_labelBk->setFixedSize(picture.size());
    // The label starts 2 pixels below the menu bar's current height.
    m_labelBk->setGeometry(0, menuBar()->height() + 2, picture.width(), picture.height());
}

void CKitMainWin::StyleBackground(const QString& picturePath)
{
    // Applied in every case, so the embedded picture remains when the given file is missing or
    // there is no central widget.
    setStyleSheet(QString::fromLatin1(kit::kEmbeddedBackgroundStyle));
    const QString path = picturePath.isEmpty() ? m_strBkImagePath : picturePath;
    QWidget* central = centralWidget();
    if (!central || QPixmap(path).isNull())
        return;
    // With the central widget named "centralwidget" and a path "/pics/a.jpg", the rule reads
    // "#centralwidget { background-image: url(/pics/a.jpg); ...}".
    central->setStyleSheet(QStringLiteral("#%1 {    background-image: url(%2);    background-position: center;"
                                          "    background-repeat: no-repeat;    background-size: cover;}")
                               .arg(central->objectName(), path));
}

void CKitMainWin::WireConnection(QLabel* status, QPushButton* connectButton,
                                 const HardwareSteps::HardwareModel& model, kit::StatusLook look)
{
    m_pStatusLabel = status;
    m_pConnectButton = connectButton;
    m_hardware = model;
    m_statusLook = std::move(look);
    // A CBtnBase reports presses through its own signal; any other QPushButton is connected
    // through its standard pressed signal.
    if (auto* button = qobject_cast<CBtnBase*>(m_pConnectButton)) {
        button->Init(QStringLiteral("Connect"), false, -1, nullptr);
        connect(button, &CBtnBase::_OnBtn_Pressed, this, &CKitMainWin::OnConnectBtn_Pressed);
    } else if (m_pConnectButton) {
        m_pConnectButton->setText(QStringLiteral("Connect"));
        connect(m_pConnectButton, &QPushButton::pressed, this, &CKitMainWin::OnConnectBtn_Pressed);
    }
    // Before any check the label shows the disconnected text and style.
    if (m_pStatusLabel) {
        m_pStatusLabel->setText(QStringLiteral("Disconnected"));
        m_pStatusLabel->setStyleSheet(m_statusLook.disconnectedStyle);
    }
}

void CKitMainWin::OnConnectBtn_Pressed()
{
    // The panel edit is committed before the device is contacted.
    ResetInputStatus();
    OnConnectDevice();
}

int CKitMainWin::CheckConnection()
{
    // Calls less than 100 ms after the last check are refused: last at 1000 ms, a call at 1050
    // returns -2, one at 1120 proceeds. The absolute difference also refuses a call whose elapsed
    // time reads up to 100 ms earlier.
    if (m_nLastCheckMs >= 0 && std::llabs(m_elapsedTimer.elapsed() - m_nLastCheckMs) < 100)
        return -2;
    m_nLastCheckMs = m_elapsedTimer.elapsed();
    // The button stays disabled while the check runs, which blocks re-entry from another press.
    if (m_pConnectButton)
        m_pConnectButton->setEnabled(false);

    const bool connected = HardwareSteps::IsConnected(m_hardware, m_nDeviceIndex);
    HardwareSteps::ShowConnectionStatus(this, connected);
    if (m_pStatusLabel) {
        m_pStatusLabel->setText(connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
        m_pStatusLabel->setStyleSheet(connected ? m_statusLook.connectedStyle : m_statusLook.disconnectedStyle);
    }
    if (m_pConnectButton)
        m_pConnectButton->setEnabled(true);
    // Recorded again after the check, so the 100 ms window counts from the end of a slow check,
    // not from its start.
    m_nLastCheckMs = m_elapsedTimer.elapsed();
    return 0;
}

void CKitMainWin::TakeDeviceIndex(int deviceIndex)
{
    g_LogHelper.OutputLogInfo(4, "Current Device Change: %d -> %d", m_nDeviceIndex, deviceIndex);
    m_nDeviceIndex = deviceIndex;
}

void CKitMainWin::WireGlobal(CBtnBase* global, std::function<void()> showGlobal)
{
    m_pGlobalButton = global;
    m_showGlobal = std::move(showGlobal);
    // Stored even when null, so SelectGlobal can still show the global page without a button.
    if (!m_pGlobalButton)
        return;
    m_pGlobalButton->Init(QStringLiteral("Global Config"), true, -1, nullptr);
    // The pressed signal's int argument is ignored; the edit ends before the global page is drawn.
    connect(m_pGlobalButton, &CBtnBase::_OnBtn_Pressed, this, [this](int) {
        ResetInputStatus();
        if (m_showGlobal)
            m_showGlobal();
    });
    m_pGlobalButton->setChecked(true);
}

int CKitMainWin::AddControlGroup(std::vector<CRecordButtonBase*> buttons, std::function<void(int)> showPage,
                                 bool redrawAfterBatch)
{
    // The group id is the group's position in `m_groups`; ShowControl and Buttons take this value.
    const int group = static_cast<int>(m_groups.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        CRecordButtonBase* button = buttons[i];
        // Each button learns its index within the group and this window.
        button->Bind(static_cast<int>(i), this);
        // A drop writes the record at once: an edit still open on the panel is
        // ended first so that its older copy cannot overwrite the dropped values.
        button->installEventFilter(this);
    }
    m_groups.push_back({std::move(buttons), std::move(showPage), redrawAfterBatch});
    return group;
}

void CKitMainWin::ShowControl(int group, int index)
{
    // Out-of-range groups or indices, or a group without a page callback, do nothing; the edit is
    // not ended either.
    if (group < 0 || group >= static_cast<int>(m_groups.size()))
        return;
    const ControlGroup& g = m_groups[static_cast<size_t>(group)];
    if (index < 0 || index >= static_cast<int>(g.buttons.size()) || !g.showPage)
        return;
    ResetInputStatus();
    g.showPage(index);
}

void CKitMainWin::ResetInputStatus()
{
    if (m_resetPanel)
        m_resetPanel();
}

void CKitMainWin::OnUpdatePopulate()
{
    ResetInputStatus();
    // Only checked buttons of groups that opted in are redrawn, each at that button's current
    // index.
    for (const ControlGroup& g : m_groups) {
        if (!g.redrawAfterBatch)
            continue;
        for (CRecordButtonBase* button : g.buttons) {
            if (button->isChecked() && g.showPage)
                g.showPage(button->GetCurrentIndex());
        }
    }
}

void CKitMainWin::ResetToGlobal()
{
    if (!m_strFilePath.isEmpty())
        setWindowTitle(QStringLiteral("%1 Editor %2").arg(m_strTitle, QFileInfo(m_strFilePath).fileName()));
    SelectGlobal();
}

void CKitMainWin::SelectGlobal()
{
    if (m_showGlobal)
        m_showGlobal();
    if (m_pGlobalButton)
        m_pGlobalButton->setChecked(true);
}

bool CKitMainWin::event(QEvent* e)
{
    // Presses delivered to the window itself end the panel edit, then the base class handles the
    // event normally.
    if (e->type() == QEvent::MouseButtonPress)
        ResetInputStatus();
    return CMainWinBase::event(e);
}

bool CKitMainWin::eventFilter(QObject* obj, QEvent* e)
{
    // The menu bar is filtered for left presses; any other filtered object, such as the record
    // buttons from AddControlGroup, only for drops.
    if (obj == menuBar()) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ResetInputStatus();
    } else if (e->type() == QEvent::Drop) {
        ResetInputStatus();
    }
    // The event is always passed on, so this filter never consumes anything itself.
    return CMainWinBase::eventFilter(obj, e);
}
