// A Calvex top-row button: selects its button and copies the button record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CCalvexMainWin;

class CCalvexButton : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CCalvexButton(QWidget* parent = nullptr);

    void Init(int index, CCalvexMainWin* mainWin);

signals:
    void _OnButton_Pressed(int index);
};
