/*
 * Registers the nine Fennix record types with Qt's meta-type system under their own names.
 */
#include "editors/fennix/FennixTypes.h"

namespace fennix {

void RegisterMetaTypes()
{
    // A function-local static is initialised once, so the registrations run on the first call only
    // and later calls return at once.
    static const bool registered = [] {
        qRegisterMetaType<FennixGlobal>("FennixGlobal");
        qRegisterMetaType<FennixSustainPedal>("FennixSustainPedal");
        qRegisterMetaType<FennixPitch>("FennixPitch");
        qRegisterMetaType<FennixMod>("FennixMod");
        qRegisterMetaType<FennixKey>("FennixKey");
        qRegisterMetaType<FennixKnob>("FennixKnob");
        qRegisterMetaType<FennixSlider>("FennixSlider");
        qRegisterMetaType<FennixPad>("FennixPad");
        qRegisterMetaType<FennixButton>("FennixButton");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace fennix
