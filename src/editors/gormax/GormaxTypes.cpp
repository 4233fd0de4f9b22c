#include "editors/gormax/GormaxTypes.h"

namespace gormax {

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<GormaxGlobal>("GormaxGlobal");
        qRegisterMetaType<GormaxSustainPedal>("GormaxSustainPedal");
        qRegisterMetaType<GormaxPitch>("GormaxPitch");
        qRegisterMetaType<GormaxMod>("GormaxMod");
        qRegisterMetaType<GormaxModKey>("GormaxModKey");
        qRegisterMetaType<GormaxKey>("GormaxKey");
        qRegisterMetaType<GormaxKnob>("GormaxKnob");
        qRegisterMetaType<GormaxSlider>("GormaxSlider");
        qRegisterMetaType<GormaxPad>("GormaxPad");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace gormax
