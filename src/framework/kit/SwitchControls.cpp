/*
 * Builds the panel pages and batch-edit sections of switch controls and enable-switched ranges
 * from the row tables and byte offsets the header prepares. The page functions choose a slice of a
 * prebuilt row table by the record's assign type or enable flag. The section builders start from
 * an empty placed section, add one layout of rows per selector value, add the actions that write
 * record fields by offset, and then take over the record source. PlacedAt moves a finished
 * section's check box and rows and leaves its layouts, actions and records as they are.
 */
#include "kit/SwitchControls.h"

#include <utility>

namespace kit {

PanelPage SwitchPageFor(const QString& title, const SwitchRows& switchRows, unsigned char assignType)
{
    // Only type 2 passes `noteCount`, so a model without an ON value shows 7 rows rather than the
    // array's 8. Types 0 and 1 use their whole arrays.
    switch (assignType) {
    case 0: return PageOf(title, switchRows.none);
    case 1: return PageOf(title, switchRows.controlChange);
    case 2: return PageOf(title, switchRows.note, switchRows.noteCount);
    // Any other value, such as 3 or 255, shows only the first row of `none`, which is the Assign
    // Type selector.
    default: return PageOf(title, switchRows.none, 1);
    }
}

PanelPage EnableRangePageFor(const QString& title, const EnableRangeRows& rangeRows, unsigned char enableFlag)
{
    // The flag has to be exactly 1: a byte of 0, 2 or 255 shows only the "Enable:" row.
    return PageOf(title, rangeRows.rows, enableFlag == 1 ? 5 : 1);
}

PanelGeometry TwoColumnSceneGeometry()
{
    PanelGeometry g = StandardGeometry();
    // 5 is handed to ColumnCells alongside the row count. The header describes the result as rows
    // 6 to 9 standing beside rows 2 to 5.
    g.forms[0].cells = ColumnCells(g.rowCount, 5);
    g.valueSize = QSize(190, 16);
    g.lineEditWidth = 190;
    g.comboWidth = 160;
    // The first row's list is as wide as the captions.
    g.comboWidths = {130};
    g.maxInputLength = 25;
    return g;
}

namespace {

// Copies the place, spreads `rowCount` Y positions from `p.rowY`, and installs the selector as row
// 1. The layouts, actions, records and the last member are left empty for the caller to fill.
BatchSection EmptySection(const BatchSectionPlace& p, int rowCount, BatchRow selector)
{
    return BatchSection{p.checkBoxName, p.checkBoxText,         p.checkBoxRect, p.rowPrefix, p.rowX,
                        BatchRowYs(p.rowY, rowCount), std::move(selector), {}, {}, {}, {}};
}

} // namespace

BatchSection SwitchBatchSection(const BatchSectionPlace& place, const SwitchBatchIds& ids, const SwitchFields& f,
                                bool noteHasOnValue, RecordSource records, int scaleSteps)
{
    using namespace batch_rows;
    // Eight rows because the Control Change layout reaches row 8 (CC Number Start).
    BatchSection s =
        EmptySection(place, 8, Items(ids.assign, "Assign Type", {{"Note", 2}, {"Control Change", 1}, {"No Assign", 0}}));
    const BatchRow behavior = Items(ids.behavior, "Behavior", MomentaryToggleItems());
    const BatchRow channel = List(ids.channel, "Midi Channel", BatchList::Channel);
    const BatchRow on = Number(ids.onValue, "On Value");
    const BatchRow color = Color(ids.color);

    // The Note layout is built at run time because On Value is optional and the rows are numbered
    // from 2 in list order. With an ON value the order is Behavior 2, Channel 3, On 4, Color 5,
    // Scale 6, Note Start 7. Without it, Color moves to 4 and Note Start ends at 6.
    std::vector<BatchRow> note = {behavior, channel};
    if (noteHasOnValue)
        note.push_back(on);
    note.insert(note.end(), {color, List(ids.scale, "Scale", BatchList::Scale), NoteStart(ids.start, "Note Start")});
    BatchLayout noteLayout{2, {}};
    for (std::size_t i = 0; i < note.size(); ++i)
        noteLayout.rows.push_back({static_cast<int>(i) + 2, note[i]});

    // Layouts are keyed by selector value: 2 Note, 1 Control Change, 0 No Assign. Several row ids
    // appear in more than one layout, and `ids.start` is both Note Start and CC Number Start. Each
    // action is therefore keyed by id, whichever layout shows that id.
    s.layouts = {
        noteLayout,
        {1, {{2, behavior}, {3, channel}, {4, on}, {5, Number(ids.offValue, "Off Value")}, {6, color},
             {7, List(ids.order, "Order", BatchList::Order)}, {8, Start(ids.start, "CC Number Start")}}},
        {0, {{2, color}}},
    };
    // SwitchFields holds its offsets as int, while the action builders take std::size_t.
    const auto at = [](int offset) { return static_cast<std::size_t>(offset); };
    // Both the Scale run and the Order run write the `number` field, counting from the value in
    // the `ids.start` row. The Scale run steps along table `scaleSteps`.
    s.actions = {
        SetFieldAction(ids.assign, at(f.assignType)),
        SetFieldAction(ids.behavior, at(f.behavior)),
        SetFieldAction(ids.channel, at(f.channel)),
        SetFieldAction(ids.onValue, at(f.onValue)),
        SetFieldAction(ids.offValue, at(f.offValue)),
        ScaleRunAction(ids.scale, at(f.number), ids.start, scaleSteps),
        OrderRunAction(ids.order, at(f.number), ids.start),
        ColorAction(ids.color, at(f.r), at(f.g), at(f.b)),
    };
    s.records = std::move(records);
    return s;
}

BatchSection EnableRangeBatchSection(const BatchSectionPlace& place, int base, const EnableRangeBatchFields& f,
                                     RecordSource records)
{
    using namespace batch_rows;
    BatchSection s = EmptySection(place, 6, Items(base + 1, "Enable", {{"Enable", 1}, {"Disable", 0}}));
    // Row 3 (upper) has id base + 4 and row 4 (lower) has id base + 3. The actions below map those
    // same ids to `upper` and `lower`, so rows and ids must stay paired as written. The Disable
    // layout is empty, so only the selector remains.
    s.layouts = {
        {1, {{2, List(base + 2, "Midi Channel", BatchList::Channel)}, {3, Number(base + 4, f.upperCaption)},
             {4, Number(base + 3, f.lowerCaption)}, {5, List(base + 5, "Order", BatchList::Order)},
             {6, Start(base + 6, "CC Number Start")}}},
        {0, {}},
    };
    // EnableRangeBatchFields already holds std::size_t offsets, so they pass straight through.
    s.actions = {
        SetFieldAction(base + 1, f.enableFlag),
        SetFieldAction(base + 2, f.channel),
        SetFieldAction(base + 3, f.lower),
        SetFieldAction(base + 4, f.upper),
        OrderRunAction(base + 5, f.number, base + 6),
    };
    s.records = std::move(records);
    return s;
}

// Works on a copy taken by value. The row count is kept and only the Y positions are recomputed
// from the new `place.rowY`.
BatchSection PlacedAt(BatchSection section, const BatchSectionPlace& place)
{
    section.checkBoxName = place.checkBoxName;
    section.checkBoxText = place.checkBoxText;
    section.checkBoxRect = place.checkBoxRect;
    section.rowPrefix = place.rowPrefix;
    section.rowX = place.rowX;
    section.rowY = BatchRowYs(place.rowY, static_cast<int>(section.rowY.size()));
    return section;
}

} // namespace kit
