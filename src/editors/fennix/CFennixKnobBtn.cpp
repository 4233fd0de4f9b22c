/*
 * Fennix knob: a record button bound to the knob records, with the fixed "knob" skin.
 */
#include "editors/fennix/CFennixKnobBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixKnobBtn::CFennixKnobBtn(QWidget* parent) : CRecordButtonBase(fennix::KnobBinding(), parent)
{
    setStyleSheet(fennix::Skin("knob"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixKnobBtn::_OnKnobBtn_Pressed);
}

void CFennixKnobBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
