// A Pelmor transport key: selects its control and copies its record by drag and drop
// onto another of its kind; it shows faint until it is hovered or selected.
#pragma once

#include "kit/ButtonLooks.h"

class CPelmorMainWin;

class CPelmorKeyBtn : public CLookedRecordButton
{
    Q_OBJECT
public:
    explicit CPelmorKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CPelmorMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);
};
