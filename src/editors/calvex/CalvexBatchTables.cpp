/*
 * Describes the Calvex batch-edit form as data: window size, separator lines, APPLY, three
 * sections and the numeric rules. Pads and transport keys use the kit's shared sections. The
 * button section is built here, with rows per assign type and the record fields each row writes.
 * Form builds all of this on its first call and returns the same object afterwards.
 */
#include "editors/calvex/CalvexBatchTables.h"

#include "editors/calvex/CalvexModel.h"

#include "kit/SharedControlTables.h"

#include <cstddef>

namespace calvex_batch {

namespace {

using kit::BatchList;
using namespace kit::batch_rows;

kit::BatchSection Buttons()
{
    kit::BatchSection s{"btn_checkBox", "BUTTONS", QRect(340, 50, 81, 19), "btn_item_", 350, kit::BatchRowYs(80, 8),
                        Items(33, "Assign Type", {{"Switched", 1}, {"Off-Disabled", 0}}), {}, {}, {}, {}};
    // The assign type picks the layout: Switched (1) fills positions 2 to 8 with seven rows, while
    // Off-Disabled (0) shows only the colour row.
    s.layouts = {
        {1, {{2, Items(42, "Mode Option", kit::MomentaryToggleItems())}, {3, Number(37, "On Value")},
             {4, Number(38, "Off Value")}, {5, List(36, "Midi Channel", BatchList::Channel)}, {6, Color(41)},
             {7, List(40, "Order", BatchList::Order)}, {8, Start(34, "CC Number Start")}}},
        {0, {{2, Color(41)}}},
    };
    using B = CalvexButton;
    // Each row id writes its value at a CalvexButton offset, for example On Value into Max and Off
    // Value into Min. Order row 40 writes CC numbers as a run starting from row 34's value, and
    // colour row 41 sets R, G and B together.
    s.actions = {
        kit::SetFieldAction(33, offsetof(B, AssignType)),
        kit::SetFieldAction(36, offsetof(B, MidiChannel)),
        kit::SetFieldAction(37, offsetof(B, Max)),
        kit::SetFieldAction(38, offsetof(B, Min)),
        kit::OrderRunAction(40, offsetof(B, CCNumber), 34),
        kit::ColorAction(41, offsetof(B, R), offsetof(B, G), offsetof(B, B)),
        kit::SetFieldAction(42, offsetof(B, ModeOption)),
    };
    // The selection vector is ignored, so all 8 buttons of the edited preset are returned.
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(calvex::Preset().button, calvex::kButtonCount); };
    return s;
}

kit::BatchForm Build()
{
    kit::BatchForm form{"CCalvexAutoPopulateToolDlg",
                        QSize(1019, 375),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false}},
                        {"btn_bank_apply", "APPLY", QRect(430, 320, 121, 31)},
                        {},
                        {},
                        {},
                        {}};
    // The sections follow the Section enum's order: pads, transport keys, buttons.
    form.sections = {
        kit::LitPadBatchSection("pad_checkBox", kit::LitPadFieldsOf<CalvexPad>(),
                                [](const std::vector<bool>&) {
                                    return kit::RecordsOf(calvex::Preset().pad, calvex::kPadCount);
                                }),
        kit::TransportKeyBatchSection([](const std::vector<bool>&) {
            return kit::RecordsOf(calvex::Preset().transportKey, calvex::kTransportKeyCount);
        }),
        Buttons(),
    };
    // Eight row ids accept numbers from 0 to 127; id 2 has the same range with the flag set.
    for (int id : {6, 7, 34, 37, 38, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    form.numbers.push_back({2, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace calvex_batch
