// One slot of a Brelva batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/BatchSend.h"

class CBrelvaAutoSendPersetDlg : public kit::BatchSlotSendDlg
{
    Q_OBJECT
public:
    CBrelvaAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CBrelvaAutoSendPersetDlg() override = default;

    int _send() override;
};
