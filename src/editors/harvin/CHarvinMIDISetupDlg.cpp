/*
 * Harvin Device Setup: Refresh, OK and Apply each run the base dialog's shared routine with
 * harvin::Hardware(), and OK and Apply return its result.
 */
#include "editors/harvin/CHarvinMIDISetupDlg.h"

#include "editors/harvin/HarvinModel.h"

CHarvinMIDISetupDlg::CHarvinMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent)
{
}

void CHarvinMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(harvin::Hardware()); }
int CHarvinMIDISetupDlg::OnClickBtn_OK() { return OKWith(harvin::Hardware()); }
int CHarvinMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(harvin::Hardware()); }
