// A Harvin button: selects its control and copies its record by drag and drop;
// a mod trigger dropped on it is converted field by field.
#pragma once

#include "kit/RecordButton.h"

class CHarvinMainWin;

class CHarvinButton : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CHarvinButton(QWidget* parent = nullptr);

    void Init(int index, CHarvinMainWin* mainWin);

signals:
    void _OnButton_Pressed(int index);

protected:
    QByteArray ConvertDrop(const QMimeData* mime) const override;
    bool TakesKind(const QMimeData* mime) const override;
};
