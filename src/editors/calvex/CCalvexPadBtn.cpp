/*
 * A pad button built on the Calvex pad binding and skin. Its selection signal is re-sent as
 * _OnPadBtn_Pressed, and Init binds its pad index and main window.
 */
#include "editors/calvex/CCalvexPadBtn.h"

#include "editors/calvex/CalvexTables.h"

#include "kit/WindowLink.h"

CCalvexPadBtn::CCalvexPadBtn(QWidget* parent) : CRecordButtonBase(calvex::PadBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("calvex"), QStringLiteral("pad")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CCalvexPadBtn::_OnPadBtn_Pressed);
}

void CCalvexPadBtn::Init(int index, CCalvexMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
