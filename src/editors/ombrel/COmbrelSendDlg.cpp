/*
 * Sends through the base dialog's SendWith, passing the Ombrel hardware, the protocol singleton
 * and the preset image size.
 */
#include "editors/ombrel/COmbrelSendDlg.h"

#include "editors/ombrel/OmbrelModel.h"

COmbrelSendDlg::COmbrelSendDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CSendBaseDlg(iconPath, deviceIndex, parent)
{
}

int COmbrelSendDlg::Send()
{
    return SendWith(ombrel::Hardware(), &OmbrelProtocolHelper::GetInstance(), ombrel::kImageSize);
}
