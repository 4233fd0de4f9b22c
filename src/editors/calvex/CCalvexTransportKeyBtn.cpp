/*
 * A transport-key button built on the Calvex transport-key binding and skin. Its selection signal
 * is re-sent as _OnTransportKeyBtn_Pressed, and Init binds its key index and main window.
 */
#include "editors/calvex/CCalvexTransportKeyBtn.h"

#include "editors/calvex/CalvexTables.h"

#include "kit/WindowLink.h"

CCalvexTransportKeyBtn::CCalvexTransportKeyBtn(QWidget* parent) : CRecordButtonBase(calvex::TransportKeyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("calvex"), QStringLiteral("transportkey")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CCalvexTransportKeyBtn::_OnTransportKeyBtn_Pressed);
}

void CCalvexTransportKeyBtn::Init(int index, CCalvexMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
