// The self-closing boxes: look, non-modality and the delay after which they go.
#include "AutoCloseMessageBox.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QtTest>

// Test object run by QTEST_MAIN. Each slot checks one of the AutoCloseMessageBox show helpers: its
// look, its non-modality, and when it deletes itself.
class TestAutoCloseBox : public QObject
{
    Q_OBJECT
private slots:
    void showsAndClosesItself_data();
    void showsAndClosesItself();
    void goesWithItsParent();
};

using ShowFn = QMessageBox* (*)(QWidget*, const QString&);
// Both declarations are needed so that QTest::addColumn and QFETCH can carry a plain function
// pointer and the QMessageBox::Icon enum through the data table.
Q_DECLARE_METATYPE(ShowFn)
Q_DECLARE_METATYPE(QMessageBox::Icon)

void TestAutoCloseBox::showsAndClosesItself_data()
{
    QTest::addColumn<ShowFn>("show");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<int>("delay");
    // Each row pairs a show helper with the title and icon it must produce. The delay, in
    // milliseconds, is the earliest moment the box may be destroyed.
    QTest::newRow("failed") << ShowFn(&AutoCloseMessageBox::ShowFailed) << "Failed"
                            << QMessageBox::Warning << 1500;
    QTest::newRow("succeed") << ShowFn(&AutoCloseMessageBox::ShowSucceed) << "Succeed"
                             << QMessageBox::Information << 500;
    QTest::newRow("status") << ShowFn(&AutoCloseMessageBox::ShowStatus) << "STATUS"
                            << QMessageBox::Information << 1000;
}

void TestAutoCloseBox::showsAndClosesItself()
{
    QFETCH(ShowFn, show);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(int, delay);

    QWidget parent;
    QElapsedTimer clock;
    clock.start();
    // The clock starts before the box is created, so the measured lifetime includes construction.
    // The QPointer turns null once the box is deleted, which is how the deletion is detected.
    QPointer<QMessageBox> box = show(&parent, QStringLiteral("Device is not found."));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), QStringLiteral("Device is not found."));
    QCOMPARE(box->icon(), icon);
    QVERIFY(box->buttons().isEmpty());

    // Deleted (not only hidden) once the delay is over, and not before.
    qint64 goneAt = -1;
    // Records when the destroyed signal fires. A box that was only hidden would never emit it, and
    // QTRY below would time out.
    connect(box, &QObject::destroyed, this, [&goneAt, &clock]() { goneAt = clock.elapsed(); });
    // Allows three seconds of slack beyond the delay. For example, the "failed" row waits up to
    // 1500 + 3000 = 4500 ms.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), delay + 3000);
    QVERIFY2(goneAt >= delay, qPrintable(QString::number(goneAt)));
}

void TestAutoCloseBox::goesWithItsParent()
{
    auto* parent = new QWidget;
    QPointer<QMessageBox> box = AutoCloseMessageBox::ShowFailed(parent, QStringLiteral("x"));
    // QObject ownership deletes the child box together with its parent, well before its own timer
    // runs out.
    delete parent;
    QVERIFY(box.isNull());
    // The timer died with the box: nothing fires on a freed object.
    QTest::qWait(1700);
}

QTEST_MAIN(TestAutoCloseBox)
#include "tst_autoclosebox.moc"
