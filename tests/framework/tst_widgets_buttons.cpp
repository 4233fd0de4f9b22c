// CBtnBase and CLableEx: look, modes, signals and click geometry.
#include "BtnBase.h"
#include "LableEx.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// Every button is created as a child of a local host widget, so it is deleted along with the host
// when each test ends.
class TestWidgetsButtons : public QObject
{
    Q_OBJECT
private slots:
    void defaultsFillStyleSheets();
    void customStyleAndOpacity();
    void toggleModeReportsOnCheckOnly();
    void pushModeReportsOnRelease();
    void emptyCaptionHasNoLabel();
    void hoverColours_data();
    void hoverColours();
    void initAfterShowChangesCaptionOnly();
    void labelClick_data();
    void labelClick();
};

// Builds the caption style sheet the tests expect, with colour as #rrggbb, a numeric weight and
// the size in points.
static QString captionSheet(const QString& color, int weight, int size)
{
    return QStringLiteral("QLabel{ color:%1; font-family:'Arial'; font-weight: %2; font-size: %3pt;}")
        .arg(color)
        .arg(weight)
        .arg(size);
}

void TestWidgetsButtons::defaultsFillStyleSheets()
{
    QWidget host;
    auto* btn = new CBtnBase(&host);
    QVERIFY(btn->isCheckable());
    // Init alone builds nothing: the caption label and style sheets appear at the first show.
    QVERIFY(!btn->IsUIInited());
    // The fourth Init argument is what GetUserData later returns.
    btn->Init(QStringLiteral("Connect"), true, 7, &host);
    QCOMPARE(btn->GetLabel(), nullptr);
    host.show();
    QVERIFY(btn->IsUIInited());
    // Default look: radius 3, grey background, light-blue hover and dark-blue checked background
    // without a border.
    QCOMPARE(btn->styleSheet(),
             QStringLiteral("QPushButton { border-radius: 3; background-color:#c9c9c9 }"
                            "QPushButton:hover { background-color:#aac7e9}"
                            "QPushButton:checked { background-color:#225e92; border:none}"));
    QVERIFY(btn->GetLabel());
    QCOMPARE(btn->GetLabel()->parent(), btn);
    QCOMPARE(btn->GetLabel()->text(), QStringLiteral("Connect"));
    QCOMPARE(btn->GetLabel()->alignment(), Qt::AlignCenter);
    // The default caption is black, weight 450, 12 points.
    QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet("#000000", 450, 12));
    // A checkable button is auto-exclusive, and without an opacity argument no graphics effect is
    // set.
    QVERIFY(btn->autoExclusive());
    QCOMPARE(btn->graphicsEffect(), nullptr);
    QCOMPARE(btn->GetUserData(), static_cast<void*>(&host));
    QVERIFY(btn->layout());
    QCOMPARE(btn->layout()->contentsMargins(), QMargins(1, 1, 1, 1));
}

void TestWidgetsButtons::customStyleAndOpacity()
{
    QWidget host;
    auto* btn = new CBtnBase(&host);
    btn->Init(QStringLiteral("A"), true, 1, nullptr);
    // Going by the resulting sheet, the arguments are background, hover and checked colours, then
    // radius and opacity; 0.5 becomes a QGraphicsOpacityEffect.
    btn->SetBtnStyle(QColor(1, 2, 3), QColor(0xab, 0xcd, 0xef), QColor(255, 0, 16), 9, 0.5f);
    // Normal, hover and checked caption colours, then weight and size.
    btn->SetFontStyle(QColor(16, 32, 48), Qt::red, Qt::blue, 700, 20);
    btn->setChecked(true);
    host.show();
    QCOMPARE(btn->styleSheet(),
             QStringLiteral("QPushButton { border-radius: 9; background-color:#010203 }"
                            "QPushButton:hover { background-color:#abcdef}"
                            "QPushButton:checked { background-color:#ff0010; border:none}"));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(btn->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->opacity(), 0.5);
    // Already checked when built: the caption starts in the checked colour.
    QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet("#0000ff", 700, 20));
    // Style changes after the first show do not rebuild the look.
    btn->SetBtnStyle(Qt::black, Qt::black, Qt::black, 1, 1.0f);
    // Hiding and showing again does not reapply the later SetBtnStyle call; the sheet keeps
    // #010203.
    btn->hide();
    btn->show();
    QVERIFY(btn->styleSheet().contains("#010203"));
}

void TestWidgetsButtons::toggleModeReportsOnCheckOnly()
{
    QWidget host;
    // Two toggles under the same host form one exclusive group.
    auto* a = new CBtnBase(&host);
    auto* b = new CBtnBase(&host);
    a->Init(QStringLiteral("A"), true, 11, nullptr);
    b->Init(QStringLiteral("B"), true, 12, nullptr);
    host.show();
    QSignalSpy spyA(a, &CBtnBase::_OnBtn_Pressed);
    QSignalSpy spyB(b, &CBtnBase::_OnBtn_Pressed);

    // Checking from code also emits the id, 11, and the default checked caption colour is white.
    a->setChecked(true);
    QCOMPARE(spyA.count(), 1);
    QCOMPARE(spyA.at(0).at(0).toInt(), 11);
    QCOMPARE(a->GetLabel()->styleSheet(), captionSheet("#ffffff", 450, 12));

    // Clicking b checks it and unchecks a through auto-exclusivity.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    QCOMPARE(spyB.count(), 1);
    QCOMPARE(spyB.at(0).at(0).toInt(), 12);
    QCOMPARE(spyA.count(), 1); // unchecked by exclusivity: nothing reported
    QCOMPARE(a->GetLabel()->styleSheet(), captionSheet("#000000", 450, 12));

    // Clicking the checked exclusive toggle keeps it checked and reports nothing.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QCOMPARE(spyB.count(), 1);
}

void TestWidgetsButtons::pushModeReportsOnRelease()
{
    QWidget host;
    auto* btn = new CBtnBase(&host);
    // Passing false builds a push button that is not checkable.
    btn->Init(QStringLiteral("Connect"), false, 5, nullptr);
    host.show();
    QVERIFY(!btn->isCheckable());
    QSignalSpy spy(btn, &CBtnBase::_OnBtn_Pressed);

    // A press only turns the caption white; the signal waits for the release.
    QTest::mousePress(btn, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet("#ffffff", 450, 12));
    QTest::mouseRelease(btn, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    // The release emits id 5, restores the black caption and never leaves the button checked.
    QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet("#000000", 450, 12));
    QVERIFY(!btn->isChecked());

    // A full click is a press plus a release and gives a second emission.
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

void TestWidgetsButtons::emptyCaptionHasNoLabel()
{
    QWidget host;
    auto* btn = new CBtnBase(&host);
    // An empty caption means no QLabel is ever created, even at show.
    btn->Init(QString(), true, 3, nullptr);
    host.show();
    QCOMPARE(btn->GetLabel(), nullptr);
    QCOMPARE(btn->findChildren<QLabel*>().size(), 0);
    // Caption colour operations are no-ops without a label.
    btn->SetLableHoverColor();
    btn->SetLableToggledColor();
    QSignalSpy spy(btn, &CBtnBase::_OnBtn_Pressed);
    // Without a label the toggle still emits its id.
    btn->setChecked(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(btn->findChildren<QLabel*>().size(), 0);
}

void TestWidgetsButtons::hoverColours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("afterEnter");
    QTest::addColumn<QString>("afterLeave");
    // With the colours set below (black, green, blue), an unchecked button shows green on enter
    // and black on leave; a checked one returns to blue on leave.
    QTest::newRow("unchecked") << false << "#00ff00" << "#000000";
    QTest::newRow("checked") << true << "#ffffff" << "#0000ff";
}

void TestWidgetsButtons::hoverColours()
{
    QFETCH(bool, checked);
    QFETCH(QString, afterEnter);
    QFETCH(QString, afterLeave);
    QWidget host;
    auto* btn = new CBtnBase(&host);
    btn->Init(QStringLiteral("X"), true, 1, nullptr);
    btn->SetFontStyle(Qt::black, Qt::green, Qt::blue, 450, 12);
    host.show();
    btn->setChecked(checked);
    // After a check the caption is in the checked colour; enter keeps whatever it was.
    const QString before = btn->GetLabel()->styleSheet();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(btn, &enter);
    // On a checked button, enter leaves the caption unchanged.
    if (checked)
        QCOMPARE(btn->GetLabel()->styleSheet(), before);
    else
        QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet(afterEnter, 450, 12));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(btn, &leave);
    QCOMPARE(btn->GetLabel()->styleSheet(), captionSheet(afterLeave, 450, 12));
}

void TestWidgetsButtons::initAfterShowChangesCaptionOnly()
{
    QWidget host;
    auto* btn = new CBtnBase(&host);
    btn->Init(QStringLiteral("One"), true, 1, nullptr);
    host.show();
    // A second Init after the first show updates the caption text and the id and switches the
    // slots to push mode.
    btn->Init(QStringLiteral("Two"), false, 2, nullptr);
    QCOMPARE(btn->GetLabel()->text(), QStringLiteral("Two"));
    QVERIFY(btn->isCheckable()); // checkability fixed at the first show
    // An empty caption keeps the previous text, "Two".
    btn->Init(QString(), false, 3, nullptr);
    QCOMPARE(btn->GetLabel()->text(), QStringLiteral("Two"));
    QSignalSpy spy(btn, &CBtnBase::_OnBtn_Pressed);
    // Now in push mode for the slots: release reports the new id, toggling does not.
    btn->setChecked(true);
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
}

void TestWidgetsButtons::labelClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("expected");
    // The label is fixed at 80x20. Points up to and including 80 and 20 still count, one past the
    // last pixel, while 81, 21 and -1 do not.
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(10, 5) << 1;
    QTest::newRow("left origin") << int(Qt::LeftButton) << QPoint(0, 0) << 1;
    QTest::newRow("left right edge") << int(Qt::LeftButton) << QPoint(80, 5) << 1;
    QTest::newRow("left bottom edge") << int(Qt::LeftButton) << QPoint(5, 20) << 1;
    QTest::newRow("left past right") << int(Qt::LeftButton) << QPoint(81, 5) << 0;
    QTest::newRow("left past bottom") << int(Qt::LeftButton) << QPoint(5, 21) << 0;
    QTest::newRow("left negative") << int(Qt::LeftButton) << QPoint(-1, 5) << 0;
    // Only a left-button release emits clicked.
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(10, 5) << 0;
    QTest::newRow("middle inside") << int(Qt::MiddleButton) << QPoint(10, 5) << 0;
}

void TestWidgetsButtons::labelClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, pos);
    QFETCH(int, expected);
    QWidget host;
    auto* label = new CLableEx(QStringLiteral("value"), &host);
    label->setFixedSize(80, 20);
    host.show();
    QSignalSpy spy(label, &CLableEx::clicked);
    // The release is built by hand, with the position also mapped to global coordinates, so the
    // point can lie outside the label.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), label->mapToGlobal(pos),
                        Qt::MouseButton(button), Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
    QCOMPARE(spy.count(), expected);
}

QTEST_MAIN(TestWidgetsButtons)
#include "tst_widgets_buttons.moc"
