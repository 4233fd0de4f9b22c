// Screen scaling: which screens count as small and what the operations do.
#include "ScaleHelper.h"

#include <QMainWindow>
#include <QtTest>

// Each case builds CScaleHelper from an explicit screen size, so results do not depend on the real
// display, except in the two tests that read PrimaryScreenSize.
class TestScaleHelper : public QObject
{
    Q_OBJECT
private slots:
    void screenDecides_data();
    void screenDecides();
    void scaleMainWindow_data();
    void scaleMainWindow();
    void scaleControl_data();
    void scaleControl();
    void offsetCalibrationOnAnyScreen_data();
    void offsetCalibrationOnAnyScreen();
    void nullPointersRefused();
    void instanceMeasuresPrimaryScreen();
    void scaleRatioRemeasures_data();
    void scaleRatioRemeasures();
};

void TestScaleHelper::screenDecides_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("appFont");
    QTest::addColumn<int>("labelFont");
    // The 1919x1200 and 2560x1079 rows show that being one pixel short in either width or height
    // alone makes the screen small: both ratios drop to 5/6 and the fonts drop from 14 and 12 to
    // 12 and 10.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << 14 << 12;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << 1.0 << 14 << 12;
    QTest::newRow("1919x1200") << QSize(1919, 1200) << 5.0 / 6.0 << 12 << 10;
    QTest::newRow("2560x1079") << QSize(2560, 1079) << 5.0 / 6.0 << 12 << 10;
    QTest::newRow("1680x1050") << QSize(1680, 1050) << 5.0 / 6.0 << 12 << 10;
    QTest::newRow("2560x1000") << QSize(2560, 1000) << 5.0 / 6.0 << 12 << 10;
}

void TestScaleHelper::screenDecides()
{
    QFETCH(QSize, screen);
    QFETCH(double, ratio);
    QFETCH(int, appFont);
    QFETCH(int, labelFont);
    CScaleHelper helper(screen);
    QCOMPARE(helper.GetHorizontalRatio(), ratio);
    QCOMPARE(helper.GetVerticalRatio(), ratio);
    QCOMPARE(helper.GetAppFontSize(), appFont);
    QCOMPARE(helper.GetLabelFontSize(), labelFont);
}

void TestScaleHelper::scaleMainWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    // On the small screen the width 1000 times 5/6 is 833.3, truncated to 833, and the window
    // moves to 0,0; a large screen leaves the geometry as it was.
    QTest::newRow("small screen") << QSize(1680, 1050) << QRect(40, 50, 1000, 600) << QRect(0, 0, 833, 503);
    QTest::newRow("large screen") << QSize(1920, 1080) << QRect(40, 50, 1000, 600) << QRect(40, 50, 1000, 600);
}

void TestScaleHelper::scaleMainWindow()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    CScaleHelper helper(screen);
    QMainWindow window;
    window.setGeometry(before);
    QCOMPARE(helper.ScaleMainWindow(&window), 0);
    QCOMPARE(window.geometry(), after);
    // Equal minimum and maximum sizes mean the window is fixed at its scaled size.
    QCOMPARE(window.minimumSize(), after.size());
    QCOMPARE(window.maximumSize(), after.size());
}

void TestScaleHelper::scaleControl_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("before");
    QTest::addColumn<QRect>("after");
    // Each value is multiplied by 5/6 and truncated: 10 gives 8.3, so 8; 20 gives 16.7, so 16; 100
    // gives 83.3, so 83.
    QTest::newRow("small screen") << QSize(1366, 768) << QRect(10, 20, 100, 30) << QRect(8, 16, 83, 26);
    // 7 gives 5.8, 11 gives 9.2 and 59 gives 49.2, ending as 5, 9 and 49, so fractions are cut
    // off, not rounded.
    QTest::newRow("small, truncation") << QSize(1366, 768) << QRect(7, 11, 59, 13) << QRect(5, 9, 49, 11);
    QTest::newRow("large screen") << QSize(1920, 1080) << QRect(10, 20, 100, 30) << QRect(10, 20, 100, 30);
}

void TestScaleHelper::scaleControl()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, before);
    QFETCH(QRect, after);
    CScaleHelper helper(screen);
    QWidget parent;
    QWidget control(&parent);
    control.setGeometry(before);
    QCOMPARE(helper.ScaleControl(&control), 0);
    QCOMPARE(control.geometry(), after);
}

void TestScaleHelper::offsetCalibrationOnAnyScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("small") << QSize(1366, 768);
    QTest::newRow("large") << QSize(1920, 1080);
}

// The same control geometry and offsets are used on both screens and give the same result, so
// offsets are applied without scaling.
void TestScaleHelper::offsetCalibrationOnAnyScreen()
{
    QFETCH(QSize, screen);
    CScaleHelper helper(screen);
    QWidget parent;
    QWidget control(&parent);
    control.setGeometry(8, 16, 83, 26);
    QCOMPARE(helper.OffsetCalibration(&control, 0, -2), 0);
    // The first call only moves y by -2, from 16 to 14.
    QCOMPARE(control.geometry(), QRect(8, 14, 83, 26));
    // 8 + 1.9 = 9.9 becomes 9 and 14 + 0.5 = 14.5 stays 14: fractional offsets are truncated.
    QCOMPARE(helper.OffsetCalibration(&control, 1.9, 0.5), 0);
    QCOMPARE(control.pos(), QPoint(9, 14));
}

void TestScaleHelper::nullPointersRefused()
{
    // With a null pointer each operation returns -1.
    CScaleHelper helper(QSize(1024, 768));
    QCOMPARE(helper.ScaleMainWindow(nullptr), -1);
    QCOMPARE(helper.ScaleControl(nullptr), -1);
    QCOMPARE(helper.OffsetCalibration(nullptr, 1, 1), -1);
}

void TestScaleHelper::instanceMeasuresPrimaryScreen()
{
    // The singleton's factors and font size are expected to match what IsSmallScreen says about
    // the current primary screen.
    const QSize screen = CScaleHelper::PrimaryScreenSize();
    QVERIFY(screen.isValid());
    const bool small = CScaleHelper::IsSmallScreen(screen);
    CScaleHelper& helper = CScaleHelper::GetInstance();
    QCOMPARE(helper.GetHorizontalRatio(), small ? 5.0 / 6.0 : 1.0);
    const QPair<double, double> ratio = helper.GetScaleRatio();
    QCOMPARE(ratio.first, helper.GetHorizontalRatio());
    QCOMPARE(ratio.second, ratio.first);
    QCOMPARE(helper.GetAppFontSize(), small ? 12 : 14);
}

void TestScaleHelper::scaleRatioRemeasures_data()
{
    QTest::addColumn<QSize>("builtFor"); // the screen the helper was built for
    QTest::newRow("built large") << QSize(1920, 1080);
    QTest::newRow("built small") << QSize(1024, 768);
}

// Whatever the real screen is, one of the two rows builds the helper for the opposite kind, so
// this shows that GetScaleRatio and the font sizes ignore builtFor.
void TestScaleHelper::scaleRatioRemeasures()
{
    QFETCH(QSize, builtFor);
    const QSize now = CScaleHelper::PrimaryScreenSize();
    const bool smallNow = CScaleHelper::IsSmallScreen(now);
    CScaleHelper helper(builtFor);
    const double stored = helper.GetHorizontalRatio();
    const QPair<double, double> ratio = helper.GetScaleRatio();
    // The answer and the font sizes follow the screen of this moment ...
    QCOMPARE(ratio.first, smallNow ? 5.0 / 6.0 : 1.0);
    QCOMPARE(ratio.second, ratio.first);
    QCOMPARE(helper.GetAppFontSize(), smallNow ? 12 : 14);
    QCOMPARE(helper.GetLabelFontSize(), smallNow ? 10 : 12);
    // ... while the factors stay those of the screen the helper was built for.
    QCOMPARE(helper.GetHorizontalRatio(), stored);
    QCOMPARE(helper.GetVerticalRatio(), stored);
    // The stored factors still match builtFor, not the current screen.
    QCOMPARE(stored, CScaleHelper::IsSmallScreen(builtFor) ? 5.0 / 6.0 : 1.0);
}

QTEST_MAIN(TestScaleHelper)
#include "tst_scalehelper.moc"
