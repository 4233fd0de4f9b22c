/*
 * Builds the Nadrix batch-send dialog on the kit's base. Each filled row is sent through its own
 * CNadrixAutoSendPersetDlg.
 */
#include "editors/nadrix/CNadrixBatchSendPresetsDlg.h"

#include "editors/nadrix/CNadrixAutoSendPersetDlg.h"
#include "editors/nadrix/NadrixModel.h"

// The 8 slot presets are NadrixProtocolHelper objects made by the model row.
CNadrixBatchSendPresetsDlg::CNadrixBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(nadrix::BatchSend(), deviceIndex, parent)
{
}

// Returns the base's result for adding the slot rows.
int CNadrixBatchSendPresetsDlg::InitList() { return AddSlotRows(); }

// Creates one CNadrixAutoSendPersetDlg for each filled row. Empty rows are left out.
void CNadrixBatchSendPresetsDlg::OnClickBtn_Send() { SendFilledRows<CNadrixAutoSendPersetDlg>(); }

// The file list arrives by value and is passed on together with the row index it was dropped on.
void CNadrixBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}
