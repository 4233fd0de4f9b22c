/*
 * Builds the sustain-pedal button on a select-only binding with its own skin. Its selection is
 * forwarded as _OnSustainPedalBtn_Pressed, and Init ties its index to the main window.
 */
#include "editors/nadrix/CNadrixSustainPedalBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixSustainPedalBtn::CNadrixSustainPedalBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("sustainpedal")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixSustainPedalBtn::_OnSustainPedalBtn_Pressed);
}

void CNadrixSustainPedalBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
