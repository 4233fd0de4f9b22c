// "Device Setup" of the Brelva editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CBrelvaMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CBrelvaMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CBrelvaMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
