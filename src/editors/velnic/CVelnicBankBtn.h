// The Velnic scene button: each press steps to the next of the preset's four
// scenes (1, 2, 3, 4, 1, ...) and shows that scene's coloured picture.
#pragma once

#include "kit/StepButton.h"

class CVelnicBankBtn : public CStepButtonBase
{
    Q_OBJECT
public:
    explicit CVelnicBankBtn(QWidget* parent = nullptr);

    // Back to the first scene, without a report; returns 0.
    int ResetInputStatus();
    // The current scene, 0 to 3.
    int GetCurrentGroupIndex() const;

signals:
    void _OnBankStatusChange(int scene);

private:
    // Reports the scene a press stepped to.
    void _OnPressed();
};
