// The description a batch-edit dialog is built from: its form, its sections
// with their rows, the layouts a section's selector rows switch between, the
// number rules of the rows and the apply actions. A model's tables file fills
// one BatchForm; CBatchEditDlg does the rest.
#pragma once

#include "PopulateItem.h"

#include "kit/BatchRuns.h"

#include <QRect>
#include <QSize>

#include <climits>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kit {

struct BatchItem
{
    const char* text;
    int value;
};

// The list a row shows. The shared ones are filled by the kit:
// Channel "1".."16" = 0..15 then "Global" = 16; Scale "Chromatic" = 0 ..
// "Locrian" = 9; Note the 128 note names = 0..127; Mmc "Stop" = 1 ..
// "MMC Reset" = 13; Order "Ascending" = 0, "Descending" = 1. Items: the row's own.
enum class BatchList { None, Channel, Scale, Note, Mmc, Order, Items };

// One row as a layout lays it out.
struct BatchRow
{
    int id = 0;
    const char* caption = "";
    CPopulateItem::eCtrlType kind = CPopulateItem::eCheckCombo;
    BatchList list = BatchList::None;
    std::vector<BatchItem> items;
    // A list's drop-down is fixed to the height of its items (at most 38 rows);
    // false leaves the list's own height.
    bool fixedPopup = true;
};

// Row builders for the model tables: a ticked list, a ticked list of the
// row's own items, a ticked number, and the start number of a run (no tick).
namespace batchrows {

inline BatchRow List(int id, const char* caption, BatchList list)
{
    return {id, caption, CPopulateItem::eCheckCombo, list, {}};
}
inline BatchRow Items(int id, const char* caption, std::vector<BatchItem> items)
{
    return {id, caption, CPopulateItem::eCheckCombo, BatchList::Items, std::move(items)};
}
inline BatchRow Number(int id, const char* caption)
{
    return {id, caption, CPopulateItem::eCheckEdit, BatchList::None, {}};
}
inline BatchRow Start(int id, const char* caption)
{
    return {id, caption, CPopulateItem::eEdit, BatchList::None, {}};
}
// A start number with the note list beside it.
inline BatchRow NoteStart(int id, const char* caption)
{
    return {id, caption, CPopulateItem::eEditCombo, BatchList::Note, {}};
}

} // namespace batchrows

// A row placed on row object `row` (1 = the topmost of the section).
struct BatchPlacement
{
    int row;
    BatchRow def;
};

// Matches any selector value no other layout of the same set names.
constexpr int kAnyOtherValue = INT_MIN;

// The rows a section shows for one value of its selector.
struct BatchLayout
{
    int value;
    std::vector<BatchPlacement> rows;
};

// A second selector (a mode row) that re-lays the rows below it, only while
// the section's first selector holds `whenSelectorIs`. The mode row itself is
// hidden and shown again but never re-laid, so it keeps its choice and check.
struct BatchModeSwitch
{
    int modeRowId = 0; // 0: the section has none
    int modeRow = 0;
    int whenSelectorIs = 0;
    std::vector<BatchLayout> layouts;
};

// What a taking-part row writes, found by the row's id. Values are stored as
// their low 8 bits at byte offsets of the section's records.
struct BatchAction
{
    enum Kind { SetField, SetColor, OrderRun, ScaleRun };
    Kind kind = SetField;
    int rowId = 0;
    std::size_t field = 0;  // SetField, runs; red of SetColor
    std::size_t field2 = 0; // green of SetColor; other target of an order run by selector
    std::size_t field3 = 0; // blue of SetColor
    int startRowId = 0;     // runs: the row (no check box needed) holding the start
    // Runs: a start row must be shown to count; with none shown the action does
    // nothing. Otherwise the first row of that id counts, shown or not, and
    // with none the start is 0.
    bool startMustBeShown = false;
    int stepTable = kDefaultScaleTable;
    // Order runs: when set, the run goes into `field` while the first row of
    // this id holds `selectorValue`, else into `field2`.
    int selectorRowId = 0;
    int selectorValue = 0;
    // Order runs: when set, a shown row of `startRowId` starts the run into
    // `field`; else a shown row of this id starts it into `field2`; with
    // neither shown the run writes nothing.
    int altStartRowId = 0;
};

BatchAction SetFieldAction(int rowId, std::size_t field);
BatchAction ColorAction(int rowId, std::size_t red, std::size_t green, std::size_t blue);
BatchAction OrderRunAction(int rowId, std::size_t field, int startRowId, bool startMustBeShown = false);
BatchAction OrderRunBySelectorAction(int rowId, int selectorRowId, int selectorValue, std::size_t fieldWhenEqual,
                                     std::size_t fieldOtherwise, int startRowId);
// The run's start row, and so its target, is whichever of two start rows the
// current layout shows.
BatchAction OrderRunByStartRowAction(int rowId, int startRowId, std::size_t field, int altStartRowId,
                                     std::size_t altField);
BatchAction ScaleRunAction(int rowId, std::size_t field, int startRowId, int stepTable = kDefaultScaleTable);

// The records one section writes, given which scenes (or banks) are chosen;
// a dialog without scene toggles passes one chosen scene.
using RecordSource = std::function<RecordSequence(const std::vector<bool>& chosenScenes)>;

// `count` records of one array.
template <class Record>
RecordSequence RecordsOf(Record* first, int count)
{
    RecordSequence out;
    for (int i = 0; i < count; ++i)
        out.push_back(reinterpret_cast<unsigned char*>(first + i));
    return out;
}

// Scene by scene (chosen ones only), `perScene` records each from `at(scene, index)`.
RecordSequence SceneRecords(const std::vector<bool>& chosenScenes, int perScene,
                            const std::function<unsigned char*(int scene, int index)>& at);

// The records of one array member of a scene record (`&Scene::knob`) in every
// chosen scene, scene by scene; `sceneAt(index)` gives scene `index`, or
// nullptr for one that does not exist (which adds no records).
template <class Scene, class Record, std::size_t N, class SceneAt>
RecordSource SceneArrayRecords(SceneAt sceneAt, Record (Scene::*array)[N])
{
    return [sceneAt, array](const std::vector<bool>& chosenScenes) {
        RecordSequence out;
        for (std::size_t scene = 0; scene < chosenScenes.size(); ++scene) {
            Scene* s = chosenScenes[scene] ? sceneAt(static_cast<int>(scene)) : nullptr;
            for (std::size_t i = 0; s && i < N; ++i)
                out.push_back(reinterpret_cast<unsigned char*>(&(s->*array)[i]));
        }
        return out;
    };
}

// Where a section sits on the form.
struct SectionPlace
{
    const char* checkBoxName = "";
    const char* checkBoxText = "";
    QRect checkBoxRect;
    const char* rowPrefix = ""; // row n is named rowPrefix + n
    int rowX = 0;
    std::vector<int> rowY;      // one per row, top to bottom
};

struct BatchSection
{
    const char* checkBoxName;
    const char* checkBoxText;
    QRect checkBoxRect;
    const char* rowPrefix; // row n is named rowPrefix + n
    int rowX;
    std::vector<int> rowY; // one per row, top to bottom
    BatchRow selector;     // row 1; its first list item picks the first layout
    std::vector<BatchLayout> layouts;
    BatchModeSwitch mode;
    std::vector<BatchAction> actions;
    RecordSource records;
    QSize rowSize = QSize(300, 22);
};

// A number row's range, applied when its editing ends and again when APPLY
// reads it. `followsNote`: the row's note list follows its number and back.
struct BatchNumberRule
{
    int id;
    int min;
    int max;
    bool followsNote;
};

struct BatchLine
{
    const char* name;
    QRect rect;
    bool vertical;
};

struct BatchButton
{
    const char* name = nullptr;
    const char* text = "";
    QRect rect;
    // Return on the focused button presses it; some forms turn this off.
    bool autoDefault = true;
};

// A button that applies some sections on its own; the form's APPLY leaves
// those sections out, and this button needs no scene chosen.
struct BatchOwnApply
{
    BatchButton button;
    std::vector<int> sections;
};

struct BatchForm
{
    const char* objectName;
    QSize size;
    QRect titleRect;
    std::vector<BatchLine> lines;
    BatchButton apply;
    std::vector<BatchSection> sections; // built, cleared and applied in this order
    std::vector<BatchNumberRule> numbers;
    // Optional scene toggles: a check box that sets them all, and the toggles.
    BatchButton allScenes;
    std::vector<BatchButton> scenes;
    const char* title = "Batch Edit Tool";
    const char* iconFile = "image/24x24.ico"; // in the application directory
    std::vector<BatchOwnApply> ownApplies;
};

// A section at `place` with its selector and records; layouts, mode switch
// and actions still to fill.
BatchSection SectionAt(const SectionPlace& place, BatchRow selector, RecordSource records);

// `count` row tops from `first`, 26 pixels apart.
std::vector<int> RowTops(int first, int count);

// The items a shared list holds (empty for None and Items).
std::vector<BatchItem> SharedListItems(BatchList list);

} // namespace kit
