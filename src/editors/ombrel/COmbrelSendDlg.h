// "Send Presets To Device" of the Ombrel editor: the edited preset to the
// controller, which holds that one preset.
#pragma once

#include "SendBaseDlg.h"

#include <QString>

class COmbrelSendDlg : public CSendBaseDlg
{
    Q_OBJECT
public:
    COmbrelSendDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~COmbrelSendDlg() override = default;

    int Send() override;
};
