// One slot of a Vintor batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/BatchSend.h"

class CVintorAutoSendPersetDlg : public kit::BatchSlotSendDlg
{
    Q_OBJECT
public:
    CVintorAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CVintorAutoSendPersetDlg() override = default;

    int _send() override;
};
