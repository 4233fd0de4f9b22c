/*
 * Registers the four Vintor record types with Qt's meta-type system; the function-local static's
 * initialiser runs once per process, even under concurrent first calls.
 */
#include "editors/vintor/VintorTypes.h"

namespace vintor_types {

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<VintorGlobal>("VintorGlobal");
        qRegisterMetaType<VintorBtn>("VintorBtn");
        qRegisterMetaType<VintorKnob>("VintorKnob");
        qRegisterMetaType<VintorSlider>("VintorSlider");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace vintor_types
