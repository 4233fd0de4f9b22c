/*
 * Sends the edited Nadrix preset to a chosen slot and reports which slot the preset belongs to.
 */
#include "editors/nadrix/CNadrixSendPresetDlg.h"

#include "editors/nadrix/NadrixModel.h"

CNadrixSendPresetDlg::CNadrixSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentSlot, deviceIndex, parent)
{
}

int CNadrixSendPresetDlg::SlotOfEditedPreset()
{
    // Maps the preset number stored in the edited preset's global record to a visible slot among
    // the nadrix::kPresetSlots slots.
    return HardwareSteps::VisibleSlot(nadrix::Preset().global.preset, nadrix::kPresetSlots);
}

int CNadrixSendPresetDlg::Send()
{
    // Returns the base's send result. The sent image is nadrix::kImageSize bytes.
    return SendToChosenSlotWith(nadrix::Hardware(), &NadrixProtocolHelper::GetInstance(), nadrix::kImageSize);
}
