// Start-up: the executable with a temporary application directory, and the
// start-up function run in a child process whose dialogs this test answers.
#include "ConfigDialog.h"
#include "MainWinBase.h"
#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// Reports the editor window the start-up opened (its current file, position
// and whether its size is fixed) and closes it.
void ReportAndCloseWindow()
{
    // Set once the window is reported, so the polls that run before the queued close takes effect
    // print no second "window" line; each child process reports at most one window.
    static bool reported = false;
    if (reported)
        return;
    // Only a visible editor window counts; the first one found is reported and the scan stops
    // there.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<CMainWinBase*>(widget);
        if (!window || !window->isVisible())
            continue;
        reported = true;
        // Fixed means the minimum, maximum and current sizes are all equal, e.g. all three 640 x
        // 480 prints "fixed"; any difference prints "resizable".
        const bool fixed = window->minimumSize() == window->size() && window->maximumSize() == window->size();
        std::printf("window %s|%d,%d|%s\n", qPrintable(window->GetFilePath()), window->x(), window->y(),
                    fixed ? "fixed" : "resizable");
        // The close is queued rather than done here, so it runs after this poll returns; closing
        // then raises the save question that the later polls answer.
        QTimer::singleShot(0, window, [window]() { window->close(); });
        return;
    }
}

// Child mode: answer the picker with Cancel, the close question with No and
// any other message box with its button, reporting each on stdout, then
// return what the start-up returns.
int RunStartUpChild(int argc, char** argv)
{
    // Called before the QApplication is constructed, so anything it puts in the environment is
    // already there when Qt initialises.
    PrepareStartUpEnvironment();
    QApplication app(argc, argv);
    // Translation mode only reports which translation was installed for the current locale and
    // exits with 0 without running the start-up; an empty name prints as "translation " with a
    // trailing space, which the English and Taiwan rows expect.
    if (qgetenv("PE_STARTUP_CHILD") == "translation") {
        QTranslator translator;
        std::printf("translation %s\n", qPrintable(InstallTranslation(app, translator)));
        return 0;
    }
    // The child cannot block on a dialog, so a 20 ms timer looks at the active modal widget on
    // every tick and answers whichever dialog is up; it keeps running until the start-up's event
    // loop ends.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &app, []() {
        QWidget* modal = QApplication::activeModalWidget();
        // The picker is checked first: its title, the application font family and point size, and
        // QT_FONT_DPI are reported, then its button named btnCancel is clicked.
        if (auto* picker = qobject_cast<CConfigDialog*>(modal)) {
            std::printf("picker %s|%s|%d|%s\n", qPrintable(picker->windowTitle()),
                        qPrintable(QApplication::font().family()), QApplication::font().pointSize(),
                        qgetenv("QT_FONT_DPI").constData());
            const QString shots = qEnvironmentVariable("PE_SCREENSHOT_DIR");
            // A screenshot of the picker is saved only when PE_SCREENSHOT_DIR is set and not
            // empty.
            if (!shots.isEmpty())
                picker->grab().save(QDir(shots).filePath(QStringLiteral("picker.png")));
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Only the box titled "Save Document" is answered No, so closing the editor discards
            // its changes and lets the event loop end; any other box is accepted and reported as
            // "message".
            if (box->windowTitle() == QLatin1String("Save Document")) {
                std::printf("question %s\n", qPrintable(box->text()));
                box->button(QMessageBox::No)->click();
            } else {
                std::printf("message %s\n", qPrintable(box->text()));
                box->accept();
            }
        } else if (!modal) {
            // With no modal dialog open, the editor window, if there is one, is reported and
            // closed.
            ReportAndCloseWindow();
        }
        // Flushed on each tick because stdout into a pipe is buffered; this way every printed line
        // reaches the parent even if the child is later killed.
        std::fflush(stdout);
    });
    poll.start();
    // The timer is already running when the start-up begins, so it sees the first dialog; the
    // start-up's result becomes the process exit code.
    return RunPresetEditor(app);
}

// Result of one child run: its exit code, or -999 if it did not finish in time, and its non-empty
// stdout lines in order.
struct Run
{
    int exitCode = 0;
    QStringList lines;
};

Run RunProcess(const QString& program, const QString& appDir, const QString& childMode,
               const QString& locale = QString(), const QStringList& arguments = QStringList())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The locale is forced through LC_ALL, and LANGUAGE is dropped so that an inherited language
    // list cannot pick a different translation.
    if (!locale.isEmpty()) {
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), locale);
    }
    env.insert(QStringLiteral("PE_APP_DIR"), appDir);
    // Removed so that the QT_FONT_DPI the picker reports is one set inside the child, never one
    // inherited from the test's environment.
    env.remove(QStringLiteral("QT_FONT_DPI"));
    // Without PE_STARTUP_CHILD the program runs normally; the test executable started with it goes
    // into RunStartUpChild instead.
    if (!childMode.isEmpty())
        env.insert(QStringLiteral("PE_STARTUP_CHILD"), childMode);
    process.setProcessEnvironment(env);
    // Stderr goes straight to the test's own stderr; only stdout is captured and split into lines.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    Run run;
    // After 60 s the child is killed and -999 is recorded, a value that no compared exit code
    // equals, so a hung dialog fails the comparison instead of hanging the test.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.exitCode = -999;
    } else {
        run.exitCode = process.exitCode();
    }
    // Empty lines are dropped, so the newline at the end of the last printf adds no empty entry.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

QString Executable()
{
    // The built editor is looked up in the folder named by PE_BUILD_APP_DIR; if the variable is
    // unset, the path is relative to the current folder.
    return QDir(qEnvironmentVariable("PE_BUILD_APP_DIR")).filePath(QStringLiteral("preset_editor"));
}

} // namespace

// Each slot starts a fresh process with its own temporary application folder, so no test sees
// settings left by another.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void executableEndsWithoutWindow_data();
    void executableEndsWithoutWindow();
    void cancelledPickerCreatesDefaults();
    void translationFollowsLanguage_data();
    void translationFollowsLanguage();
    void unwritableFolderIsReported();
    void selectedModelOpensWindow_data();
    void selectedModelOpensWindow();
    void everyPickedModelOpensItsEditor_data();
    void everyPickedModelOpensItsEditor();
};

void TestStartUp::executableEndsWithoutWindow_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("tarvimo") << "tarvimo";
    QTest::newRow("tarvimo in capitals") << "TARVIMO";
}

// Runs the real executable rather than the child mode, so nothing answers dialogs; with a key that
// has no editor, the start-up must end on its own.
void TestStartUp::executableEndsWithoutWindow()
{
    QFETCH(QString, selected);
    QVERIFY2(QFile::exists(Executable()), qPrintable(Executable()));
    QTemporaryDir dir;
    {
        // The QSettings lives in its own scope so that it writes the file when it is destroyed,
        // before the child process reads it.
        QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("control_seting/selected"), selected);
    }
    const Run run = RunProcess(Executable(), dir.path(), QString());
    // 255 is the -1 of a start-up without a window, as it appears through an 8-bit POSIX exit
    // status.
    QCOMPARE(run.exitCode, 255);
    // No window was built: no window wrote a log.
    QCOMPARE(QDir(dir.path()).entryList(QStringList{QStringLiteral("tessim_*.log")}, QDir::Files), QStringList());
}

void TestStartUp::translationFollowsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("chinese (china)") << "zh_CN.UTF-8" << "translation QUORIN_PST_EN_V04_zh_CN";
    QTest::newRow("english") << "en_US.UTF-8" << "translation ";
    QTest::newRow("chinese (taiwan)") << "zh_TW.UTF-8" << "translation ";
}

void TestStartUp::translationFollowsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, loaded);
    QTemporaryDir dir;
    // The test executable itself is the child, started in translation mode with the row's locale.
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("translation"), locale);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList{loaded});
}

void TestStartUp::cancelledPickerCreatesDefaults()
{
    QTemporaryDir dir;
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("picker"));
    // The cancelled picker leaves no window, so the start-up ends with -1, seen here as 255.
    QCOMPARE(run.exitCode, 255);
    // Exactly one line, the picker report: no message box appeared and no window was reported.
    QCOMPARE(run.lines.size(), 1);
    // The offscreen screen is 800 x 600: a small screen, so 12 points.
    QCOMPARE(run.lines.value(0), QStringLiteral("picker Select Target Device|Noto Sans|12|72"));

    QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
    // After the cancel, the configuration holds defaults: the expected number of keys, an empty
    // selection and device entry 13 filled.
    QCOMPARE(settings.allKeys().size(), 14 * 5 + 3 + 21);
    QCOMPARE(settings.value(QStringLiteral("control_seting/selected")).toString(), QString());
    QCOMPARE(settings.value(QStringLiteral("show_device/deviceType_13")).toString(), QStringLiteral("vintor"));
}

void TestStartUp::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    // A file stands where the application folder would be created.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Creating appDir would need blocker to be a folder, so creating the configuration file inside
    // it fails.
    const QString appDir = blocker + QStringLiteral("/app");
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), appDir, QStringLiteral("picker"));
    QCOMPARE(run.exitCode, 255);
    // The single line is the failure message, which the child accepted; no picker was reported.
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.value(0).startsWith(QStringLiteral("message The configuration file %1/libtvconf.dll cannot be created")
                                               .arg(appDir)),
             qPrintable(run.lines.value(0)));
}

void TestStartUp::selectedModelOpensWindow_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("files"); // relative to the application folder
    QTest::addColumn<QString>("opened");    // the window's current file, empty for none
    QTest::newRow("no file") << "quorin" << QStringList{} << "";
    QTest::newRow("key in capitals, two files: the first") << "QUORIN" << QStringList{"a.quorin", "b.quorin"}
                                                           << "a.quorin";
    QTest::newRow("file that cannot be read") << "Quorin" << QStringList{"gone.quorin"} << "";
    QTest::newRow("file of another model") << "quorin" << QStringList{"c.brelva"} << "";
}

void TestStartUp::selectedModelOpensWindow()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    {
        QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("control_seting/selected"), selected);
    }
    // A preset file of the right model: the 86-byte header, then the image.
    QByteArray preset(86 + 746, '\0');
    // Only three header bytes are set; everything else, including the image part, stays zero.
    preset[0] = 52;
    preset[49] = char(0xEA);
    preset[50] = 0x02;
    QStringList arguments;
    for (const QString& name : files) {
        // Every name goes on the command line, including ones that are never written, so the
        // "gone" entry is a path that cannot be read.
        arguments << dir.filePath(name);
        if (name.startsWith(QLatin1String("gone")))
            continue;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(preset), qint64(preset.size()));
    }
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("window"),
                               QString(), arguments);
    // The event loop's own result, not the -1 of a start-up without a window.
    QCOMPARE(run.exitCode, 0);
    // No picker: the first line is the window, then its close question.
    QCOMPARE(run.lines.size(), 2);
    // The expected path is the full path in the temporary folder, or empty when no file should
    // open, to match what GetFilePath printed.
    const QString openedPath = opened.isEmpty() ? QString() : dir.filePath(opened);
    // The offscreen screen is small: the window is moved to the corner and fixed.
    QCOMPARE(run.lines.at(0), QStringLiteral("window %1|0,0|fixed").arg(openedPath));
    // The question names the opened file, or Untitled when nothing was opened.
    QVERIFY2(run.lines.at(1).startsWith(opened.isEmpty() ? QStringLiteral("question Save Preset: Untitled ")
                                                         : QStringLiteral("question Save Preset: %1").arg(opened)),
             qPrintable(run.lines.at(1)));
}


void TestStartUp::everyPickedModelOpensItsEditor_data()
{
    QTest::addColumn<QString>("selected");
    // Every key of the picker but "tarvimo", which has no editor.
    for (const char* key : {"quorin", "sorbel", "brelva", "calvex", "zelvar", "fennix", "ombrel", "harvin", "pelmor",
                            "ruskel", "nadrix", "gormax", "vintor"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestStartUp::everyPickedModelOpensItsEditor()
{
    QFETCH(QString, selected);
    QTemporaryDir dir;
    {
        QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("control_seting/selected"), selected);
    }
    // No file arguments are given, so each model's editor must open empty.
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("window"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 2);
    const QString& window = run.lines.at(0);
    // "window |" means an empty file path; the position is not compared here, only that the size
    // is fixed.
    QVERIFY2(window.startsWith(QStringLiteral("window |")) && window.endsWith(QStringLiteral("|fixed")),
             qPrintable(window));
    QVERIFY2(run.lines.at(1).startsWith(QStringLiteral("question Save Preset: Untitled ")), qPrintable(run.lines.at(1)));
}

int main(int argc, char** argv)
{
    // Child mode is chosen before any application object exists, because RunStartUpChild builds
    // its own QApplication and a process can hold only one.
    if (qEnvironmentVariableIsSet("PE_STARTUP_CHILD"))
        return RunStartUpChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestStartUp test;
    // The parent needs only a QCoreApplication: it starts processes and reads settings files but
    // never shows a widget.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
