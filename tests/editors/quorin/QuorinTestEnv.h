// Shared set-up of the Quorin widget tests: a private application directory
// and a simulated controller of the model.
#pragma once

#include "HidSim.h"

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

// A Quorin controller with the configured USB ids: product code 52 and 16
// slots, an upload naming its slot at byte 13 (behind the two marker bytes).
inline int AddQuorin(const char* product = "QUORIN")
{
    Config& config = Config::GetInstance();
    hidsim::ControllerSpec controller;
    controller.vendorId = static_cast<unsigned short>(config.GetVid(1));
    controller.productId = static_cast<unsigned short>(config.GetPid(1));
    controller.productCode = quorin::kProductCode;
    controller.slotCount = quorin::kPresetSlots;
    controller.slotOffset = 2 + 11;
    controller.product = QString::fromLatin1(product).toStdWString();
    return hidsim::AddController(controller);
}

inline QByteArray Serialized(ProtocolHelper& helper)
{
    QByteArray out(ProtocolHelper::kSerializedLength, '\0');
    int len = out.size();
    helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    return out.left(len);
}

} // namespace quorin_test
