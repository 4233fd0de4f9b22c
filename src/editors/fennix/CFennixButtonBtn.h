// A Fennix function button: selects its button and copies its record by drag and drop;
// its picture follows its index (play, rec, right, stop, shifp).
#pragma once

#include "kit/RecordButton.h"

class CFennixMainWin;

class CFennixButtonBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CFennixButtonBtn(QWidget* parent = nullptr);

    void Init(int index, CFennixMainWin* mainWin);

signals:
    void _OnButtonBtn_Pressed(int index);
};
