// Start-up of one editor process: font, translation, configuration, model
// picker and the main window of the chosen model.
#pragma once

class QApplication;

// Settings that must exist before the application object does.
void PrepareStartUpEnvironment();

// Runs the start-up on an existing application object; returns the exit code:
// the event loop's result, or -1 when no window was opened.
int RunPresetEditor(QApplication& app);
