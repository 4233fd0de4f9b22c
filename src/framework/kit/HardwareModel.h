// The hardware model of a controller that every operation reaches through a
// plain connection with the ids the configuration gives its device type.
#pragma once

#include "HardwareSteps.h"

namespace kit {

template <int ProductCode, int DeviceType,
          HardwareSteps::ConnectionKind Kind = HardwareSteps::ConnectionKind::Generic>
const HardwareSteps::HardwareModel& ConfiguredHardware()
{
    static const HardwareSteps::HardwareModel model{ProductCode, DeviceType, Kind, {}};
    return model;
}

} // namespace kit
