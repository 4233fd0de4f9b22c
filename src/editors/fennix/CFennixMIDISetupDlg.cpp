/*
 * Fennix device setup: the shared base dialog with each button run against the Fennix hardware.
 */
#include "editors/fennix/CFennixMIDISetupDlg.h"

#include "editors/fennix/FennixModel.h"

CFennixMIDISetupDlg::CFennixMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent) {}

// Refresh, OK and Apply differ only in which base call gets the hardware.
void CFennixMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(fennix::Hardware()); }

int CFennixMIDISetupDlg::OnClickBtn_OK() { return OKWith(fennix::Hardware()); }

int CFennixMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(fennix::Hardware()); }
