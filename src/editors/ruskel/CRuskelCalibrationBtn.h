// The Ruskel button of the pad-gain page: selects it; it drags nothing and
// refuses every drag over it.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelCalibrationBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelCalibrationBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnCalibrationBtn_Pressed(int index);
};
