/*
 * Returns PE_APP_DIR, decoded in the local 8-bit encoding, when it is set and non-empty; otherwise
 * it returns the executable's folder.
 */
#include "AppDir.h"

#include <QCoreApplication>

namespace midi_ctrl {

QString ApplicationDirPath()
{
    const QByteArray overridden = qgetenv("PE_APP_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QCoreApplication::applicationDirPath();
}

} // namespace midi_ctrl
