// "Load Presets From Device" of the Gormax editor: one of the 16 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "kit/SlotDialogs.h"

class CGormaxLoadPresetDlg : public kit::CSlotLoadDlg
{
    Q_OBJECT
public:
    CGormaxLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CGormaxLoadPresetDlg() override = default;
};
