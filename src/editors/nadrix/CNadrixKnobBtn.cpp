/*
 * Binds a Nadrix knob button to its record and sets the knob skin when it is constructed.
 */
#include "editors/nadrix/CNadrixKnobBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixKnobBtn::CNadrixKnobBtn(QWidget* parent) : CRecordButtonBase(nadrix::KnobBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("knob")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixKnobBtn::_OnKnobBtn_Pressed);
}

// Binding happens here, after construction. The style sheet is already set by then.
void CNadrixKnobBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
