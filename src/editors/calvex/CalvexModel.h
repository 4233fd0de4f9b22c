// The Calvex controller as the hardware dialogs, the batch send and the main
// window see it: product code, configuration row, slots, image and files.
#pragma once

#include "CalvexProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "kit/BatchSend.h"

namespace calvex {

constexpr int kProductCode = 50;
constexpr int kDeviceType = 4; // the configuration row of its USB ids
constexpr int kPresetSlots = 16;
constexpr int kImageSize = CalvexProtocolHelper::kImageLength;
static_assert(kImageSize == 766, "the controller takes 766-byte presets");
constexpr const char* kFileExtension = "calvex";
constexpr int kFileTag = kProductCode;
// Two 512-byte blocks: the most a download of one preset announces.
constexpr int kReceiveBufferSize = 1024;

constexpr int kPadCount = 64;
constexpr int kButtonCount = 8;
constexpr int kTransportKeyCount = 6;

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

// Each batch-send row holds a CalvexProtocolHelper of its own.
inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<CalvexProtocolHelper>(kPresetSlots, kFileExtension, kFileTag, kImageSize, Hardware());
}

inline CalvexPreset& Preset() { return CalvexProtocolHelper::GetInstance().m_preset; }

} // namespace calvex
