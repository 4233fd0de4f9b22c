// A Nadrix key: selects its key and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CNadrixMainWin;

class CNadrixKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CNadrixKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CNadrixMainWin* mainWin);

    // The key's look comes from its style sheet alone; these change nothing.
    void SetLableNormalColor() {}
    void SetLableToggledColor() {}
    void SetLableHoverColor() {}

signals:
    void _OnKeyBtn_Pressed(int index);
};
