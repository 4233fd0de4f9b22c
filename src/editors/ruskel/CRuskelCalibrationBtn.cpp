#include "editors/ruskel/CRuskelCalibrationBtn.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

CRuskelCalibrationBtn::CRuskelCalibrationBtn(QWidget* parent) : CRecordButtonBase(kit::SelectOnlyBinding(), parent)
{
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("ruskel"), QStringLiteral("calibration")));
    // Drags are taken to the button but none is accepted: it carries no record.
    setAcceptDrops(true);
    connect(this, &CRecordButtonBase::_OnSelected, this, &CRuskelCalibrationBtn::_OnCalibrationBtn_Pressed);
}

void CRuskelCalibrationBtn::Init(int index, CRuskelMainWin* mainWin)
{
    Bind(index, kit::OwnerObject(mainWin));
}
