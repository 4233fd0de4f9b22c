/*
 * Sets up a select-only Nadrix calibration button whose skin is fixed when it is constructed.
 */
#include "editors/nadrix/CNadrixCalibrationBtn.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

// The select-only binding gives the button no record to drag or take a drop.
CNadrixCalibrationBtn::CNadrixCalibrationBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("nadrix"), QStringLiteral("calibration")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CNadrixCalibrationBtn::_OnCalibrationBtn_Pressed);
}

// Init only binds the index. The style sheet does not depend on it.
void CNadrixCalibrationBtn::Init(int index, CNadrixMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
