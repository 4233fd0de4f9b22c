/*
 * Builds the knob button on the shared record button with the knob binding and the rounded knob
 * style sheet, and re-emits selection as _OnKnobBtn_Pressed.
 */
#include "editors/velnic/CVelnicKnobBtn.h"

#include "editors/velnic/VelnicButtonStyles.h"
#include "editors/velnic/VelnicTables.h"

#include "kit/WindowLink.h"

CVelnicKnobBtn::CVelnicKnobBtn(QWidget* parent) : CRecordButtonBase(velnic::KnobBinding(), parent)
{
    setStyleSheet(QLatin1String(velnic::kKnobStyle));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVelnicKnobBtn::_OnKnobBtn_Pressed);
}

void CVelnicKnobBtn::Init(int index, VelnicMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
