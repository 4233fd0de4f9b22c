// The Gormax calibration button: selects the pad gains; it starts no drag and
// refuses every one dragged over it.
#pragma once

#include "kit/RecordButton.h"

class CGormaxMainWin;

class CGormaxCalibrationBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxCalibrationBtn(QWidget* parent = nullptr);

    void Init(int index, CGormaxMainWin* mainWin);

signals:
    void _OnCalibrationBtn_Pressed(int index);
};
