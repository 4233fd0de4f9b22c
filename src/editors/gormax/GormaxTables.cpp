/*
 * Binds each Gormax control kind to its records in the shared preset: each binding has a name, the
 * drag format, its counts and a lambda returning a record's address. Banked kinds are stored bank
 * after bank, so for mod key bank 1, index 0, the lambda computes 1 * 2 + 0 and returns modKey[2].
 */
#include "editors/gormax/GormaxTables.h"

#include "editors/gormax/GormaxModel.h"

#include "kit/Scenes.h"

namespace gormax {

kit::RecordBinding KeyBinding()
{
    // Keys are not banked: there is one list of kKeyCount (25) records.
    return kit::MakeBinding<GormaxKey>("KEY", kDragFormat, kKeyCount, [](int i) { return &Preset().key[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeSceneBinding<GormaxKnob>("KNOB", kDragFormat, kBankCount, kBankSize,
                                             [](int bank, int i) { return &Preset().knob[bank * kBankSize + i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeSceneBinding<GormaxSlider>("SLIDER", kDragFormat, kBankCount, kBankSize,
                                               [](int bank, int i) { return &Preset().slider[bank * kBankSize + i]; });
}

kit::RecordBinding PadBinding()
{
    return kit::MakeSceneBinding<GormaxPad>("PAD", kDragFormat, kBankCount, kBankSize,
                                            [](int bank, int i) { return &Preset().pad[bank * kBankSize + i]; });
}

kit::RecordBinding ModKeyBinding()
{
    return kit::MakeSceneBinding<GormaxModKey>(
        "MODKEY", kDragFormat, kBankCount, kModKeysPerBank,
        [](int bank, int i) { return &Preset().modKey[bank * kModKeysPerBank + i]; });
}

QStringList BankPictures()
{
    return {QStringLiteral("image/gormax/bank_green.png"), QStringLiteral("image/gormax/bank_red.png")};
}

QString Skin(const char* stem) { return kit::SkinStyleSheet(QLatin1String(kImageFolder), QLatin1String(stem)); }

} // namespace gormax
