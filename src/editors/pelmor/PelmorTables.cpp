/*
 * Holds the Pelmor window's lookup tables. Each binding maps a scene and index to a record of the
 * preset held by PelmorProtocolHelper, and tags drags with its kind and the shared drag format.
 * Menus builds its table once and hands out that same table. ScenePictures supplies the scene
 * button's images, and PadLabelSheet supplies the pad face's label style.
 */
#include "editors/pelmor/PelmorTables.h"

#include "editors/pelmor/PelmorModel.h"

#include "kit/RecordBytes.h"
#include "kit/Scenes.h"

namespace pelmor {

namespace {

template <class Record, class Accessor>
kit::RecordBinding SceneBinding(const char* tag, int count, Accessor at)
{
    return kit::MakeSceneBinding<Record>(tag, kDragFormat, kSceneCount, count,
                                         [at](int scene, int index) { return at(*Scene(scene), index); });
}

} // namespace

const kit::MenuTable& Menus()
{
    // No batch send; the form's two scene actions sit in no menu.
    static const std::vector<kit::MenuAction> actions = kit::StandardMenuActions(false, true);
    static const kit::MenuTable table = kit::StandardMenuTable(actions);
    return table;
}

kit::RecordBinding PadBinding()
{
    return SceneBinding<PelmorPad>("PAD", PelmorScene::kPadCount, [](PelmorScene& s, int i) { return &s.pad[i]; });
}

kit::RecordBinding TransportKeyBinding()
{
    return SceneBinding<PelmorTransportkey>("KEY", PelmorScene::kTransportkeyCount,
                                            [](PelmorScene& s, int i) { return &s.transportKey[i]; });
}

kit::RecordBinding ModTriggerBinding()
{
    return SceneBinding<PelmorModkey>("MOD", PelmorScene::kModkeyCount,
                                      [](PelmorScene& s, int i) { return &s.modkey[i]; });
}

QStringList ScenePictures()
{
    QStringList pictures;
    // The order sets the scenes: scene 1 is green, 2 red, 3 blue and 4 yellow.
    for (const char* colour : {"green", "red", "blue", "yellow"})
        pictures << QStringLiteral("image/pelmor/bank_%1.png").arg(QLatin1String(colour));
    return pictures;
}

QString PadLabelSheet(kit::ButtonLook look)
{
    // Normal gives #000000 and every other look gives #FFFFFF, all at 9 pt.
    return QStringLiteral("QLabel{ color:%1; font-size: %2pt;}")
        .arg(look == kit::ButtonLook::Normal ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"))
        .arg(9);
}

void RegisterMetaTypes()
{
    kit::RegisterRecordMetaTypes<PelmorGlobal, PelmorPad, PelmorModkey, PelmorTransportkey, PelmorSlider>();
}

} // namespace pelmor
