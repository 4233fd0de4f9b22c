/*
 * Harvin scene button: a step button over the scene pictures that re-emits each step change as
 * _OnBankStatusChange.
 */
#include "editors/harvin/CHarvinBankBtn.h"

#include "editors/harvin/HarvinTables.h"

CHarvinBankBtn::CHarvinBankBtn(QWidget* parent) : CStepButtonBase(harvin::ScenePictures(), parent)
{
    connect(this, &CStepButtonBase::_OnStepChanged, this, &CHarvinBankBtn::_OnBankStatusChange);
}

int CHarvinBankBtn::ResetInputStatus()
{
    Reset(true);
    return 0;
}
