/*
 * Calvex batch send. The list gets one row per slot, and Send starts a CCalvexAutoSendPersetDlg
 * for each filled row. Dropped files go to the kit together with the row they landed on.
 */
#include "editors/calvex/CCalvexBatchSendPresetsDlg.h"

#include "editors/calvex/CCalvexAutoSendPersetDlg.h"
#include "editors/calvex/CalvexModel.h"

CCalvexBatchSendPresetsDlg::CCalvexBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(calvex::BatchSend(), deviceIndex, parent)
{
}

int CCalvexBatchSendPresetsDlg::InitList() { return AddSlotRows(); }
void CCalvexBatchSendPresetsDlg::OnClickBtn_Send() { SendFilledRows<CCalvexAutoSendPersetDlg>(); }

void CCalvexBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}
