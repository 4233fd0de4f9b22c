// The Ruskel pitch-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelPitchBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelPitchBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnPitchBtn_Pressed(int index);
};
