#include "editors/gormax/CGormaxBankBtn.h"

#include "editors/gormax/GormaxTables.h"

CGormaxBankBtn::CGormaxBankBtn(QWidget* parent) : CStepButtonBase(gormax::BankPictures(), parent)
{
    connect(this, &CStepButtonBase::_OnStepChanged, this, &CGormaxBankBtn::_OnPressed);
}

void CGormaxBankBtn::_OnPressed() { emit _OnBankStatusChange(GetCurrentGroupIndex()); }

int CGormaxBankBtn::ResetInputStatus()
{
    // Repainted at once: after a reset or a load the first bank's picture
    // shows without waiting for another paint.
    Reset(true);
    return 0;
}

int CGormaxBankBtn::GetCurrentGroupIndex() const { return Current() == 1 ? 1 : 0; }
