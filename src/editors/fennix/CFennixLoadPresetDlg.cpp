/*
 * Loads one Fennix preset slot through the shared multi-load dialog, using the Fennix hardware,
 * protocol helper and buffer size.
 */
#include "editors/fennix/CFennixLoadPresetDlg.h"

#include "editors/fennix/FennixModel.h"

CFennixLoadPresetDlg::CFennixLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, presetCount, parent)
{
}

int CFennixLoadPresetDlg::Load()
{
    // The singleton protocol helper receives the loaded preset.
    return LoadChosenSlotWith(fennix::Hardware(), &FennixProtocolHelper::GetInstance(), fennix::kReceiveBufferSize);
}

int CFennixLoadPresetDlg::GetBankIndex() { return GetBankIndexWith(fennix::Hardware()); }
