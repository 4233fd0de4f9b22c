/*
 * Builds a slider button on gormax::SliderBinding; each selection comes back out as
 * _OnSliderBtn_Pressed, carrying the index and owner that Init binds.
 */
#include "editors/gormax/CGormaxSliderBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxSliderBtn::CGormaxSliderBtn(QWidget* parent) : CRecordButtonBase(gormax::SliderBinding(), parent)
{
    setStyleSheet(gormax::Skin("slider"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxSliderBtn::_OnSliderBtn_Pressed);
}

void CGormaxSliderBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
