// The Fennix mod wheel: selects the mod page; it neither drags nor takes a drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixModBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixModBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);
};
