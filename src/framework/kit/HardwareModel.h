// The hardware model of a controller that every operation reaches through a
// connection with the ids the configuration gives its device type.
#pragma once

#include "HardwareSteps.h"

#include <memory>
#include <type_traits>

namespace kit {

// A factory of a model's own connection class, built with the configured ids.
template <class Connection>
HardwareSteps::ConnectionFactory ConnectionOf()
{
    return [](int productCode, int vendorId, int productId) -> HardwareSteps::ConnectionPtr {
        return std::make_unique<Connection>(productCode, vendorId, productId);
    };
}

// `Connection` names the model's own connection class; without one the
// operations use the plain connection.
template <int ProductCode, int DeviceType, class Connection = void>
const HardwareSteps::HardwareModel& ConfiguredHardware()
{
    static const HardwareSteps::HardwareModel model = [] {
        HardwareSteps::HardwareModel m{ProductCode, DeviceType, HardwareSteps::ConnectionKind::Generic, {}};
        if constexpr (!std::is_void_v<Connection>)
            m.factory = ConnectionOf<Connection>();
        return m;
    }();
    return model;
}

} // namespace kit
