// "Device Setup" of the Ombrel editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class COmbrelMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    COmbrelMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~COmbrelMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
