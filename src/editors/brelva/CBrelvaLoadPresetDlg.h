// "Load Presets From Device" of the Brelva editor: one of the 16 slots into the
// edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CBrelvaLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CBrelvaLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CBrelvaLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
