// The Gormax pitch-wheel button: selects the wheel; it neither drags nor takes drops.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxPitchBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxPitchBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnPitchBtn_Pressed(int index);
};
