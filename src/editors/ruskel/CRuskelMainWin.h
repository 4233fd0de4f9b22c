// Editor window of the Ruskel keyboard (device type 10): 25 keys, 8 knobs, 16
// pads, 5 function buttons, pitch and mod wheels, sustain pedal and 16 pad
// gains over 8 preset slots: the kit's keyboard window over the Ruskel classes.
#pragma once

#include "editors/ruskel/RuskelModel.h"

#include "kit/KeyboardWindow.h"

class CRuskelAutoPopulateToolDlg;
class CRuskelBatchSendPresetsDlg;
class CRuskelButtonBtn;
class CRuskelCalibrationBtn;
class CRuskelKeyBtn;
class CRuskelKnobBtn;
class CRuskelLoadPresetDlg;
class CRuskelMainWin;
class CRuskelMIDISetupDlg;
class CRuskelModBtn;
class CRuskelPadBtn;
class CRuskelPitchBtn;
class CRuskelSendPresetDlg;
class CRuskelSustainPedalBtn;
class CRuskelViewWin;

namespace ruskel {

// The classes and records the kit's keyboard window is made of.
struct WindowModel
{
    using Window = CRuskelMainWin;
    using Preset = RuskelPreset;
    using View = CRuskelViewWin;
    using PitchBtn = CRuskelPitchBtn;
    using ModBtn = CRuskelModBtn;
    using SustainPedalBtn = CRuskelSustainPedalBtn;
    using CalibrationBtn = CRuskelCalibrationBtn;
    using KeyBtn = CRuskelKeyBtn;
    using KnobBtn = CRuskelKnobBtn;
    using PadBtn = CRuskelPadBtn;
    using ButtonBtn = CRuskelButtonBtn;
    using LoadDialog = CRuskelLoadPresetDlg;
    using SendDialog = CRuskelSendPresetDlg;
    using SetupDialog = CRuskelMIDISetupDlg;
    using BatchSendDialog = CRuskelBatchSendPresetsDlg;
    using Tool = CRuskelAutoPopulateToolDlg;
    static constexpr int kPresetSlots = ruskel::kPresetSlots;
    static constexpr int kGlobalPage = 1;
    static constexpr bool kSceneActions = true;
    static constexpr const char* kPanelStyle = "background-color: rgba(255, 0, 0, 50);  /* 红50%透明 */";
    static RuskelPreset& Records() { return ruskel::Preset(); }
    static const HardwareSteps::HardwareModel& Hardware() { return ruskel::Hardware(); }
};

} // namespace ruskel

class CRuskelMainWin : public kit::keyboard::CKeyboardWin<ruskel::WindowModel>
{
    Q_OBJECT
public:
    CRuskelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent = nullptr);
    ~CRuskelMainWin() override;

    void InitUI();
};
