/*
 * Opens an editor window's start file and redraws the window only after a successful load.
 */
#include "kit/StartFile.h"

#include "MainWinBase.h"

namespace kit {

bool OpenStartFile(CMainWinBase& window, const QString& file)
{
    if (file.isEmpty())
        return false;
    // The loader takes the path as UTF-8 bytes.
    const QByteArray path = file.toUtf8();
    if (window.Load4PresetFile(path.constData()) != 0)
        return false;
    window.ResetInitUI();
    return true;
}

} // namespace kit
