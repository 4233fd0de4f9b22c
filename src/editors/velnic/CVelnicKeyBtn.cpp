/*
 * Builds the key button on the shared record button with the key binding and the pad style sheet,
 * and re-emits the base's selection as _OnKeyBtn_Pressed.
 */
#include "editors/velnic/CVelnicKeyBtn.h"

#include "editors/velnic/VelnicButtonStyles.h"
#include "editors/velnic/VelnicTables.h"

#include "kit/WindowLink.h"

CVelnicKeyBtn::CVelnicKeyBtn(QWidget* parent) : CRecordButtonBase(velnic::KeyBinding(), parent)
{
    setStyleSheet(QLatin1String(velnic::kPadStyle));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVelnicKeyBtn::_OnKeyBtn_Pressed);
}

void CVelnicKeyBtn::Init(int index, VelnicMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
