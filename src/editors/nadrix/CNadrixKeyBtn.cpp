/*
 * Binds a Nadrix key to its record and gives it the kit's shared piano-key style sheet.
 */
#include "editors/nadrix/CNadrixKeyBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixKeyBtn::CNadrixKeyBtn(QWidget* parent) : CRecordButtonBase(nadrix::KeyBinding(), parent)
{
    // Every key gets the same sheet, whatever its index.
    setStyleSheet(QLatin1String(kit::kPianoKeyStyleSheet));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixKeyBtn::_OnKeyBtn_Pressed);
}

void CNadrixKeyBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
