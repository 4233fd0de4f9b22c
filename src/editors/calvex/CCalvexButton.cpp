/*
 * A top-row button built on the Calvex button binding and skin. Its selection signal is re-sent as
 * _OnButton_Pressed, and Init binds its index and main window.
 */
#include "editors/calvex/CCalvexButton.h"

#include "editors/calvex/CalvexTables.h"

#include "kit/WindowLink.h"

CCalvexButton::CCalvexButton(QWidget* parent) : CRecordButtonBase(calvex::ButtonBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("calvex"), QStringLiteral("button")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CCalvexButton::_OnButton_Pressed);
}

void CCalvexButton::Init(int index, CCalvexMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
