// The Nadrix pitch-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixPitchBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixPitchBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnPitchBtn_Pressed(int index);
};
