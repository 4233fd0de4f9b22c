/*
 * Describes the Gormax batch-edit dialog for the kit's form builder: its size, divider lines,
 * apply buttons, bank toggles and four sections for pads, knobs, sliders and keys. Each section
 * gets a source that, given the chosen banks, yields pointers into the current preset's arrays.
 * The form is built once and then shared.
 */
#include "editors/gormax/GormaxBatchTables.h"

#include "editors/gormax/GormaxModel.h"

#include "kit/KeyboardBatch.h"

namespace gormax_batch {

namespace {

using gormax::kBankSize;

// The 8 records of each chosen bank, bank 1 first, so a run goes on from
// bank 1 into bank 2.
template <class Record>
kit::RecordSource Banked(Record (GormaxPreset::*array)[2 * kBankSize])
{
    // Captures only the member pointer, so each run reads whatever gormax::Preset() holds at that
    // moment.
    return [array](const std::vector<bool>& chosenBanks) {
        return kit::SceneRecords(chosenBanks, kBankSize, [array](int bank, int index) {
            // The flat slot is bank * kBankSize + index; with 8 per bank, bank 1 and index 3 give
            // element 11.
            return reinterpret_cast<unsigned char*>(&(gormax::Preset().*array)[bank * kBankSize + index]);
        });
    };
}

kit::BatchForm BuildForm()
{
    namespace kb = kit::keyboard;
    // Positional initialisation, so the field order must match kit::BatchForm's declaration.
    kit::BatchForm form{"CGormaxAutoPopulateToolDlg",
                        QSize(1026, 586),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_5", QRect(330, 340, 20, 221), true}},
                        {"btn_pad_apply", "APPLY", QRect(626, 485, 100, 30)},
                        {},
                        kb::NumberRules(),
                        {"apply_checkBox", "PADS/KNOBS/SLIDERS Apply To Banks", QRect(490, 425, 251, 20)},
                        {{"btn_pad_1", "1", QRect(760, 420, 30, 26), false}, // auto-default off
                         {"btn_pad_2", "2", QRect(800, 420, 30, 26)}}};
    // Slider rows use explicit tops rather than kit::RowTops, so their spacing is uneven.
    form.sections = {
        kb::PadSection({"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, kit::RowTops(80, 8)},
                       Banked(&GormaxPreset::pad)),
        kit::FaderSection(kit::kKnobFaders, kb::ControlFaderFields(),
                          {"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, kit::RowTops(80, 7)},
                          Banked(&GormaxPreset::knob)),
        kit::FaderSection(kit::kSliderFaders, kb::ControlFaderFields(),
                          {"slider_checkBox", "SLIDERS", QRect(670, 46, 71, 19), "slider_item_", 690,
                           {76, 102, 128, 154, 180, 210, 236}},
                          Banked(&GormaxPreset::slider)),
        // Keys have no banks: whatever the toggles, all 25.
        kb::KeySection({"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, kit::RowTops(340, 7)},
                       [](const std::vector<bool>&) { return kit::RecordsOf(gormax::Preset().key, gormax::kKeyCount); }),
    };
    // The keys section gets its own APPLY button besides the shared pad one.
    form.ownApplies = {{{"btn_keys_apply", "APPLY", QRect(120, 530, 100, 30)}, {kKeys}}};
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // Built on the first call; C++ makes this static initialisation run once, even across threads.
    static const kit::BatchForm form = BuildForm();
    return form;
}

} // namespace gormax_batch
