/*
 * Harvin button: a record button on harvin::ButtonBinding with the rounded look. It accepts the
 * drops that IsButtonOrModTrigger approves, converts them with DropOnButton against its current
 * record, and re-emits selection as _OnButton_Pressed.
 */
#include "editors/harvin/CHarvinButton.h"

#include "editors/harvin/HarvinTables.h"

#include "kit/WindowLink.h"

CHarvinButton::CHarvinButton(QWidget* parent) : CRecordButtonBase(harvin::ButtonBinding(), parent)
{
    setStyleSheet(QLatin1String(harvin::kRoundedLook));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinButton::_OnButton_Pressed);
}

void CHarvinButton::Init(int index, CHarvinMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }

QByteArray CHarvinButton::ConvertDrop(const QMimeData* mime) const { return harvin::DropOnButton(mime, CurrentRecord()); }

bool CHarvinButton::TakesKind(const QMimeData* mime) const { return harvin::IsButtonOrModTrigger(mime); }
