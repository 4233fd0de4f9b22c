/*
 * Gives a slider button its record binding and the shared slider skin at construction; Init later
 * binds its index and window, and selection re-emits as _OnSliderBtn_Pressed.
 */
#include "editors/vintor/CVintorSliderBtn.h"

#include "editors/vintor/VintorTables.h"

#include "kit/WindowLink.h"

CVintorSliderBtn::CVintorSliderBtn(QWidget* parent) : CRecordButtonBase(vintor::SliderBinding(), parent)
{
    setStyleSheet(vintor::SliderSkin());
    connect(this, &CRecordButtonBase::_OnSelected, this, &CVintorSliderBtn::_OnSliderBtn_Pressed);
}

void CVintorSliderBtn::Init(int index, CVintorMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
