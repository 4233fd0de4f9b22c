// One slot of a Gormax batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/SlotDialogs.h"

class CGormaxAutoSendPersetDlg : public kit::CModelSlotSendDlg
{
    Q_OBJECT
public:
    CGormaxAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CGormaxAutoSendPersetDlg() override = default;
};
