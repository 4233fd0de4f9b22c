// "Load Presets From Device" of the Fennix editor: one of the 8 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CFennixLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CFennixLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent = nullptr);
    ~CFennixLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
