// The Ombrel controller as the hardware dialogs and the main window see it:
// product code, configuration row, its single preset image and the drag format.
#pragma once

#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "OmbrelProtocolHelper.h"

namespace ombrel {

constexpr int kProductCode = 52;
constexpr int kDeviceType = 7; // the configuration row of its USB ids
constexpr int kImageSize = OmbrelProtocolHelper::kImageLength;
static_assert(kImageSize == 185, "the controller holds one 185-byte preset");
constexpr int kKeyCount = OmbrelPreset::kKeyCount;
constexpr const char* kFileExtension = "ombrel";
constexpr const char* kDragFormat = "application/ombrel";
// Room for three 512-byte blocks but not four: a download announcing more
// than three does not fit and fails.
constexpr int kReceiveBufferSize = 2018;

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

inline OmbrelPreset& Preset() { return OmbrelProtocolHelper::GetInstance().m_preset; }

} // namespace ombrel
