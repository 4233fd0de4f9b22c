#include "editors/brelva/BrelvaTables.h"

#include "BrelvaProtocolHelper.h"

#include <iterator>

namespace brelva {

namespace {

constexpr kit::MenuAction kActions[] = {
    {"Menu_New", "New Window", "New Window", "Ctrl+N", 0, false},
    {"Menu_Open", "Open Preset", "Open Preset", "Ctrl+O", 0, true},
    {"Menu_CloseWindow", "Close Window", nullptr, "Ctrl+W", 0, true},
    {"Menu_Save", "Save", "Save A Preset", "Ctrl+S", 0, false},
    {"Menu_SaveAs", "Save As", "Save A Preset As", "Ctrl+Alt+S", 0, true},
    {"Menu_Load", "Load", "Load Presets From Device", nullptr, 0, false},
    {"Menu_Send", "Send", "Send Presets To Device", nullptr, 0, true},
    {"Menu_MIDISetup", "MIDI Setup", "Device Setup", nullptr, 0, true},
    {"Menu_Quit", "Quit", nullptr, "Ctrl+Q", 0, false},
    {"Menu_AutoPopulateTool", "Auto Populate Tool", "Batch Edit Tool", nullptr, 1, false},
    {"Menu_SendMultiplePresets", "Send Multiple Presets", "Batch Send Presets", nullptr, 1, false},
    {"Menu_MinimizeWindow", "Minimize Window", nullptr, "Ctrl+M", 2, false},
    {"Menu_BringAllToFront", "Bring All To Front", "Bring All To Front", "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, false},
    {"Menu_About", "About", nullptr, nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
    // In the form, in no menu, connected to nothing.
    {"Menu_ReadSceneData", "Read Scene Data", nullptr, "Ctrl+L", -1, false},
    {"Menu_SendSceneData", "Send Scene Data", nullptr, "Ctrl+T", -1, false},
};

constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

BrelvaPreset& Preset() { return BrelvaProtocolHelper::GetInstance().m_preset; }

} // namespace

const kit::MenuTable& Menus() { return kMenus; }

kit::RecordBinding PadBinding()
{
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
