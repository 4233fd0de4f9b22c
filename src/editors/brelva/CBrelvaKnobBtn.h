// A Brelva knob button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CBrelvaMainWin;

class CBrelvaKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CBrelvaKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CBrelvaMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
