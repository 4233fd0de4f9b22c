// A Calvex transport-key button: selects its key and copies the key record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CCalvexMainWin;

class CCalvexTransportKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CCalvexTransportKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CCalvexMainWin* mainWin);

signals:
    void _OnTransportKeyBtn_Pressed(int index);
};
