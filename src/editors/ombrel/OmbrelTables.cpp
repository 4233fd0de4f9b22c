/*
 * Menus builds the standard kit menu table once, on first call, and returns that same table
 * afterwards. KeyBinding makes a key button carry key i of the shared preset, under "KEY" and the
 * drag format.
 */
#include "editors/ombrel/OmbrelTables.h"

#include "editors/ombrel/OmbrelModel.h"

#include <vector>

namespace ombrel {

const kit::MenuTable& Menus()
{
    static const std::vector<kit::MenuAction> actions = kit::StandardMenuActions(false);
    static const kit::MenuTable table = kit::StandardMenuTable(actions);
    return table;
}

kit::RecordBinding KeyBinding()
{
    return kit::MakeBinding<OmbrelKey>("KEY", kDragFormat, kKeyCount, [](int i) { return &Preset().key[i]; });
}

} // namespace ombrel
