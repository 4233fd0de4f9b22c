// The Ruskel mod-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelModBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelModBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);
};
