// The Fennix sustain-pedal input: selects the pedal page; it neither drags nor takes a drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixSustainPedalBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixSustainPedalBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnSustainPedalBtn_Pressed(int index);
};
