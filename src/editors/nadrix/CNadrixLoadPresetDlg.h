// "Load Presets From Device" of the Nadrix editor: one of the 8 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CNadrixLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CNadrixLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent = nullptr);
    ~CNadrixLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
