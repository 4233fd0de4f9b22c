// Shared set-up of the Quorin widget tests: a private application directory
// and a simulated controller of the model.
#pragma once

#include "HidSim.h"
#include "QuorinSim.h"

#include "Config.h"
#include "QuorinPreset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quorin_test {

// Points the application directory at a fresh folder; call before any
// singleton that reads it is created.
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

inline ProtocolHelper& Helper() { return ProtocolHelper::GetInstance(); }

// A Quorin controller as the configuration names it: 16 slots, the upload's
// slot byte behind the two marker bytes.
inline int AddQuorin(const char* product = "QUORIN")
{
    Config& config = Config::GetInstance();
    return AddQuorinController(config.GetVid(1), config.GetPid(1), product);
}

inline QByteArray Serialized(ProtocolHelper& helper)
{
    QByteArray out(ProtocolHelper::kSerializedLength, '\0');
    int len = out.size();
    helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    return out.left(len);
}

} // namespace quorin_test
