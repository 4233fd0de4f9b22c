// A Vintor button (bank, mute, solo or record-arm key): selects its control, shows
// the picture of its place and copies its record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class CVintorMainWin;

class CVintorButtonBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVintorButtonBtn(QWidget* parent = nullptr);

    void Init(int index, CVintorMainWin* mainWin);

signals:
    void _OnButtonBtn_Pressed(int index);
};
