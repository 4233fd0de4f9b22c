/*
 * Describes the Brelva batch-edit dialog as one static form: the dialog's object name, size and
 * title rectangle, its separator lines, the APPLY button, four sections and the rules for numeric
 * fields. Each section reads its records through a callback into the protocol helper's single
 * preset, so the form keeps no copies of records. Form builds the table on first call, and every
 * later caller gets the same object.
 */
#include "editors/brelva/BrelvaBatchTables.h"

#include "BrelvaProtocolHelper.h"

#include "kit/FaderSection.h"
#include "kit/SharedControlTables.h"

#include <cstddef>

namespace brelva_batch {

namespace {

kit::BatchSection Pads()
{
    // The check-box vector is ignored, so the callback always returns all 48 pads of the current
    // preset.
    return kit::LitPadBatchSection("btn_checkBox", kit::LitPadFieldsOf<BrelvaPad>(), [](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.pad, 48);
    });
}

kit::BatchSection Transports()
{
    return kit::TransportKeyBatchSection([](const std::vector<bool>&) {
        return kit::RecordsOf(BrelvaProtocolHelper::GetInstance().m_preset.transportKey,
                              brelva_family::kTransportKeyCount);
    });
}

// Sliders and knobs differ in ids, captions, field names and place only.
template <class Record>
kit::BatchSection Range(const kit::FaderShape& shape, std::size_t upperField, std::size_t lowerField,
                        const kit::SectionPlace& place, Record* records)
{
    // Both fader kinds pass their high and low fields as byte offsets, for example
    // offsetof(BrelvaSlider, URValue) for the upper one, together with eight records read from the
    // array given.
    return kit::FaderSection(shape, kit::FaderFieldsOf<Record>(upperField, lowerField), place,
                             [records](const std::vector<bool>&) { return kit::RecordsOf(records, 8); });
}

kit::BatchForm Build()
{
    BrelvaPreset& preset = BrelvaProtocolHelper::GetInstance().m_preset;
    // The four empty members are filled below: sections and numbers directly, the others left
    // empty.
    kit::BatchForm form{"CBrelvaAutoPopulateToolDlg",
                        QSize(1019, 534),
                        QRect(180, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 980, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_5", QRect(330, 340, 20, 181), true}},
                        {"btn_pad_apply", "APPLY", QRect(600, 410, 141, 31)},
                        {},
                        {},
                        {},
                        {}};
    // The order here must match the Section enum, because the dialog addresses sections by those
    // indexes.
    form.sections = {
        Pads(),
        Transports(),
        Range(kit::kSliderFaders, offsetof(BrelvaSlider, URValue), offsetof(BrelvaSlider, LLValue),
              {"slider_checkBox", "SLIDERS", QRect(10, 310, 81, 19), "slider_item_", 30, kit::BatchRowYs(340, 7)},
              preset.slider),
        Range(kit::kKnobFaders, offsetof(BrelvaKnob, RightValue), offsetof(BrelvaKnob, LeftValue),
              {"knob_checkBox", "KNOBS", QRect(340, 50, 81, 19), "knob_item_", 360, kit::BatchRowYs(80, 7)},
              preset.knob),
    };
    // These ids get the range 0 to 127 with the last flag false; id 2 gets the same range with the
    // flag true.
    for (int id : {6, 7, 99, 100, 102, 131, 132, 134, 162, 165, 166})
        form.numbers.push_back({id, 0, 127, false});
    form.numbers.push_back({2, 0, 127, true});
    return form;
}

} // namespace

const kit::BatchForm& Form()
{
    // Built on first use and kept for the program's life. Since C++11, a function-local static is
    // initialised once, even when first calls run concurrently.
    static const kit::BatchForm form = Build();
    return form;
}

} // namespace brelva_batch
