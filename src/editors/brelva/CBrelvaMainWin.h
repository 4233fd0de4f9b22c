// Editor window of the Brelva pad controller (device type 3): 48 pads, 8 knobs,
// 8 sliders and 6 transport keys over 16 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "BrelvaProtocolHelper.h"

#include <vector>

// Forward declarations are enough here, because this header holds only pointers to these classes.
class CBrelvaAutoPopulateToolDlg;
class CBrelvaKnobBtn;
class CBrelvaPadBtn;
class CBrelvaSliderBtn;
class CBrelvaTransportKeyBtn;
class CBrelvaViewWin;

class CBrelvaMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    // The file is handed to the kit's start-file opener once the UI is wired;
    // hideSelectDeviceTypeMenu goes to the kit base.
    CBrelvaMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CBrelvaMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    // These are slots for the view's edit signals. Each copies the record into the shared preset
    // and ignores indexes outside its kind's count.
    void OnViewUpdate_Global(int index, const BrelvaGlobal& global);
    void OnViewUpdate_PadInfo(int index, const BrelvaPad& pad);
    void OnViewUpdate_KnobInfo(int index, const BrelvaKnob& knob);
    void OnViewUpdate_SliderInfo(int index, const BrelvaSlider& slider);
    void OnViewUpdate_TransportKeyInfo(int index, const BrelvaTransportKey& key);

    void OnGlobalBtn_Pressed();
    void OnPadBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    void OnSliderBtn_Pressed(int index);
    void OnTransportKeyBtn_Pressed(int index);

    // View returns null until InitUI has run. BatchEditTool returns null only after the
    // destructor.
    CBrelvaViewWin* View() const { return m_pView; }
    CBrelvaAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    // The group values follow the order in which InitUI adds the groups: pads, knobs, sliders,
    // then transport keys.
    enum Group { kPads, kKnobs, kSliders, kTransportKeys };

    // Point size of the connection status text, used for both of its styles.
    int m_nStatusFontSize = 13;
    std::vector<CBrelvaPadBtn*> m_padButtons;
    std::vector<CBrelvaKnobBtn*> m_knobButtons;
    std::vector<CBrelvaSliderBtn*> m_sliderButtons;
    std::vector<CBrelvaTransportKeyBtn*> m_transportKeyButtons;
    CBrelvaViewWin* m_pView = nullptr;
    CBrelvaAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
