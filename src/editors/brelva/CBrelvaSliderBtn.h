// A Brelva slider button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CBrelvaMainWin;

class CBrelvaSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CBrelvaSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CBrelvaMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
