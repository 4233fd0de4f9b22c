// Steps the editors' window tests share.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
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

// The names of `names` in the order `widgets` holds them.
inline QStringList InOrder(const QList<QWidget*>& widgets, const QStringList& names)
{
    QStringList found;
    for (QWidget* w : widgets)
        if (names.contains(w->objectName()))
            found << w->objectName();
    return found;
}

// The form made one widget per row of `layout` (a model's layout table), in
// the rows' order: the central widget holds them in that order, which is their
// stacking, and Tab moves through them in that order. `formOrder` names some
// of them in the order the model's form makes them.
template <class Layout>
void CheckFormOrder(const QMainWindow& window, const Layout& layout, const QStringList& formOrder)
{
    QStringList rows;
    for (const auto& row : layout)
        if (row.objectName)
            rows << QString::fromLatin1(row.objectName);
    QWidget* central = window.centralWidget();
    QVERIFY(central);

    QList<QWidget*> children;
    for (QObject* child : central->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            children << w;
    QCOMPARE(InOrder(children, rows), rows);

    QList<QWidget*> tabOrder;
    for (QWidget* w = central->nextInFocusChain(); w && w != central; w = w->nextInFocusChain())
        if (w->parentWidget() == central)
            tabOrder << w;
    QCOMPARE(InOrder(tabOrder, rows), rows);

    for (const QString& name : formOrder)
        QVERIFY2(rows.contains(name), qPrintable(name));
    QCOMPARE(InOrder(children, formOrder), formOrder);
}

// The form's two scene actions ("Read Scene Data", Ctrl+L; "Send Scene Data",
// Ctrl+T) exist when `present`, in no menu, so their shortcuts do nothing;
// otherwise the window has neither, nor any action on those shortcuts.
inline void CheckSceneActions(const QMainWindow& window, bool present)
{
    struct Scene
    {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    for (const Scene& s : {Scene{"Menu_ReadSceneData", "Read Scene Data", "Ctrl+L"},
                           Scene{"Menu_SendSceneData", "Send Scene Data", "Ctrl+T"}}) {
        auto* action = window.findChild<QAction*>(QLatin1String(s.name));
        QCOMPARE(action != nullptr, present);
        if (action) {
            QCOMPARE(action->text(), QString::fromLatin1(s.caption));
            QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(s.shortcut)));
            QVERIFY2(action->associatedWidgets().isEmpty(), s.name);
            continue;
        }
        for (QAction* other : window.findChildren<QAction*>())
            QVERIFY2(other->shortcut() != QKeySequence(QLatin1String(s.shortcut)), qPrintable(other->objectName()));
    }
}

} // namespace editor_test
