// "Device Setup" of the Nadrix editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CNadrixMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CNadrixMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CNadrixMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
