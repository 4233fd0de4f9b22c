// Editor window of the Nadrix keyboard (device type 11): 37 keys, 8 knobs, 4
// sliders, 16 pads, 5 function buttons, pitch and mod wheels, sustain pedal and
// 16 pad gains over 8 preset slots. The keyboard window of the kit does the
// rest; this class adds the sliders.
#pragma once

#include "editors/nadrix/NadrixModel.h"

#include "kit/KeyboardWindow.h"

#include <vector>

class CNadrixAutoPopulateToolDlg;
class CNadrixBatchSendPresetsDlg;
class CNadrixButtonBtn;
class CNadrixCalibrationBtn;
class CNadrixKeyBtn;
class CNadrixKnobBtn;
class CNadrixLoadPresetDlg;
class CNadrixMainWin;
class CNadrixMIDISetupDlg;
class CNadrixModBtn;
class CNadrixPadBtn;
class CNadrixPitchBtn;
class CNadrixSendPresetDlg;
class CNadrixSliderBtn;
class CNadrixSustainPedalBtn;
class CNadrixViewWin;

namespace nadrix {

// The classes and records the kit's keyboard window is made of.
struct WindowModel
{
    using Window = CNadrixMainWin;
    using Preset = NadrixPreset;
    using View = CNadrixViewWin;
    using PitchBtn = CNadrixPitchBtn;
    using ModBtn = CNadrixModBtn;
    using SustainPedalBtn = CNadrixSustainPedalBtn;
    using CalibrationBtn = CNadrixCalibrationBtn;
    using KeyBtn = CNadrixKeyBtn;
    using KnobBtn = CNadrixKnobBtn;
    using PadBtn = CNadrixPadBtn;
    using ButtonBtn = CNadrixButtonBtn;
    using LoadDialog = CNadrixLoadPresetDlg;
    using SendDialog = CNadrixSendPresetDlg;
    using SetupDialog = CNadrixMIDISetupDlg;
    using BatchSendDialog = CNadrixBatchSendPresetsDlg;
    using Tool = CNadrixAutoPopulateToolDlg;
    static constexpr int kPresetSlots = nadrix::kPresetSlots;
    static constexpr int kGlobalPage = 1;
    static constexpr bool kSceneActions = false;
    static constexpr const char* kPanelStyle = "background-color: rgba(255, 0, 0, 50);";
    static NadrixPreset& Records() { return nadrix::Preset(); }
    static const HardwareSteps::HardwareModel& Hardware() { return nadrix::Hardware(); }
};

} // namespace nadrix

class CNadrixMainWin : public kit::keyboard::CKeyboardWin<nadrix::WindowModel>
{
    Q_OBJECT
public:
    CNadrixMainWin(QString file, bool hideSelectDeviceType, QWidget* parent = nullptr);
    ~CNadrixMainWin() override;

    void InitUI();

    void OnSliderBtn_Pressed(int index);
    void OnViewUpdate_SliderInfo(int index, const NadrixSlider& slider);

private:
    std::vector<CNadrixSliderBtn*> m_sliderButtons;
    int m_sliderGroup = -1;
};
