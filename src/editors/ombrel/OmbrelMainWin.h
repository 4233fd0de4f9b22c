// Editor window of the Ombrel keyboard (device type 7): 25 keys, one knob and
// the global settings, held as one preset with no name and no slots.
#pragma once

#include "kit/KitMainWindow.h"

#include "OmbrelProtocolHelper.h"

#include <vector>

class COmbrelAutoPopulateToolDlg;
class COmbrelKeyBtn;
class COmbrelKnobBtn;
class COmbrelViewWin;

class OmbrelMainWin : public CKitMainWin
{
    Q_OBJECT
public:
    OmbrelMainWin(QString file, bool hideSelectDeviceType, QWidget* parent = nullptr);
    ~OmbrelMainWin() override;

    void InitUI();
    int ResetInitUI() override;
    int OnConnectDevice() override; // run by the kit's OnConnectBtn_Pressed, the Connect button's handler
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;

    void OnViewUpdate_Global(int index, const OmbrelGlobal& rec);
    void OnViewUpdate_KeyInfo(int index, const OmbrelKey& rec);
    void OnViewUpdate_KnobInfo(int index, const OmbrelKnob& rec);

    void OnGlobalBtn_Pressed();
    void OnKeyBtn_Pressed(int index);
    void OnKnobBtn_Pressed();

    COmbrelViewWin* View() const { return m_pViewWin; }
    COmbrelAutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateToolDlg; }

private:
    enum Group { kKeys, kKnob };

    int m_nStatusFontSize = 13;
    std::vector<COmbrelKeyBtn*> m_vecKeyBtns;
    COmbrelKnobBtn* m_pBtnKnob = nullptr;
    COmbrelViewWin* m_pViewWin = nullptr;
    COmbrelAutoPopulateToolDlg* m_pAutoPopulateToolDlg = nullptr;
};
