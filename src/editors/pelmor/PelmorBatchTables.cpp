/*
 * Describes the Pelmor batch-edit form as data: dialog size, title rect, divider lines, the APPLY
 * button, the Apply To Banks check box, one toggle per scene, four sections and the range rules
 * for numbered fields. Each section pairs a placement with a RecordSource. Given which banks are
 * chosen, the source yields the records to write. Pads, mod triggers and transport keys come from
 * arrays in each scene; the slider comes from each scene's single record. Form builds the table
 * once and returns that same instance to every caller.
 */
#include "editors/pelmor/PelmorBatchTables.h"

#include "editors/pelmor/PelmorModel.h"

#include "kit/SwitchControls.h"

#include <cstddef>

namespace pelmor_batch {

namespace {

// The records of one kind in every chosen bank, bank by bank.
template <class Record, std::size_t N>
kit::RecordSource BankSource(Record (PelmorScene::*array)[N])
{
    // pelmor::Scene turns a bank number into its scene, and the member pointer picks which array
    // of that scene.
    return kit::SceneArrayRecords(&pelmor::Scene, array);
}

// The one slider of every chosen bank.
kit::RecordSource SliderSource()
{
    return [](const std::vector<bool>& chosen) {
        // Asks for one record per chosen bank; the record index is ignored because each scene has
        // only the one slider.
        return kit::SceneRecords(chosen, 1, [](int bank, int) {
            return reinterpret_cast<unsigned char*>(&pelmor::Scene(bank)->slider);
        });
    };
}

// Assign types carry no meaning for the runs, so one field map serves both kinds.
constexpr kit::OptionTexts kNoTexts{nullptr, nullptr};

kit::BatchForm Build()
{
    kit::BatchForm form{"CPelmorAutoPopulateToolDlg",
                        QSize(1006, 559),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 980, 16), false},
                         {"line_5", QRect(330, 340, 20, 201), true}},
                        {"btn_pad_apply", "APPLY", QRect(600, 450, 75, 26)},
                        {},
                        {},
                        {"apply_checkBox", "Apply To Banks", QRect(510, 405, 121, 19)},
                        {}};
    // Four names and texts, one per scene; the loop below indexes them by bank, so it expects
    // kSceneCount to be 4.
    static const char* const kNames[] = {"btn_pad_1", "btn_pad_2", "btn_pad_3", "btn_pad_4"};
    static const char* const kTexts[] = {"1", "2", "3", "4"};
    // The toggles stand 40 pixels apart: bank 2 sits at x 640 + 40 × 2 = 720.
    for (int bank = 0; bank < pelmor::kSceneCount; ++bank)
        form.scenes.push_back({kNames[bank], kTexts[bank], QRect(640 + 40 * bank, 400, 30, 26)});

    kit::BatchSection slider = kit::EnableRangeBatchSection(
        {"slider_checkBox", "SLIDER", QRect(670, 46, 71, 19), "slider_item_", 690, 76}, 128,
        {"Upper Value", "Lower Value", offsetof(PelmorSlider, EnableFlag), offsetof(PelmorSlider, CCNumber),
         offsetof(PelmorSlider, URValue), offsetof(PelmorSlider, LLValue), offsetof(PelmorSlider, MidiChannel)},
        SliderSource());
    // The last slider row stands a little lower than the run of 26 pixels.
    slider.rowY = {76, 102, 128, 154, 180, 210};

    // Sections are listed in the order of the Section enum: pads, mod triggers, slider,
    // transports.
    form.sections = {
        kit::SwitchBatchSection({"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, 80},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9}, kit::SwitchFieldsOf<PelmorPad>(kNoTexts), false,
                                BankSource(&PelmorScene::pad)),
        kit::SwitchBatchSection({"modkey_checkBox", "MOD TRIGGERS", QRect(340, 50, 131, 19), "modkey_item_", 360, 80},
                                {65, 66, 67, 68, 73, 69, 70, 71, 72}, kit::SwitchFieldsOf<PelmorModkey>(kNoTexts),
                                true, BankSource(&PelmorScene::modkey)),
        slider,
        kit::PlacedAt(kit::TransportKeyBatchSection(BankSource(&PelmorScene::transportKey),
                                                    {{"Control Change", 1}, {"MMC", 2}, {"No Assign", 0}}, "Behavior"),
                      {"transport_checkBox", "TRANSPORTS", QRect(10, 310, 111, 19), "transport_item_", 30, 340}),
    };
    // Each listed field id is limited to 0..127; the two ids that follow get the same range with
    // the flag set.
    for (int id : {6, 7, 69, 70, 131, 132, 134, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    for (int id : {2, 66})
        form.numbers.push_back({id, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // A function-local static, built on the first call; later calls return the same form.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace pelmor_batch
