// A Ruskel function button: selects its button and copies its record by drag and drop;
// its picture follows its index.
#pragma once

#include "kit/RecordButton.h"

class CRuskelMainWin;

class CRuskelButtonBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CRuskelButtonBtn(QWidget* parent = nullptr);

    void Init(int index, CRuskelMainWin* mainWin);

signals:
    void _OnButtonBtn_Pressed(int index);
};
