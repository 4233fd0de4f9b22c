/*
 * Mod trigger button: the base class drags and selects the record from ModTriggerBinding,
 * selection is re-emitted as _OnModBtn_Pressed, and drops of a mod trigger or button record are
 * converted through the harvin tables.
 */
#include "editors/harvin/CHarvinModBtn.h"

#include "editors/harvin/HarvinTables.h"

#include "kit/WindowLink.h"

CHarvinModBtn::CHarvinModBtn(QWidget* parent) : CRecordButtonBase(harvin::ModTriggerBinding(), parent)
{
    setStyleSheet(QLatin1String(harvin::kSquareLook));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinModBtn::_OnModBtn_Pressed);
}

void CHarvinModBtn::Init(int index, CHarvinMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }

QByteArray CHarvinModBtn::ConvertDrop(const QMimeData* mime) const { return harvin::DropOnModTrigger(mime); }

bool CHarvinModBtn::TakesKind(const QMimeData* mime) const { return harvin::IsButtonOrModTrigger(mime); }
