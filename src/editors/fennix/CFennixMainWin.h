// Editor window of the Fennix mini keyboard (device types 5 and 6): 25 keys,
// 4 knobs, 4 sliders, 8 pads, 5 function buttons, pitch and mod wheels, the
// sustain pedal and the pad calibration, over 8 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "FennixProtocolHelper.h"

#include <vector>

class CFennixAutoPopulateToolDlg;
class CFennixButtonBtn;
class CFennixCalibrationBtn;
class CFennixKeyBtn;
class CFennixKnobBtn;
class CFennixModBtn;
class CFennixPadBtn;
class CFennixPitchBtn;
class CFennixSliderBtn;
class CFennixSustainPedalBtn;
class CFennixViewWin;

class CFennixMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    CFennixMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CFennixMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    void OnViewUpdate_Global(int index, const FennixGlobal& global);
    void OnViewUpdate_SustainPedal(int index, const FennixSustainPedal& pedal);
    void OnViewUpdate_Calibration(int index, const unsigned char* values);
    void OnViewUpdate_Pitch(int index, const FennixPitch& pitch);
    void OnViewUpdate_Mod(int index, const FennixMod& mod);
    void OnViewUpdate_KeyInfo(int index, const FennixKey& key);
    void OnViewUpdate_KnobInfo(int index, const FennixKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const FennixSlider& slider);
    void OnViewUpdate_PadInfo(int index, const FennixPad& pad);
    void OnViewUpdate_ButtonInfo(int index, const FennixButton& button);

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

    CFennixViewWin* View() const { return m_pView; }
    CFennixAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    // Control groups in the order a batch edit redraws them; the pedal and the
    // calibration are never redrawn by it.
    enum Group { kPitch, kMod, kKeys, kKnobs, kSliders, kPads, kButtons, kSustainPedal, kCalibration };

    int m_nStatusFontSize = 13;
    CFennixPitchBtn* m_pPitchButton = nullptr;
    CFennixModBtn* m_pModButton = nullptr;
    std::vector<CFennixKeyBtn*> m_keyButtons;
    std::vector<CFennixKnobBtn*> m_knobButtons;
    std::vector<CFennixSliderBtn*> m_sliderButtons;
    std::vector<CFennixPadBtn*> m_padButtons;
    std::vector<CFennixButtonBtn*> m_buttonButtons;
    CFennixSustainPedalBtn* m_pSustainPedalButton = nullptr;
    CFennixCalibrationBtn* m_pCalibrationButton = nullptr;
    CFennixViewWin* m_pView = nullptr;
    CFennixAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
