/*
 * Sends the Pelmor preset: Send passes the shared sender the Pelmor hardware model, protocol
 * helper and 996-byte image size.
 */
#include "editors/pelmor/CPelmorSendDlg.h"

#include "editors/pelmor/PelmorModel.h"

CPelmorSendDlg::CPelmorSendDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CSendBaseDlg(iconPath, deviceIndex, parent)
{
}

int CPelmorSendDlg::Send()
{
    return SendWith(pelmor::Hardware(), &PelmorProtocolHelper::GetInstance(), pelmor::kImageSize);
}
