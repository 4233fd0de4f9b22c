// The Pelmor pad controller as the window, the dialogs and the tables see it:
// product code, configuration row, image, files and the four scenes.
#pragma once

#include "PelmorProtocolHelper.h"
#include "HardwareSteps.h"
#include "kit/HardwareModel.h"

namespace pelmor {

constexpr int kProductCode = 52;
constexpr int kDeviceType = 9; // the configuration row of its USB ids
constexpr int kImageSize = PelmorProtocolHelper::kImageLength;
static_assert(kImageSize == 996, "the controller takes 996-byte presets");
constexpr int kSceneCount = PelmorProtocolHelper::kSceneCount;
constexpr const char* kFileExtension = "pelmor";
constexpr const char* kTitle = "Pelmor";
// Room for three 512-byte blocks at most: a larger announcement fails the load.
constexpr int kReceiveBufferSize = 2018;

// Every operation builds a plain connection with the configured ids.
inline const HardwareSteps::HardwareModel& Hardware() { return kit::ConfiguredHardware<kProductCode, kDeviceType>(); }

// Scene `scene` of the edited preset, or nullptr outside 0..3.
inline PelmorScene* Scene(int scene)
{
    if (scene < 0 || scene >= kSceneCount)
        return nullptr;
    return &PelmorProtocolHelper::GetInstance().m_scene[scene];
}

} // namespace pelmor
