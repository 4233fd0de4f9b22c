/*
 * Loads the Harvin preset through the base dialog's shared routine, given the Harvin hardware,
 * protocol helper and receive buffer size.
 */
#include "editors/harvin/CHarvinLoadDlg.h"

#include "editors/harvin/HarvinModel.h"

CHarvinLoadDlg::CHarvinLoadDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadBaseDlg(iconPath, deviceIndex, parent)
{
}

int CHarvinLoadDlg::Load()
{
    return LoadWith(harvin::Hardware(), &HarvinProtocolHelper::GetInstance(), harvin::kReceiveBufferSize);
}
