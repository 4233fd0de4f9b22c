// Editor window of the Ruskel keyboard (device type 10): 25 keys, 8 knobs, 16
// pads, 5 function buttons, pitch and mod wheels, sustain pedal and 16 pad
// gains over 8 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "RuskelProtocolHelper.h"

#include <vector>

class CRuskelAutoPopulateToolDlg;
class CRuskelButtonBtn;
class CRuskelCalibrationBtn;
class CRuskelKeyBtn;
class CRuskelKnobBtn;
class CRuskelModBtn;
class CRuskelPadBtn;
class CRuskelPitchBtn;
class CRuskelSustainPedalBtn;
class CRuskelViewWin;

class CRuskelMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    CRuskelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent = nullptr);
    ~CRuskelMainWin() override;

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
    void OnPadBtn_Pressed(int index);
    void OnButtonsBtn_Pressed(int index);

    void OnViewUpdate_Global(int index, const RuskelGlobal& global);
    void OnViewUpdate_SustainPedal(int index, const RuskelSustainPedal& pedal);
    // `gains`: the 16 pad gains.
    void OnViewUpdate_Calibration(int index, const unsigned char* gains);
    void OnViewUpdate_Pitch(int index, const RuskelPitch& pitch);
    void OnViewUpdate_Mod(int index, const RuskelMod& mod);
    void OnViewUpdate_KeyInfo(int index, const RuskelKey& key);
    void OnViewUpdate_KnobInfo(int index, const RuskelKnob& knob);
    void OnViewUpdate_PadInfo(int index, const RuskelPad& pad);
    void OnViewUpdate_ButtonInfo(int index, const RuskelButton& button);

    CRuskelViewWin* View() const { return m_pView; }
    CRuskelAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    enum Group { kPitchGroup, kModGroup, kKeys, kKnobs, kPads, kButtons };

    int m_nStatusFontSize = 13;
    int m_nGlobalIndex = 0;
    CRuskelPitchBtn* m_pPitchBtn = nullptr;
    CRuskelModBtn* m_pModBtn = nullptr;
    std::vector<CRuskelKeyBtn*> m_keyButtons;
    std::vector<CRuskelKnobBtn*> m_knobButtons;
    std::vector<CRuskelPadBtn*> m_padButtons;
    std::vector<CRuskelButtonBtn*> m_functionButtons;
    CRuskelSustainPedalBtn* m_pSustainPedalBtn = nullptr;
    CRuskelCalibrationBtn* m_pCalibrationBtn = nullptr;
    CRuskelViewWin* m_pView = nullptr;
    CRuskelAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
