// A Harvin transport key: selects its control and copies its record by drag and
// drop; it shows faint until it is hovered or selected (kit::ApplyFadeLook).
#pragma once

#include "kit/ButtonLooks.h"

class CHarvinMainWin;

class CHarvinKeyBtn : public CLookedRecordButton
{
    Q_OBJECT
public:
    explicit CHarvinKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);
};
