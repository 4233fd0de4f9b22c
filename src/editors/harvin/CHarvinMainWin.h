// Editor window of the Harvin control surface (device type 8): one preset of
// four scenes, each with 4 mod triggers, 10 knobs, 10 sliders, 9 buttons and
// 6 transport keys, shown and edited one scene at a time.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/Scenes.h"

#include "HarvinProtocolHelper.h"

#include <vector>

class CHarvinAutoPopulateToolDlg;
class CHarvinBankBtn;
class CHarvinButton;
class CHarvinKeyBtn;
class CHarvinKnob;
class CHarvinModBtn;
class CHarvinSlider;
class CHarvinViewWin;

class CHarvinMainWin : public CKitMainWin, public kit::SceneHost
{
    Q_OBJECT
public:
    CHarvinMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CHarvinMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;

    void OnViewUpdate_Global(int index, const HarvinGlobal& global);
    void OnViewUpdate_ModkeyInfo(int index, const HarvinModkey& modkey);
    void OnViewUpdate_KnobInfo(int index, const HarvinKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const HarvinSlider& slider);
    void OnViewUpdate_ButtonInfo(int index, const HarvinBtn& btn);
    void OnViewUpdate_TransportkeyInfo(int index, const HarvinTransportkey& key);

    void OnGlobalBtn_Pressed();
    void OnBankStatusChange(int scene);
    void OnModkeyBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);
    void OnButton_Pressed(int index);
    void OnTransportkeyBtn_Pressed(int index);

    // The scene shown and edited, 0 to 3; the control buttons drag and drop in it.
    int CurrentScene() const override { return m_nCurrentScene; }

    CHarvinViewWin* View() const { return m_pViewWin; }
    CHarvinBankBtn* SceneButton() const { return m_pBtnBank; }
    CHarvinAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateToolDlg; }

private:
    enum Group { kModTriggers, kKnobs, kSliders, kButtons, kTransportKeys };

    HarvinScene& Current();
    void ShowGlobalPage();

    int m_nStatusFontSize = 13;
    int m_nCurrentScene = 0;
    CHarvinBankBtn* m_pBtnBank = nullptr;
    std::vector<CHarvinModBtn*> m_vecModBtns;
    std::vector<CHarvinKnob*> m_vecKnobs;
    std::vector<CHarvinSlider*> m_vecSliders;
    std::vector<CHarvinButton*> m_vecButtons;
    std::vector<CHarvinKeyBtn*> m_vecKeyBtns;
    CHarvinViewWin* m_pViewWin = nullptr;
    CHarvinAutoPopulateToolDlg* m_pAutoPopulateToolDlg = nullptr;
};
