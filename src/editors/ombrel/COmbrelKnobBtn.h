// The Ombrel knob button: round, it selects the knob and takes part in no
// drag and drop.
#pragma once

#include "kit/RecordButton.h"

class OmbrelMainWin;

class COmbrelKnobBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit COmbrelKnobBtn(QWidget* parent = nullptr);

    void Init(int index, OmbrelMainWin* mainWin);

    // The look comes from the style sheet alone; these change nothing.
    void SetLableNormalColor() {}
    void SetLableToggledColor() {}
    void SetLableHoverColor() {}

signals:
    void _OnKnobBtn_Pressed(int index);
};
