// The Fennix pad calibration: selects the calibration page; it neither drags nor takes a drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixCalibrationBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixCalibrationBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnCalibrationBtn_Pressed(int index);
};
