/*
 * Ruskel one-slot batch send: the base does the work, and _send only supplies the Ruskel
 * batch-send model to SendSlot.
 */
#include "editors/ruskel/CRuskelAutoSendPersetDlg.h"

#include "editors/ruskel/RuskelModel.h"

CRuskelAutoSendPersetDlg::CRuskelAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

int CRuskelAutoSendPersetDlg::_send() { return SendSlot(ruskel::BatchSend()); }
