// A Pelmor mod trigger: selects its control and copies its record by drag and drop
// onto another of its kind; it shows faint until it is hovered or selected.
#pragma once

#include "kit/ButtonLooks.h"

class CPelmorMainWin;

class CPelmorModBtn : public CLookedRecordButton
{
    Q_OBJECT
public:
    explicit CPelmorModBtn(QWidget* parent = nullptr);

    void Init(int index, CPelmorMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);
};
