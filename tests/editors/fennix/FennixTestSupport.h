// What the Fennix editor tests share: a private application directory, set up
// before the first window or dialog reads it.
#pragma once

#include "editors/fennix/FennixModel.h"

#include <QDir>
#include <QTemporaryDir>

namespace fennix_test {

inline QTemporaryDir& AppDir()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("PE_APP_DIR", dir.path().toUtf8());
        return true;
    }();
    Q_UNUSED(set);
    return dir;
}

inline QString AppFile(const QString& name) { return QDir(AppDir().path()).filePath(name); }

} // namespace fennix_test
