/*
 * Each button runs the base dialog's matching operation with the same Pelmor hardware description,
 * so Refresh, OK and Apply all address the configured ids.
 */
#include "editors/pelmor/CPelmorMIDISetupDlg.h"

#include "editors/pelmor/PelmorModel.h"

CPelmorMIDISetupDlg::CPelmorMIDISetupDlg(int deviceIndex, QWidget* parent) : CMIDISetupBaseDlg(deviceIndex, parent)
{
}

void CPelmorMIDISetupDlg::OnClickBtn_Refresh() { RefreshWith(pelmor::Hardware()); }
int CPelmorMIDISetupDlg::OnClickBtn_OK() { return OKWith(pelmor::Hardware()); }
int CPelmorMIDISetupDlg::OnClickBtn_Apply() { return ApplyWith(pelmor::Hardware()); }
