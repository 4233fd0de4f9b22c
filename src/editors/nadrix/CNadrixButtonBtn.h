// A Nadrix function button: selects its button and copies its record by drag and drop;
// its picture follows its index.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixButtonBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixButtonBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnButtonBtn_Pressed(int index);
};
