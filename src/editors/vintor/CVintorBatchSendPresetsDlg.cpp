#include "editors/vintor/CVintorBatchSendPresetsDlg.h"

#include "editors/vintor/CVintorAutoSendPersetDlg.h"
#include "editors/vintor/VintorModel.h"

CVintorBatchSendPresetsDlg::CVintorBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(vintor::BatchSend(), deviceIndex, parent)
{
}

int CVintorBatchSendPresetsDlg::InitList() { return AddSlotRows(); }
void CVintorBatchSendPresetsDlg::OnClickBtn_Send() { SendFilledRows<CVintorAutoSendPersetDlg>(); }

void CVintorBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}
