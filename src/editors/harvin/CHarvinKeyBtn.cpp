#include "editors/harvin/CHarvinKeyBtn.h"

#include "editors/harvin/CHarvinMainWin.h"
#include "editors/harvin/HarvinTables.h"

CHarvinKeyBtn::CHarvinKeyBtn(QWidget* parent) : CRecordButtonBase(harvin::TransportKeyBinding(), parent)
{
    setStyleSheet(QLatin1String(harvin::kSquareLook));
    SetLableNormalColor();
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            SetLableToggledColor();
        else
            SetLableNormalColor();
    });
    connect(this, &CRecordButtonBase::_OnSelected, this, &CHarvinKeyBtn::_OnKeyBtn_Pressed);
}

void CHarvinKeyBtn::Init(int index, CHarvinMainWin* mainWin) { Bind(index, mainWin); }

void CHarvinKeyBtn::SetLableNormalColor() { kit::SetOpacityEffect(this, harvin::kFaintOpacity); }
void CHarvinKeyBtn::SetLableToggledColor() { kit::SetOpacityEffect(this, harvin::kLitOpacity); }
void CHarvinKeyBtn::SetLableHoverColor() { kit::SetOpacityEffect(this, harvin::kLitOpacity); }

void CHarvinKeyBtn::enterEvent(QEvent* e)
{
    if (!isChecked())
        SetLableHoverColor();
    CRecordButtonBase::enterEvent(e);
}

void CHarvinKeyBtn::leaveEvent(QEvent* e)
{
    if (isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
    CRecordButtonBase::leaveEvent(e);
}
