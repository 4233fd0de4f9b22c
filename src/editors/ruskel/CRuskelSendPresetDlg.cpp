/*
 * Ruskel send dialog: the base runs the send. These overrides supply the slot the edited preset
 * names, plus the hardware model, protocol helper and 517-byte image size.
 */
#include "editors/ruskel/CRuskelSendPresetDlg.h"

#include "editors/ruskel/RuskelModel.h"

CRuskelSendPresetDlg::CRuskelSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentSlot, deviceIndex, parent)
{
}

int CRuskelSendPresetDlg::SlotOfEditedPreset()
{
    // The slot comes from the preset's global.preset field, mapped by VisibleSlot over the 8
    // slots.
    return HardwareSteps::VisibleSlot(ruskel::Preset().global.preset, ruskel::kPresetSlots);
}

int CRuskelSendPresetDlg::Send()
{
    return SendToChosenSlotWith(ruskel::Hardware(), &RuskelProtocolHelper::GetInstance(), ruskel::kImageSize);
}
