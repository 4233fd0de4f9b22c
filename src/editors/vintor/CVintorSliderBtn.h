// A Vintor slider button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CVintorMainWin;

class CVintorSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVintorSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CVintorMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
