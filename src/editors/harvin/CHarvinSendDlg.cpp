/*
 * Sends the edited preset to the controller through the shared send dialog, with the Harvin
 * hardware, protocol helper and 1504-byte image size.
 */
#include "editors/harvin/CHarvinSendDlg.h"

#include "editors/harvin/HarvinModel.h"

CHarvinSendDlg::CHarvinSendDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CSendBaseDlg(iconPath, deviceIndex, parent)
{
}

int CHarvinSendDlg::Send()
{
    return SendWith(harvin::Hardware(), &HarvinProtocolHelper::GetInstance(), harvin::kImageSize);
}
