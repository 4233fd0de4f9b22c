/*
 * Holds the Calvex window's menu table and the record bindings for its pads, buttons and transport
 * keys. Each binding ties a record type, a text tag, the shared drag format and a count to a
 * lambda that finds record i in the edited preset.
 */
#include "editors/calvex/CalvexTables.h"

#include "editors/calvex/CalvexModel.h"

#include <iterator>

namespace calvex {

namespace {

// One row per menu action. The fifth field is the index of the menu in kMenus, 0 to 3, so 0 puts a
// row under File and 3 under Help. The third field is nullptr on some rows, and the trailing bool
// is set on five rows.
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
    {"Menu_SendMultiplePresets", "Send Multiple Presets", "Batch Send Presets", nullptr, 1, false},
    {"Menu_MinimizeWindow", "Minimize Window", nullptr, "Ctrl+M", 2, false},
    {"Menu_BringAllToFront", "Bring All To Front", nullptr, "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, false},
    {"Menu_About", "About", nullptr, nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
};

// The four menus in index order that kActions refers to. The count comes from std::size, so adding
// a row to kActions needs no count edit here.
constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

} // namespace

const kit::MenuTable& Menus() { return kMenus; }

kit::RecordBinding PadBinding()
{
    // The lambda calls Preset() on each use, so it reaches whatever preset is current at that
    // moment, not the one current when the binding was built.
    return kit::MakeBinding<CalvexPad>("PAD", kDragFormat, kPadCount, [](int i) { return &Preset().pad[i]; });
}

kit::RecordBinding ButtonBinding()
{
    // Shares kDragFormat with the pad and transport bindings; only the tag, the record type and
    // the count differ.
    return kit::MakeBinding<CalvexButton>("BUTTON", kDragFormat, kButtonCount,
                                          [](int i) { return &Preset().button[i]; });
}

kit::RecordBinding TransportKeyBinding()
{
    // Same pattern as PadBinding, reading the transportKey array of the preset.
    return kit::MakeBinding<CalvexTransportKey>("TRANSPORT", kDragFormat, kTransportKeyCount,
                                                [](int i) { return &Preset().transportKey[i]; });
}

} // namespace calvex
