// The Pelmor scene button: each press steps to the next of the four scenes
// and shows that scene's coloured picture.
#pragma once

#include "kit/StepButton.h"

class CPelmorBankBtn : public CStepButtonBase
{
    Q_OBJECT
public:
    explicit CPelmorBankBtn(QWidget* parent = nullptr);

    // The scene shown, 0 to 3.
    int GetCurrentGroupIndex() const { return Current(); }
    // Back to scene 0 without a report; the picture follows at once.
    int ResetInputStatus();

signals:
    void _OnBankStatusChange(int scene);
};
