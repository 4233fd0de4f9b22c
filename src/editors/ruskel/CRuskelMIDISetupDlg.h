// "Device Setup" of the Ruskel editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CRuskelMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CRuskelMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CRuskelMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
