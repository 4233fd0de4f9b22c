// A Harvin transport key: selects its control and copies its record by drag and
// drop; it shows faint until it is hovered or selected.
#pragma once

#include "kit/RecordButton.h"

class CHarvinMainWin;

class CHarvinKeyBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CHarvinKeyBtn(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnKeyBtn_Pressed(int index);

public:
    void SetLableNormalColor();
    void SetLableToggledColor();
    void SetLableHoverColor();

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
};
