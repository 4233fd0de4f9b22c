#include "editors/vintor/CVintorSendPresetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorSendPresetDlg::CVintorSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CVintorSendPresetDlg::SlotOfEditedPreset()
{
    return HardwareSteps::VisibleSlot(static_cast<signed char>(vintor::Preset().global.preset), vintor::kPresetSlots);
}

int CVintorSendPresetDlg::Send()
{
    return SendToChosenSlotWith(vintor::Hardware(), &VintorProtocolHelper::GetInstance(), vintor::kImageSize);
}
