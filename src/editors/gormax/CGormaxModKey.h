// A Gormax mod key (0 "Octave-", 1 "Octave+"): selects it and copies its
// record, in the bank shown, by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxModKey : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxModKey(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnModKey_Pressed(int index);
};
