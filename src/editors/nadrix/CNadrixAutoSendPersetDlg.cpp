/*
 * Sends one Nadrix batch slot using the model's batch-send table.
 */
#include "editors/nadrix/CNadrixAutoSendPersetDlg.h"

#include "editors/nadrix/NadrixModel.h"

CNadrixAutoSendPersetDlg::CNadrixAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

// Returns SendSlot's result unchanged.
int CNadrixAutoSendPersetDlg::_send() { return SendSlot(nadrix::BatchSend()); }
