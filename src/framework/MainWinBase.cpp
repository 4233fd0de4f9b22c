/*
 * Holds the shared behaviour of an editor main window. It registers with CCentralCache under a
 * window number and starts a 200 ms timer. The timer's first tick connects the device; later ticks
 * poll the registry for quit-all and bring-to-front requests meant for this window. Menu actions
 * on the form go to virtual handlers, each after EndPendingEdit. Opening and saving go through
 * PresetFile, and Save falls back to SaveAs while the window has no path. closeEvent asks whether
 * to save before the window leaves the registry. New instances start through a launcher that can
 * be replaced.
 */
#include "MainWinBase.h"

#include "AboutDlg.h"
#include "AutoCloseMessageBox.h"
#include "CentralCache.h"
#include "Config.h"
#include "ConfigDialog.h"
#include "LogHelper.h"
#include "PresetFile.h"
#include "ProtocolHelperBase.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#ifndef PE_BUILD_COMMIT
// Fallback commit text for the startup log when the build does not define one.
#define PE_BUILD_COMMIT "unknown"
#endif

// The window's constants name the same file layout the reader and writer use.
static_assert(CMainWinBase::kPresetHeaderSize == PresetFile::kHeaderSize, "one file layout");
static_assert(CMainWinBase::kPresetLengthOffset == PresetFile::kLengthOffset, "one file layout");
static_assert(CMainWinBase::kPresetBufferSize == PresetFile::kDataBufferSize, "one file layout");
static_assert(CMainWinBase::kSaveWriteFailed == PresetFile::kWriteFailed, "one save result table");

namespace {

// Default launcher: a thin wrapper over QProcess::startDetached.
bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

// A function-local static, so one launcher is created on first use and shared by every window in
// the process.
CMainWinBase::ProcessLauncher& Launcher()
{
    static CMainWinBase::ProcessLauncher launcher = &StartDetached;
    return launcher;
}

} // namespace

void CMainWinBase::SetProcessLauncher(ProcessLauncher launcher)
{
    // An empty function brings back the default. Launcher() therefore never holds an empty
    // std::function, which would throw bad_function_call when StartNewInstance calls it.
    Launcher() = launcher ? std::move(launcher) : ProcessLauncher(&StartDetached);
}

CMainWinBase::CMainWinBase(QString iconPath, QString userGuidePath, QString bkImagePath,
                           QString aboutImagePath, QString title, QString fileExt,
                           ProtocolHelperBase* helper, int presetDataSize, int productCode,
                           bool hideSelectDeviceTypeMenu, QWidget* parent)
    : QMainWindow(parent)
    , m_nWindowNumber(0)
    , m_bQuitClosing(false)
    , m_nDeviceIndex(0)
    , m_bForceClose(false)
    , m_labelBk(nullptr)
    , m_bStarted(false)
    , m_bHideSelectDeviceTypeMenu(hideSelectDeviceTypeMenu)
    , m_strIconPath(iconPath)
    , m_strUserGuidePath(userGuidePath)
    , m_strBkImagePath(bkImagePath)
    , m_strAboutImagePath(aboutImagePath)
    , m_strTitle(title)
    , m_strFileExt(fileExt)
    , m_nPresetDataSize(presetDataSize)
    , m_nProductCode(productCode)
    , m_lpProtocolHelper(helper)
{
    // Registration comes before the log's Init, which is keyed by the same window number.
    CCentralCache::GetInstance().RegisterWindow(m_nWindowNumber);
    g_LogHelper.Init(m_nWindowNumber);
    g_LogHelper.SetLogLevel(Config::GetInstance().m_nLogLevel);

    setWindowIcon(QIcon(m_strIconPath));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    // The first tick calls OnConnectDevice. The device check therefore runs once the event loop is
    // running, not inside the constructor.
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &CMainWinBase::OnTimer);
    m_timer.start();
    m_elapsedTimer.start();

    g_LogHelper.OutputLogInfo(4, "-------------- Init MIDI DEVICE EDIT --------------------");
    g_LogHelper.OutputLogInfo(4, "%s Editor Version[V%d.%d.%d] Commit:%s, BuildTime:%s %s",
                              m_strTitle.toUtf8().constData(), 4, 1, 385, PE_BUILD_COMMIT, __DATE__,
                              __TIME__);
    Config::GetInstance().Printf();
}

CMainWinBase::~CMainWinBase()
{
    m_timer.stop();
}

void CMainWinBase::ConnectMenuActions()
{
    // Maps form object names to member handlers. Menu_Open and Menu_OpenPreset both lead to
    // OnMenu_Open.
    struct MenuHandler
    {
        const char* name;
        void (CMainWinBase::*handler)();
    };
    static const MenuHandler kHandlers[] = {
        {"Menu_New", &CMainWinBase::OnMenu_New},
        {"Menu_Open", &CMainWinBase::OnMenu_Open},
        {"Menu_OpenPreset", &CMainWinBase::OnMenu_Open},
        {"Menu_CloseWindow", &CMainWinBase::OnMenu_CloseWindow},
        {"Menu_Save", &CMainWinBase::OnMenu_Save},
        {"Menu_SaveAs", &CMainWinBase::OnMenu_SaveAs},
        {"Menu_Load", &CMainWinBase::OnMenu_Load},
        {"Menu_Send", &CMainWinBase::OnMenu_Send},
        {"Menu_MIDISetup", &CMainWinBase::OnMenu_MIDISetup},
        {"Menu_Quit", &CMainWinBase::OnMenu_Quit},
        {"Menu_AutoPopulateTool", &CMainWinBase::OnMenu_AutoPopulateTool},
        {"Menu_SendMultiplePresets", &CMainWinBase::OnMenu_SendMultiplePresets},
        {"Menu_MinimizeWindow", &CMainWinBase::OnMenu_MinimizeWindow},
        {"Menu_BringAllToFront", &CMainWinBase::OnMenu_BringAllToFront},
        {"Menu_OpenUserGuide", &CMainWinBase::OnMenu_OpenUserGuide},
        {"Menu_About", &CMainWinBase::OnMenu_About},
        {"Menu_SelectDeviceType", &CMainWinBase::OnMenu_SelectDeviceType},
    };
    for (const MenuHandler& entry : kHandlers) {
        QAction* action = findChild<QAction*>(QLatin1String(entry.name));
        // A name that the form does not contain is skipped, so a model's form can leave menus out.
        if (!action)
            continue;
        const auto handler = entry.handler;
        // Menu and shortcut alike: a value still typed in the panel belongs
        // to the preset as it is now, whatever window has the focus.
        connect(action, &QAction::triggered, this, [this, handler]() {
            EndPendingEdit();
            (this->*handler)();
        });
    }
    // Shown unless the constructor's hideSelectDeviceTypeMenu flag is true.
    if (QAction* select = findChild<QAction*>(QStringLiteral("Menu_SelectDeviceType")))
        select->setVisible(!m_bHideSelectDeviceTypeMenu);
}

int CMainWinBase::StartNewInstance()
{
    // Starts the same executable again with no arguments.
    const bool started = Launcher()(QCoreApplication::applicationFilePath(), QStringList());
    if (!started)
        g_LogHelper.OutputLogInfo(4, "process start fail.");
    const int result = started ? 0 : -1;
    g_LogHelper.OutputLogInfo(4, "invoke New()=%d", result);
    return result;
}

void CMainWinBase::OnMenu_New()
{
    StartNewInstance();
}

void CMainWinBase::OnMenu_Open()
{
    // OpenPreset also returns 0 when the file dialog is cancelled. In that case the window is
    // redrawn as well.
    if (OpenPreset() == 0)
        ResetInitUI();
}

void CMainWinBase::OnMenu_CloseWindow()
{
    close();
}

void CMainWinBase::ShowSaveResult(int result)
{
    // kCancelled (-100) shows nothing and 0 shows the success box. Any other code is shown, for
    // example kSaveWriteFailed as "Fail to save (errorCode:-4)".
    if (result == kCancelled)
        return;
    if (result == 0)
        AutoCloseMessageBox::ShowSucceed(this, QStringLiteral("Save successfully."));
    else
        AutoCloseMessageBox::ShowFailed(this, QStringLiteral("Fail to save (errorCode:%1).").arg(result));
}

void CMainWinBase::OnMenu_Save()
{
    ShowSaveResult(Save());
}

void CMainWinBase::OnMenu_SaveAs()
{
    // Silent on success; a copy that was not written must not look written.
    const int result = SaveAs();
    // A cancelled dialog gives kCancelled, which ShowSaveResult drops, so only real failures reach
    // the user.
    if (result != 0)
        ShowSaveResult(result);
}

// These menus do nothing here unless a subclass overrides them.
void CMainWinBase::OnMenu_Load() {}
void CMainWinBase::OnMenu_Send() {}
void CMainWinBase::OnMenu_MIDISetup() {}
void CMainWinBase::OnMenu_AutoPopulateTool() {}
void CMainWinBase::OnMenu_SendMultiplePresets() {}

void CMainWinBase::OnMenu_Quit()
{
    // Nothing closes directly. Each window's OnTime_CheckAutoTask closes itself when the registry
    // reports a pending close for its number.
    CCentralCache::GetInstance().SetNeedClose(true);
}

void CMainWinBase::OnMenu_MinimizeWindow()
{
    showMinimized();
}

void CMainWinBase::OnMenu_BringAllToFront()
{
    // Handled in the same way by the timer of whichever window the registry names.
    CCentralCache::GetInstance().SetNeedToFront(true);
}

void CMainWinBase::OnMenu_OpenUserGuide()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_strUserGuidePath));
}

void CMainWinBase::OnMenu_About()
{
    CAboutDlg dialog(m_strIconPath, m_strAboutImagePath, nullptr);
    dialog.exec();
}

void CMainWinBase::OnMenu_SelectDeviceType()
{
    // The inner scope destroys the configuration dialog before a new instance starts and this
    // window closes.
    int result = QDialog::Rejected;
    {
        CConfigDialog dialog(nullptr);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return;
    // Without a new instance the user would be left with no editor at all.
    if (StartNewInstance() != 0)
        return;
    // With this flag set, closeEvent accepts without asking, and later timer ticks keep calling
    // close.
    m_bForceClose = true;
    OnMenu_CloseWindow();
}

void CMainWinBase::closeEvent(QCloseEvent* event)
{
    // Three paths: a forced close leaves at once, a close that arrives while the question is open
    // is ignored, and any other close asks whether to save.
    CCentralCache& registry = CCentralCache::GetInstance();
    if (m_bForceClose) {
        event->accept();
        registry.UnRegisterWindow(m_nWindowNumber);
        return;
    }
    // QMessageBox::question runs a nested event loop in which the timer can call close again.
    // Ignoring that second close stops a second question from opening.
    if (m_bCloseAsking) {
        event->ignore();
        return;
    }
    EndPendingEdit();

    // An untitled window is named by its number, for example "Save Preset: Untitled 3".
    const QString text = m_strFilePath.isEmpty()
                             ? QStringLiteral("Save Preset: Untitled %1").arg(m_nWindowNumber)
                             : QStringLiteral("Save Preset: %1").arg(m_strFileName);
    m_bCloseAsking = true;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("Save Document"), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    m_bCloseAsking = false;

    // No closes without saving. Cancel keeps the window open.
    bool stayOpen = answer == QMessageBox::Cancel;
    if (answer == QMessageBox::Yes) {
        // A preset that could not be saved must not be thrown away with the window.
        const int saved = Save();
        // Yes with a cancelled Save As returns kCancelled, so the window stays open without a
        // message.
        stayOpen = saved != 0;
        // Only a failure is worth a box here: on success the window is going away.
        if (saved != 0 && saved != kCancelled)
            ShowSaveResult(saved);
    }
    if (stayOpen) {
        event->ignore();
        // A refused close also withdraws the pending quit request, so the next tick does not ask
        // again.
        registry.SetNeedClose(false);
    } else {
        g_LogHelper.OutputLogInfo(4, "on closeEvent()...");
        event->accept();
        registry.UnRegisterWindow(m_nWindowNumber);
    }
    // Cleared on every path so that OnTime_CheckAutoTask can handle a later quit request.
    m_bQuitClosing = false;
}

void CMainWinBase::OnTimer()
{
    // The timer repeats the close for as long as the force flag is set.
    if (m_bForceClose) {
        close();
        return;
    }
    // Runs only on the first tick.
    if (!m_bStarted) {
        m_bStarted = true;
        OnConnectDevice();
    }
    OnTime_CheckAutoTask();
}

void CMainWinBase::RaiseWindow()
{
    if (isMinimized())
        showNormal();
    // setWindowFlags hides the window, so show() is needed after adding the stay-on-top hint.
    if (!isActiveWindow() && !(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        show();
    }
}

void CMainWinBase::OnTime_CheckAutoTask()
{
    // Skipped while a close is under way or its question is open, and while the window number is
    // still 0.
    if (m_bQuitClosing || m_bCloseAsking || m_nWindowNumber == 0)
        return;
    CCentralCache& registry = CCentralCache::GetInstance();

    bool pending = false;
    int number = 0;
    // A request counts only when the registry call returns 0, the request is pending and it names
    // this window.
    if (registry.GetNeedClose(pending, number) == 0 && pending && number == m_nWindowNumber) {
        m_bQuitClosing = true;
        RaiseWindow();
        close();
        return;
    }

    pending = false;
    number = 0;
    if (registry.GetNeedToFront(pending, number) == 0 && pending && number == m_nWindowNumber) {
        RaiseWindow();
        // 50 ms later the stay-on-top hint is removed again. Because setWindowFlags hides the
        // window, it is shown once more.
        QTimer::singleShot(50, this, [this]() {
            setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
            show();
        });
        // Tells the registry that this window has handled the bring-to-front request.
        registry.AlreadyToFront(m_nWindowNumber);
    }
}

void CMainWinBase::SetCurrentFile(const QString& path)
{
    // Keeps the full path, the bare file name used in titles and prompts, and the absolute folder.
    const QFileInfo info(path);
    m_strFilePath = path;
    m_strFileName = info.fileName();
    m_strFileFolder = info.absolutePath();
}

int CMainWinBase::Save2PresetFile(const char* path)
{
    // A null path becomes an empty QString, which PresetFile::Write receives as it is.
    const QString filePath = path ? QString::fromUtf8(path) : QString();
    const int result = PresetFile::Write(filePath, m_nProductCode, m_nPresetDataSize, m_lpProtocolHelper);
    // Only the first successful save of an untitled window takes the path. Once a path is set,
    // Save As writes the copy while Save keeps writing the first path.
    if (result == PresetFile::kWritten && m_strFilePath.isEmpty()) {
        SetCurrentFile(filePath);
        // For example, title "X" and file "a.ext" give "X Editor a.ext".
        setWindowTitle(QStringLiteral("%1 Editor %2").arg(m_strTitle, m_strFileName));
    }
    g_LogHelper.OutputLogInfo(4, "invoke Save2PresetFile(%s)=%d", path ? path : "", result);
    return result;
}

int CMainWinBase::Load4PresetFile(const char* path)
{
    const QString filePath = path ? QString::fromUtf8(path) : QString();
    const int result = PresetFile::Read(filePath, m_strFileExt, m_nProductCode, m_lpProtocolHelper);
    // The path changes only after a successful read. A failed load keeps the current path.
    if (result == PresetFile::kRead)
        SetCurrentFile(filePath);
    g_LogHelper.OutputLogInfo(4, "invoke Load4PresetFile(%s)=%d", path ? path : "", result);
    return result;
}

// Empty here; a subclass with an editable panel overrides it.
void CMainWinBase::EndPendingEdit() {}

QString CMainWinBase::AskOpenFileName(const QString& filter)
{
    return QFileDialog::getOpenFileName(this, QStringLiteral("Select Filename to open"), QString(), filter);
}

QString CMainWinBase::AskSaveFileName(const QString& filter)
{
    return QFileDialog::getSaveFileName(this, QStringLiteral("Select filename to save"), QString(), filter);
}

int CMainWinBase::OpenPreset()
{
    EndPendingEdit();
    // The filter is built from the extension, for example "*.abc" for "abc".
    const QString path = AskOpenFileName(QStringLiteral("*.%1").arg(m_strFileExt));
    int result = 0;
    if (!path.isEmpty()) {
        result = Load4PresetFile(path.toUtf8().constData());
        // Every non-zero read result is reported to the user as a corrupted file.
        if (result != 0)
            AutoCloseMessageBox::ShowFailed(this, QStringLiteral("The file is corrupted."));
    }
    g_LogHelper.OutputLogInfo(4, "invoke OpenPreset()=%d", result);
    return result;
}

int CMainWinBase::Save()
{
    EndPendingEdit();
    // With no path the Save As dialog opens, so the result may be kCancelled.
    const int result = m_strFilePath.isEmpty() ? SaveAs() : Save2PresetFile(m_strFilePath.toUtf8().constData());
    g_LogHelper.OutputLogInfo(4, "invoke Save()=%d", result);
    return result;
}

int CMainWinBase::SaveAs()
{
    EndPendingEdit();
    QString path = AskSaveFileName(QStringLiteral("*.%1").arg(m_strFileExt));
    // An empty path from the dialog means cancelled, and the result stays kCancelled.
    int result = kCancelled;
    if (!path.isEmpty()) {
        // The desktop's save dialogs here do not add the extension, and Open
        // refuses a file without it.
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + m_strFileExt;
        const QByteArray utf8 = path.toUtf8();
        g_LogHelper.OutputLogInfo(4, "save as %s", utf8.constData());
        result = Save2PresetFile(utf8.constData());
    }
    g_LogHelper.OutputLogInfo(4, "invoke SaveAs()=%d", result);
    return result;
}
