/*
 * Loads the chosen Nadrix slot from the device using the model's hardware, protocol singleton and
 * buffer size.
 */
#include "editors/nadrix/CNadrixLoadPresetDlg.h"

#include "editors/nadrix/NadrixModel.h"

CNadrixLoadPresetDlg::CNadrixLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent)
    : CLoadMultipleBaseDlg(iconPath, deviceIndex, presetCount, parent)
{
}

int CNadrixLoadPresetDlg::Load()
{
    // Returns the base's load result. The received data goes through the shared
    // NadrixProtocolHelper instance.
    return LoadChosenSlotWith(nadrix::Hardware(), &NadrixProtocolHelper::GetInstance(), nadrix::kReceiveBufferSize);
}

// Asks the Nadrix hardware model for the current bank index.
int CNadrixLoadPresetDlg::GetBankIndex()
{
    return GetBankIndexWith(nadrix::Hardware());
}
