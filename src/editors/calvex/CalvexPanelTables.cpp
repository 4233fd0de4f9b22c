/*
 * Describes the Calvex edit panel as data: geometry, the four page kinds and the button pages.
 * Each page kind carries its highest index, record size, page builder and an optional corrector.
 * Pads use the kit's lit-pad page with its corrector, and the global settings and transport keys
 * use the kit's shared pages. Which rows a button page shows depends on the record's assign type.
 */
#include "editors/calvex/CalvexPanelTables.h"

#include "editors/calvex/CalvexModel.h"

#include "kit/SharedControlTables.h"

#include <climits>
#include <cstddef>

namespace calvex_panel {
namespace {

using H = CalvexProtocolHelper;
namespace r = kit::rows;

// Pads and transport keys are the kit's shared pages; the buttons are this model's.

constexpr kit::PanelRow kButtonAssign = r::Option("Assign Type:", offsetof(CalvexButton, AssignType),
                                                  H::ButtonAssignType2Str, H::Str2ButtonAssignType, 2, true);
constexpr kit::PanelRow kButtonR = r::Colour("Color R:", offsetof(CalvexButton, R));
constexpr kit::PanelRow kButtonG = r::Colour("Color G:", offsetof(CalvexButton, G));
constexpr kit::PanelRow kButtonB = r::Colour("Color B:", offsetof(CalvexButton, B));

// Off-Disabled shows four rows, assign type and colour. Switched shows all nine, with CC number
// through MIDI channel in between.
constexpr kit::PanelRow kButtonOff[] = {kButtonAssign, kButtonR, kButtonG, kButtonB};
constexpr kit::PanelRow kButtonSwitched[] = {
    kButtonAssign,
    r::Value7("CC Number:", offsetof(CalvexButton, CCNumber)),
    r::Option("Mode Option:", offsetof(CalvexButton, ModeOption), H::ButtonModeOption2Str, H::Str2ButtonModeOption,
              2),
    r::Value7("OFF Value:", offsetof(CalvexButton, Min)),
    r::Value7("ON Value:", offsetof(CalvexButton, Max)),
    r::Channel("MIDI Channel:", offsetof(CalvexButton, MidiChannel)),
    kButtonR, kButtonG, kButtonB,
};

kit::PanelPage ButtonPage(int index, const unsigned char* record)
{
    const QString title = QStringLiteral("Button %1").arg(index + 1);
    // The record bytes are read as a CalvexButton, so they must span one. Index 0 is titled
    // "Button 1", and an assign type other than 0 or 1 gets the off rows with the extra argument
    // 1.
    switch (reinterpret_cast<const CalvexButton*>(record)->AssignType) {
    case 0: return kit::PageOf(title, kButtonOff);
    case 1: return kit::PageOf(title, kButtonSwitched);
    default: return kit::PageOf(title, kButtonOff, 1);
    }
}

} // namespace

kit::PanelGeometry Geometry()
{
    // The first row's list is as wide as the captions; row 9 takes name
    // characters on every page.
    kit::PanelGeometry g = kit::StandardGeometry(QMargins(10, 10, 50, 20), 130);
    g.textRows = {9};
    return g;
}

std::vector<kit::PageKind> PageKinds()
{
    using calvex::kButtonCount;
    using calvex::kPadCount;
    using calvex::kTransportKeyCount;
    // The highest indexes are 63, 7 and 5, while the global kind's INT_MAX leaves its index
    // unbounded.
    return {
        {kGlobal, INT_MAX, static_cast<int>(sizeof(CalvexGlobal)), kit::NamedGlobalPage<CalvexGlobal>, nullptr},
        {kPad, kPadCount - 1, static_cast<int>(sizeof(CalvexPad)), kit::LitPadPage<CalvexPad, H>,
         kit::CorrectLitPad<CalvexPad>},
        {kButton, kButtonCount - 1, static_cast<int>(sizeof(CalvexButton)), ButtonPage, nullptr},
        {kTransportKey, kTransportKeyCount - 1, static_cast<int>(sizeof(CalvexTransportKey)),
         kit::TransportKeyPage<H>, nullptr},
    };
}

} // namespace calvex_panel
