// A Fennix slider button: selects its slider and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
