/*
 * Wires the kit's slot-send dialog to the Vintor dialog model; SlotOfEditedPreset asks the kit for
 * the starting slot through that same model.
 */
#include "editors/vintor/CVintorSendPresetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorSendPresetDlg::CVintorSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                                           QWidget* parent)
    : kit::CSlotSendDlg(vintor::Dialogs(), iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CVintorSendPresetDlg::SlotOfEditedPreset() { return kit::SlotOfEditedPreset(vintor::Dialogs()); }
