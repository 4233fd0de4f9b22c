// A label that reports a left-button click released over it.
#pragma once

#include <QLabel>

class CLableEx : public QLabel
{
    Q_OBJECT
public:
    explicit CLableEx(QWidget* parent = nullptr);
    explicit CLableEx(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
