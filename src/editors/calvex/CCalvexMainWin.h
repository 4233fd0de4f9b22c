// Editor window of the Calvex pad controller (device type 4): 64 pads in an
// 8 x 8 grid, 8 buttons and 6 transport keys over 16 preset slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "CalvexProtocolHelper.h"

#include <vector>

class CCalvexAutoPopulateToolDlg;
class CCalvexButton;
class CCalvexPadBtn;
class CCalvexTransportKeyBtn;
class CCalvexViewWin;

class CCalvexMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    CCalvexMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CCalvexMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    void OnViewUpdate_Global(int index, const CalvexGlobal& global);
    void OnViewUpdate_PadInfo(int index, const CalvexPad& pad);
    void OnViewUpdate_ButtonInfo(int index, const CalvexButton& button);
    void OnViewUpdate_TransportKeyInfo(int index, const CalvexTransportKey& key);

    void OnGlobalBtn_Pressed();
    void OnPadBtn_Pressed(int index);
    void OnButton_Pressed(int index);
    void OnTransportKeyBtn_Pressed(int index);

    CCalvexViewWin* View() const { return m_pView; }
    CCalvexAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

private:
    // Control groups in the order OnUpdatePopulate visits them.
    enum Group { kPads, kButtons, kTransportKeys };

    int m_nStatusFontSize = 13;
    std::vector<CCalvexPadBtn*> m_padButtons;
    std::vector<CCalvexButton*> m_buttons;
    std::vector<CCalvexTransportKeyBtn*> m_transportKeyButtons;
    CCalvexViewWin* m_pView = nullptr;
    CCalvexAutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
};
