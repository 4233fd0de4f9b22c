// "Send Presets To Device" of the Nadrix editor: the edited preset into the
// chosen slot, whose number the preset's own preset byte carries.
#pragma once

#include "SendMultipleBaseDlg.h"

#include <QString>

class CNadrixSendPresetDlg : public CSendMultipleBaseDlg
{
    Q_OBJECT
public:
    CNadrixSendPresetDlg(QString iconPath, int presetCount, int currentSlot, int deviceIndex,
                         QWidget* parent = nullptr);
    ~CNadrixSendPresetDlg() override = default;

    // The slot the dialog opens on: the edited preset's preset byte when it
    // names one of the 8 slots, else the first, so an entry is always chosen.
    static int SlotOfEditedPreset();

    int Send() override;
};
