/*
 * Device setup for Brelva: each button handler passes the Brelva hardware description to the kit's
 * setup dialog, which carries out the refresh, OK or apply.
 */
#include "editors/brelva/CBrelvaMIDISetupDlg.h"

#include "editors/brelva/BrelvaModel.h"

CBrelvaMIDISetupDlg::CBrelvaMIDISetupDlg(int deviceIndex, QWidget* parent)
    : CMIDISetupBaseDlg(deviceIndex, parent)
{
}

void CBrelvaMIDISetupDlg::OnClickBtn_Refresh()
{
    RefreshWith(brelva::Hardware());
}

int CBrelvaMIDISetupDlg::OnClickBtn_OK()
{
    return OKWith(brelva::Hardware());
}

int CBrelvaMIDISetupDlg::OnClickBtn_Apply()
{
    return ApplyWith(brelva::Hardware());
}
