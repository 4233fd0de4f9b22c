// "Send Presets To Device" of the Pelmor editor: the whole four-scene preset to
// the controller, which holds one preset and so takes no slot.
#pragma once

#include "SendBaseDlg.h"

#include <QString>

class CPelmorSendDlg : public CSendBaseDlg
{
    Q_OBJECT
public:
    CPelmorSendDlg(QString iconPath, int deviceIndex, QWidget* parent = nullptr);
    ~CPelmorSendDlg() override = default;

    // "send.log" first, then the upload: 0, -2 or 3.
    int Send() override;
};
