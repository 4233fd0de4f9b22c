/*
 * Builds a pad button on the pad binding and pad skin; Init binds its index to the main window,
 * and each selection is re-emitted as _OnPadBtn_Pressed.
 */
#include "editors/fennix/CFennixPadBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixPadBtn::CFennixPadBtn(QWidget* parent) : CRecordButtonBase(fennix::PadBinding(), parent)
{
    setStyleSheet(fennix::Skin("pad"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixPadBtn::_OnPadBtn_Pressed);
}

void CFennixPadBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
