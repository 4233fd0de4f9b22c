// "Device Setup" of the Velnic editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CVelnicMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CVelnicMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CVelnicMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
