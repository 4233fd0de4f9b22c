/*
 * Runs one editor process from start to finish. PrepareStartUpEnvironment runs before the
 * application object exists. RunPresetEditor then sets the application font, installs a
 * translation, loads the configuration, runs the model picker when no model is chosen, and builds
 * the matching main window from the editor table. The configuration's selected type ties these
 * steps together: the picker runs only when it is 0, and FindEditor then chooses the window by it.
 * The window lives until the event loop returns and is destroyed before the exit code goes back.
 */
#include "StartUp.h"

#include "Config.h"
#include "ConfigDialog.h"
#include "EditorTable.h"
#include "LogHelper.h"
#include "MainWinBase.h"
#include "ScaleHelper.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>

// A QT_FONT_DPI that is set but empty counts as undecided and is also replaced.
void PrepareStartUpEnvironment()
{
    // The design gives font sizes for a desktop that renders one point as one
    // pixel; render them at the same pixel sizes here unless the user decided.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
}

QString InstallTranslation(QApplication& app, QTranslator& translator)
{
    // Languages are tried in the system's order, so the first one with a resource wins; for
    // example, de-DE yields the name QUORIN_PST_EN_V04_de_DE, looked up under :/i18n/.
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString& language : languages) {
        const QString name = QStringLiteral("QUORIN_PST_EN_V04_") + QLocale(language).name();
        if (translator.load(QStringLiteral(":/i18n/") + name)) {
            app.installTranslator(&translator);
            return name;
        }
    }
    // When nothing matches, the translator is left uninstalled.
    return QString();
}

namespace {

// Without a configuration file the editor cannot remember the chosen model.
bool ConfigurationExists(const Config& config)
{
    // The file is checked after Load, so a missing file is reported as one that could not be
    // created. The message goes to the log and to a parentless box, since no window exists yet.
    if (QFileInfo::exists(config.GetIniPath()))
        return true;
    const QString text =
        QStringLiteral("The configuration file %1 cannot be created. Please check that the folder is writable.")
            .arg(config.GetIniPath());
    g_LogHelper.OutputLogInfo(16, "%s", text.toUtf8().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Failed"), text);
    return false;
}

} // namespace

int RunPresetEditor(QApplication& app)
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSize(CScaleHelper::GetInstance().GetAppFontSize());
    font.setWeight(50);
    QApplication::setFont(font);

    // The translator lives in this frame until the event loop ends, which keeps it installed for
    // the window's whole life.
    QTranslator translator;
    InstallTranslation(app, translator);

    const QStringList arguments = QCoreApplication::arguments();
    // Only the first argument is used, as the preset file; without one, the window gets an empty
    // path.
    const QString presetFile = arguments.size() >= 2 ? arguments.at(1) : QString();

    Config& config = Config::GetInstance();
    config.Load();
    if (!ConfigurationExists(config))
        return -1;

    // A selected type of 0 means no model is chosen yet. The picker's result is not checked;
    // FindEditor decides what follows.
    if (config.m_nSelectedType == 0) {
        CConfigDialog picker(nullptr);
        picker.exec();
    }

    const EditorEntry* editor = FindEditor(config.m_nSelectedType);
    // A type with no editor row ends the run with -1 and no window. This includes a type still 0
    // after the picker.
    if (!editor)
        return -1;

    // The window is built hidden, and only editors marked in the table are shrunk before being
    // shown.
    std::unique_ptr<CMainWinBase> window = editor->create(presetFile, config.m_nHideSelectDeviceTypeMenu != 0);
    if (editor->scaleToScreen)
        CScaleHelper::GetInstance().ScaleMainWindow(window.get());
    window->show();
    const int result = QApplication::exec();
    // The window is destroyed here, while the application object in main still exists.
    window.reset();
    return result;
}
