// "Batch Send Presets" of the Gormax editor: up to 16 preset files, one per
// slot row, sent slot after slot; each row parses into a preset of its own,
// so the edited preset is never touched.
#pragma once

#include "kit/SlotDialogs.h"

class CGormaxBatchSendPresetsDlg : public kit::CSlotRowsBatchSendDlg
{
    Q_OBJECT
public:
    CGormaxBatchSendPresetsDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CGormaxBatchSendPresetsDlg() override = default;
};
