/*
 * Slider button: the base class drags and selects the record from SliderBinding, selection is
 * re-emitted as _OnSlider_Pressed, and Init ties it to an index and the window.
 */
#include "editors/harvin/CHarvinSlider.h"

#include "editors/harvin/HarvinTables.h"

#include "kit/WindowLink.h"

CHarvinSlider::CHarvinSlider(QWidget* parent) : CRecordButtonBase(harvin::SliderBinding(), parent)
{
    setStyleSheet(QLatin1String(harvin::kRoundedLook));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinSlider::_OnSlider_Pressed);
}

void CHarvinSlider::Init(int index, CHarvinMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
