/*
 * Harvin knob: a record button on the knob binding that re-emits selection as _OnKnobBtn_Pressed.
 */
#include "editors/harvin/CHarvinKnob.h"

#include "editors/harvin/HarvinTables.h"

#include "kit/WindowLink.h"

CHarvinKnob::CHarvinKnob(QWidget* parent) : CRecordButtonBase(harvin::KnobBinding(), parent)
{
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinKnob::_OnKnobBtn_Pressed);
}

void CHarvinKnob::Init(int index, CHarvinMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }

void CHarvinKnob::showEvent(QShowEvent* e)
{
    // The look is rebuilt on every show from the current width.
    setStyleSheet(harvin::KnobLook(width()));
    CRecordButtonBase::showEvent(e);
}
