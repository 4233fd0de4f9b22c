/*
 * Sets up a select-only Nadrix mod-wheel button that refuses drops and reports its selection.
 */
#include "editors/nadrix/CNadrixModBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixModBtn::CNadrixModBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("mod")));
    // Turns drops off explicitly, on top of the select-only binding.
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixModBtn::_OnModBtn_Pressed);
}

// Init only binds the index to the main window's owner object.
void CNadrixModBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
