#include "LableEx.h"

#include <QMouseEvent>

CLableEx::CLableEx(QWidget* parent)
    : QLabel(parent)
{
}

CLableEx::CLableEx(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

void CLableEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Both edges count as inside, so a release on x == width() still clicks.
    const QPoint pt = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton && pt.x() >= 0 && pt.x() <= width() && pt.y() >= 0
        && pt.y() <= height())
        emit clicked();
}
