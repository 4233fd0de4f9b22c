#include "editors/ombrel/COmbrelMIDISetupDlg.h"

#include "editors/ombrel/OmbrelModel.h"

COmbrelMIDISetupDlg::COmbrelMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent)
{
}

// Only the controllers found are named; the other rows stay empty.
void COmbrelMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(ombrel::Hardware()); }

int COmbrelMIDISetupDlg::OnClickBtn_OK() { return OKWith(ombrel::Hardware()); }

int COmbrelMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(ombrel::Hardware()); }
