/*
 * Points the shared device-setup dialog at the Velnic hardware. Refresh, OK and Apply each forward
 * to the base's matching step with it.
 */
#include "editors/velnic/CVelnicMIDISetupDlg.h"

#include "editors/velnic/VelnicModel.h"

CVelnicMIDISetupDlg::CVelnicMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent) {}

void CVelnicMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(velnic::Hardware()); }
int CVelnicMIDISetupDlg::OnClickBtn_OK() { return OKWith(velnic::Hardware()); }
int CVelnicMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(velnic::Hardware()); }
