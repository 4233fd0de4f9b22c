// One slot of a Calvex batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/BatchSend.h"

class CCalvexAutoSendPersetDlg : public kit::BatchSlotSendDlg
{
    Q_OBJECT
public:
    CCalvexAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CCalvexAutoSendPersetDlg() override = default;

    int _send() override;
};
