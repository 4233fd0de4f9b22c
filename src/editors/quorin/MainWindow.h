// Editor window of the Quorin pad controller (device type 1): the controller
// picture with its pad, knob and bank buttons and the editing panel.
#pragma once

#include "kit/KitMainWindow.h"
#include "editors/quorin/BatchToolOwner.h"
#include "editors/quorin/QuorinPreset.h"

#include <QString>
#include <vector>

class AutoPopulateToolDlg;
class CKnobButton;
class CPadBankButton;
class CPadButton;
class CViewWindow;
class QPushButton;
class QLabel;

// Joins the kit's main window with quorin::BatchToolOwner and overrides hooks from both bases: the
// menu and connect actions, EndPanelEdit, and the two OnUpdatePopulate calls.
class MainWindow : public CKitMainWin, public quorin::BatchToolOwner
{
    Q_OBJECT
public:
    MainWindow(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~MainWindow() override;

    int ResetInitUI() override;
    int OnConnectDevice() override;
    // The Connect button runs the form's handler, OnClickBtn_CheckConnect.
    void OnConnectBtn_Pressed() override { OnClickBtn_CheckConnect(); }
    void OnMenu_Load() override;
    void OnMenu_Send() override;
    void OnMenu_MIDISetup() override;
    void OnMenu_AutoPopulateTool() override;
    void OnMenu_SendMultiplePresets() override;

    void InitUI();
    void EndPanelEdit() override;
    void OnUpdatePopulatePad() override;
    void OnUpdatePopulateKnob() override;

    // Returns m_pAutoPopulateDlg as it stands, which is null until that member is set.
    AutoPopulateToolDlg* BatchEditTool() const { return m_pAutoPopulateDlg; }

public slots:
    void OnPadBtn_Pressed(int index);
    void OnKnobBtn_Pressed(int index);
    // The state matches what CPadBankButton emits: the bank's step index plus one, so 1 to 3.
    void OnPadBankStatusChange(int state);
    // The tempo is an INT16, the same type that quorin::Tempo builds from TempoLSB | TempoMSB <<
    // 7.
    void OnViewUpdate_Global(const char* name, INT16 tempo, INT8 timeDivision, INT8 swing);
    void OnViewUpdate_KnobInfo(int index, const Knob& knob);
    void OnViewUpdate_PadInfo(int index, const TriggerPad& pad);
    void OnClickBtn_CheckConnect();

private:
    void ShowGlobal();
    void CalibrateSmallScreen();

    AutoPopulateToolDlg* m_pAutoPopulateDlg = nullptr;
    CViewWindow* m_pView = nullptr;
    CPadBankButton* m_pPadBank = nullptr;
    // One button per knob or pad; Init gives each button its flat index across the banks.
    std::vector<CKnobButton*> m_knobButtons;
    std::vector<CPadButton*> m_padButtons;
};
