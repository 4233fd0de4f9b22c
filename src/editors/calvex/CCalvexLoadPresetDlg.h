// "Load Presets From Device" of the Calvex editor: one of the 16 slots into
// the edited preset, starting on the controller's current slot.
#pragma once

#include "LoadMultipleBaseDlg.h"

#include <QString>

class CCalvexLoadPresetDlg : public CLoadMultipleBaseDlg
{
    Q_OBJECT
public:
    CCalvexLoadPresetDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CCalvexLoadPresetDlg() override = default;

    int Load() override;
    int GetBankIndex() override;
};
