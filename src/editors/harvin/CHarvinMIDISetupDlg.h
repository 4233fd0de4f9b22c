// "Device Setup" of the Harvin editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CHarvinMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CHarvinMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CHarvinMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
