// A Harvin knob: a round button that selects its control and copies its record
// by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CHarvinMainWin;

class CHarvinKnob : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CHarvinKnob(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);

protected:
    // Round at any size: the radius follows the width.
    void showEvent(QShowEvent* e) override;
};
