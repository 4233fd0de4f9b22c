#include "editors/brelva/CBrelvaSliderBtn.h"

#include "editors/brelva/BrelvaTables.h"

#include "kit/WindowLink.h"

CBrelvaSliderBtn::CBrelvaSliderBtn(QWidget* parent) : CRecordButtonBase(brelva::SliderBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("brelva"), QStringLiteral("slider")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CBrelvaSliderBtn::_OnSliderBtn_Pressed);
}

void CBrelvaSliderBtn::Init(int index, CBrelvaMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
