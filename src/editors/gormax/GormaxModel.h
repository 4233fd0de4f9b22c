// The Gormax keyboard as its hardware dialogs, its batch send and its main
// window see it: product code, configuration row, slots, banks, image and files.
#pragma once

#include "GormaxProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "kit/BatchSend.h"
#include "kit/SlotDialogs.h"

namespace gormax {

constexpr int kProductCode = 54;
constexpr int kDeviceType = 12; // the configuration row of its USB ids
constexpr int kPresetSlots = 16;
constexpr int kImageSize = GormaxProtocolHelper::kImageLength;
static_assert(kImageSize == 636, "the controller takes 636-byte presets");
constexpr const char* kFileExtension = "gormax";
constexpr int kFileTag = kProductCode;
// Two 512-byte blocks: the most a download of one preset announces.
constexpr int kReceiveBufferSize = 1024;

// Knobs, sliders, pads and the two mod keys exist once per bank.
constexpr int kBankCount = 2;
constexpr int kBankSize = GormaxProtocolHelper::kBankSize;
constexpr int kModKeysPerBank = 2;
constexpr int kKeyCount = 25;

inline GormaxPreset& Preset() { return GormaxProtocolHelper::GetInstance().m_preset; }

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<GormaxProtocolHelper>(kPresetSlots, kFileExtension, kFileTag, kImageSize, Hardware());
}

inline const kit::SlotDeviceModel& Dialogs()
{
    static const kit::SlotDeviceModel model{
        &Hardware, [] { return static_cast<ProtocolHelperBase*>(&GormaxProtocolHelper::GetInstance()); },
        kPresetSlots, kImageSize, kReceiveBufferSize,
        [] { return static_cast<int>(static_cast<signed char>(Preset().global.preset)); }};
    return model;
}

} // namespace gormax
