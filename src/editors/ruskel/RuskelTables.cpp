/*
 * Builds the tables the Ruskel editor classes read: one record binding per draggable control kind,
 * the panel geometry, the page list and the batch-edit form. Each binding names a RuskelPreset
 * array reached through Preset(), so drags and batch writes act on the protocol helper's current
 * preset. BuildForm builds the form once, and BatchForm then hands it out by reference. The form's
 * four sections sit in Section enum order: pads, knobs, keys, buttons. The batch-edit dialog
 * routes its handlers by those values.
 */
#include "editors/ruskel/RuskelTables.h"

#include "editors/ruskel/RuskelModel.h"

#include "kit/KeyboardBatch.h"
#include "kit/KeyboardWindow.h"

namespace ruskel {

using kit::keyboard::BindingOf;

// All four bindings share the drag format "application/ruskel" and differ only in their name and
// the preset array they point at.
kit::RecordBinding KeyBinding() { return BindingOf<&Preset, &RuskelPreset::key>("KEY", kDragFormat); }
kit::RecordBinding KnobBinding() { return BindingOf<&Preset, &RuskelPreset::knob>("KNOB", kDragFormat); }
kit::RecordBinding PadBinding() { return BindingOf<&Preset, &RuskelPreset::pad>("PAD", kDragFormat); }
kit::RecordBinding ButtonBinding() { return BindingOf<&Preset, &RuskelPreset::button>("BUTTON", kDragFormat); }

kit::PanelGeometry PanelGeometry()
{
    return kit::keyboard::Geometry({QSize(160, 16), QSize(110, 16), QSize(140, 16), kPad});
}

kit::keyboard::PageSpec Pages()
{
    // The list holds 10 entries: the nine pages, with a 0 placed after kKnob and before kPad.
    // Counted then adds the preset's counts and sizes.
    kit::keyboard::PageSpec pages{kGlobal, kSustainPedal, kCalibration, kPitch, kMod, kKey, kKnob, 0, kPad, kButton};
    return kit::keyboard::Counted<RuskelPreset>(pages);
}

namespace {

kit::BatchForm BuildForm()
{
    namespace kb = kit::keyboard;
    // The form window is 1020 by 561 px. Horizontal lines at y 30 and 290 split it into rows.
    // Vertical lines at x 330 and 660 split the top row into three columns, and one at x 330
    // splits the lower row.
    kit::BatchForm form{"CRuskelAutoPopulateToolDlg",
                        QSize(1020, 561),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_5", QRect(660, 80, 20, 211), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_6", QRect(330, 340, 20, 211), true}},
                        {"btn_apply", "APPLY", QRect(600, 430, 100, 30)},
                        {},
                        kb::NumberRules(),
                        {},
                        {}};
    // The button section is built on its own so its selector can be changed before it joins the
    // section list.
    kit::BatchSection buttons = kb::ButtonSection(
        {"button_checkBox", "BUTTONS", QRect(670, 50, 81, 19), "button_item_", 690, kit::RowTops(80, 8)},
        kb::RecordsOf<&Preset, &RuskelPreset::button>());
    // This Assign Type list keeps the drop-down height of a plain list.
    buttons.selector.fixedPopup = false;
    // Positions here are the Section values: pads 0, knobs 1, keys 2, buttons 3. Pads (8 rows),
    // knobs (7 rows) and buttons (8 rows) start at y 80 in the top columns. Keys start at y 340,
    // below the line at 290.
    form.sections = {
        kb::PadSection({"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, kit::RowTops(80, 8)},
                       kb::RecordsOf<&Preset, &RuskelPreset::pad>()),
        kit::FaderSection(kit::kKnobFaders, kb::ControlFaderFields(),
                          {"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, kit::RowTops(80, 7)},
                          kb::RecordsOf<&Preset, &RuskelPreset::knob>()),
        kb::KeySection({"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, kit::RowTops(340, 7)},
                       kb::RecordsOf<&Preset, &RuskelPreset::key>()),
        buttons,
    };
    return form;
}

} // namespace

const kit::BatchForm& BatchForm()
{
    // The function-local static builds the form on the first call only; later calls return the
    // same object.
    static const kit::BatchForm form = BuildForm();
    return form;
}

} // namespace ruskel
