#include "editors/velnic/CVelnicSendDlg.h"

#include "editors/velnic/VelnicModel.h"

CVelnicSendDlg::CVelnicSendDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CSendBaseDlg(iconPath, deviceIndex, parent)
{
}

int CVelnicSendDlg::Send() { return SendWith(velnic::Hardware(), &velnic::Helper(), velnic::kImageSize); }
