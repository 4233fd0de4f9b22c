// A Vintor knob button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CVintorMainWin;

class CVintorKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVintorKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CVintorMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
