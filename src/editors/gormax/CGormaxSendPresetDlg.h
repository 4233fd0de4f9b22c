// "Send Presets To Device" of the Gormax editor: the edited preset into the
// chosen slot, whose number the preset's own slot byte carries.
#pragma once

#include "kit/SlotDialogs.h"

class CGormaxSendPresetDlg : public kit::CSlotSendDlg
{
    Q_OBJECT
public:
    CGormaxSendPresetDlg(QString iconPath, int presetCount, int currentIndex, int deviceIndex,
                         QWidget* parent = nullptr);
    ~CGormaxSendPresetDlg() override = default;

    // The edited preset's slot when it names one of the 16, else the first.
    static int SlotOfEditedPreset();
};
