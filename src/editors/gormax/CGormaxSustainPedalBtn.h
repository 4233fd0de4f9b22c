// The Gormax sustain-pedal button: selects the pedal; it starts no drag and
// refuses every one dragged over it.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxSustainPedalBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxSustainPedalBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnSustainPedalBtn_Pressed(int index);
};
