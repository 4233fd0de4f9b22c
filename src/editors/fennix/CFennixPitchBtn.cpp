/*
 * Builds the pitch wheel button with a select-only binding and the pitch skin; Init binds its
 * index to the main window, and each selection is re-emitted as _OnPitchBtn_Pressed.
 */
#include "editors/fennix/CFennixPitchBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixPitchBtn::CFennixPitchBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(fennix::Skin("pitch"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixPitchBtn::_OnPitchBtn_Pressed);
}

void CFennixPitchBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
