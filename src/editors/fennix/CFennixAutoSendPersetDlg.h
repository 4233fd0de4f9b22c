// One slot of a Fennix batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/BatchSend.h"

class CFennixAutoSendPersetDlg : public kit::BatchSlotSendDlg
{
    Q_OBJECT
public:
    CFennixAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CFennixAutoSendPersetDlg() override = default;

    int _send() override;
};
