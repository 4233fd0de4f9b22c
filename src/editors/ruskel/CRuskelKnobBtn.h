// A Ruskel knob button: selects its knob and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
