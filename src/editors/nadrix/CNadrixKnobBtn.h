// A Nadrix knob button: selects its knob and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
