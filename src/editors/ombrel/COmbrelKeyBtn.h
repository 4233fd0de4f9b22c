// An Ombrel key button: selects its key and copies the key's record onto
// another key by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class OmbrelMainWin;

class COmbrelKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit COmbrelKeyBtn(QWidget* parent = nullptr);

    void Init(int index, OmbrelMainWin* mainWin);

    // The look comes from the style sheet alone; these change nothing.
    void SetLableNormalColor() {}
    void SetLableToggledColor() {}
    void SetLableHoverColor() {}

signals:
    void _OnKeyBtn_Pressed(int index);
};
