// A Harvin slider: selects its control and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CHarvinMainWin;

class CHarvinSlider : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CHarvinSlider(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnSlider_Pressed(int index);
};
