/*
 * A Gormax knob button: bound to the knob records, skinned with the knob pictures, and reporting
 * each press by index.
 */
#include "editors/gormax/CGormaxKnobBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxKnobBtn::CGormaxKnobBtn(QWidget* parent) : CRecordButtonBase(gormax::KnobBinding(), parent)
{
    setStyleSheet(gormax::Skin("knob"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxKnobBtn::_OnKnobBtn_Pressed);
}

void CGormaxKnobBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
