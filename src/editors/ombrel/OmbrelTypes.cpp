/*
 * Registers the three Ombrel record types with Qt; the function-local static runs the
 * registrations only on the first call.
 */
#include "editors/ombrel/OmbrelTypes.h"

namespace ombrel_types {

void RegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<OmbrelGlobal>("OmbrelGlobal");
        qRegisterMetaType<OmbrelKey>("OmbrelKey");
        qRegisterMetaType<OmbrelKnob>("OmbrelKnob");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace ombrel_types
