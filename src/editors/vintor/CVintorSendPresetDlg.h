// "Send Presets To Device" of the Vintor editor: the edited preset into the
// chosen slot, whose number the preset's own slot byte carries.
#pragma once

#include "kit/SlotDialogs.h"

class CVintorSendPresetDlg : public kit::CSlotSendDlg
{
    Q_OBJECT
public:
    CVintorSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                         QWidget* parent = nullptr);
    ~CVintorSendPresetDlg() override = default;

    // The slot the dialog opens on: the edited preset's slot byte when it names
    // one of the 16 slots, else the first, so an entry is always visibly chosen.
    static int SlotOfEditedPreset();
};
