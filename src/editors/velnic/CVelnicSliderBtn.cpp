#include "editors/velnic/CVelnicSliderBtn.h"

#include "editors/velnic/VelnicButtonStyles.h"
#include "editors/velnic/VelnicTables.h"

#include "kit/WindowLink.h"

CVelnicSliderBtn::CVelnicSliderBtn(QWidget* parent) : CRecordButtonBase(velnic::SliderBinding(), parent)
{
    setStyleSheet(QLatin1String(velnic::kSliderStyle));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVelnicSliderBtn::_OnSliderBtn_Pressed);
}

void CVelnicSliderBtn::Init(int index, VelnicMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
