/*
 * Ruskel device setup: Refresh, OK and Apply each run the base's step with the Ruskel hardware
 * model. OK and Apply return the base's result.
 */
#include "editors/ruskel/CRuskelMIDISetupDlg.h"

#include "editors/ruskel/RuskelModel.h"

CRuskelMIDISetupDlg::CRuskelMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent) {}

void CRuskelMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(ruskel::Hardware()); }

int CRuskelMIDISetupDlg::OnClickBtn_OK() { return OKWith(ruskel::Hardware()); }

int CRuskelMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(ruskel::Hardware()); }
