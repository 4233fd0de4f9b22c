// "Load Presets From Device" of the Harvin editor: the whole four-scene preset
// from the controller into the edited preset.
#pragma once

#include "LoadBaseDlg.h"

#include <QString>

class CHarvinLoadDlg : public CLoadBaseDlg
{
    Q_OBJECT
public:
    CHarvinLoadDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CHarvinLoadDlg() override = default;

    // 0, -2 (HID layer), 3 (transfer, also more than three blocks announced)
    // or -4 (fewer bytes than one preset); "receive.log" only after a success.
    int Load() override;
};
