// The Velnic controller as the window, the dialogs and the tables see it:
// product code, configuration row, image, files and the scenes of its one preset.
#pragma once

#include "HardwareSteps.h"
#include "kit/HardwareModel.h"
#include "VelnicProtocolHelper.h"

#include <QMetaType>

Q_DECLARE_METATYPE(VelnicGlobal)
Q_DECLARE_METATYPE(VelnicKey)
Q_DECLARE_METATYPE(VelnicKnob)
Q_DECLARE_METATYPE(VelnicSlider)
Q_DECLARE_METATYPE(VelnicPad)

namespace velnic {

constexpr int kProductCode = 54;
constexpr int kDeviceType = 2; // the configuration row of its USB ids
constexpr int kSceneCount = VelnicProtocolHelper::kSceneCount;
constexpr int kImageSize = VelnicProtocolHelper::kImageLength;
static_assert(kImageSize == 1280, "the controller takes four scenes of 320 bytes");
constexpr int kFileTag = kProductCode;
constexpr const char* kFileExtension = "sorbel";
constexpr const char* kTitle = "Sorbel";
// Three 512-byte blocks hold the image; the buffer keeps the size the
// controller's own tools used.
constexpr int kReceiveBufferSize = 2018;
constexpr const char* kDragFormat = "application/velnic";

constexpr int kKeyCount = 25;
constexpr int kKnobCount = 4;
constexpr int kSliderCount = 4;
constexpr int kPadCount = 8;

// Every operation builds the model's own connection, which refuses another product code.
inline const HardwareSteps::HardwareModel& Hardware()
{
    return kit::ConfiguredHardware<kProductCode, kDeviceType, midi_ctrl::CVelnicConnect>();
}

inline VelnicProtocolHelper& Helper() { return VelnicProtocolHelper::GetInstance(); }
// Scene `scene` (0..3) of the edited preset.
inline VelnicScene& Scene(int scene) { return Helper().m_scene[scene]; }

// Registers the five record types for queued signals and signal spies; safe to repeat.
void RegisterMetaTypes();

} // namespace velnic
