// A Harvin mod trigger: selects its control and copies its record by drag and
// drop; a button dropped on it is converted field by field.
#pragma once

#include "kit/RecordButton.h"

class CHarvinMainWin;

class CHarvinModBtn : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CHarvinModBtn(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnModBtn_Pressed(int index);

protected:
    QByteArray ConvertDrop(const QMimeData* mime) const override;
    bool TakesKind(const QMimeData* mime) const override;
};
