/*
 * Sets up a select-only Nadrix pitch-wheel button that refuses drops and reports its selection.
 */
#include "editors/nadrix/CNadrixPitchBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixPitchBtn::CNadrixPitchBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("pitch")));
    // Turns drops off explicitly, on top of the select-only binding.
    setAcceptDrops(false);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixPitchBtn::_OnPitchBtn_Pressed);
}

// Init only binds the index. The skin is already set in the constructor.
void CNadrixPitchBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
