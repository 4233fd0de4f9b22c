// The Fennix pitch wheel: selects the pitch page; it neither drags nor takes a drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixPitchBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixPitchBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnPitchBtn_Pressed(int index);
};
