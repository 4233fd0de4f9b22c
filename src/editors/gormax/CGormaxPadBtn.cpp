/*
 * Builds a pad button on gormax::PadBinding that re-emits each selection as _OnPadBtn_Pressed,
 * carrying the index that Init binds.
 */
#include "editors/gormax/CGormaxPadBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxPadBtn::CGormaxPadBtn(QWidget* parent) : CRecordButtonBase(gormax::PadBinding(), parent)
{
    setStyleSheet(gormax::Skin("pad"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxPadBtn::_OnPadBtn_Pressed);
}

void CGormaxPadBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
