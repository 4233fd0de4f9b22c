// A Fennix knob button: selects its knob and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixKnobBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
