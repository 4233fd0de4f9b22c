// A Gormax key button: selects its key and copies its record by drag and drop, whatever the bank.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);
};
