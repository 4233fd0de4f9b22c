/*
 * Sends one Fennix preset slot through the kit's slot-send dialog.
 */
#include "editors/fennix/CFennixAutoSendPersetDlg.h"

#include "editors/fennix/FennixModel.h"

CFennixAutoSendPersetDlg::CFennixAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

// Returns what SendSlot reports for the Fennix batch-send table.
int CFennixAutoSendPersetDlg::_send() { return SendSlot(fennix::BatchSend()); }
