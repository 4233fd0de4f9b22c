// A Calvex pad button: selects its pad and copies the pad record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CCalvexMainWin;

class CCalvexPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CCalvexPadBtn(QWidget* parent = nullptr);

    void Init(int index, CCalvexMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
