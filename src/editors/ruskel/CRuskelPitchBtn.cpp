/*
 * Ruskel pitch-wheel button: a select-only binding with the "pitch" skin and drops turned off.
 * Selection is re-emitted as _OnPitchBtn_Pressed.
 */
#include "editors/ruskel/CRuskelPitchBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelPitchBtn::CRuskelPitchBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("pitch")));
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelPitchBtn::_OnPitchBtn_Pressed);
}

void CRuskelPitchBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
