/*
 * Fits the shared multiple-send dialog to the Fennix: the constructor hands every argument to the
 * base, the opening slot comes from the shared preset's global slot byte, and Send gives the base
 * the hardware model, protocol helper and send buffer size.
 */
#include "editors/fennix/CFennixSendPresetDlg.h"

#include "editors/fennix/FennixModel.h"

CFennixSendPresetDlg::CFennixSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentSlot, deviceIndex, parent)
{
}

int CFennixSendPresetDlg::SlotOfEditedPreset()
{
    return HardwareSteps::VisibleSlot(fennix::Preset().global.preset, fennix::kPresetSlots);
}

int CFennixSendPresetDlg::Send()
{
    // Serialised into the 517-byte send buffer; the 397-byte image goes up.
    return SendToChosenSlotWith(fennix::Hardware(), &FennixProtocolHelper::GetInstance(), fennix::kSendBufferSize);
}
