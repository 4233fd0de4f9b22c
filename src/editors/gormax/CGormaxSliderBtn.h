// A Gormax slider button: selects its slider and copies its record, in the bank
// shown, by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
