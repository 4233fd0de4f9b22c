/*
 * Runs the three Nadrix device-setup buttons through the base using the Nadrix hardware model.
 */
#include "editors/nadrix/CNadrixMIDISetupDlg.h"

#include "editors/nadrix/NadrixModel.h"

CNadrixMIDISetupDlg::CNadrixMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent) {}

void CNadrixMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(nadrix::Hardware()); }

// Returns the base's result unchanged.
int CNadrixMIDISetupDlg::OnClickBtn_OK() { return OKWith(nadrix::Hardware()); }

int CNadrixMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(nadrix::Hardware()); }
