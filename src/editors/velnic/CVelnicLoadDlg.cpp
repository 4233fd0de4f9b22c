/*
 * Runs the shared load dialog with the Velnic hardware, protocol helper and receive buffer size.
 */
#include "editors/velnic/CVelnicLoadDlg.h"

#include "editors/velnic/VelnicModel.h"

CVelnicLoadDlg::CVelnicLoadDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadBaseDlg(iconPath, deviceIndex, parent)
{
}

int CVelnicLoadDlg::Load() { return LoadWith(velnic::Hardware(), &velnic::Helper(), velnic::kReceiveBufferSize); }
