// "Load Presets From Device" of the Velnic editor: the controller's one preset,
// all four scenes, into the edited preset.
#pragma once

#include "LoadBaseDlg.h"

#include <QString>

class CVelnicLoadDlg : public CLoadBaseDlg
{
    Q_OBJECT
public:
    CVelnicLoadDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CVelnicLoadDlg() override = default;

    int Load() override;
};
