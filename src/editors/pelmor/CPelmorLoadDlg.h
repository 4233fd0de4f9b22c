// "Load Presets From Device" of the Pelmor editor: the whole four-scene preset
// from the controller into the edited preset.
#pragma once

#include "LoadBaseDlg.h"

#include <QString>

class CPelmorLoadDlg : public CLoadBaseDlg
{
    Q_OBJECT
public:
    CPelmorLoadDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CPelmorLoadDlg() override = default;

    // 0, -2 (HID layer), 3 (transfer, also more than three blocks announced)
    // or -4 (fewer bytes than one preset, the preset kept); "receive.log" only after a success.
    int Load() override;
};
