#include "editors/gormax/CGormaxSliderBtn.h"

#include "editors/gormax/CGormaxMainWin.h"
#include "editors/gormax/GormaxTables.h"

CGormaxSliderBtn::CGormaxSliderBtn(QWidget* parent) : CRecordButtonBase(gormax::SliderBinding(), parent)
{
    setStyleSheet(gormax::Skin("slider"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxSliderBtn::_OnSliderBtn_Pressed);
}

void CGormaxSliderBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, mainWin); }
