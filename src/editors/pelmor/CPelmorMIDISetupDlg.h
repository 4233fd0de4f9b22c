// "Device Setup" of the Pelmor editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CPelmorMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CPelmorMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CPelmorMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
