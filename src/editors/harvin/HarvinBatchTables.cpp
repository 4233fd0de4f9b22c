/*
 * Builds, once, the description of the Harvin batch-edit dialog that the kit's batch tool draws
 * and applies. Build lays out the form and adds one toggle per scene. It then adds five sections
 * in the order of the Section enum: buttons and mod triggers as switch sections, then transport
 * keys, then sliders and knobs as enable-range sections, each reading its records from the chosen
 * scenes of the edited preset. Number rules that limit certain field ids to 0..127 close the form.
 */
#include "editors/harvin/HarvinBatchTables.h"

#include "editors/harvin/HarvinModel.h"

#include "kit/SwitchControls.h"

#include <cstddef>

namespace harvin_batch {

namespace {

// The records of one kind in every chosen scene, scene by scene.
template <class Record, std::size_t N>
kit::RecordSource SceneSource(Record (HarvinScene::*array)[N])
{
    // The scene lookup is harvin::Scene, which returns nullptr for a scene outside 0..3; array
    // picks which member array of the scene is read, e.g. &HarvinScene::btn.
    return kit::SceneArrayRecords(&harvin::Scene, array);
}

// Button and mod-trigger rows take ids from their section base `b`.
constexpr kit::SwitchBatchIds SwitchIds(int b)
{
    // Example: base 32 gives 33, 34, 35, 36, 41, 37, 38, 39, 40, so the fifth id is b + 9 and the
    // others run in order.
    return {b + 1, b + 2, b + 3, b + 4, b + 9, b + 5, b + 6, b + 7, b + 8};
}

// Assign types carry no meaning for the runs, so one field map serves both kinds.
constexpr kit::OptionTexts kNoTexts{nullptr, nullptr};

kit::BatchForm Build()
{
    // The form holds the dialog class name, a 1019 by 521 size, a strip at the top, and six
    // divider lines whose last flag marks the four vertical ones. It also holds the APPLY button
    // and the Apply To Banks check box. The empty braces value-initialise the remaining parts.
    kit::BatchForm form{"CHarvinAutoPopulateToolDlg",
                        QSize(1019, 521),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line_3", QRect(20, 290, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_5", QRect(330, 340, 20, 161), true},
                         {"line_6", QRect(660, 340, 20, 161), true}},
                        {"btn_pad_apply", "APPLY", QRect(800, 455, 75, 26)},
                        {},
                        {},
                        {"apply_checkBox", "Apply To Banks", QRect(710, 410, 121, 19)},
                        {}};
    // The name and text arrays hold four entries, so this loop relies on kSceneCount being 4.
    for (int scene = 0; scene < harvin::kSceneCount; ++scene) {
        static const char* const kNames[] = {"btn_pad_1", "btn_pad_2", "btn_pad_3", "btn_pad_4"};
        static const char* const kTexts[] = {"1", "2", "3", "4"};
        // The first toggle alone has auto-default off.
        form.scenes.push_back({kNames[scene], kTexts[scene], QRect(840 + 40 * scene, 405, 30, 26), scene != 0});
    }
    // Buttons take ids from base 32 and mod triggers from 64, and both count scale runs over
    // kScaleSteps entries. Sliders and knobs pass 128 and 96 with their upper and lower labels and
    // the field offsets of their own record.
    form.sections = {
        kit::SwitchBatchSection({"btn_checkBox", "BUTTONS", QRect(10, 50, 91, 19), "btn_item_", 30, 80}, SwitchIds(32),
                                kit::SwitchFieldsOf<HarvinBtn>(kNoTexts), true, SceneSource(&HarvinScene::btn),
                                kScaleSteps),
        kit::SwitchBatchSection({"modkey_checkBox", "MOD TRIGGERS", QRect(340, 50, 131, 19), "modkey_item_", 360, 80},
                                SwitchIds(64), kit::SwitchFieldsOf<HarvinModkey>(kNoTexts), true,
                                SceneSource(&HarvinScene::modkey), kScaleSteps),
        kit::TransportKeyBatchSection(SceneSource(&HarvinScene::transportKey),
                                      {{"Control Change", 1}, {"MMC", 2}, {"No Assign", 0}}, "Behavior"),
        kit::EnableRangeBatchSection(
            {"slider_checkBox", "SLIDERS", QRect(10, 310, 81, 19), "slider_item_", 30, 340}, 128,
            {"Upper Value", "Lower Value", offsetof(HarvinSlider, EnableFlag), offsetof(HarvinSlider, CCNumber),
             offsetof(HarvinSlider, URValue), offsetof(HarvinSlider, LLValue), offsetof(HarvinSlider, MidiChannel)},
            SceneSource(&HarvinScene::slider)),
        kit::EnableRangeBatchSection(
            {"knob_checkBox", "KNOBS", QRect(340, 310, 81, 19), "knob_item_", 360, 340}, 96,
            {"Right Value", "Left Value", offsetof(HarvinKnob, EnableFlag), offsetof(HarvinKnob, CCNumber),
             offsetof(HarvinKnob, RightValue), offsetof(HarvinKnob, LeftValue), offsetof(HarvinKnob, MidiChannel)},
            SceneSource(&HarvinScene::knob)),
    };
    // Each entry limits one field id to 0..127; ids 34 and 66, the second ids of the button and
    // mod-trigger sections (32 + 2 and 64 + 2), take the rule with its last flag set.
    for (int id : {37, 38, 69, 70, 99, 100, 102, 131, 132, 134, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    for (int id : {34, 66})
        form.numbers.push_back({id, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // Built on the first call and kept for the rest of the run; C++ makes this first
    // initialisation thread-safe.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace harvin_batch
