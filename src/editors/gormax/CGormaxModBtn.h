// The Gormax mod-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxModBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxModBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);
};
