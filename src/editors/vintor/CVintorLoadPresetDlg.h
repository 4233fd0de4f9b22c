// "Load Presets From Device" of the Vintor editor: one of the 16 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "kit/SlotDialogs.h"

class CVintorLoadPresetDlg : public kit::CSlotLoadDlg
{
    Q_OBJECT
public:
    CVintorLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CVintorLoadPresetDlg() override = default;
};
