// Editor window of the Pelmor pad controller (device type 9): one preset of
// four scenes, each with 12 pads, one slider, 2 mod triggers and 6 transport
// keys, shown and edited one scene at a time.
#pragma once

#include "kit/KitMainWindow.h"
#include "kit/Scenes.h"

#include "PelmorProtocolHelper.h"

#include <vector>

class CPelmorAutoPopulateToolDlg;
class CPelmorBankBtn;
class CPelmorKeyBtn;
class CPelmorModBtn;
class CPelmorPadBtn;
class CPelmorSliderBtn;
class CPelmorViewWin;

class CPelmorMainWin : public CKitMainWin, public kit::SceneHost
{
    Q_OBJECT
public:
    CPelmorMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CPelmorMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;

    // Redraws the pad faces and the selected control's page after the
    // batch-edit tool wrote records.
    void OnUpdatePopulate();

    void OnBankStatusChange(int scene);
    void OnGlobalBtn_Pressed();
    void OnTransportkeyBtn_Pressed(int index);
    void OnModkeyBtn_Pressed(int index);
    void OnPadBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);

    void OnViewUpdate_Global(int scene, const PelmorGlobal& global);
    void OnViewUpdate_TransportkeyInfo(int index, const PelmorTransportkey& key);
    void OnViewUpdate_ModkeyInfo(int index, const PelmorModkey& modkey);
    void OnViewUpdate_Slider(int index, const PelmorSlider& slider);
    void OnViewUpdate_PadInfo(int index, const PelmorPad& pad);

    // The scene shown and edited, 0 to 3; the control buttons draw, drag and take drops in it.
    int CurrentScene() const override { return m_nCurrentScene; }

    CPelmorViewWin* View() const { return m_pViewWin; }
    CPelmorBankBtn* SceneButton() const { return m_pBtnBank; }
    CPelmorAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateToolDlg; }

private:
    enum Group { kModTriggers, kTransportKeys, kPads, kSliders };

    PelmorScene& Current() const;
    void ShowGlobalPage();
    void RedrawPadFaces();

    int m_nStatusFontSize = 13;
    int m_nCurrentScene = 0;
    CPelmorBankBtn* m_pBtnBank = nullptr;
    std::vector<CPelmorModBtn*> m_vecModBtns;
    std::vector<CPelmorKeyBtn*> m_vecKeyBtns;
    std::vector<CPelmorPadBtn*> m_vecPadBtns;
    CPelmorSliderBtn* m_pSliderBtn = nullptr;
    CPelmorViewWin* m_pViewWin = nullptr;
    CPelmorAutoPopulateToolDlg* m_pAutoPopulateToolDlg = nullptr;
};
