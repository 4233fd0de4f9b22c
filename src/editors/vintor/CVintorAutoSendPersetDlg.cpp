#include "editors/vintor/CVintorAutoSendPersetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorAutoSendPersetDlg::CVintorAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::BatchSlotSendDlg(deviceIndex, slot, helper, parent)
{
}

int CVintorAutoSendPersetDlg::_send() { return SendSlot(vintor::BatchSend()); }
