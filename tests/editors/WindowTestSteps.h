// Steps the editors' window tests share.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace editor_test {

// The columns of a form-geometry table: a widget's object name and its rectangle.
inline void AddGeometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
}

// The current row's widget, found by name in `window`, stands at the row's rectangle.
inline void CheckGeometry(const QWidget& window)
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

} // namespace editor_test
