// The Brelva controller as the hardware dialogs, the batch send and the main
// window see it: product code, configuration row, slots, image and files.
#pragma once

#include "BrelvaProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "kit/BatchSend.h"


namespace brelva {

constexpr int kProductCode = 50;
constexpr int kDeviceType = 3;   // the configuration row of its USB ids
constexpr int kPresetSlots = 16;
constexpr int kImageSize = BrelvaProtocolHelper::kImageLength;
static_assert(kImageSize == 646, "the controller takes 646-byte presets");
constexpr const char* kFileExtension = "brelva";
constexpr int kFileTag = kProductCode;
// Two 512-byte blocks: the most a download of one preset announces.
constexpr int kReceiveBufferSize = 1024;

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<BrelvaProtocolHelper>(kPresetSlots, kFileExtension, kFileTag, kImageSize, Hardware());
}

} // namespace brelva
