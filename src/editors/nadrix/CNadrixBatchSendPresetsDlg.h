// "Batch Send Presets" of the Nadrix editor: up to 8 preset files, one per slot
// row, sent slot after slot; each row parses into a preset of its own.
#pragma once

#include "kit/BatchSend.h"

#include <string>
#include <vector>

class CNadrixBatchSendPresetsDlg : public kit::BatchSendDlg
{
    Q_OBJECT
public:
    CNadrixBatchSendPresetsDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CNadrixBatchSendPresetsDlg() override = default;

    int InitList() override;
    void OnClickBtn_Send() override;
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList) override;
};
