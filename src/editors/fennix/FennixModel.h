// The Fennix controller as the hardware dialogs, the batch send and the main
// window see it: product code, configuration row, slots, image, buffers and files.
#pragma once

#include "FennixProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "kit/BatchSend.h"

#include <memory>

namespace fennix {

constexpr int kProductCode = 54;
// Device types 5 and 6 share this editor; both use the ids and guide of 6.
constexpr int kDeviceType = 6;
constexpr int kPresetSlots = 8;
// The preset image a send uploads and a file holds after its header.
constexpr int kImageSize = FennixProtocolHelper::kImageLength;
static_assert(kImageSize == 397, "the controller takes 397-byte presets");
// What a send serialises into: zeroed, of which the image fills the first 397
// bytes; the upload pads the image with zeros to one whole 512-byte block.
constexpr int kSendBufferSize = 517;
// Two 512-byte blocks: the most a download of one preset may announce.
constexpr int kReceiveBufferSize = 1024;
constexpr const char* kFileExtension = "fennix";
constexpr int kFileTag = kProductCode;

inline FennixPreset& Preset() { return FennixProtocolHelper::GetInstance().m_preset; }

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

// The batch send serialises each slot into the same 517-byte buffer as a send.
inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<FennixProtocolHelper>(
        kPresetSlots, kFileExtension, kFileTag, kSendBufferSize, Hardware());
}

} // namespace fennix
