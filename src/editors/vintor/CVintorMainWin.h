// Editor window of the Vintor control surface (device type 14): 26 buttons,
// 24 knobs and 9 sliders over 16 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "VintorProtocolHelper.h"

#include <vector>

// Forward declarations only; the .cpp includes the full types.
class CVintorAutoPopulateToolDlg;
class CVintorButtonBtn;
class CVintorKnobBtn;
class CVintorSliderBtn;
class CVintorViewWin;

class CVintorMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    CVintorMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CVintorMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    void OnViewUpdate_Global(int index, const VintorGlobal& rec);
    void OnViewUpdate_BtnInfo(int index, const VintorBtn& rec);
    void OnViewUpdate_KnobInfo(int index, const VintorKnob& rec);
    void OnViewUpdate_SliderInfo(int index, const VintorSlider& rec);

    void OnGlobalBtn_Pressed();
    void OnButtonBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);

    CVintorViewWin* View() const { return m_pView; }
    // Null once the destructor has run.
    CVintorAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    // Its values follow the order in which InitUI adds the button, knob and slider groups; the
    // press handlers pass them to ShowControl.
    enum Group { kButtons, kKnobs, kSliders };

    // Point size of the green and yellow connection-status styles InitUI builds.
    int m_nStatusFontSize = 13;
    // Filled by InitUI in index order; the widgets themselves are made by the form with a Qt
    // parent.
    std::vector<CVintorButtonBtn*> m_buttonButtons;
    std::vector<CVintorKnobBtn*> m_knobButtons;
    std::vector<CVintorSliderBtn*> m_sliderButtons;
    // Found by name in InitUI; null before then.
    CVintorViewWin* m_pView = nullptr;
    // Created in the constructor without a Qt parent and deleted in the destructor.
    CVintorAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
