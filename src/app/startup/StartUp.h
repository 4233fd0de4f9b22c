// Start-up of one editor process: font, translation, configuration, model
// picker and the main window of the chosen model.
#pragma once

#include <QString>

class QApplication;
class QTranslator;

// Settings that must exist before the application object does.
void PrepareStartUpEnvironment();

// Loads the first translation that matches one of the system's interface
// languages into `translator` and installs it; returns the name of the loaded
// translation, empty when none matched.
QString InstallTranslation(QApplication& app, QTranslator& translator);

// Runs the start-up on an existing application object; returns the exit code:
// the event loop's result, or -1 when no window was opened.
int RunPresetEditor(QApplication& app);
