// The Nadrix button of the pad-gain page: selects it; it drags nothing and takes no drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixCalibrationBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixCalibrationBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

signals:
    void _OnCalibrationBtn_Pressed(int index);
};
