/*
 * Binds a Nadrix pad button to its pad record and sets the pad skin when it is constructed.
 */
#include "editors/nadrix/CNadrixPadBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixPadBtn::CNadrixPadBtn(QWidget* parent) : CRecordButtonBase(nadrix::PadBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("pad")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixPadBtn::_OnPadBtn_Pressed);
}

// Binds the pad index, which the pad binding needs to reach its record.
void CNadrixPadBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
