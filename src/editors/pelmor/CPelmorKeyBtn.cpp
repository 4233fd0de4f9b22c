/*
 * Gives a transport key button the transport-key record binding, the square look and the fade
 * styling. The base's selection is passed on as _OnKeyBtn_Pressed, and Init binds the button's
 * index to its window.
 */
#include "editors/pelmor/CPelmorKeyBtn.h"

#include "editors/pelmor/PelmorTables.h"

#include "kit/WindowLink.h"

CPelmorKeyBtn::CPelmorKeyBtn(QWidget* parent)
    : CLookedRecordButton(pelmor::TransportKeyBinding(), QLatin1String(pelmor::kSquareLook), &kit::ApplyFadeLook, parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CPelmorKeyBtn::_OnKeyBtn_Pressed);
}

void CPelmorKeyBtn::Init(int index, CPelmorMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
