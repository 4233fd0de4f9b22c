// "Load Presets From Device" of the Ombrel editor: the controller's one preset
// into the edited preset.
#pragma once

#include "LoadBaseDlg.h"

#include <QString>

class COmbrelLoadDlg : public CLoadBaseDlg
{
    Q_OBJECT
public:
    COmbrelLoadDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~COmbrelLoadDlg() override = default;

    int Load() override;
};
