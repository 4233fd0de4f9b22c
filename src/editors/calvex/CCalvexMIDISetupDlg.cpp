/*
 * Device setup of the Calvex editor. Refresh, OK and Apply each run the kit's step with the Calvex
 * hardware model and return its result.
 */
#include "editors/calvex/CCalvexMIDISetupDlg.h"

#include "editors/calvex/CalvexModel.h"

CCalvexMIDISetupDlg::CCalvexMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent) {}

void CCalvexMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(calvex::Hardware()); }
int CCalvexMIDISetupDlg::OnClickBtn_OK() { return OKWith(calvex::Hardware()); }
int CCalvexMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(calvex::Hardware()); }
