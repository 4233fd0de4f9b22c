/*
 * Ruskel mod-wheel button: a select-only binding with the "mod" skin and drops turned off.
 * Selection is re-emitted as _OnModBtn_Pressed.
 */
#include "editors/ruskel/CRuskelModBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelModBtn::CRuskelModBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("mod")));
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelModBtn::_OnModBtn_Pressed);
}

void CRuskelModBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
