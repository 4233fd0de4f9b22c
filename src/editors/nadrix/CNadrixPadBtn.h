// A Nadrix trigger-pad button: selects its pad and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixPadBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
