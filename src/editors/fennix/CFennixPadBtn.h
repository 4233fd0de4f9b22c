// A Fennix trigger pad: selects its pad and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixPadBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixPadBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnPadBtn_Pressed(int index);
};
