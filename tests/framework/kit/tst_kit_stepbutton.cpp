// Step buttons: a ring of states advanced once per press and reported, and a
// reset that reports nothing.
#include "kit/StepButton.h"

#include <QSignalSpy>
#include <QTest>

class TestKitStepButton : public QObject
{
    Q_OBJECT
private slots:
    void pressesRunThroughTheRing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("four scenes") << 4 << QList<int> {1, 2, 3, 0, 1};
        QTest::newRow("three banks") << 3 << QList<int> {1, 2, 0, 1, 2};
    }

    void pressesRunThroughTheRing()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, reported);
        QStringList pictures;
        for (int i = 0; i < count; ++i)
            pictures << QStringLiteral("image/none_%1.png").arg(i);
        CStepButtonBase button(pictures, nullptr);
        QSignalSpy spy(&button, &CStepButtonBase::_OnStepChanged);
        QCOMPARE(button.Current(), 0);
        for (int expected : reported) {
            // The step happens on the press, before any release.
            QTest::mousePress(&button, Qt::LeftButton);
            QCOMPARE(button.Current(), expected);
            QTest::mouseRelease(&button, Qt::LeftButton);
            QCOMPARE(button.Current(), expected);
        }
        QList<int> got;
        for (const QList<QVariant>& args : spy)
            got << args.at(0).toInt();
        QCOMPARE(got, reported);

        button.Reset(false);
        QCOMPARE(button.Current(), 0);
        QCOMPARE(spy.count(), reported.size()); // a reset reports nothing
        // A missing picture paints nothing and does not fail.
        button.resize(20, 20);
        QVERIFY(!button.grab().isNull());
    }
};

QTEST_MAIN(TestKitStepButton)
#include "tst_kit_stepbutton.moc"
