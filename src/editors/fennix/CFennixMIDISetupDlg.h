// "Device Setup" of the Fennix editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CFennixMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CFennixMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CFennixMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
