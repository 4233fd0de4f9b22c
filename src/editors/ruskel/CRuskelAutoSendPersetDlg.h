// One slot of a Ruskel batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/BatchSend.h"

class CRuskelAutoSendPersetDlg : public kit::BatchSlotSendDlg
{
    Q_OBJECT
public:
    CRuskelAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CRuskelAutoSendPersetDlg() override = default;

    int _send() override;
};
