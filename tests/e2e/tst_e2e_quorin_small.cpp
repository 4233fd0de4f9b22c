// The Quorin window on a screen below 1920 x 1080: the small background
// picture, every control shrunk by 5/6 and nudged into place.
#include "E2eHarness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

// One editor process serves every test here: initTestCase starts it on the small screen, the
// geometry rows and the screenshot query it in turn, and cleanupTestCase closes it.
class TestE2eQuorinSmall : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsScaledAndNudged_data();
    void controlsScaledAndNudged();
    void screenshot();
    void cleanupTestCase();

private:
    E2eHarness m_h;
    // Stays -1 when initTestCase skips or fails before an editor starts, which tells
    // cleanupTestCase there is nothing to close.
    qint64 m_pid = -1;
};

void TestE2eQuorinSmall::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    // A 1600 x 900 display is below 1920 x 1080, so the editor takes its small layout.
    QVERIFY(m_h.StartDisplay(1600, 900));
    QVERIFY(m_h.PrepareAppDir(1, QString()));
    m_pid = m_h.StartEditor();
    QVERIFY(m_pid > 0);
    // Commands are only sent once the editor reports ready.
    QVERIFY(m_h.WaitReady(m_pid) >= 0);
}

void TestE2eQuorinSmall::controlsScaledAndNudged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    // x * 5/6, y * 5/6, w * 5/6, h * 5/6 + 1 (truncated), then the offsets.
    QTest::newRow("first pad") << "btnPad0" << QRect(265 - 1, 228 - 1, 94, 96);
    // Each row gives the scaled position minus the nudge; the nudge grows toward the lower right,
    // so the last pad lands at (600, 563) while the first moves by only (1, 1).
    QTest::newRow("last pad") << "btnPad15" << QRect(603 - 3, 567 - 4, 94, 96);
    QTest::newRow("pad row 2 column 1") << "btnPad9" << QRect(378 - 2, 454 - 3, 94, 96);
    QTest::newRow("first knob") << "tnKnob0" << QRect(33 - 1, 225 - 1, 54, 55);
    QTest::newRow("last knob") << "tnKnob17" << QRect(180 - 2, 608 - 4, 54, 55);
    QTest::newRow("knob column 1 row 3") << "tnKnob9" << QRect(106 - 2, 455 - 3, 54, 55);
    QTest::newRow("panel") << "winView" << QRect(40 - 1, 52 + 1, 658, 147);
    QTest::newRow("bank button") << "banPadBank" << QRect(290 - 1, 691 - 4, 50, 34);
    QTest::newRow("status label") << "textConnectStatus" << QRect(100 - 1, 700 - 4, 92, 14);
    QTest::newRow("connect button") << "btnCheckConnectStatus" << QRect(8 - 1, 691 - 4, 84, 32);
}

void TestE2eQuorinSmall::controlsScaledAndNudged()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    const QString answer = m_h.Command(m_pid, "geometry " + name);
    // The geometry command answers "ok x y w h", built here from the expected rectangle.
    QCOMPARE(answer, QStringLiteral("ok %1 %2 %3 %4").arg(expected.x()).arg(expected.y()).arg(expected.width())
                         .arg(expected.height()));
}

void TestE2eQuorinSmall::screenshot()
{
    QVERIFY(m_h.Command(m_pid, "click btnPad9").startsWith("ok"));
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("quorin_small_screen.png");
    // Removing the old picture first keeps a stale file from passing the checks.
    QFile::remove(shot);
    QVERIFY(m_h.Command(m_pid, "grab " + shot).startsWith("ok"));
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The window itself was shrunk to fit: 884 * 5/6 wide.
    QCOMPARE(image.width(), 736);
}

void TestE2eQuorinSmall::cleanupTestCase()
{
    if (m_pid <= 0)
        return;
    // No is answered in advance for any save question that closing raises, so the exit below is
    // not held up.
    m_h.Command(m_pid, "answer No");
    m_h.Command(m_pid, "trigger Menu_CloseWindow");
    QVERIFY(m_h.WaitExit(m_pid));
}

QTEST_MAIN(TestE2eQuorinSmall)
#include "tst_e2e_quorin_small.moc"
