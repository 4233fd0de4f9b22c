// The preset file an editor window is started with.
#pragma once

#include <QString>

class CMainWinBase;

namespace kit {

// Loads `file` (nothing when empty) into the window's preset and, when it
// loads, redraws the window from it. A file that does not load leaves the
// defaults on screen; the base logs the result and shows no message.
// True when a file was loaded.
bool OpenStartFile(CMainWinBase& window, const QString& file);

} // namespace kit
