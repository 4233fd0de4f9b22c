/*
 * Ties the kit's one-slot send dialog to the Vintor batch-send model, passing device, slot and
 * helper through unchanged.
 */
#include "editors/vintor/CVintorAutoSendPersetDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorAutoSendPersetDlg::CVintorAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::CModelSlotSendDlg(vintor::BatchSend(), deviceIndex, slot, helper, parent)
{
}
