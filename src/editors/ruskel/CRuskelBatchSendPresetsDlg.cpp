/*
 * Ruskel batch-send list, driven by the Ruskel batch-send model given to the base. InitList adds
 * the slot rows. Send opens one CRuskelAutoSendPersetDlg for each filled row. Dropped files are
 * handed to the base with the index of the row they landed on.
 */
#include "editors/ruskel/CRuskelBatchSendPresetsDlg.h"

#include "editors/ruskel/CRuskelAutoSendPersetDlg.h"
#include "editors/ruskel/RuskelModel.h"

// The 8 slot presets are RuskelProtocolHelper objects made by the model row.
CRuskelBatchSendPresetsDlg::CRuskelBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(ruskel::BatchSend(), deviceIndex, parent)
{
}

int CRuskelBatchSendPresetsDlg::InitList() { return AddSlotRows(); }

void CRuskelBatchSendPresetsDlg::OnClickBtn_Send() { SendFilledRows<CRuskelAutoSendPersetDlg>(); }

void CRuskelBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}
