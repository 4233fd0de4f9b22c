// The private application directory of an editor's widget tests: PE_APP_DIR
// points at a fresh temporary folder before any singleton reads it.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace editor_test {

// Call before anything that reads the application directory is created.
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

} // namespace editor_test
