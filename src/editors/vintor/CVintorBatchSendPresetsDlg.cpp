/*
 * Builds the kit's slot-row batch send from the Vintor batch-send model, naming
 * CVintorAutoSendPersetDlg as the dialog type made for each slot.
 */
#include "editors/vintor/CVintorBatchSendPresetsDlg.h"

#include "editors/vintor/CVintorAutoSendPersetDlg.h"
#include "editors/vintor/VintorModel.h"

CVintorBatchSendPresetsDlg::CVintorBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::CSlotRowsBatchSendDlg(vintor::BatchSend(), kit::SlotDialogOf<CVintorAutoSendPersetDlg>(), deviceIndex,
                                 parent)
{
}
