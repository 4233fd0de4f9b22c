/*
 * Builds the select-only mod-wheel button: it refuses drops and re-emits each selection as
 * _OnModBtn_Pressed, carrying the index that Init binds.
 */
#include "editors/gormax/CGormaxModBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxModBtn::CGormaxModBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(gormax::Skin("mod"));
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxModBtn::_OnModBtn_Pressed);
}

void CGormaxModBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
