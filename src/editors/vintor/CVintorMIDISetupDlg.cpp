#include "editors/vintor/CVintorMIDISetupDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorMIDISetupDlg::CVintorMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent)
{
}

void CVintorMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(vintor::Hardware()); }
int CVintorMIDISetupDlg::OnClickBtn_OK() { return OKWith(vintor::Hardware()); }
int CVintorMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(vintor::Hardware()); }
