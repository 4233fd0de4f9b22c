#include "editors/gormax/CGormaxCalibrationBtn.h"

#include "editors/gormax/GormaxTables.h"

#include "kit/WindowLink.h"

CGormaxCalibrationBtn::CGormaxCalibrationBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(gormax::Skin("calibration"));
    // Drags are taken to the button but none is accepted: it carries no record.
    setAcceptDrops(true);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CGormaxCalibrationBtn::_OnCalibrationBtn_Pressed);
}

void CGormaxCalibrationBtn::Init(int index, CGormaxMainWin* mainWin) { Bind(index, kit::OwnerObject(mainWin)); }
