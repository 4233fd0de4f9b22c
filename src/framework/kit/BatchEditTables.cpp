/*
 * Builds the action and section values a model's tables describe a batch-edit form with, and fills
 * the shared lists. Each action builder sets only the fields its kind reads and leaves the rest at
 * BatchAction's defaults. The by-selector and by-start-row builders start from OrderRunAction and
 * then add their second target. SceneRecords flattens the records of the chosen scenes in scene
 * order.
 */
#include "kit/BatchEditTables.h"

#include "CommUtils.h"

namespace kit {

BatchAction SetFieldAction(int rowId, std::size_t field)
{
    BatchAction a;
    a.kind = BatchAction::SetField;
    a.rowId = rowId;
    a.field = field;
    return a;
}

BatchAction ColorAction(int rowId, std::size_t red, std::size_t green, std::size_t blue)
{
    BatchAction a;
    a.kind = BatchAction::SetColor;
    a.rowId = rowId;
    // A color keeps red in `field`, green in `field2` and blue in `field3`.
    a.field = red;
    a.field2 = green;
    a.field3 = blue;
    return a;
}

BatchAction OrderRunAction(int rowId, std::size_t field, int startRowId, bool startMustBeShown)
{
    BatchAction a;
    a.kind = BatchAction::OrderRun;
    a.rowId = rowId;
    a.field = field;
    a.startRowId = startRowId;
    a.startMustBeShown = startMustBeShown;
    return a;
}

BatchAction OrderRunBySelectorAction(int rowId, int selectorRowId, int selectorValue, std::size_t fieldWhenEqual,
                                     std::size_t fieldOtherwise, int startRowId)
{
    // startMustBeShown stays at its default of false, so the first row of startRowId counts
    // whether it is shown or not.
    BatchAction a = OrderRunAction(rowId, fieldWhenEqual, startRowId);
    a.field2 = fieldOtherwise;
    a.selectorRowId = selectorRowId;
    a.selectorValue = selectorValue;
    return a;
}

BatchAction OrderRunByStartRowAction(int rowId, int startRowId, std::size_t field, int altStartRowId,
                                     std::size_t altField)
{
    // Passes true for startMustBeShown, so only a shown start row counts; that is how the run
    // chooses between its two start rows and their targets.
    BatchAction a = OrderRunAction(rowId, field, startRowId, true);
    a.field2 = altField;
    a.altStartRowId = altStartRowId;
    return a;
}

BatchAction ScaleRunAction(int rowId, std::size_t field, int startRowId, int stepTable)
{
    BatchAction a;
    a.kind = BatchAction::ScaleRun;
    a.rowId = rowId;
    a.field = field;
    a.startRowId = startRowId;
    a.stepTable = stepTable;
    return a;
}

RecordSequence SceneRecords(const std::vector<bool>& chosenScenes, int perScene,
                            const std::function<unsigned char*(int scene, int index)>& at)
{
    RecordSequence out;
    // Unchosen scenes add nothing. For example, chosen {true, false, true} with perScene 2 yields
    // at(0,0), at(0,1), at(2,0), at(2,1).
    for (std::size_t scene = 0; scene < chosenScenes.size(); ++scene) {
        if (!chosenScenes[scene])
            continue;
        for (int i = 0; i < perScene; ++i)
            out.push_back(at(static_cast<int>(scene), i));
    }
    return out;
}

std::vector<int> RowTops(int first, int count)
{
    std::vector<int> tops;
    // For example, first 40 and count 3 give 40, 66, 92.
    for (int i = 0; i < count; ++i)
        tops.push_back(first + 26 * i);
    return tops;
}

BatchSection SectionAt(const SectionPlace& place, BatchRow selector, RecordSource records)
{
    // Layouts, mode and actions start as empty braces, and rowSize keeps its default of 300x22.
    return {place.checkBoxName, place.checkBoxText, place.checkBoxRect, place.rowPrefix, place.rowX,
            place.rowY,         std::move(selector), {}, {}, {}, std::move(records)};
}

std::vector<BatchItem> SharedListItems(BatchList list)
{
    static const char* const kChannels[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                            "9", "10", "11", "12", "13", "14", "15", "16"};
    std::vector<BatchItem> items;
    switch (list) {
    case BatchList::Channel:
        // Texts "1".."16" carry values 0..15, then "Global" carries 16, making 17 items.
        for (int c = 0; c < 16; ++c)
            items.push_back({kChannels[c], c});
        items.push_back({"Global", 16});
        break;
    case BatchList::Scale:
        for (int s = 0; s < CCommUtils::kScaleCount; ++s)
            items.push_back({CCommUtils::ScaleName(s), s});
        break;
    case BatchList::Note:
        for (int n = 0; n < 128; ++n)
            items.push_back({CCommUtils::Note2Name(static_cast<signed char>(n)), n});
        break;
    case BatchList::Mmc:
        // MMC values run from 1 to 13, not from 0.
        for (int m = 1; m <= 13; ++m)
            items.push_back({CCommUtils::MMCCommandType2Str(static_cast<signed char>(m)), m});
        break;
    case BatchList::Order:
        items = {{"Ascending", 0}, {"Descending", 1}};
        break;
    // None and Items yield an empty list; an Items row carries its own items.
    case BatchList::None:
    case BatchList::Items:
        break;
    }
    return items;
}

} // namespace kit
