/*
 * Harvin transport key: a record button on the transport key binding with the square look and the
 * fade look, re-emitting selection as _OnKeyBtn_Pressed.
 */
#include "editors/harvin/CHarvinKeyBtn.h"

#include "editors/harvin/HarvinTables.h"

#include "kit/WindowLink.h"

CHarvinKeyBtn::CHarvinKeyBtn(QWidget* parent)
    : CLookedRecordButton(harvin::TransportKeyBinding(), QLatin1String(harvin::kSquareLook), &kit::ApplyFadeLook, parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinKeyBtn::_OnKeyBtn_Pressed);
}

void CHarvinKeyBtn::Init(int index, CHarvinMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
