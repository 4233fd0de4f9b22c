/*
 * Loads through the base dialog's LoadWith, passing the Ombrel hardware, the protocol singleton
 * and the receive buffer size.
 */
#include "editors/ombrel/COmbrelLoadDlg.h"

#include "editors/ombrel/OmbrelModel.h"

COmbrelLoadDlg::COmbrelLoadDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadBaseDlg(iconPath, deviceIndex, parent)
{
}

int COmbrelLoadDlg::Load()
{
    return LoadWith(ombrel::Hardware(), &OmbrelProtocolHelper::GetInstance(), ombrel::kReceiveBufferSize);
}
