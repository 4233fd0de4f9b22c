// One slot of a Vintor batch send: sends the row's preset to its slot shortly
// after it is shown and closes itself after a success.
#pragma once

#include "kit/SlotDialogs.h"

class CVintorAutoSendPersetDlg : public kit::CModelSlotSendDlg
{
    Q_OBJECT
public:
    CVintorAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper, QWidget* parent = nullptr);
    ~CVintorAutoSendPersetDlg() override = default;
};
