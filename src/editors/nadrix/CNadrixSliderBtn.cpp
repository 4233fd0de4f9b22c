/*
 * Builds a slider button on the slider record binding with the Nadrix slider skin. Its selection
 * is re-sent as _OnSliderBtn_Pressed, and Init binds its index to the main window.
 */
#include "editors/nadrix/CNadrixSliderBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

CNadrixSliderBtn::CNadrixSliderBtn(QWidget* parent) : CRecordButtonBase(nadrix::SliderBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("slider")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixSliderBtn::_OnSliderBtn_Pressed);
}

void CNadrixSliderBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
