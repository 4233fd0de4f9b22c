#include "editors/brelva/BrelvaTypes.h"

namespace brelva_types {

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<BrelvaGlobal>("BrelvaGlobal");
        qRegisterMetaType<BrelvaPad>("BrelvaPad");
        qRegisterMetaType<BrelvaKnob>("BrelvaKnob");
        qRegisterMetaType<BrelvaSlider>("BrelvaSlider");
        qRegisterMetaType<BrelvaTransportKey>("BrelvaTransportKey");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace brelva_types
