// "Batch Send Presets" of the Vintor editor: up to 16 preset files, one per
// slot row, sent slot after slot; each row parses into a preset of its own,
// so the edited preset is never touched.
#pragma once

#include "kit/BatchSend.h"

#include <string>
#include <vector>

class CVintorBatchSendPresetsDlg : public kit::BatchSendDlg
{
    Q_OBJECT
public:
    CVintorBatchSendPresetsDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CVintorBatchSendPresetsDlg() override = default;

    int InitList() override;
    void OnClickBtn_Send() override;
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList) override;
};
