/*
 * Sends one slot of a batch: SendSlot in the kit's slot-send dialog does the work, given the
 * Brelva batch-send description.
 */
#include "editors/brelva/CBrelvaAutoSendPersetDlg.h"

#include "editors/brelva/BrelvaModel.h"

CBrelvaAutoSendPersetDlg::CBrelvaAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

int CBrelvaAutoSendPersetDlg::_send()
{
    return SendSlot(brelva::BatchSend());
}
