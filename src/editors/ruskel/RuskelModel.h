// The Ruskel controller as the hardware dialogs, the batch send and the main
// window see it: product code, configuration row, slots, image and files.
#pragma once

#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "RuskelProtocolHelper.h"
#include "kit/BatchSend.h"

namespace ruskel {

constexpr int kProductCode = 54;
constexpr int kDeviceType = 10; // the configuration row of its USB ids
constexpr int kPresetSlots = 8;
constexpr int kImageSize = RuskelProtocolHelper::kImageLength;
static_assert(kImageSize == 517, "the controller takes 517-byte presets");
constexpr const char* kFileExtension = "ruskel";
constexpr int kFileTag = kProductCode;
// Two 512-byte blocks: the most a download of one preset announces.
constexpr int kReceiveBufferSize = 1024;

inline RuskelPreset& Preset() { return RuskelProtocolHelper::GetInstance().m_preset; }

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<RuskelProtocolHelper>(kPresetSlots, kFileExtension, kFileTag, kImageSize, Hardware());
}

} // namespace ruskel
