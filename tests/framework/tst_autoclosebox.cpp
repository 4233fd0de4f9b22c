// The self-closing boxes: look, non-modality and the delay after which they go.
#include "AutoCloseMessageBox.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QtTest>

class TestAutoCloseBox : public QObject
{
    Q_OBJECT
private slots:
    void showsAndClosesItself_data();
    void showsAndClosesItself();
    void goesWithItsParent();
};

using ShowFn = QMessageBox* (*)(QWidget*, const QString&);
Q_DECLARE_METATYPE(ShowFn)
Q_DECLARE_METATYPE(QMessageBox::Icon)

void TestAutoCloseBox::showsAndClosesItself_data()
{
    QTest::addColumn<ShowFn>("show");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<int>("delay");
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
    QPointer<QMessageBox> box = show(&parent, QStringLiteral("Device is not found."));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), QStringLiteral("Device is not found."));
    QCOMPARE(box->icon(), icon);
    QVERIFY(box->buttons().isEmpty());

    // Still there shortly before the delay, gone (deleted) soon after it.
    QTest::qWait(delay - 200);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 2000);
    QVERIFY(clock.elapsed() >= delay);
}

void TestAutoCloseBox::goesWithItsParent()
{
    auto* parent = new QWidget;
    QPointer<QMessageBox> box = AutoCloseMessageBox::ShowFailed(parent, QStringLiteral("x"));
    delete parent;
    QVERIFY(box.isNull());
    // The timer died with the box: nothing fires on a freed object.
    QTest::qWait(1700);
}

QTEST_MAIN(TestAutoCloseBox)
#include "tst_autoclosebox.moc"
