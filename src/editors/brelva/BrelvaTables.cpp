/*
 * Binds each Brelva control kind to its records in the protocol helper's single preset, with the
 * window's drag format and the count of controls of that kind.
 */
#include "editors/brelva/BrelvaTables.h"

#include "BrelvaProtocolHelper.h"

namespace brelva {

namespace {

BrelvaPreset& Preset() { return BrelvaProtocolHelper::GetInstance().m_preset; }

} // namespace

// The standard menus, with the form's two scene actions in no menu.
const kit::MenuTable& Menus() { return kit::StandardMenus(true); }

kit::RecordBinding PadBinding()
{
    // The accessor looks up the current preset on every call, so it never holds a stale pointer.
    // Indexes are not checked here.
    return kit::MakeBinding<BrelvaPad>("PAD", kDragFormat, 48, [](int i) { return &Preset().pad[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeBinding<BrelvaKnob>("KNOB", kDragFormat, 8, [](int i) { return &Preset().knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeBinding<BrelvaSlider>("SLIDER", kDragFormat, 8, [](int i) { return &Preset().slider[i]; });
}

kit::RecordBinding TransportKeyBinding()
{
    return kit::MakeBinding<BrelvaTransportKey>("TRANSPORT", kDragFormat, 6,
                                                [](int i) { return &Preset().transportKey[i]; });
}

} // namespace brelva
