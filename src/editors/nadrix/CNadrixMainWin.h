// Editor window of the Nadrix keyboard (device type 11): 37 keys, 8 knobs, 4
// sliders, 16 pads, 5 function buttons, pitch and mod wheels, sustain pedal and
// 16 pad gains over 8 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "NadrixProtocolHelper.h"

#include <vector>

class CNadrixAutoPopulateToolDlg;
class CNadrixButtonBtn;
class CNadrixCalibrationBtn;
class CNadrixKeyBtn;
class CNadrixKnobBtn;
class CNadrixModBtn;
class CNadrixPadBtn;
class CNadrixPitchBtn;
class CNadrixSliderBtn;
class CNadrixSustainPedalBtn;
class CNadrixViewWin;

class CNadrixMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    CNadrixMainWin(QString file, bool hideSelectDeviceType, QWidget* parent = nullptr);
    ~CNadrixMainWin() override;

    void InitUI();
    void ResetInitUI() override;
    void OnConnectDevice() override;
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    void OnConnectBtn_Pressed();
    void OnGlobalBtn_Pressed();
    void OnPitchBtn_Pressed(int index);
    void OnModBtn_Pressed(int index);
    void OnSustainPedalBtn_Pressed(int index);
    void OnCalibrationBtn_Pressed(int index);
    void OnKeyBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);
    void OnPadBtn_Pressed(int index);
    void OnButtonsBtn_Pressed(int index);

    void OnViewUpdate_Global(int index, const NadrixGlobal& global);
    void OnViewUpdate_SustainPedal(int index, const NadrixSustainPedal& pedal);
    // `gains`: the 16 pad gains.
    void OnViewUpdate_Calibration(int index, const unsigned char* gains);
    void OnViewUpdate_Pitch(int index, const NadrixPitch& pitch);
    void OnViewUpdate_Mod(int index, const NadrixMod& mod);
    void OnViewUpdate_KeyInfo(int index, const NadrixKey& key);
    void OnViewUpdate_KnobInfo(int index, const NadrixKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const NadrixSlider& slider);
    void OnViewUpdate_PadInfo(int index, const NadrixPad& pad);
    void OnViewUpdate_ButtonInfo(int index, const NadrixButton& button);

    CNadrixViewWin* View() const { return m_pView; }
    CNadrixAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    enum Group { kPitchGroup, kModGroup, kKeys, kKnobs, kSliders, kPads, kButtons };

    int m_nStatusFontSize = 13;
    int m_nGlobalIndex = 0;
    CNadrixPitchBtn* m_pPitchBtn = nullptr;
    CNadrixModBtn* m_pModBtn = nullptr;
    std::vector<CNadrixKeyBtn*> m_keyButtons;
    std::vector<CNadrixKnobBtn*> m_knobButtons;
    std::vector<CNadrixSliderBtn*> m_sliderButtons;
    std::vector<CNadrixPadBtn*> m_padButtons;
    std::vector<CNadrixButtonBtn*> m_functionButtons;
    CNadrixSustainPedalBtn* m_pSustainPedalBtn = nullptr;
    CNadrixCalibrationBtn* m_pCalibrationBtn = nullptr;
    CNadrixViewWin* m_pView = nullptr;
    CNadrixAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
