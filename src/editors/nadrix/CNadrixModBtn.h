// The Nadrix mod-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixModBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixModBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);
};
