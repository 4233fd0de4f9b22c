// Editor window of the Gormax keyboard (device type 12): 25 keys, two banks of
// 8 knobs, 8 sliders, 8 pads and 2 mod keys, pitch and mod wheels, the sustain
// pedal and the pad calibration, over 16 preset slots. The bank button picks
// the bank the banked buttons, the panel and the edits address.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/Scenes.h"

#include "GormaxProtocolHelper.h"

#include <vector>

class CGormaxAutoPopulateToolDlg;
class CGormaxBankBtn;
class CGormaxCalibrationBtn;
class CGormaxKeyBtn;
class CGormaxKnobBtn;
class CGormaxModBtn;
class CGormaxModKey;
class CGormaxPadBtn;
class CGormaxPitchBtn;
class CGormaxSliderBtn;
class CGormaxSustainPedalBtn;
class CGormaxViewWin;

class CGormaxMainWin : public CKitMainWin, public kit::SceneHost
{
    Q_OBJECT
public:
    CGormaxMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CGormaxMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    // The bank shown, 0 or 1.
    int CurrentScene() const override { return m_nCurrentBank; }

    void OnGlobalBtn_Pressed();
    void OnBankStatusChange(int state);
    void OnPitchBtn_Pressed(int index);
    void OnModBtn_Pressed(int index);
    void OnSustainPedalBtn_Pressed(int index);
    void OnCalibrationBtn_Pressed(int index);
    void OnModKeyBtn_Pressed(int index);
    void OnKeyBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);
    void OnPadBtn_Pressed(int index);

    void OnViewUpdate_Global(int index, const GormaxGlobal& global);
    void OnViewUpdate_SustainPedal(int index, const GormaxSustainPedal& pedal);
    // `values`: the 8 pad gains.
    void OnViewUpdate_Calibration(int index, const unsigned char* values);
    void OnViewUpdate_Pitch(int index, const GormaxPitch& pitch);
    void OnViewUpdate_Mod(int index, const GormaxMod& mod);
    void OnViewUpdate_ModKey(int index, const GormaxModKey& modKey);
    void OnViewUpdate_KeyInfo(int index, const GormaxKey& key);
    void OnViewUpdate_KnobInfo(int index, const GormaxKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const GormaxSlider& slider);
    void OnViewUpdate_PadInfo(int index, const GormaxPad& pad);

    CGormaxViewWin* View() const { return m_pView; }
    CGormaxBankBtn* BankButton() const { return m_pBankBtn; }
    CGormaxAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    // Control groups in the order a batch edit redraws them; the pedal and the
    // calibration are never redrawn by it.
    enum Group { kPitch, kMod, kModKeys, kKeys, kKnobs, kSliders, kPads, kSustainPedal, kCalibration };

    int m_nStatusFontSize = 13;
    int m_nCurrentBank = 0;
    CGormaxBankBtn* m_pBankBtn = nullptr;
    CGormaxPitchBtn* m_pPitchBtn = nullptr;
    CGormaxModBtn* m_pModBtn = nullptr;
    std::vector<CGormaxModKey*> m_modKeyButtons;
    std::vector<CGormaxKeyBtn*> m_keyButtons;
    std::vector<CGormaxKnobBtn*> m_knobButtons;
    std::vector<CGormaxSliderBtn*> m_sliderButtons;
    std::vector<CGormaxPadBtn*> m_padButtons;
    CGormaxSustainPedalBtn* m_pSustainPedalBtn = nullptr;
    CGormaxCalibrationBtn* m_pCalibrationBtn = nullptr;
    CGormaxViewWin* m_pView = nullptr;
    CGormaxAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
