// "Batch Send Presets" of the Calvex editor: up to 16 preset files, one per
// slot row, sent slot after slot; each row parses into a preset of its own.
#pragma once

#include "kit/BatchSend.h"

#include <string>
#include <vector>

class CCalvexBatchSendPresetsDlg : public kit::BatchSendDlg
{
    Q_OBJECT
public:
    CCalvexBatchSendPresetsDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CCalvexBatchSendPresetsDlg() override = default;

    int InitList() override;
    void OnClickBtn_Send() override;
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList) override;
};
