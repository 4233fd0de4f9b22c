// The Harvin window: its form, the scene button and the scene every store,
// page and drop addresses, drag and drop between controls with the button and
// mod-trigger conversion, and the batch-edit tool's lifetime.
#include "editors/harvin/CHarvinAutoPopulateToolDlg.h"
#include "editors/harvin/CHarvinBankBtn.h"
#include "editors/harvin/CHarvinButton.h"
#include "editors/harvin/CHarvinKeyBtn.h"
#include "editors/harvin/CHarvinKnob.h"
#include "editors/harvin/CHarvinMainWin.h"
#include "editors/harvin/CHarvinModBtn.h"
#include "editors/harvin/CHarvinSlider.h"
#include "editors/harvin/CHarvinViewWin.h"

#include "BtnBase.h"
#include "LableEx.h"

#include "../WindowTestSteps.h"
#include "editors/harvin/harvin_layout.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// The function-local statics are created once, on the first call from initTestCase. The lambda
// sets PE_APP_DIR and writes the scene pictures before any window loads them.
QTemporaryDir& AppDir()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("PE_APP_DIR", dir.path().toUtf8());
        // One plain colour per scene picture, so a grab tells the scenes apart.
        QDir(dir.path()).mkpath(QStringLiteral("image/Harvin"));
        const Qt::GlobalColor colours[] = {Qt::green, Qt::red, Qt::blue, Qt::yellow};
        const char* names[] = {"green", "red", "blue", "yellow"};
        for (int i = 0; i < 4; ++i) {
            // Each picture is 45 by 26, the scene button's size in formGeometry. They are saved as
            // bank_green.png through bank_yellow.png for scenes 1 to 4.
            QImage picture(45, 26, QImage::Format_RGB32);
            picture.fill(colours[i]);
            picture.save(QStringLiteral("%1/image/Harvin/bank_%2.png").arg(dir.path(), QLatin1String(names[i])));
        }
        return true;
    }();
    Q_UNUSED(set);
    return dir;
}

// Returns a reference into the shared helper, so tests read exactly what the window stored.
HarvinScene& Scene(int s) { return HarvinProtocolHelper::GetInstance().m_scene[s]; }

// Copies the record's object bytes, so whole records and scenes compare as byte arrays.
template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The text is the kind tag, and the record bytes travel under application/harvin.
std::unique_ptr<QMimeData> Payload(const char* tag, const QByteArray& bytes)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QLatin1String(tag));
    mime->setData(QStringLiteral("application/harvin"), bytes);
    return mime;
}

// Sends a synthetic drag-enter at (2, 2) with a move action and reports whether the control
// accepted it.
bool EnterAccepted(QWidget* target, const QMimeData* mime)
{
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject
{
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only counts paint events; returning false lets the widget still paint.
        count += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestHarvinWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppDir(); }

    void init()
    {
        // The shared state is reset before each window is built, so every scene starts from its
        // defaults: knob CC 17 and names SCENE1 to SCENE4.
        HarvinProtocolHelper::GetInstance().RestoreInitialState();
        m_window = std::make_unique<CHarvinMainWin>(QString(), false, nullptr);
    }

    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void formGeometry_data()
    {
        editor_test::AddGeometryColumns();
        // Object names count from 0 while row names count from 1, so btnKnob9 is the tenth knob.
        QTest::newRow("tenth knob") << "btnKnob9" << QRect(150, 310, 61, 61);
        QTest::newRow("tenth slider") << "btnSlider9" << QRect(165, 466, 30, 48);
        QTest::newRow("button 9") << "btnButton8" << QRect(1037, 494, 47, 28);
        QTest::newRow("mod trigger 3") << "btnMod2" << QRect(78, 328, 45, 25);
        QTest::newRow("transport REC") << "btnKey5" << QRect(893, 541, 44, 24);
        QTest::newRow("scene button") << "btnBank" << QRect(55, 540, 45, 26);
        QTest::newRow("panel") << "winView" << QRect(20, 25, 1080, 230);
        QTest::newRow("global") << "btnGlobal" << QRect(35, 280, 101, 24);
        QTest::newRow("status") << "textConnectStatus" << QRect(210, 385, 111, 16);
    }

    void formGeometry() { editor_test::CheckGeometry(*m_window); }

    void newWindow()
    {
        // The window's size equals its maximum, so it cannot grow.
        QCOMPARE(m_window->size(), QSize(1123, 618));
        QCOMPARE(m_window->maximumSize(), QSize(1123, 618));
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("Harvin Editor Untitled %1").arg(m_window->GetWindowNumber()));
        // One control of each kind per record: 9 buttons, 4 mod triggers, 10 knobs, 10 sliders and
        // 6 transport keys.
        QCOMPARE(m_window->findChildren<CHarvinButton*>().size(), 9);
        QCOMPARE(m_window->findChildren<CHarvinModBtn*>().size(), 4);
        QCOMPARE(m_window->findChildren<CHarvinKnob*>().size(), 10);
        QCOMPARE(m_window->findChildren<CHarvinSlider*>().size(), 10);
        QCOMPARE(m_window->findChildren<CHarvinKeyBtn*>().size(), 6);
        auto* status = m_window->findChild<QLabel*>(QStringLiteral("textConnectStatus"));
        QCOMPARE(status->text(), QStringLiteral("Disconnected"));
        QVERIFY(status->styleSheet().contains(QStringLiteral("color:yellow")));
        QVERIFY(status->styleSheet().contains(QStringLiteral("13pt")));
        // A new window selects Global and shows scene 1's global page.
        QVERIFY(m_window->findChild<CBtnBase*>(QStringLiteral("btnGlobal"))->isChecked());
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Global Config 1"));
        QStringList file;
        for (QAction* a : m_window->findChild<QMenu*>(QStringLiteral("menuFILE"))->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, (QStringList {"New Window", "Open Preset", "-", "Close Window", "-", "Save A Preset",
                                     "Save A Preset As", "-", "Load Presets From Device", "Send Presets To Device",
                                     "-", "Device Setup", "-", "Quit"}));
    }

    void sceneButtonStepsAndItsPictureFollows()
    {
        m_window->show();
        CHarvinBankBtn* bank = m_window->SceneButton();
        QSignalSpy spy(bank, &CHarvinBankBtn::_OnBankStatusChange);
        const QImage green = bank->grab().toImage();
        auto* knob = m_window->findChild<CHarvinKnob*>(QStringLiteral("btnKnob0"));
        // Each press moves to the next scene (1, 2, 3, then back to 0), emits the new scene,
        // retitles the page and unchecks the selected control.
        for (int expected : {1, 2, 3, 0}) {
            knob->setChecked(true);
            emit bank->pressed();
            QCOMPARE(spy.takeFirst().at(0).toInt(), expected);
            QCOMPARE(m_window->CurrentScene(), expected);
            QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Global Config %1").arg(expected + 1));
            QVERIFY(!knob->isChecked());
        }
        // After four presses the button paints scene 1's green picture again.
        QCOMPARE(bank->grab().toImage(), green);
        // After a reset (a file opened or a preset loaded) scene 1 shows, and
        // the button paints scene 1's picture again.
        emit bank->pressed();
        // Two presses leave scene 3 showing, so the picture must differ from green.
        emit bank->pressed();
        QVERIFY(bank->grab().toImage() != green);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Pending paints are flushed before the filter goes in, so only repaints caused by
        // ResetInitUI are counted.
        QCoreApplication::processEvents();
        PaintCounter paints;
        bank->installEventFilter(&paints);
        m_window->ResetInitUI();
        QTRY_VERIFY(paints.count > 0);
        // Only the two presses count: ResetInitUI returns to scene 1 without emitting the scene
        // signal, yet repaints the button.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(m_window->CurrentScene(), 0);
        QCOMPARE(bank->GetCurrentGroupIndex(), 0);
        QCOMPARE(bank->grab().toImage(), green);
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Global Config 1"));
    }

    void storesLandInTheCurrentSceneOnly()
    {
        emit m_window->SceneButton()->pressed();
        // Scene index 2 is current after two presses.
        emit m_window->SceneButton()->pressed(); // scene 3
        HarvinKnob knob {1, 77, 100, 5, 3};
        m_window->OnViewUpdate_KnobInfo(3, knob);
        HarvinGlobal global {};
        std::strcpy(global.SceneName, "Third");
        // The global record always goes to the current scene, whatever index is passed.
        m_window->OnViewUpdate_Global(0, global); // any index: the current scene
        // Indexes outside their kind write nothing.
        m_window->OnViewUpdate_KnobInfo(10, knob);
        m_window->OnViewUpdate_ButtonInfo(-1, HarvinBtn {});
        for (int s = 0; s < 4; ++s) {
            // Other scenes keep the default knob CC of 17 and their default names.
            QCOMPARE(int(Scene(s).knob[3].CCNumber), s == 2 ? 77 : 17);
            QCOMPARE(QString::fromLatin1(Scene(s).global.SceneName),
                     s == 2 ? QStringLiteral("Third") : QStringLiteral("SCENE%1").arg(s + 1));
        }
        // A selected control shows its record of the current scene.
        m_window->findChild<CHarvinKnob*>(QStringLiteral("btnKnob3"))->setChecked(true);
        QCOMPARE(m_window->View()->ValueLabel(2)->text(), QStringLiteral("77"));
    }

    // A payload dropped on a control of the current scene (scene 2 here).
    void drops_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QByteArray>("after"); // empty: the record keeps its bytes

        // A button record is 11 bytes and a mod-trigger record is 9. Their first byte is the
        // assign type.
        const QByteArray button = Bytes({2, 61, 1, 100, 7, 33, 44, 5, 10, 20, 30});
        const QByteArray mod = Bytes({1, 1, 70, 90, 3, 9, 40, 50, 60});
        QTest::newRow("button on button") << "btnButton4" << "BTN" << button << true << button;
        // Behavior and CC number change places; Attack and Release are kept (0 0 by default).
        QTest::newRow("mod trigger on button") << "btnButton4" << "MOD" << mod << true
                                               << Bytes({1, 70, 1, 90, 3, 0, 0, 9, 40, 50, 60});
        // The reverse drop swaps bytes 1 and 2 back and drops the button's Attack (33) and Release
        // (44).
        QTest::newRow("button on mod trigger") << "btnMod2" << "BTN" << button << true
                                               << Bytes({2, 1, 61, 100, 7, 5, 10, 20, 30});
        QTest::newRow("mod trigger on mod trigger") << "btnMod2" << "MOD" << mod << true << mod;
        // Enter checks only the tag, so a payload of the wrong length is entered, but TakeDrop
        // refuses it and the scene keeps its bytes.
        QTest::newRow("short BTN on button") << "btnButton4" << "BTN" << button.left(10) << true << QByteArray();
        QTest::newRow("long BTN on mod trigger") << "btnMod2" << "BTN" << button + '\0' << true << QByteArray();
        QTest::newRow("short MOD on button") << "btnButton4" << "MOD" << mod.left(8) << true << QByteArray();
        // A slider does not accept knob payloads, and tags are compared case-sensitively, so "btn"
        // is refused.
        QTest::newRow("knob on slider") << "btnSlider1" << "KNOB" << Bytes({1, 2, 3, 4, 5}) << false << QByteArray();
        QTest::newRow("lower-case tag") << "btnButton4" << "btn" << button << false << QByteArray();
        // A transport key accepts its own tag with an 11-byte record, the same length as a button
        // record.
        QTest::newRow("transport on transport") << "btnKey3" << "TRANSPORT" << button << true << button;
    }

    void drops()
    {
        QFETCH(QString, target);
        QFETCH(QString, tag);
        QFETCH(QByteArray, payload);
        QFETCH(bool, entered);
        QFETCH(QByteArray, after);
        // One press makes scene index 1 current; the other three scenes must never change.
        emit m_window->SceneButton()->pressed();
        const QByteArray before = Raw(Scene(1));
        const QByteArray untouched[] = {Raw(Scene(0)), Raw(Scene(2)), Raw(Scene(3))};
        auto* button = m_window->findChild<CRecordButtonBase*>(target);
        QVERIFY(button);
        QSignalSpy dropped(button, &CRecordButtonBase::_OnRecordDropped);
        const auto mime = Payload(tag.toLatin1().constData(), payload);
        QCOMPARE(EnterAccepted(button, mime.get()), entered);
        // TakeDrop returns true, and the control emits _OnRecordDropped, only when the record was
        // stored.
        QCOMPARE(button->TakeDrop(mime.get()), !after.isEmpty());
        QCOMPARE(dropped.count(), after.isEmpty() ? 0 : 1);
        QCOMPARE(Raw(Scene(0)), untouched[0]);
        QCOMPARE(Raw(Scene(2)), untouched[1]);
        QCOMPARE(Raw(Scene(3)), untouched[2]);
        if (after.isEmpty()) {
            QCOMPARE(Raw(Scene(1)), before);
            return;
        }
        const int index = button->GetCurrentIndex();
        // The record to check is chosen by the prefix of the target's object name.
        const QByteArray record = target.startsWith("btnButton") ? Raw(Scene(1).btn[index])
            : target.startsWith("btnMod")                        ? Raw(Scene(1).modkey[index])
                                                                 : Raw(Scene(1).transportKey[index]);
        QCOMPARE(record, after);
    }

    void dragCarriesTheCurrentScenesRecord()
    {
        // Scene 4 is written directly, then made current by three presses, so the payload must
        // come from scene 4.
        Scene(3).btn[6] = HarvinBtn {0, 99, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 3; ++i)
            emit m_window->SceneButton()->pressed();
        auto* source = m_window->findChild<CHarvinButton*>(QStringLiteral("btnButton6"));
        std::unique_ptr<QMimeData> payload(source->MakePayload());
        QCOMPARE(payload->text(), QStringLiteral("BTN"));
        QCOMPARE(payload->data(QStringLiteral("application/harvin")), Raw(Scene(3).btn[6]));
        // A drop on the selected control re-shows its page with the new record.
        auto* target = m_window->findChild<CHarvinModBtn*>(QStringLiteral("btnMod0"));
        target->setChecked(true);
        // Dropping on the checked mod trigger re-shows its page. Assign type 0 shows as No Assign.
        QVERIFY(target->TakeDrop(payload.get()));
        QCOMPARE(m_window->View()->TitleLabel()->text(), QStringLiteral("Mod Trigger 1"));
        QCOMPARE(m_window->View()->ValueLabel(1)->text(), QStringLiteral("No Assign"));
        // A drop copies the record: the source keeps its own.
        QCOMPARE(int(Scene(3).btn[6].CCNumber), 99); // the source keeps its record
    }

    void transportKeyFadesAndKnobsAreRound()
    {
        m_window->show();
        // Returns -1 when the widget has no opacity effect.
        auto opacity = [](QWidget* w) {
            auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
            return effect ? effect->opacity() : -1.0;
        };
        auto* key = m_window->findChild<CHarvinKeyBtn*>(QStringLiteral("btnKey2"));
        // A transport key is faded to 0.1 until selected, shows at 0.8 when checked, and fades
        // again once another control is selected.
        QCOMPARE(opacity(key), 0.1);
        key->setChecked(true);
        QCOMPARE(opacity(key), 0.8);
        m_window->findChild<CHarvinSlider*>(QStringLiteral("btnSlider0"))->setChecked(true);
        QCOMPARE(opacity(key), 0.1);
        // The tenth knob is 61 by 61, and its radius of 30 is larger than the first knob's 22.
        QVERIFY(m_window->findChild<CHarvinKnob*>(QStringLiteral("btnKnob9"))->styleSheet().contains(
            QStringLiteral("border-radius: 30px")));
        QVERIFY(m_window->findChild<CHarvinKnob*>(QStringLiteral("btnKnob0"))->styleSheet().contains(
            QStringLiteral("border-radius: 22px")));
    }

    void batchRedrawShowsTheSelectedControl()
    {
        auto* button = m_window->findChild<CHarvinButton*>(QStringLiteral("btnButton3"));
        button->setChecked(true);
        Scene(0).btn[3].CCNumber = 5;
        // OnUpdatePopulate redraws the selected control's page from the shared state after that
        // state was changed directly.
        m_window->OnUpdatePopulate();
        QCOMPARE(m_window->View()->ValueLabel(2)->text(), QStringLiteral("5"));
    }

    void batchToolGoesWithItsWindow()
    {
        // QPointer turns null when the tool is destroyed; here that happens when its window is
        // destroyed.
        QPointer<CHarvinAutoPopulateToolDlg> tool = m_window->BatchEditTool();
        QVERIFY(tool);
        m_window->OnMenu_AutoPopulateTool();
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->windowTitle(), QStringLiteral("Batch Edit Tool"));
        m_window.reset();
        QVERIFY(tool.isNull());
    }

private:
    std::unique_ptr<CHarvinMainWin> m_window;
};

void TestHarvinWindow::formOrderAndSceneActions()
{
    // Checks the given object names, in this order, against the harvin layout.
    editor_test::CheckFormOrder(*m_window, pe_layout::harvin::kLayout,
                                {"textConnectStatus", "btnCheckConnectStatus", "btnGlobal", "winView", "btnKnob0",
                                 "btnKnob5", "btnKnob8", "btnKnob7", "btnKnob6", "btnKey0", "btnKey2", "btnKey5",
                                 "btnKey4", "btnKey3", "btnMod0", "btnMod1", "btnBank", "btnSlider0", "btnKnob9",
                                 "btnSlider1", "btnSlider9", "btnMod2", "btnMod3", "btnButton0", "btnButton8"});
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestHarvinWindow)
#include "tst_harvin_window.moc"
