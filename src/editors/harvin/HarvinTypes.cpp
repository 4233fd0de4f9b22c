#include "editors/harvin/HarvinTypes.h"

namespace harvin_types {

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<HarvinGlobal>("HarvinGlobal");
        qRegisterMetaType<HarvinModkey>("HarvinModkey");
        qRegisterMetaType<HarvinKnob>("HarvinKnob");
        qRegisterMetaType<HarvinSlider>("HarvinSlider");
        qRegisterMetaType<HarvinBtn>("HarvinBtn");
        qRegisterMetaType<HarvinTransportkey>("HarvinTransportkey");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace harvin_types
