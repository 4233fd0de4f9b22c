// A Brelva transport-key button: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CBrelvaMainWin;

class CBrelvaTransportKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CBrelvaTransportKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CBrelvaMainWin* mainWin);

signals:
    void _OnTransportKeyBtn_Pressed(int index);
};
