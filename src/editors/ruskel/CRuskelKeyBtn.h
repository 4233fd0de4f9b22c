// A Ruskel key: selects its key and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

    // The key's look comes from its style sheet alone; these change nothing.
    void SetLableNormalColor() {}
    void SetLableToggledColor() {}
    void SetLableHoverColor() {}

signals:
    void _OnKeyBtn_Pressed(int index);
};
