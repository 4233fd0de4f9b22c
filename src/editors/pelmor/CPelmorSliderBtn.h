// The Pelmor slider: selects its page; it takes no part in drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CPelmorMainWin;

class CPelmorSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CPelmorSliderBtn(QWidget* parent = nullptr);

    void Init(int index, CPelmorMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
