#include "editors/nadrix/NadrixTables.h"

#include "editors/nadrix/NadrixModel.h"

#include "kit/KeyboardBatch.h"
#include "kit/KeyboardWindow.h"

namespace nadrix {

static_assert(kKeyCount == static_cast<int>(std::extent<decltype(NadrixPreset::key)>::value));
static_assert(kSliderCount == static_cast<int>(std::extent<decltype(NadrixPreset::slider)>::value));

kit::RecordBinding KeyBinding()
{
    return kit::MakeBinding<NadrixKey>("KEY", kDragFormat, kKeyCount, [](int i) { return &Preset().key[i]; });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeBinding<NadrixKnob>("KNOB", kDragFormat, kKnobCount, [](int i) { return &Preset().knob[i]; });
}

kit::RecordBinding SliderBinding()
{
    return kit::MakeBinding<NadrixSlider>("SLIDER", kDragFormat, kSliderCount,
                                          [](int i) { return &Preset().slider[i]; });
}

kit::RecordBinding PadBinding()
{
    return kit::MakeBinding<NadrixPad>("PAD", kDragFormat, kPadCount, [](int i) { return &Preset().pad[i]; });
}

kit::RecordBinding ButtonBinding()
{
    return kit::MakeBinding<NadrixButton>("BUTTON", kDragFormat, kButtonCount,
                                          [](int i) { return &Preset().button[i]; });
}

kit::PanelGeometry PanelGeometry()
{
    return kit::keyboard::Geometry({QSize(180, 16), QSize(130, 16), QSize(170, 16), kPad});
}

kit::keyboard::PageSpec Pages()
{
    kit::keyboard::PageSpec pages;
    pages.global = kGlobal;
    pages.sustainPedal = kSustainPedal;
    pages.calibration = kCalibration;
    pages.pitch = kPitch;
    pages.mod = kMod;
    pages.key = kKey;
    pages.knob = kKnob;
    pages.slider = kSlider;
    pages.pad = kPad;
    pages.button = kButton;
    pages.nameKeepsTail = true;
    return kit::keyboard::Counted<NadrixPreset>(pages);
}

namespace {

kit::BatchForm BuildForm()
{
    namespace kb = kit::keyboard;
    kit::BatchForm form{"CNadrixAutoPopulateToolDlg",
                        QSize(1020, 561),
                        QRect(160, 10, 621, 20),
                        {{"line_2", QRect(20, 30, 981, 16), false},
                         {"line", QRect(330, 80, 20, 201), true},
                         {"line_4", QRect(660, 80, 20, 201), true},
                         {"line_3", QRect(20, 290, 981, 16), false},
                         {"line_5", QRect(330, 340, 20, 211), true},
                         {"line_6", QRect(660, 340, 20, 211), true}},
                        {"btn_apply", "APPLY", QRect(790, 420, 100, 30)},
                        {},
                        kb::NumberRules(),
                        {},
                        {}};
    form.sections = {
        kb::PadSection({"pad_checkBox", "PADS", QRect(10, 50, 61, 19), "pad_item_", 30, kit::RowTops(80, 8)},
                       [](const std::vector<bool>&) { return kit::RecordsOf(Preset().pad, kPadCount); }),
        kb::ControlSection(96, "Right Value", "Left Value",
                           {"knob_checkBox", "KNOBS", QRect(340, 50, 71, 19), "knob_item_", 360, kit::RowTops(80, 7)},
                           [](const std::vector<bool>&) { return kit::RecordsOf(Preset().knob, kKnobCount); }),
        kb::ControlSection(128, "Upper Value", "Lower Value",
                           {"slider_checkBox", "SLIDERS", QRect(670, 46, 71, 19), "slider_item_", 690,
                            {76, 102, 128, 154, 180, 210, 236}},
                           [](const std::vector<bool>&) { return kit::RecordsOf(Preset().slider, kSliderCount); }),
        kb::KeySection({"key_checkBox", "KEYS", QRect(10, 310, 61, 19), "key_item_", 30, kit::RowTops(340, 7)},
                       [](const std::vector<bool>&) { return kit::RecordsOf(Preset().key, kKeyCount); }),
        kb::MmcButtonSection(
            {"button_checkBox", "BUTTONS", QRect(340, 310, 81, 19), "button_item_", 360, kit::RowTops(340, 8)},
            [](const std::vector<bool>&) { return kit::RecordsOf(Preset().button, kButtonCount); }),
    };
    return form;
}

} // namespace

const kit::BatchForm& BatchForm()
{
    static const kit::BatchForm form = BuildForm();
    return form;
}

} // namespace nadrix
