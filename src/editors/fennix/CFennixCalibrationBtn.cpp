/*
 * Fennix calibration button: it can only select; it cannot drag or drop records.
 */
#include "editors/fennix/CFennixCalibrationBtn.h"

#include "editors/fennix/FennixTables.h"

#include "kit/WindowLink.h"

CFennixCalibrationBtn::CFennixCalibrationBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    // The skin is fixed, so it is set in the constructor rather than in Init.
    setStyleSheet(fennix::Skin("calibration"));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CFennixCalibrationBtn::_OnCalibrationBtn_Pressed);
}

void CFennixCalibrationBtn::Init(int index, CFennixMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
