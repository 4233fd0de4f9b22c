/*
 * Loads with the Pelmor hardware ids into the shared protocol helper, using the Pelmor receive
 * buffer size.
 */
#include "editors/pelmor/CPelmorLoadDlg.h"

#include "editors/pelmor/PelmorModel.h"

CPelmorLoadDlg::CPelmorLoadDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadBaseDlg(iconPath, deviceIndex, parent)
{
}

int CPelmorLoadDlg::Load()
{
    return LoadWith(pelmor::Hardware(), &PelmorProtocolHelper::GetInstance(), pelmor::kReceiveBufferSize);
}
