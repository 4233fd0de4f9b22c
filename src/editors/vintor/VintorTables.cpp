/*
 * Holds the Vintor window's constant tables and hands them out: a menu table of sixteen actions in
 * four menus, record bindings that tie each control kind to its array in the preset, and style
 * sheets chosen by control kind and button index. The binding lambdas call Preset() each time they
 * run instead of holding a record, so they reach whatever Preset() returns at that moment. A
 * button's picture is found by scanning index ranges in order.
 */
#include "editors/vintor/VintorTables.h"

#include "editors/vintor/VintorModel.h"

#include <iterator>

namespace vintor {

namespace {

constexpr kit::MenuAction kActions[] = {
    {"Menu_New", "New", "New Window", "Ctrl+N", 0, false},
    {"Menu_Open", "Open Preset", "Open Preset", "Ctrl+O", 0, true},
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
    {"Menu_BringAllToFront", "Bring All To Front", "Bring All To Front", "Ctrl+F", 2, false},
    {"Menu_OpenUserGuide", "Open User Guide", "Read User Manuals", nullptr, 3, false},
    {"Menu_About", "About", nullptr, nullptr, 3, false},
    {"Menu_SelectDeviceType", "Select Device Type", nullptr, nullptr, 3, false},
};

// The action count is taken from kActions itself with std::size, so adding or removing an action
// row needs no other edit here.
constexpr kit::MenuTable kMenus{
    {{"menuFILE", "File"}, {"menuTools", "Tools"}, {"menuWindwos", "Window"}, {"menuHelp", "Help"}},
    kActions,
    static_cast<int>(std::size(kActions)),
};

// Button pictures by index: the two bank keys, then rows of eight.
struct ButtonSkinRange
{
    // Both bounds are inclusive: {2, 9} covers the eight indices 2 to 9.
    int first;
    int last;
    const char* stem;
};

// The ranges run from 0 to 25 with no gaps or overlaps, matching button indices 0 to 25 in the
// layout, where 0 and 1 are the bank keys.
constexpr ButtonSkinRange kButtonSkins[] = {
    {0, 0, "BANK_L"}, {1, 1, "BANK_R"}, {2, 9, "MUTE"}, {10, 17, "SOLO"}, {18, 25, "REC_ARM"},
};

} // namespace

const kit::MenuTable& Menus() { return kMenus; }

kit::RecordBinding ButtonBinding()
{
    // Each binding pairs a record type and name with the drag format, the record count and an
    // accessor returning a pointer to element i of the preset's array.
    return kit::MakeBinding<VintorBtn>("BUTTON", kDragFormat, kButtonCount, [](int i) { return &Preset().button[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeBinding<VintorKnob>("KNOB", kDragFormat, kKnobCount, [](int i) { return &Preset().knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeBinding<VintorSlider>("SLIDER", kDragFormat, kSliderCount,
                                          [](int i) { return &Preset().slider[i]; });
}

QString ButtonSkin(int index)
{
    // A linear scan over five ranges; for index 12 the ranges 0-0, 1-1 and 2-9 fail and 10-17
    // matches, giving the SOLO picture.
    for (const ButtonSkinRange& range : kButtonSkins) {
        if (index >= range.first && index <= range.last)
            return kit::SkinStyleSheet(QStringLiteral("vintor"), QLatin1String(range.stem));
    }
    // A negative index or one above 25 matches no range and gets an empty style sheet.
    return QString();
}

QString KnobSkin() { return kit::SkinStyleSheet(QStringLiteral("vintor"), QStringLiteral("knob")); }

// The slider pictures lie in the capitalised folder beside the others.
QString SliderSkin() { return kit::SkinStyleSheet(QStringLiteral("Vintor"), QStringLiteral("slider")); }

} // namespace vintor
