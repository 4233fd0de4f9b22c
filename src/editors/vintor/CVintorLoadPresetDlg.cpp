#include "editors/vintor/CVintorLoadPresetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorLoadPresetDlg::CVintorLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, vintor::kPresetSlots, parent)
{
}

int CVintorLoadPresetDlg::Load()
{
    return LoadChosenSlotWith(vintor::Hardware(), &VintorProtocolHelper::GetInstance(), vintor::kReceiveBufferSize);
}

int CVintorLoadPresetDlg::GetBankIndex() { return GetBankIndexWith(vintor::Hardware()); }
