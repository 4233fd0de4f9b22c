// Editor window of the Velnic keyboard (device type 2), titled Sorbel: one
// preset of four scenes, each of 25 keys, 4 knobs, 4 sliders and 8 pads. The
// window shows and edits one scene at a time, chosen by the scene button.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/Scenes.h"

#include "VelnicProtocolHelper.h"

#include <vector>

class CBtnBase;
class CVelnicAutoPopulateToolDlg;
class CVelnicBankBtn;
class CVelnicKeyBtn;
class CVelnicKnobBtn;
class CVelnicPadBtn;
class CVelnicSliderBtn;
class CVelnicViewWin;

class VelnicMainWin : public CKitMainWin, public kit::SceneHost
{
    Q_OBJECT
public:
    VelnicMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~VelnicMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;

    // The scene the window shows, 0 to 3.
    int CurrentScene() const override { return m_nCurrentBank; }

    void OnViewUpdate_Global(int scene, const VelnicGlobal& global);
    void OnViewUpdate_KeyInfo(int index, const VelnicKey& key);
    void OnViewUpdate_KnobInfo(int index, const VelnicKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const VelnicSlider& slider);
    void OnViewUpdate_PadInfo(int index, const VelnicPad& pad);

    void OnBankStatusChange(int scene);
    void OnGlobalBtn_Pressed();
    void OnKeyBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnPadBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);

    // Redraws the pad faces and the selected control's page after the
    // batch-edit tool wrote records.
    void OnUpdatePopulate();

    CVelnicViewWin* View() const { return m_pView; }
    CVelnicBankBtn* BankButton() const { return m_pBankBtn; }
    CVelnicAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    enum Group { kKeys, kKnobs, kPads, kSliders };

    VelnicScene& CurrentSceneRecords() const;
    void RedrawPadFaces();

    int m_nStatusFontSize = 13;
    int m_nCurrentBank = 0;
    CVelnicBankBtn* m_pBankBtn = nullptr;
    std::vector<CVelnicKeyBtn*> m_keyButtons;
    std::vector<CVelnicKnobBtn*> m_knobButtons;
    std::vector<CVelnicPadBtn*> m_padButtons;
    std::vector<CVelnicSliderBtn*> m_sliderButtons;
    CVelnicViewWin* m_pView = nullptr;
    CVelnicAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
