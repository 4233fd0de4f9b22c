/*
 * Builds the mod wheel button with a select-only binding and the mod skin; Init binds its index to
 * the main window, and each selection is re-emitted as _OnModBtn_Pressed.
 */
#include "editors/fennix/CFennixModBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixModBtn::CFennixModBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(fennix::Skin("mod"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixModBtn::_OnModBtn_Pressed);
}

void CFennixModBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
