// A Fennix piano key: selects its key and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);
};
