#include "editors/brelva/CBrelvaSendPresetDlg.h"

#include "editors/brelva/BrelvaModel.h"

CBrelvaSendPresetDlg::CBrelvaSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                                           QWidget* parent)
    : CSendMultipleBaseDlg(iconPath, presetCount, currentSlot, deviceIndex, parent)
{
}

int CBrelvaSendPresetDlg::SlotOfEditedPreset()
{
    return HardwareSteps::VisibleSlot(BrelvaProtocolHelper::GetInstance().m_preset.global.preset,
                                      brelva::kPresetSlots);
}

int CBrelvaSendPresetDlg::Send()
{
    return SendToChosenSlotWith(brelva::Hardware(), &BrelvaProtocolHelper::GetInstance(), brelva::kImageSize);
}
