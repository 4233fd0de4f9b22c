// End-to-end harness shared by the editors' end-to-end tests: a private X
// server (Xvfb), a private application directory with its configuration, the
// simulated controller preloaded into the real application binary, and the
// in-process driver that works the window by object names.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

// One simulated controller of the "slots" store (see tests/hidsim/README.md).
struct SimController {
    QString name;
    int productId = 0;
    int productCode = 0;
    QString product;
    int slotCount = 1;
    int currentSlot = -1; // -1: not given
    int slotOffset = -1;  // -1: not given
    QString extraLines;   // further "key = value" lines, each ending in a newline
};

class E2eHarness
{
public:
    E2eHarness();
    ~E2eHarness();

    // Starts Xvfb at the given screen size; false when it cannot start.
    bool StartDisplay(int width = 1920, int height = 1080);
    // The application directory: configuration selecting `deviceType`, the
    // build's pictures and guides, and the simulator's config text `simConfig`.
    bool PrepareAppDir(int deviceType, const QString& simConfig);
    QString AppDir() const { return m_appDir.path(); }
    QString AppFile(const QString& name) const;
    QString BuildDir() const { return m_buildDir; }

    // Starts the editor (optionally with a preset file); returns its pid or -1.
    qint64 StartEditor(const QStringList& arguments = {});
    // Waits until the editor's main window is shown; its start-up time in ms
    // (driver clock) or -1.
    int WaitReady(qint64 pid, int timeoutMs = 20000);
    // Runs one driver command; the answer ("ok ..." or "error ...").
    QString Command(qint64 pid, const QString& command, int timeoutMs = 15000);
    // Like Command, repeated until the answer starts with `expected`.
    bool WaitFor(qint64 pid, const QString& command, const QString& expected, int timeoutMs = 10000);
    bool WaitExit(qint64 pid, int timeoutMs = 15000);
    int ExitCode(qint64 pid) const;
    QByteArray Output(qint64 pid) const;
    // Starts an editor and waits for its window; -1 (with its output logged)
    // when it does not come up. CloseAll closes it unless it ended before.
    qint64 StartReady(const QStringList& arguments = {});
    // Runs a command that must answer "ok"; a test failure otherwise.
    void Ok(qint64 pid, const QString& command);
    // Answers No to the save question, closes the window and waits for the exit.
    void CloseEditor(qint64 pid);
    // Closes every editor StartReady started that still runs.
    void CloseAll();

    // "Batch Send Presets": drops files[i] on the slotRows[i]-th row named
    // `rowName`, sends, waits until `lastStored` exists and closes the dialog.
    void BatchSend(qint64 pid, const QString& rowName, const QList<int>& slotRows, const QStringList& files,
                   const QString& lastStored);
    // "Batch Send Presets" from fresh preset files: writes sent[i] as preset file
    // batch<i>.<extension> (with `fileTag`) and drops it on slot row
    // slotRows[i] of an editor it starts; then the slot files of `controller`
    // must begin with stored[i], each slot's send log must exist and the
    // editor's own preset ("PRESET1") must be untouched. Closes the editor.
    void BatchSendPresetFiles(const QString& controller, const QString& extension, int fileTag,
                              const QList<int>& slotRows, const QList<QByteArray>& sent,
                              const QList<QByteArray>& stored);
    // Saves a picture of the main window as build/tests/artifacts/`fileName`
    // (an older one removed first); its path.
    QString Screenshot(qint64 pid, const QString& fileName);
    // The height of the main window's menu bar: where its client area begins in a screenshot.
    int MenuBarHeight(qint64 pid);
    // The simulator's configuration text for these controllers.
    static QString SlotStoreConfig(const QList<SimController>& controllers);
    // Opens the editing panel's field over value row `row`, replaces its text
    // with `text` and commits it with Return.
    void TypeIntoRow(qint64 pid, int row, const QString& text);
    // Replaces the text of the batch tool's row `row` (its "edit" field, e.g.
    // "pad_item_6") with `text` and commits it with Return.
    void TypeIntoBatchRow(qint64 pid, const QString& row, const QString& text);
    // "Load": opens the load dialog, waits until it shows `shownEntry` in its
    // slot list (or, with none given, until its Load button shows), picks
    // slot entry `entry` when not negative, loads, waits for "receive.log"
    // and closes the dialog.
    void LoadThroughDialog(qint64 pid, const QString& shownEntry = QString(), int entry = -1);
    // "Send": opens the send dialog, waits until it shows `shownEntry` when
    // one is given, picks slot entry `entry` (none when negative: a
    // single-preset model), sends, waits until the simulated controller has
    // written `storedFile` and closes the dialog.
    void SendThroughDialog(qint64 pid, int entry, const QString& storedFile, const QString& shownEntry = QString());
    // "Save A Preset" through the file dialog into `file`; waits until it exists.
    void SaveThroughDialog(qint64 pid, const QString& file);
    // A saved preset file: the 86-byte header with `fileTag` and the image's
    // length, then exactly `image`.
    static void CheckPresetFile(const QByteArray& saved, int fileTag, const QByteArray& image);
    // The slot file the simulated controller named `controller` keeps.
    QString SlotFile(const QString& controller, int slot) const;
    // A preset file: the 86-byte header (file tag, image length) and the image.
    static bool WritePresetFile(const QString& path, int fileTag, const QByteArray& image);
    static QByteArray ReadFile(const QString& path);

    // The shared-memory key the editors of this harness register under.
    QString ShmKey() const { return QString::fromLatin1(m_shmKey); }

private:
    QString DriverFile(const char* kind, qint64 pid) const;

    QString m_buildDir;
    QTemporaryDir m_appDir;
    QTemporaryDir m_driverDir;
    QProcess m_xvfb;
    QString m_display;
    QByteArray m_shmKey;
    std::map<qint64, std::unique_ptr<QProcess>> m_editors;
};
