/*
 * Builds the Ombrel batch form once. Its single KEYS section has an assign-type selector whose
 * value picks which rows are shown, and its actions map each row id to a field of OmbrelKey. The
 * records it edits are always all kKeyCount keys of the preset; the selection vector passed to the
 * records callback is ignored.
 */
#include "editors/ombrel/OmbrelBatchTables.h"

#include "editors/ombrel/OmbrelModel.h"

#include <cstddef>

namespace ombrel_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
namespace b = kit::batchrows;

// The scale step table the tool asks for; 25 keys need far fewer.
constexpr int kScaleSteps = 160;

// Row tops are 26 pixels apart; e.g. RowYs(78, 7) gives 78, 104, 130, 156, 182, 208, 234. A count
// of 0 gives an empty list.
std::vector<int> RowYs(int first, int count)
{
    std::vector<int> ys;
    for (int i = 0; i < count; ++i)
        ys.push_back(first + 26 * i);
    return ys;
}

kit::BatchSection Keys()
{
    kit::BatchSection s{"modkey_checkBox", "KEYS", QRect(20, 48, 131, 19), "modkey_item_", 40, RowYs(78, 7),
                        b::Items(kAssignType, "Assign Type", {{"Note", 2}, {"Control Change", 1}, {"No Assign", 0}}),
                        {}, {}, {}, {}};
    const BatchRow behavior = b::Items(kBehavior, "Key Behavior", {{"Momentary", 0}, {"Toggle", 1}});
    const BatchRow channel = b::List(kChannel, "Midi Channel", BatchList::Channel);
    // Layouts are keyed by the assign-type value. Note (2) shows behaviour, channel, scale and
    // note start. Control Change (1) shows behaviour, channel, on and off values, order and a CC
    // start. No Assign (0) shows no further rows.
    s.layouts = {
        {2, {{2, behavior}, {3, channel}, {4, b::List(kScale, "Scale", BatchList::Scale)},
             {5, b::NoteStart(kStart, "Note Start")}}},
        {1, {{2, behavior}, {3, channel}, {4, b::Number(kOnValue, "On Value")}, {5, b::Number(kOffValue, "Off Value")},
             {6, b::List(kOrder, "Order", BatchList::Order)}, {7, b::Start(kStart, "CC Number Start")}}},
        {0, {}},
    };
    // The scale and order actions both write a run into CCNumber, starting from the kStart row. So
    // "Note Start" and "CC Number Start" feed the same field.
    s.actions = {
        kit::SetFieldAction(kAssignType, offsetof(OmbrelKey, AssignType)),
        kit::SetFieldAction(kBehavior, offsetof(OmbrelKey, KeyBehavior)),
        kit::SetFieldAction(kChannel, offsetof(OmbrelKey, MidiChannel)),
        kit::SetFieldAction(kOnValue, offsetof(OmbrelKey, OnValue)),
        kit::SetFieldAction(kOffValue, offsetof(OmbrelKey, OffValue)),
        kit::ScaleRunAction(kScale, offsetof(OmbrelKey, CCNumber), kStart, kScaleSteps),
        kit::OrderRunAction(kOrder, offsetof(OmbrelKey, CCNumber), kStart),
    };
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(ombrel::Preset().key, ombrel::kKeyCount); };
    return s;
}

kit::BatchForm Build()
{
    // In the number rules, start, on value and off value each take 0 to 127; only kStart has the
    // flag set.
    kit::BatchForm form{"COmbrelAutoPopulateToolDlg",
                        QSize(365, 313),
                        QRect(90, 10, 171, 20),
                        {{"line_2", QRect(20, 30, 331, 16), false}, {"line_3", QRect(20, 263, 331, 16), false}},
                        {"btn_pad_apply", "APPLY", QRect(280, 280, 75, 26)},
                        {Keys()},
                        {{kStart, 0, 127, true}, {kOnValue, 0, 127, false}, {kOffValue, 0, 127, false}},
                        {},
                        {}};
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // The form is built on the first call only. Later calls return the same object.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace ombrel_batch
