/*
 * Builds the select-only pitch-wheel button: it refuses drops and re-emits each selection as
 * _OnPitchBtn_Pressed, carrying the index that Init binds.
 */
#include "editors/gormax/CGormaxPitchBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxPitchBtn::CGormaxPitchBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(gormax::Skin("pitch"));
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxPitchBtn::_OnPitchBtn_Pressed);
}

void CGormaxPitchBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
