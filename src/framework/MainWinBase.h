// The base of every model editor's main window: registration with the window
// registry, the window's log, the 200 ms service timer, the shared menu
// handlers and the preset files (open, save, save as).
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QLabel;
class ProtocolHelperBase;

class CMainWinBase : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kPresetHeaderSize = 86;
    static constexpr int kPresetLengthOffset = 49;
    static constexpr int kPresetBufferSize = 2048;
    // Result of a save whose bytes did not all reach the disk.
    static constexpr int kSaveWriteFailed = -4;
    static constexpr int kCancelled = -100;

    // Starts a program detached; true when it started. Replaceable so that
    // "start another instance" can be observed without starting one.
    using ProcessLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
    static void SetProcessLauncher(ProcessLauncher launcher);

    CMainWinBase(QString iconPath, QString userGuidePath, QString bkImagePath, QString aboutImagePath,
                 QString title, QString fileExt, ProtocolHelperBase* helper, int presetDataSize,
                 int productCode, bool hideSelectDeviceTypeMenu, QWidget* parent);
    ~CMainWinBase() override;

    // Redraws the whole window from the protocol helper; 0.
    virtual int ResetInitUI() = 0;
    // Checks the connection to the controller and shows the result: 0, or
    // -2 when the check was refused (called again within 100 ms).
    virtual int OnConnectDevice() = 0;

    virtual void OnMenu_New();
    virtual void OnMenu_Open();
    virtual void OnMenu_CloseWindow();
    virtual void OnMenu_Save();
    virtual void OnMenu_SaveAs();
    virtual void OnMenu_Load();
    virtual void OnMenu_Send();
    virtual void OnMenu_MIDISetup();
    virtual void OnMenu_Quit();
    virtual void OnMenu_AutoPopulateTool();
    virtual void OnMenu_SendMultiplePresets();
    virtual void OnMenu_MinimizeWindow();
    virtual void OnMenu_BringAllToFront();
    virtual void OnMenu_OpenUserGuide();
    virtual void OnMenu_About();
    virtual void OnMenu_SelectDeviceType();

    void OnTimer();
    void OnTime_CheckAutoTask();

    int OpenPreset();
    int Save();
    int SaveAs();
    int Save2PresetFile(const char* path);
    int Load4PresetFile(const char* path);

    int GetWindowNumber() const { return m_nWindowNumber; }
    QString GetFilePath() const { return m_strFilePath; }

protected:
    void closeEvent(QCloseEvent* event) override;

    // File choice of Open and Save As; an empty text means cancelled.
    virtual QString AskOpenFileName(const QString& filter);
    virtual QString AskSaveFileName(const QString& filter);
    // Ends an edit still open in the window's panel, committed under its
    // row's rules, before an operation reads or replaces the preset or the
    // page. Every menu action and the file operations call it; nothing here.
    virtual void EndPendingEdit();

    // Connects the form's menu actions (found by object name) to the handler of
    // the same name and hides "Select Device Type" when the configuration asks.
    void ConnectMenuActions();

    // Starts another instance of the application; 0 started, -1 failed.
    int StartNewInstance();
    // Brings the window forward, above others when it is not active.
    void RaiseWindow();
    void ShowSaveResult(int result);

    QTimer m_timer;
    int m_nWindowNumber;
    bool m_bQuitClosing;
    QElapsedTimer m_elapsedTimer;
    int m_nDeviceIndex;
    bool m_bForceClose;
    QLabel* m_labelBk;
    bool m_bStarted;
    bool m_bHideSelectDeviceTypeMenu;
    QString m_strFilePath;
    QString m_strFileName;
    QString m_strFileFolder;
    QString m_strIconPath;
    QString m_strUserGuidePath;
    QString m_strBkImagePath;
    QString m_strAboutImagePath;
    QString m_strTitle;
    QString m_strFileExt;
    int m_nPresetDataSize;
    int m_nProductCode;
    ProtocolHelperBase* m_lpProtocolHelper;

private:
    void SetCurrentFile(const QString& path);

    // True while this window's own close question is open: a quit-all request
    // reaching the window then waits instead of asking a second time.
    bool m_bCloseAsking = false;
};
