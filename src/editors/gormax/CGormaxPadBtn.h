// A Gormax pad button: selects its pad and copies its record, in the bank shown,
// by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxPadBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
