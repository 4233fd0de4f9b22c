#include "editors/calvex/CCalvexAutoSendPersetDlg.h"

#include "editors/calvex/CalvexModel.h"

CCalvexAutoSendPersetDlg::CCalvexAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

// The slot's number goes into the row's own preset before it is serialised.
int CCalvexAutoSendPersetDlg::_send() { return SendSlot(calvex::BatchSend()); }
