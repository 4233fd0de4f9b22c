// A Gormax knob button: selects its knob and copies its record, in the bank shown,
// by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
