// A Velnic piano key: selects its key and copies the key's record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class VelnicMainWin;

class CVelnicKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVelnicKeyBtn(QWidget* parent = nullptr);

    // Binds the button to control `index` of the window's current scene.
    void Init(int index, VelnicMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);
};
