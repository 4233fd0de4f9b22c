/*
 * Loads one preset from the controller: the kit's multi-load dialog offers kPresetSlots slots and
 * reads the chosen one through the Brelva hardware steps and protocol helper.
 */
#include "editors/brelva/CBrelvaLoadPresetDlg.h"

#include "editors/brelva/BrelvaModel.h"

CBrelvaLoadPresetDlg::CBrelvaLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, brelva::kPresetSlots, parent)
{
}

int CBrelvaLoadPresetDlg::Load()
{
    return LoadChosenSlotWith(brelva::Hardware(), &BrelvaProtocolHelper::GetInstance(), brelva::kReceiveBufferSize);
}

int CBrelvaLoadPresetDlg::GetBankIndex()
{
    return GetBankIndexWith(brelva::Hardware());
}
