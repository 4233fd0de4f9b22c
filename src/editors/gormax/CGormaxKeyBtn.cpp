/*
 * A Gormax key button: bound to the key records for selection and drag and drop, drawn with the
 * colour-key style, and reporting each press by index.
 */
#include "editors/gormax/CGormaxKeyBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxKeyBtn::CGormaxKeyBtn(QWidget* parent) : CRecordButtonBase(gormax::KeyBinding(), parent)
{
    setStyleSheet(QLatin1String(kit::kColourKeyStyleSheet));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxKeyBtn::_OnKeyBtn_Pressed);
}

void CGormaxKeyBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
