// A Velnic knob: selects its knob and copies the knob's record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class VelnicMainWin;

class CVelnicKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVelnicKnobBtn(QWidget* parent = nullptr);

    // Binds the button to control `index` of the window's current scene.
    void Init(int index, VelnicMainWin* mainWin);

signals:
    void _OnKnobBtn_Pressed(int index);
};
