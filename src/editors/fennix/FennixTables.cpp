/*
 * Builds the Fennix drag-and-drop bindings for the key, knob, slider, pad and function-button
 * records, each reaching its slot in the shared preset by index. It also builds the style sheets
 * that carry the controls' pictures.
 */
#include "editors/fennix/FennixTables.h"

#include "editors/fennix/FennixModel.h"

namespace fennix {

kit::RecordBinding KeyBinding()
{
    // The lambda calls Preset() on every use, so an index resolves into whichever preset is edited
    // at that moment; key indices run 0 to 24.
    return kit::MakeBinding<FennixKey>("KEY", kDragFormat, 25, [](int i) { return &Preset().key[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeBinding<FennixKnob>("KNOB", kDragFormat, 4, [](int i) { return &Preset().knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeBinding<FennixSlider>("SLIDER", kDragFormat, 4, [](int i) { return &Preset().slider[i]; });
}

kit::RecordBinding PadBinding()
{
    return kit::MakeBinding<FennixPad>("PAD", kDragFormat, 8, [](int i) { return &Preset().pad[i]; });
}

kit::RecordBinding ButtonBinding()
{
    return kit::MakeBinding<FennixButton>("BUTTON", kDragFormat, 5, [](int i) { return &Preset().button[i]; });
}

QString Skin(const char* picture)
{
    return kit::SkinStyleSheet(QLatin1String(kImageFolder), QLatin1String(picture));
}

QString ButtonSkin(int index)
{
    static const char* const kPictures[] = {"play", "rec", "right", "stop", "shifp"};
    // Index 2 gives the "right" pictures, while 5 or -1 fall outside the five entries and give an
    // empty style sheet.
    return index >= 0 && index < 5 ? Skin(kPictures[index]) : QString();
}

} // namespace fennix
