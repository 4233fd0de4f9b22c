/*
 * Describes the Vintor batch-edit form as data, built once by Form. The button section has a check
 * box, an Assign Type selector row, one layout of rows per assign type and the actions that write
 * row values into VintorBtn fields; the knob and slider sections reuse the kit's fader section
 * with their own places, captions and record fields. Build adds the dividing lines, the APPLY
 * button, the button number rules and the kit's fader rules for both fader bases.
 */
#include "editors/vintor/VintorBatchTables.h"

#include "editors/vintor/VintorModel.h"

#include "kit/FaderSection.h"

#include <cstddef>

namespace vintor_batch {

namespace {

using kit::BatchList;
using kit::BatchRow;
using T = CPopulateItem;

// Button row ids: the base plus a parameter code (code 3 is unused).
enum ButtonRowId : int {
    // With the base 0x20, ids run from kAssign 0x21 to kDeviceIdStart 0x2C.
    kAssign = kButtonBase + 1,
    kRunStart = kButtonBase + 2,   // "Note Start", "Program Start", "CC Number Start"
    kChannel = kButtonBase + 4,
    kOnValue = kButtonBase + 5,    // also "MSB"
    kOffValue = kButtonBase + 6,   // also "LSB"
    kScale = kButtonBase + 7,
    kOrder = kButtonBase + 8,
    kColor = kButtonBase + 9,
    kMode = kButtonBase + 10,
    kMmcCommand = kButtonBase + 11,
    kDeviceIdStart = kButtonBase + 12,
};

// A scale run takes at most this many steps, more than the buttons need.
constexpr int kScaleSteps = 160;

// A check-box row with a list; the items are used with BatchList::Items, as for Assign Type's five
// named values.
BatchRow Check(int id, const char* caption, BatchList list, std::vector<kit::BatchItem> items = {})
{
    return {id, caption, T::eCheckCombo, list, std::move(items)};
}
// A row without a list, a check-box edit unless another kind is given.
BatchRow Typed(int id, const char* caption, T::eCtrlType kind = T::eCheckEdit)
{
    return {id, caption, kind, BatchList::None, {}};
}

std::vector<int> RowYs(int first, int count)
{
    std::vector<int> ys;
    // Rows stand 26 pixels apart: RowYs(80, 8) gives 80, 106 and so on up to 262.
    for (int i = 0; i < count; ++i)
        ys.push_back(first + 26 * i);
    return ys;
}

kit::BatchSection Buttons()
{
    kit::BatchSection s{"btn_checkBox", "BUTTONS", QRect(10, 50, 91, 19), "btn_item_", 30, RowYs(80, 8),
                        Check(kAssign, "Assign Type", BatchList::Items,
                              {{"Note", 4}, {"MMC", 1}, {"Patch Change", 2}, {"Switched", 3}, {"Off-Disabled", 0}}),
                        {}, {}, {}, {}};
    // Mode, channel, color and order recur in several layouts, so each is built once here.
    const BatchRow mode = Check(kMode, "Mode Option", BatchList::Items, {{"Gate", 0}, {"Toggle", 1}});
    const BatchRow channel = Check(kChannel, "Midi Channel", BatchList::Channel);
    const BatchRow color = {kColor, "Color", T::eCheckColor, BatchList::None, {}};
    const BatchRow order = Check(kOrder, "Order", BatchList::Order);
    // Keyed by assign value: 4 Note, 1 MMC, 2 Patch Change, 3 Switched and 0 Off-Disabled with
    // color alone; the same id can carry a different caption per layout, as kOnValue is "On Value"
    // or "MSB" and kRunStart "Note Start", "Program Start" or "CC Number Start".
    s.layouts = {
        {4, {{2, mode}, {3, Typed(kOnValue, "On Value")}, {4, channel}, {5, color},
             {6, Check(kScale, "Scale", BatchList::Scale)},
             {7, {kRunStart, "Note Start", T::eEditCombo, BatchList::Note, {}}}}},
        {1, {{2, Check(kMmcCommand, "MMC Command", BatchList::Mmc)}, {3, color}, {4, order},
             {5, Typed(kDeviceIdStart, "Device ID Start", T::eEdit)}}},
        {2, {{2, Typed(kOffValue, "LSB")}, {3, Typed(kOnValue, "MSB")}, {4, channel}, {5, color}, {6, order},
             {7, Typed(kRunStart, "Program Start", T::eEdit)}}},
        {3, {{2, mode}, {3, Typed(kOffValue, "Off Value")}, {4, Typed(kOnValue, "On Value")}, {5, channel},
             {6, color}, {7, order}, {8, Typed(kRunStart, "CC Number Start", T::eEdit)}}},
        {0, {{2, color}}},
    };
    // Each action names a row id and the VintorBtn offsets it writes; the color row carries R, G
    // and B together, and both runs write CCNumber from kRunStart.
    s.actions = {
        kit::SetFieldAction(kAssign, offsetof(VintorBtn, AssignType)),
        kit::SetFieldAction(kMode, offsetof(VintorBtn, ModeOption)),
        kit::SetFieldAction(kMmcCommand, offsetof(VintorBtn, MMCCommand)),
        kit::SetFieldAction(kOffValue, offsetof(VintorBtn, Min)),
        kit::SetFieldAction(kOnValue, offsetof(VintorBtn, Max)),
        kit::SetFieldAction(kChannel, offsetof(VintorBtn, MidiChannel)),
        kit::ColorAction(kColor, offsetof(VintorBtn, R), offsetof(VintorBtn, G), offsetof(VintorBtn, B)),
        kit::ScaleRunAction(kScale, offsetof(VintorBtn, CCNumber), kRunStart, kScaleSteps),
        // Program and CC numbers run from their start row; MMC device ids from theirs.
        kit::OrderRunByStartRowAction(kOrder, kRunStart, offsetof(VintorBtn, CCNumber), kDeviceIdStart,
                                      offsetof(VintorBtn, MMCID)),
    };
    // The selection vector is ignored: all 26 button records of the shared preset are handed over
    // on every call.
    s.records = [](const std::vector<bool>&) { return kit::RecordsOf(vintor::Preset().button, vintor::kButtonCount); };
    return s;
}

// Knobs and sliders differ in places, ids, captions and records only; both offer Aftertouch.
static_assert(kKnobBase == kit::kKnobFaders.base && kSliderBase == kit::kSliderFaders.base,
              "the number rules below follow the sections' ids");
template <class Record>
kit::BatchSection FaderSection(const kit::SectionPlace& place, kit::FaderShape shape, std::size_t upperField,
                               std::size_t lowerField, Record* records, int count)
{
    // The shape is a copy, so switching Aftertouch on leaves kKnobFaders and kSliderFaders
    // unchanged.
    shape.aftertouch = true;
    // upperField and lowerField are RightValue and LeftValue for knobs, Max and Min for sliders,
    // the offsets the panel tables also check against each other.
    return kit::FaderSection(shape, kit::FaderFieldsOf<Record>(upperField, lowerField), place,
                             [records, count](const std::vector<bool>&) { return kit::RecordsOf(records, count); });
}

kit::BatchSection Knobs()
{
    // RowYs(80, 7) puts the knob rows at 80, 106 up to 236, beside the button rows.
    return FaderSection({"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, RowYs(80, 7)},
                        kit::kKnobFaders, offsetof(VintorKnob, RightValue),
                        offsetof(VintorKnob, LeftValue), vintor::Preset().knob, vintor::kKnobCount);
}

// The last two slider rows, 210 and 236, line up with knob rows 6 and 7.
kit::BatchSection Sliders()
{
    // The first five rows stand 4 pixels above the knob rows beside them.
    return FaderSection({"slider_checkBox", "SLIDERS", QRect(670, 46, 71, 19), "slider_item_", 690,
                         {76, 102, 128, 154, 180, 210, 236}},
                        kit::kSliderFaders, offsetof(VintorSlider, Max),
                        offsetof(VintorSlider, Min), vintor::Preset().slider, vintor::kSliderCount);
}

kit::BatchForm Build()
{
    // A 1026 by 370 form; the vertical lines at x 330 and 660 divide the button, knob and slider
    // sections, and the horizontal ones run above and below them.
    kit::BatchForm form{"CVintorAutoPopulateToolDlg",
                        QSize(1026, 370),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false}},
                        {"btn_apply", "APPLY", QRect(450, 320, 100, 30)},
                        {Buttons(), Knobs(), Sliders()},
                        {{kOnValue, 0, 127, false}, {kOffValue, 0, 127, false}, {kDeviceIdStart, 0, 127, false},
                         {kRunStart, 0, 127, true}},
                        {},
                        {}};
    // The fader rules follow the four button rules, first for the knob base then the slider base,
    // as the static_assert above ties these bases to the kit's.
    for (int base : {kKnobBase, kSliderBase}) {
        for (const kit::BatchNumberRule& rule : kit::FaderNumberRules(base))
            form.numbers.push_back(rule);
    }
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // Built on first call and kept; the button records are read from the shared preset each time
    // they are asked for, and the fader sections keep pointers into that same preset.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace vintor_batch
