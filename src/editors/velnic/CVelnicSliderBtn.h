// A Velnic slider: selects its slider and copies the slider's record by drag and drop.
#pragma once

#include "kit/RecordButton.h"

class VelnicMainWin;

class CVelnicSliderBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CVelnicSliderBtn(QWidget* parent = nullptr);

    // Binds the button to control `index` of the window's current scene.
    void Init(int index, VelnicMainWin* mainWin);

signals:
    void _OnSliderBtn_Pressed(int index);
};
