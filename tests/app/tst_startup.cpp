// Start-up: the executable with a temporary application directory, and the
// start-up function run in a child process whose dialogs this test answers.
#include "ConfigDialog.h"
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

// Child mode: answer the picker with Cancel and any message box with its
// button, reporting each on stdout, then return what the start-up returns.
int RunStartUpChild(int argc, char** argv)
{
    PrepareStartUpEnvironment();
    QApplication app(argc, argv);
    if (qgetenv("PE_STARTUP_CHILD") == "translation") {
        QTranslator translator;
        std::printf("translation %s\n", qPrintable(InstallTranslation(app, translator)));
        return 0;
    }
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &app, []() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* picker = qobject_cast<CConfigDialog*>(modal)) {
            std::printf("picker %s|%s|%d|%s\n", qPrintable(picker->windowTitle()),
                        qPrintable(QApplication::font().family()), QApplication::font().pointSize(),
                        qgetenv("QT_FONT_DPI").constData());
            const QString shots = qEnvironmentVariable("PE_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                picker->grab().save(QDir(shots).filePath(QStringLiteral("picker.png")));
            QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::printf("message %s\n", qPrintable(box->text()));
            box->accept();
        }
        std::fflush(stdout);
    });
    poll.start();
    return RunPresetEditor(app);
}

struct Run
{
    int exitCode = 0;
    QStringList lines;
};

Run RunProcess(const QString& program, const QString& appDir, const QString& childMode,
               const QString& locale = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), locale);
    }
    env.insert(QStringLiteral("PE_APP_DIR"), appDir);
    env.remove(QStringLiteral("QT_FONT_DPI"));
    if (!childMode.isEmpty())
        env.insert(QStringLiteral("PE_STARTUP_CHILD"), childMode);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.exitCode = -999;
    } else {
        run.exitCode = process.exitCode();
    }
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

QString Executable()
{
    return QDir(qEnvironmentVariable("PE_BUILD_APP_DIR")).filePath(QStringLiteral("preset_editor"));
}

} // namespace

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
};

void TestStartUp::executableEndsWithoutWindow_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("tarvimo") << "tarvimo";
    QTest::newRow("tarvimo in capitals") << "TARVIMO";
}

void TestStartUp::executableEndsWithoutWindow()
{
    QFETCH(QString, selected);
    QVERIFY2(QFile::exists(Executable()), qPrintable(Executable()));
    QTemporaryDir dir;
    {
        QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("control_seting/selected"), selected);
    }
    const Run run = RunProcess(Executable(), dir.path(), QString());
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
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("translation"), locale);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList{loaded});
}

void TestStartUp::cancelledPickerCreatesDefaults()
{
    QTemporaryDir dir;
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), dir.path(), QStringLiteral("picker"));
    QCOMPARE(run.exitCode, 255);
    QCOMPARE(run.lines.size(), 1);
    // The offscreen screen is 800 x 600: a small screen, so 12 points.
    QCOMPARE(run.lines.value(0), QStringLiteral("picker Select Target Device|Noto Sans|12|72"));

    QSettings settings(dir.filePath(QStringLiteral("libtvconf.dll")), QSettings::IniFormat);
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
    const QString appDir = blocker + QStringLiteral("/app");
    const Run run = RunProcess(QCoreApplication::applicationFilePath(), appDir, QStringLiteral("picker"));
    QCOMPARE(run.exitCode, 255);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.value(0).startsWith(QStringLiteral("message The configuration file %1/libtvconf.dll cannot be created")
                                               .arg(appDir)),
             qPrintable(run.lines.value(0)));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("PE_STARTUP_CHILD"))
        return RunStartUpChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
