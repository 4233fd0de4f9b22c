/*
 * Builds a mod-key button on gormax::ModKeyBinding, leaving drops at the base's default, and
 * re-emits each selection as _OnModKey_Pressed.
 */
#include "editors/gormax/CGormaxModKey.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxModKey::CGormaxModKey(QWidget* parent) : CRecordButtonBase(gormax::ModKeyBinding(), parent)
{
    setStyleSheet(gormax::Skin("modkey"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxModKey::_OnModKey_Pressed);
}

void CGormaxModKey::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
