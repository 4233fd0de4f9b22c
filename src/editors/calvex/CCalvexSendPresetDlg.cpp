/*
 * Sends the 766-byte edited Calvex preset through the shared helper to the slot chosen among 16.
 * The dialog opens on the slot that SlotOfEditedPreset derives from the preset's slot byte.
 */
#include "editors/calvex/CCalvexSendPresetDlg.h"

#include "editors/calvex/CalvexModel.h"

CCalvexSendPresetDlg::CCalvexSendPresetDlg(QString iconPath, int slotCount, int currentSlot, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, slotCount, currentSlot, deviceIndex, parent)
{
}

int CCalvexSendPresetDlg::SlotOfEditedPreset()
{
    return HardwareSteps::VisibleSlot(calvex::Preset().global.preset, calvex::kPresetSlots);
}

int CCalvexSendPresetDlg::Send()
{
    return SendToChosenSlotWith(calvex::Hardware(), &CalvexProtocolHelper::GetInstance(), calvex::kImageSize);
}
