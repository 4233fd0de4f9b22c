// "Device Setup" of the Calvex editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "MIDISetupBaseDlg.h"

class CCalvexMIDISetupDlg : public CMIDISetupBaseDlg
{
    Q_OBJECT
public:
    CCalvexMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CCalvexMIDISetupDlg() override = default;

    void OnClickBtn_Refresh() override;
    int OnClickBtn_OK() override;
    int OnClickBtn_Apply() override;
};
