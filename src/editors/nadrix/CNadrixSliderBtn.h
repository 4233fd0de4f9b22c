// A Nadrix slider button: selects its slider and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
