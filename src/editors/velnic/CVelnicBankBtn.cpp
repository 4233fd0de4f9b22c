#include "editors/velnic/CVelnicBankBtn.h"

#include "editors/velnic/VelnicTables.h"

CVelnicBankBtn::CVelnicBankBtn(QWidget* parent) : CStepButtonBase(velnic::ScenePictures(), parent)
{
    connect(this, &CStepButtonBase::_OnStepChanged, this, &CVelnicBankBtn::_OnPressed);
}

void CVelnicBankBtn::_OnPressed() { emit _OnBankStatusChange(GetCurrentGroupIndex()); }

int CVelnicBankBtn::ResetInputStatus()
{
    // Repainted at once, so the first scene's picture shows without waiting
    // for the next paint.
    Reset(true);
    return 0;
}

int CVelnicBankBtn::GetCurrentGroupIndex() const
{
    const int scene = Current();
    return scene >= 0 && scene < Count() ? scene : 0;
}
