// "Send Presets To Device" of the Velnic editor: the edited preset, all four
// scenes, to the controller.
#pragma once

#include "SendBaseDlg.h"

#include <QString>

class CVelnicSendDlg : public CSendBaseDlg
{
    Q_OBJECT
public:
    CVelnicSendDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CVelnicSendDlg() override = default;

    int Send() override;
};
