/*
 * Builds a slider button on the slider binding and slider skin; Init binds its index to the main
 * window, and each selection is re-emitted as _OnSliderBtn_Pressed with that index.
 */
#include "editors/fennix/CFennixSliderBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixSliderBtn::CFennixSliderBtn(QWidget* parent) : CRecordButtonBase(fennix::SliderBinding(), parent)
{
    setStyleSheet(fennix::Skin("slider"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixSliderBtn::_OnSliderBtn_Pressed);
}

void CFennixSliderBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
