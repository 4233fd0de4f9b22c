/*
 * Builds the sustain-pedal button with a select-only binding and the pedal skin; Init binds its
 * index to the main window, and each selection is re-emitted as _OnSustainPedalBtn_Pressed.
 */
#include "editors/fennix/CFennixSustainPedalBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixSustainPedalBtn::CFennixSustainPedalBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(fennix::Skin("sustainpedal"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixSustainPedalBtn::_OnSustainPedalBtn_Pressed);
}

void CFennixSustainPedalBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
