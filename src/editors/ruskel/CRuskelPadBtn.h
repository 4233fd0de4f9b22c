// A Ruskel trigger-pad button: selects its pad and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelPadBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
