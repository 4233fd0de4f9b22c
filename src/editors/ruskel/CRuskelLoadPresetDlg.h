// "Load Presets From Device" of the Ruskel editor: one of the 8 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CRuskelLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CRuskelLoadPresetDlg(QString iconPath, int deviceIndex, int presetCount, QWidget* parent = nullptr);
    ~CRuskelLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
