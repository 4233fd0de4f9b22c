/*
 * Batch send of Fennix presets: rows, sending and file drops are the kit's, fed with the Fennix
 * batch-send table.
 */
#include "editors/fennix/CFennixBatchSendPresetsDlg.h"

#include "editors/fennix/CFennixAutoSendPersetDlg.h"
#include "editors/fennix/FennixModel.h"

// The 8 slot presets are FennixProtocolHelper objects made by the model row.
CFennixBatchSendPresetsDlg::CFennixBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(fennix::BatchSend(), deviceIndex, parent)
{
}

int CFennixBatchSendPresetsDlg::InitList() { return AddSlotRows(); }

// Each row is sent by its own CFennixAutoSendPersetDlg.
void CFennixBatchSendPresetsDlg::OnClickBtn_Send() { SendFilledRows<CFennixAutoSendPersetDlg>(); }

void CFennixBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    // Files dropped on row iListIndex are spread over the rows from there.
    DistributeDroppedFiles(iListIndex, fileList);
}
