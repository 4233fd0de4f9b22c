// The Gormax bank button: each press flips between the two banks of knobs,
// sliders, pads and mod keys and shows the bank's picture (1 green, 2 red).
#pragma once

#include "kit/StepButton.h"

class CGormaxBankBtn : public CStepButtonBase
{
    Q_OBJECT
public:
    explicit CGormaxBankBtn(QWidget* parent = nullptr);

    // Back to the first bank, without a report; its picture shows at once.
    int ResetInputStatus();
    // The current bank, 0 or 1.
    int GetCurrentGroupIndex() const;

signals:
    void _OnBankStatusChange(int bank);

private:
    void _OnPressed();
};
