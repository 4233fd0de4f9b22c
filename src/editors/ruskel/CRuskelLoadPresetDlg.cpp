/*
 * Ruskel load dialog: the base runs the load and the bank lookup. These overrides supply the
 * Ruskel hardware model, the protocol helper singleton and the receive buffer size.
 */
#include "editors/ruskel/CRuskelLoadPresetDlg.h"

#include "editors/ruskel/RuskelModel.h"

CRuskelLoadPresetDlg::CRuskelLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, presetCount, parent)
{
}

int CRuskelLoadPresetDlg::Load()
{
    // The 1024-byte buffer is larger than the 517-byte preset image.
    return LoadChosenSlotWith(ruskel::Hardware(), &RuskelProtocolHelper::GetInstance(), ruskel::kReceiveBufferSize);
}

int CRuskelLoadPresetDlg::GetBankIndex()
{
    return GetBankIndexWith(ruskel::Hardware());
}
