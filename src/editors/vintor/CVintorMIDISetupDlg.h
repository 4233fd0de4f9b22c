// "Device Setup" of the Vintor editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CVintorMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CVintorMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CVintorMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
