/*
 * Specialises the kit's slot-send dialog with the Gormax dialog table, and the slot lookup reads
 * that same table, so the dialog and the lookup agree.
 */
#include "editors/gormax/CGormaxSendPresetDlg.h"

#include "editors/gormax/GormaxModel.h"

CGormaxSendPresetDlg::CGormaxSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                                           QWidget* parent)
    : kit::CSlotSendDlg(gormax::Dialogs(), iconPath, presetCount, currentIndex, deviceIndex, parent)
{
}

int CGormaxSendPresetDlg::SlotOfEditedPreset() { return kit::SlotOfEditedPreset(gormax::Dialogs()); }
