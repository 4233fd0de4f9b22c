/*
 * Gives a knob button its record binding and the shared knob skin at construction; Init later
 * binds its index and window, and selection re-emits as _OnKnobBtn_Pressed.
 */
#include "editors/vintor/CVintorKnobBtn.h"

#include "editors/vintor/VintorTables.h"

#include "kit/WindowLink.h"

CVintorKnobBtn::CVintorKnobBtn(QWidget* parent) : CRecordButtonBase(vintor::KnobBinding(), parent)
{
    setStyleSheet(vintor::KnobSkin());
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVintorKnobBtn::_OnKnobBtn_Pressed);
}

void CVintorKnobBtn::Init(int index, CVintorMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
