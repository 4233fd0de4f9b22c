// The Vintor control surface as its hardware dialogs, its batch send and its
// main window see it: product code, configuration row, slots, image and files.
#pragma once

#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "VintorProtocolHelper.h"
#include "kit/BatchSend.h"
#include "kit/SlotDialogs.h"

namespace vintor {

constexpr int kProductCode = 50;
constexpr int kDeviceType = 14; // the configuration row of its USB ids
constexpr int kPresetSlots = 16;
constexpr int kImageSize = VintorProtocolHelper::kImageLength;
static_assert(kImageSize == 536, "the controller takes 536-byte presets");
constexpr const char* kFileExtension = "vintor";
constexpr int kFileTag = kProductCode;
// Two 512-byte blocks: the most a download of one preset announces.
constexpr int kReceiveBufferSize = 1024;

constexpr int kButtonCount = 26;
constexpr int kKnobCount = 24;
constexpr int kSliderCount = 9;

inline VintorPreset& Preset() { return VintorProtocolHelper::GetInstance().m_preset; }

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

inline const kit::BatchSendModel& BatchSend()
{
    return kit::SlotBatchSendOf<VintorProtocolHelper>(kPresetSlots, kFileExtension, kFileTag, kImageSize, Hardware());
}

// What the load, send and device-setup dialogs need of the model.
inline const kit::SlotDeviceModel& Dialogs()
{
    static const kit::SlotDeviceModel model{
        &Hardware, [] { return static_cast<ProtocolHelperBase*>(&VintorProtocolHelper::GetInstance()); },
        kPresetSlots, kImageSize, kReceiveBufferSize,
        [] { return static_cast<int>(static_cast<signed char>(Preset().global.preset)); }};
    return model;
}

} // namespace vintor
