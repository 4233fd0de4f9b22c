// Shared set-up of the Quorin widget tests: a private application directory
// and a simulated controller of the model.
#pragma once

#include "../EditorTestDir.h"
#include "HidSim.h"

#include "Config.h"
#include "editors/quorin/QuorinPreset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace quorin_test {

using editor_test::AppDir;
using editor_test::AppFile;

inline ProtocolHelper& Helper() { return ProtocolHelper::GetInstance(); }

// How the simulated Quorin keeps an upload in its slot.
enum class SlotStore {
    // As the controller does: the F5 A1 marker stripped, the plain image at
    // offset 0 (its slot byte at 11), so a load gets back what was sent.
    PlainImage,
    // Every byte as it travelled, marker included (slot byte at 13), for tests
    // that read the uploaded bytes back from the slot.
    AsSent,
};

// A Quorin controller with the configured USB ids: product code 52 and 16 slots.
inline int AddQuorin(const char* product = "QUORIN", SlotStore store = SlotStore::AsSent)
{
    Config& config = Config::GetInstance();
    hidsim::ControllerSetup controller;
    controller.vendorId = static_cast<unsigned short>(config.GetVid(1));
    controller.productId = static_cast<unsigned short>(config.GetPid(1));
    controller.productCode = quorin::kProductCode;
    controller.slotCount = quorin::kPresetSlots;
    if (store == SlotStore::PlainImage) {
        controller.uploadMarker = {0xF5, 0xA1};
        controller.slotOffset = 11;
    } else {
        controller.slotOffset = 2 + 11;
    }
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
