/*
 * Steps through the pictures from pelmor::ScenePictures and passes each step on as
 * _OnBankStatusChange; ResetInputStatus returns the button to the first scene.
 */
#include "editors/pelmor/CPelmorBankBtn.h"

#include "editors/pelmor/PelmorTables.h"

CPelmorBankBtn::CPelmorBankBtn(QWidget* parent) : CStepButtonBase(pelmor::ScenePictures(), parent)
{
    connect(this, &CStepButtonBase::_OnStepChanged, this, &CPelmorBankBtn::_OnBankStatusChange);
}

int CPelmorBankBtn::ResetInputStatus()
{
    Reset(true);
    return 0;
}
