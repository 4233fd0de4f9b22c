#include "editors/ruskel/CRuskelSustainPedalBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelSustainPedalBtn::CRuskelSustainPedalBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("sustainpedal")));
    // Drags are taken to the button but none is accepted: it carries no record.
    setAcceptDrops(true);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelSustainPedalBtn::_OnSustainPedalBtn_Pressed);
}

void CRuskelSustainPedalBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
