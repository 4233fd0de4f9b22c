/*
 * Shared Harvin tables: the menu bar, the drag-and-drop bindings that let each control button copy
 * its record inside a scene, the conversion between button and mod-trigger records, the scene
 * pictures and the knob stylesheet. Each binding reads and writes through harvin::Scene, so
 * records move directly in the preset held by the protocol helper. Buttons and mod triggers share
 * nine fields, listed in kSharedFields. When a drop carries a record of the other kind, each drop
 * converter copies only those fields.
 */
#include "editors/harvin/HarvinTables.h"

#include "editors/harvin/HarvinModel.h"

#include "kit/Scenes.h"

#include <QMimeData>

#include <cstddef>
#include <iterator>

namespace harvin {

namespace {

// The number before the final flag matches the position of the action's menu in kMenus: 0 File, 1
// Tools, 2 Window, 3 Help.
constexpr kit::MenuAction kActions[] = {
    {"Menu_New", "New Window", "New Window", "Ctrl+N", 0, false},
    {"Menu_Open", "Open Preset", "Open Preset", "Ctrl+O", 0, true},
    {"Menu_CloseWindow", "Close Window", "Close Window", "Ctrl+W", 0, true},
    {"Menu_Save", "Save A Preset", "Save A Preset", "Ctrl+S", 0, false},
    {"Menu_SaveAs", "Save A Preset As", "Save A Preset As", "Ctrl+Alt+S", 0, true},
    {"Menu_Load", "Load Presets From Device", "Load Presets From Device", nullptr, 0, false},
    {"Menu_Send", "Send Presets To Device", "Send Presets To Device", nullptr, 0, true},
    {"Menu_MIDISetup", "Device Setup", "Device Setup", nullptr, 0, true},
    {"Menu_Quit", "Quit", "Quit", "Ctrl+Q", 0, false},
    {"Menu_AutoPopulateTool", "Batch Edit Tool", "Batch Edit Tool", nullptr, 1, false},
    {"Menu_MinimizeWindow", "Minimize Window", "Minimize Window", "Ctrl+M", 2, false},
    {"Menu_BringAllToFront", "Bring All To Front", "Bring All To Front", "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Read User Manuals", "Read User Manuals", nullptr, 3, false},
    {"Menu_About", "About", "About", nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", "Select Device Type", nullptr, 3, false},
};

// The action count is taken from the array with std::size, so a new action needs no second edit.
constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

// The fields a button and a mod trigger share, by name: {button byte, mod-trigger byte}.
struct SharedField
{
    std::size_t button;
    std::size_t modTrigger;
};

// Each row pairs the byte offset of one field in both records: assign type, CC number, behaviour,
// on and off values, MIDI channel and the R, G, B colour.
constexpr SharedField kSharedFields[] = {
    {offsetof(HarvinBtn, AssignType), offsetof(HarvinModkey, AssignType)},
    {offsetof(HarvinBtn, CCNumber), offsetof(HarvinModkey, CCNumber)},
    {offsetof(HarvinBtn, Behavior), offsetof(HarvinModkey, Behavior)},
    {offsetof(HarvinBtn, OnValue), offsetof(HarvinModkey, OnValue)},
    {offsetof(HarvinBtn, OffValue), offsetof(HarvinModkey, OffValue)},
    {offsetof(HarvinBtn, MidiChannel), offsetof(HarvinModkey, MidiChannel)},
    {offsetof(HarvinBtn, R), offsetof(HarvinModkey, R)},
    {offsetof(HarvinBtn, G), offsetof(HarvinModkey, G)},
    {offsetof(HarvinBtn, B), offsetof(HarvinModkey, B)},
};

template <class Record, class Accessor>
kit::RecordBinding SceneBinding(const char* tag, int count, Accessor at)
{
    // The accessor is handed the scene itself. Scene returns nullptr outside 0..3 and the lambda
    // dereferences it, so the binding must only ask for scenes in range.
    return kit::MakeSceneBinding<Record>(tag, kDragFormat, kSceneCount, count,
                                         [at](int scene, int index) { return at(*Scene(scene), index); });
}

} // namespace

const kit::MenuTable& Menus() { return kMenus; }

kit::RecordBinding ButtonBinding()
{
    // Bindings differ in tag and count, e.g. buttons use "BTN" with kBtnCount records per scene;
    // all share kDragFormat.
    return SceneBinding<HarvinBtn>("BTN", HarvinScene::kBtnCount, [](HarvinScene& s, int i) { return &s.btn[i]; });
}

kit::RecordBinding ModTriggerBinding()
{
    return SceneBinding<HarvinModkey>("MOD", HarvinScene::kModkeyCount,
                                      [](HarvinScene& s, int i) { return &s.modkey[i]; });
}

kit::RecordBinding KnobBinding()
{
    return SceneBinding<HarvinKnob>("KNOB", HarvinScene::kKnobCount, [](HarvinScene& s, int i) { return &s.knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return SceneBinding<HarvinSlider>("SLIDER", HarvinScene::kSliderCount,
                                      [](HarvinScene& s, int i) { return &s.slider[i]; });
}

kit::RecordBinding TransportKeyBinding()
{
    return SceneBinding<HarvinTransportkey>("TRANSPORT", HarvinScene::kTransportkeyCount,
                                            [](HarvinScene& s, int i) { return &s.transportKey[i]; });
}

bool IsButtonOrModTrigger(const QMimeData* mime)
{
    // Either kind is accepted, so a button or a mod trigger takes a drop of the other kind and
    // converts it.
    return kit::AcceptsKind(mime, ButtonBinding()) || kit::AcceptsKind(mime, ModTriggerBinding());
}

QByteArray DropOnButton(const QMimeData* mime, const unsigned char* current)
{
    // A drop of the same kind is taken whole.
    const QByteArray own = kit::DropBytes(mime, ButtonBinding());
    if (!own.isEmpty())
        return own;
    const QByteArray mod = kit::DropBytes(mime, ModTriggerBinding());
    // An empty result means the drop carries neither kind.
    if (mod.isEmpty())
        return {};
    // Start from zeros, or from the target button's current bytes when given, so fields a mod
    // trigger lacks keep their value.
    QByteArray button(static_cast<int>(sizeof(HarvinBtn)), '\0');
    if (current)
        button = QByteArray(reinterpret_cast<const char*>(current), button.size());
    // Only the nine shared bytes are overwritten with the mod trigger's values.
    for (const SharedField& f : kSharedFields)
        button[static_cast<int>(f.button)] = mod[static_cast<int>(f.modTrigger)];
    return button;
}

QByteArray DropOnModTrigger(const QMimeData* mime)
{
    const QByteArray own = kit::DropBytes(mime, ModTriggerBinding());
    if (!own.isEmpty())
        return own;
    const QByteArray button = kit::DropBytes(mime, ButtonBinding());
    if (button.isEmpty())
        return {};
    // No current record is passed here, so every field outside the shared list is zero after the
    // drop.
    QByteArray mod(static_cast<int>(sizeof(HarvinModkey)), '\0');
    for (const SharedField& f : kSharedFields)
        mod[static_cast<int>(f.modTrigger)] = button[static_cast<int>(f.button)];
    return mod;
}

} // namespace harvin

namespace harvin {

QStringList ScenePictures()
{
    QStringList pictures;
    // Pictures come in scene order: scene 0 is image/Harvin/bank_green.png, then red, blue and
    // yellow.
    for (const char* colour : {"green", "red", "blue", "yellow"})
        pictures << QStringLiteral("%1/bank_%2.png").arg(QLatin1String(kImageFolder), QLatin1String(colour));
    return pictures;
}

QString KnobLook(int width)
{
    // A radius of half the width rounds a square button into a circle: width 40 gives 20px, and an
    // odd width rounds down, so 41 also gives 20.
    return QStringLiteral("QPushButton { background-color:#C9C9C9; border-radius: %1px;}"
                          "QPushButton:hover { background-color:#AAC7E9}"
                          "QPushButton:checked { background-color:#225E92; border:none}")
        .arg(width / 2);
}

} // namespace harvin
