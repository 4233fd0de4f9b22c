// A Brelva pad button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CBrelvaMainWin;

class CBrelvaPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CBrelvaPadBtn(QWidget* parent = nullptr);

    void Init(int index, CBrelvaMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
