// The Nadrix sustain-pedal button: selects the pedal; it drags nothing and takes no drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixSustainPedalBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixSustainPedalBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnSustainPedalBtn_Pressed(int index);
};
