/*
 * The kit's slot-rows batch send with the Gormax tables; it opens a CGormaxAutoSendPersetDlg for
 * each slot it sends.
 */
#include "editors/gormax/CGormaxBatchSendPresetsDlg.h"

#include "editors/gormax/CGormaxAutoSendPersetDlg.h"
#include "editors/gormax/GormaxModel.h"

CGormaxBatchSendPresetsDlg::CGormaxBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::CSlotRowsBatchSendDlg(gormax::BatchSend(), kit::SlotDialogOf<CGormaxAutoSendPersetDlg>(), deviceIndex,
                                 parent)
{
}
