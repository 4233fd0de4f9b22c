/*
 * The kit's single-slot send dialog, fed with the Gormax batch-send tables.
 */
#include "editors/gormax/CGormaxAutoSendPersetDlg.h"

#include "editors/gormax/GormaxModel.h"

CGormaxAutoSendPersetDlg::CGormaxAutoSendPersetDlg(int deviceIndex, int slot, ProtocolHelperBase* helper,
                                                   QWidget* parent)
    : kit::CModelSlotSendDlg(gormax::BatchSend(), deviceIndex, slot, helper, parent)
{
}
