/*
 * Describes the Nadrix editor as data for the kit: one record binding per control array, the panel
 * geometry, the page list and the batch-edit form. Each binding pairs one array of the preset with
 * a tag and the shared kDragFormat. The batch form is built once, on first use, and then shared by
 * every caller.
 */
#include "editors/nadrix/NadrixTables.h"

#include "editors/nadrix/NadrixModel.h"

#include "kit/KeyboardBatch.h"
#include "kit/KeyboardWindow.h"

namespace nadrix {

using kit::keyboard::BindingOf;

// These fail the build if the key or slider count disagrees with the preset's array length, so the
// counts and the record struct cannot drift apart.
static_assert(kKeyCount == static_cast<int>(std::extent<decltype(NadrixPreset::key)>::value));
static_assert(kSliderCount == static_cast<int>(std::extent<decltype(NadrixPreset::slider)>::value));

// There is one binding per control array. For example, a key carries the tag "KEY" and reads
// NadrixPreset::key.
kit::RecordBinding KeyBinding() { return BindingOf<&Preset, &NadrixPreset::key>("KEY", kDragFormat); }
kit::RecordBinding KnobBinding() { return BindingOf<&Preset, &NadrixPreset::knob>("KNOB", kDragFormat); }
kit::RecordBinding SliderBinding() { return BindingOf<&Preset, &NadrixPreset::slider>("SLIDER", kDragFormat); }
kit::RecordBinding PadBinding() { return BindingOf<&Preset, &NadrixPreset::pad>("PAD", kDragFormat); }
kit::RecordBinding ButtonBinding() { return BindingOf<&Preset, &NadrixPreset::button>("BUTTON", kDragFormat); }

kit::PanelGeometry PanelGeometry()
{
    // The kit builds the default forms from these sizes. Only the pad-gain form's margins and the
    // top corner radius are overridden afterwards.
    kit::PanelGeometry g = kit::keyboard::Geometry({QSize(180, 16), QSize(130, 16), QSize(170, 16), kPad});
    // The pad-gain form keeps the top margin of the others.
    g.forms[kit::keyboard::kCalibrationForm].margins = QMargins(10, 10, 20, 20);
    g.topCornerRadius = 10;
    return g;
}

kit::keyboard::PageSpec Pages()
{
    // All ten Nadrix page kinds are listed. Names are read as Latin-1 before Counted adapts the
    // spec to NadrixPreset.
    kit::keyboard::PageSpec pages{kGlobal, kSustainPedal, kCalibration, kPitch, kMod,
                                  kKey,    kKnob,         kSlider,      kPad,   kButton};
    pages.nameEncoding = kit::NameEncoding::Latin1;
    return kit::keyboard::Counted<NadrixPreset>(pages);
}

namespace {

// The form's frame holds the object name, dialog size, title rectangle, separator lines, APPLY
// button and number rules. In the separator lines the flag is true for the tall, narrow ones, e.g.
// 20 x 201, and false for the wide, flat ones.
kit::BatchForm BuildForm()
{
    namespace kb = kit::keyboard;
    kit::BatchForm form{"CNadrixAutoPopulateToolDlg",
                        QSize(1020, 561),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_5", QRect(330, 340, 20, 211), true},
                         {"line_6", QRect(660, 340, 20, 211), true}},
                        {"btn_apply", "APPLY", QRect(790, 420, 100, 30)},
                        {},
                        kb::NumberRules(),
                        {},
                        {}};
    // There are five sections: pads, knobs and sliders across the top, then keys and buttons
    // below. Each pairs a check box, caption, item prefix, x offset and row tops with the preset
    // array it writes. The slider rows list explicit tops whose step widens from 26 to 30 between
    // the fifth and sixth rows.
    form.sections = {
        kb::PadSection({"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, kit::RowTops(80, 8)},
                       kb::RecordsOf<&Preset, &NadrixPreset::pad>()),
        kit::FaderSection(kit::kKnobFaders, kb::ControlFaderFields(),
                          {"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, kit::RowTops(80, 7)},
                          kb::RecordsOf<&Preset, &NadrixPreset::knob>()),
        kit::FaderSection(kit::kSliderFaders, kb::ControlFaderFields(),
                          {"slider_checkBox", "SLIDERS", QRect(670, 46, 71, 19), "slider_item_", 690,
                           {76, 102, 128, 154, 180, 210, 236}},
                          kb::RecordsOf<&Preset, &NadrixPreset::slider>()),
        kb::KeySection({"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, kit::RowTops(340, 7)},
                       kb::RecordsOf<&Preset, &NadrixPreset::key>()),
        kb::MmcButtonSection(
            {"button_checkBox", "BUTTONS", QRect(340, 310, 81, 19), "button_item_", 360, kit::RowTops(340, 8)},
            kb::RecordsOf<&Preset, &NadrixPreset::button>()),
    };
    return form;
}

} // namespace

const kit::BatchForm& BatchForm()
{
    // The form is built on the first call only. Later calls return the same object, so callers may
    // keep the reference.
    static const kit::BatchForm form = BuildForm();
    return form;
}

} // namespace nadrix
