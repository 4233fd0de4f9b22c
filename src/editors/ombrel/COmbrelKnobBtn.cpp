#include "editors/ombrel/COmbrelKnobBtn.h"

#include "kit/WindowLink.h"


COmbrelKnobBtn::COmbrelKnobBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    // The form makes the knob 52 x 52, so the 26-pixel radius draws it round.
    setStyleSheet(QStringLiteral("QPushButton { background-color:#C9C9C9; border-radius: 26px;}"
                                 "QPushButton:hover { background-color:#AAC7E9}"
                                 "QPushButton:checked { background-color:#225E92; border:none}"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &COmbrelKnobBtn::_OnKnobBtn_Pressed);
}

void COmbrelKnobBtn::Init(int index, OmbrelMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
