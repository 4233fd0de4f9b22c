/*
 * Holds the Velnic window's menu table and the record bindings of its four control kinds. Each
 * action row gives an object name, a menu text, an optional second text, an optional shortcut, a
 * menu index and a flag; a menu index of -1 puts the action in no menu. Each binding maps a scene
 * and an index to that record in the helper's scenes, and all four bindings share one drag format.
 */
#include "editors/velnic/VelnicTables.h"

#include "editors/velnic/VelnicModel.h"

#include "kit/Scenes.h"

#include <iterator>

namespace velnic {

namespace {

constexpr kit::MenuAction kActions[] = {
    {"Menu_New", "New", "New Window", "Ctrl+N", 0, false},
    {"Menu_Open", "Open Preset", nullptr, "Ctrl+O", 0, true},
    {"Menu_CloseWindow", "Close Window", nullptr, "Ctrl+W", 0, true},
    {"Menu_Save", "Save", "Save A Preset", "Ctrl+S", 0, false},
    {"Menu_SaveAs", "Save as", "Save A Preset As", "Ctrl+Alt+S", 0, true},
    {"Menu_Load", "Load From Hardware", "Load Presets From Device", nullptr, 0, false},
    {"Menu_Send", "Send To Hardware", "Send Presets To Device", nullptr, 0, true},
    {"Menu_MIDISetup", "MIDI Setup", "Device Setup", nullptr, 0, true},
    {"Menu_Quit", "Quit", nullptr, "Ctrl+Q", 0, false},
    {"Menu_AutoPopulateTool", "Auto Populate Tool", "Batch Edit Tool", nullptr, 1, false},
    // Hidden by the form: this editor sends no batch of files.
    {"Menu_SendMultiplePresets", "Send Multiple Presets", nullptr, nullptr, -1, false},
    {"Menu_MinimizeWindow", "Minimize Window", nullptr, "Ctrl+M", 2, false},
    {"Menu_BringAllToFront", "Bring All To Front", nullptr, "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, false},
    {"Menu_About", "About", nullptr, nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
    // In the form, in no menu, connected to nothing.
    {"Menu_ReadSceneData", "Read Scene Data", nullptr, "Ctrl+L", -1, false},
    {"Menu_SendSceneData", "Send Scene Data", nullptr, "Ctrl+T", -1, false},
};

// The menu order sets the index used in the action rows: 0 File, 1 Tools, 2 Window, 3 Help. The
// count comes from std::size, so it follows any row that is added.
constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

} // namespace

const kit::MenuTable& Menus() { return kMenus; }

// The lambda returns the address of the live record, so reads and drops through the binding change
// the edited preset itself.
kit::RecordBinding KeyBinding()
{
    return kit::MakeSceneBinding<VelnicKey>("KEY", kDragFormat, kSceneCount, kKeyCount,
                                            [](int s, int i) { return &Scene(s).key[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeSceneBinding<VelnicKnob>("KNOB", kDragFormat, kSceneCount, kKnobCount,
                                             [](int s, int i) { return &Scene(s).knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeSceneBinding<VelnicSlider>("SLIDER", kDragFormat, kSceneCount, kSliderCount,
                                               [](int s, int i) { return &Scene(s).slider[i]; });
}

kit::RecordBinding PadBinding()
{
    return kit::MakeSceneBinding<VelnicPad>("PAD", kDragFormat, kSceneCount, kPadCount,
                                            [](int s, int i) { return &Scene(s).pad[i]; });
}

// The order matters: entry 0 is scene 1's picture, green, through yellow for scene 4.
QStringList ScenePictures()
{
    return {QStringLiteral("image/velnic/bank_green.png"), QStringLiteral("image/velnic/bank_red.png"),
            QStringLiteral("image/velnic/bank_blue.png"), QStringLiteral("image/velnic/bank_yellow.png")};
}

void RegisterMetaTypes()
{
    // A function-local static is initialized once, and thread-safely, so later calls register
    // nothing again.
    static const bool registered = [] {
        qRegisterMetaType<VelnicGlobal>("VelnicGlobal");
        qRegisterMetaType<VelnicKey>("VelnicKey");
        qRegisterMetaType<VelnicKnob>("VelnicKnob");
        qRegisterMetaType<VelnicSlider>("VelnicSlider");
        qRegisterMetaType<VelnicPad>("VelnicPad");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace velnic
