// "Load Presets From Device" of the Vintor editor: one of the 16 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CVintorLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CVintorLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CVintorLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
