// The Ruskel sustain-pedal button: selects the pedal; it drags nothing and
// refuses every drag over it.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelSustainPedalBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelSustainPedalBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnSustainPedalBtn_Pressed(int index);
};
