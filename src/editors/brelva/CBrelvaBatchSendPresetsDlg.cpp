/*
 * Batch send of Brelva presets: the kit's batch-send dialog builds one row per slot, spreads
 * dropped files over the rows from the dropped-on row, and sends each filled row through its own
 * CBrelvaAutoSendPersetDlg.
 */
#include "editors/brelva/CBrelvaBatchSendPresetsDlg.h"

#include "editors/brelva/BrelvaModel.h"
#include "editors/brelva/CBrelvaAutoSendPersetDlg.h"

// The 16 slot presets are BrelvaProtocolHelper objects made by the model row.
CBrelvaBatchSendPresetsDlg::CBrelvaBatchSendPresetsDlg(int deviceIndex, QWidget* parent)
    : kit::BatchSendDlg(brelva::BatchSend(), deviceIndex, parent)
{
}

int CBrelvaBatchSendPresetsDlg::InitList()
{
    return AddSlotRows();
}

void CBrelvaBatchSendPresetsDlg::OnClickBtn_Send()
{
    SendFilledRows<CBrelvaAutoSendPersetDlg>();
}

void CBrelvaBatchSendPresetsDlg::OnDropFiles(int iListIndex, std::vector<std::string> fileList)
{
    DistributeDroppedFiles(iListIndex, fileList);
}
