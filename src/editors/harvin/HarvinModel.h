// The Harvin control surface as the window, the dialogs and the tables see it:
// product code, configuration row, image, files and the four scenes.
#pragma once

#include "HarvinProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"

namespace harvin {

constexpr int kProductCode = 50;
constexpr int kDeviceType = 8; // the configuration row of its USB ids
constexpr int kImageSize = HarvinProtocolHelper::kImageLength;
static_assert(kImageSize == 1504, "the controller takes 1504-byte presets");
constexpr int kSceneCount = HarvinProtocolHelper::kSceneCount;
constexpr const char* kFileExtension = "harvin";
// Room for three 512-byte blocks at most: a larger announcement fails the load.
constexpr int kReceiveBufferSize = 2018;
// The pictures the window reads, in the folder the controller's art lives in.
constexpr const char* kImageFolder = "image/Harvin";

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

// Scene `scene` of the edited preset, or nullptr outside 0..3.
inline HarvinScene* Scene(int scene)
{
    if (scene < 0 || scene >= kSceneCount)
        return nullptr;
    return &HarvinProtocolHelper::GetInstance().m_scene[scene];
}

} // namespace harvin
