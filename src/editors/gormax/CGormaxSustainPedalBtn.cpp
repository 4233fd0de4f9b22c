#include "editors/gormax/CGormaxSustainPedalBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxSustainPedalBtn::CGormaxSustainPedalBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(gormax::Skin("sustainpedal"));
    // Drags are taken to the button but none is accepted: it carries no record.
    setAcceptDrops(true);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxSustainPedalBtn::_OnSustainPedalBtn_Pressed);
}

void CGormaxSustainPedalBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
