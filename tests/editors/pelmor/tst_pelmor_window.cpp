// The Pelmor window and its scenes: the form, the scene button with the pad
// faces it redraws, edits and drops landing in the current scene only, the
// kinds a drop refuses, the redraw after a batch apply and the tool's lifetime.
#include "editors/pelmor/CPelmorAutoPopulateToolDlg.h"
#include "editors/pelmor/CPelmorBankBtn.h"
#include "editors/pelmor/CPelmorKeyBtn.h"
#include "editors/pelmor/CPelmorMainWin.h"
#include "editors/pelmor/CPelmorModBtn.h"
#include "editors/pelmor/CPelmorPadBtn.h"
#include "editors/pelmor/CPelmorSliderBtn.h"
#include "editors/pelmor/CPelmorViewWin.h"
#include "editors/pelmor/PelmorModel.h"

#include "BtnBase.h"
#include "LableEx.h"
#include "LoadBaseDlg.h"

#include "../EditorTestDir.h"
#include "../WindowTestSteps.h"
#include "editors/pelmor/pelmor_layout.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Returns the model's scene s by reference, so tests edit the same data the window draws.
PelmorScene& SceneOf(int s) { return *pelmor::Scene(s); }

// The six face labels' texts, hidden ones as "-".
QStringList FaceTexts(const CPelmorPadBtn* pad)
{
    // Lists the labels line by line, left before right: CC 36 on channel byte 9 reads
    // {"CTRL","36","MOM","-","CH","10"}; `isVisibleTo` needs a non-const widget, hence the cast.
    QStringList out;
    for (int line = 0; line < 3; ++line) {
        for (int side = 0; side < 2; ++side) {
            const QLabel* label = pad->Face().Label(line, side);
            out << (label->isVisibleTo(const_cast<CPelmorPadBtn*>(pad)) ? label->text() : QStringLiteral("-"));
        }
    }
    return out;
}

// Sets only these four fields; a pad's values and colours are left unchanged.
void SetPad(PelmorPad& pad, int assign, int number, int behaviour, int channel)
{
    pad.AssignType = static_cast<unsigned char>(assign);
    pad.CCNumber = static_cast<unsigned char>(number);
    pad.Behavior = static_cast<unsigned char>(behaviour);
    pad.MidiChannel = static_cast<unsigned char>(channel);
}

} // namespace

class TestPelmorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    void init();
    // Destroying the window also ends the batch tool owned by it (see
    // `batchToolGoesWithItsWindow`).
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void form_data();
    void form();
    void sceneButtonStepsThroughFourScenes();
    void padFace_data();
    void padFace();
    void faceOfUnknownBehaviourIsClearedOnSceneChange();
    void panelEditLandsInCurrentSceneAndRedrawsFace();
    void dropPadCopiesInCurrentScene_data();
    void dropPadCopiesInCurrentScene();
    void dropRefusesOtherKinds_data();
    void dropRefusesOtherKinds();
    void keysFadeUntilHoveredOrSelected();
    void batchApplyRedrawsFacesAndPanel();
    void loadDialogClosedReturnsToFirstScene();
    void batchToolGoesWithItsWindow();

private:
    template <class Button>
    Button* Find(const QString& name) const
    {
        // Searches the window's descendants by object name and returns null when the name is
        // missing or the type does not match.
        return m_window->findChild<Button*>(name);
    }
    // Object names count from 0 while titles count from 1, so `Pad(6)` is titled "Pad 7".
    CPelmorPadBtn* Pad(int i) const { return Find<CPelmorPadBtn>(QStringLiteral("btnPad%1").arg(i)); }
    void PressScene(int times)
    {
        // Each emitted `pressed` advances one scene, and scene 4 wraps back to scene 1.
        for (int i = 0; i < times; ++i)
            emit m_window->SceneButton()->pressed();
    }
    QString Title() const { return m_window->View()->TitleLabel()->text(); }

    std::unique_ptr<CPelmorMainWin> m_window;
};

void TestPelmorWindow::init()
{
    // Restores the model before the window is built, so every window starts from the same preset.
    PelmorProtocolHelper::GetInstance().RestoreInitialState();
    m_window = std::make_unique<CPelmorMainWin>(QString(), false);
    m_window->show();
    // Waits until the window is exposed, because the visibility and hover checks need a shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPelmorWindow::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("panel") << "winView" << "CPelmorViewWin" << QRect(20, 25, 1080, 230);
    // Geometries are relative to the parent; pad 3 is one pixel wider than pad 12.
    QTest::newRow("pad 3, 91 wide") << "btnPad2" << "CPelmorPadBtn" << QRect(605, 305, 91, 90);
    QTest::newRow("pad 12") << "btnPad11" << "CPelmorPadBtn" << QRect(969, 424, 90, 90);
    QTest::newRow("transport REC") << "btnKey3" << "CPelmorKeyBtn" << QRect(53, 485, 44, 24);
    QTest::newRow("mod trigger 2") << "btnMod1" << "CPelmorModBtn" << QRect(271, 541, 43, 25);
    QTest::newRow("scene button") << "btnBank" << "CPelmorBankBtn" << QRect(53, 540, 45, 26);
    QTest::newRow("slider") << "btnSlider" << "CPelmorSliderBtn" << QRect(275, 395, 41, 25);
    QTest::newRow("global") << "btnGlobal" << "CBtnBase" << QRect(340, 540, 101, 24);
}

void TestPelmorWindow::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QWidget* w = Find<QWidget>(name);
    QVERIFY(w);
    QCOMPARE(QString(w->metaObject()->className()), className);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(m_window->size(), QSize(1123, 618));
    // Minimum equal to maximum size means the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(m_window->windowTitle().startsWith("Pelmor Editor Untitled "));
    // No batch send: the Tools menu holds the batch-edit tool alone.
    QMenu* tools = Find<QMenu>("menuTools");
    QCOMPARE(tools->actions().size(), 1);
    QCOMPARE(tools->actions().at(0)->text(), QString("Batch Edit Tool"));
}

void TestPelmorWindow::sceneButtonStepsThroughFourScenes()
{
    for (int s = 0; s < 4; ++s)
        SetPad(SceneOf(s).pad[0], 1, 10 + s, 0, s);
    QSignalSpy spy(m_window->SceneButton(), &CPelmorBankBtn::_OnBankStatusChange);
    // Starting from scene 0, the four presses go to 1, 2, 3 and then wrap to 0.
    const int expected[] = {1, 2, 3, 0};
    for (int scene : expected) {
        // Selecting a transport key first shows that each scene change moves the panel back to
        // Global and clears the key's selection.
        Find<CPelmorKeyBtn>("btnKey2")->click();
        QCOMPARE(Title(), QString("Transport-FF"));
        PressScene(1);
        QCOMPARE(spy.last().at(0).toInt(), scene);
        QCOMPARE(m_window->CurrentScene(), scene);
        QCOMPARE(Title(), QString("Global Config %1").arg(scene + 1));
        QVERIFY(Find<CBtnBase>("btnGlobal")->isChecked());
        QVERIFY(!Find<CPelmorKeyBtn>("btnKey2")->isChecked());
        QCOMPARE(FaceTexts(Pad(0)), (QStringList{"CTRL", QString::number(10 + scene), "MOM", "-", "CH",
                                                 QString::number(scene + 1)}));
    }
}

void TestPelmorWindow::padFace_data()
{
    QTest::addColumn<int>("assign");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("face");
    QTest::newRow("CC 36 momentary channel 10") << 1 << 36 << 0 << 9 << QStringList{"CTRL", "36", "MOM", "-", "CH", "10"};
    // A note of 60 reads C4 and channel byte 16 reads G; channel byte 15 reads 16 in the next row.
    QTest::newRow("note 60 toggle global") << 2 << 60 << 1 << 16 << QStringList{"NOTE", "C4", "TOG", "-", "CH", "G"};
    QTest::newRow("note 0, channel 16") << 2 << 0 << 0 << 15 << QStringList{"NOTE", "C-1", "MOM", "-", "CH", "16"};
    QTest::newRow("note above 127 has no name") << 2 << 200 << 0 << 0 << QStringList{"NOTE", "", "MOM", "-", "CH", "1"};
    // No Assign shows one label and hides the other five; an assign type of 3 hides all six.
    QTest::newRow("no assign") << 0 << 60 << 0 << 0 << QStringList{"NO ASSIGN", "-", "-", "-", "-", "-"};
    QTest::newRow("assign type 3 is blank") << 3 << 60 << 0 << 0 << QStringList{"-", "-", "-", "-", "-", "-"};
}

void TestPelmorWindow::padFace()
{
    QFETCH(int, assign);
    QFETCH(int, number);
    QFETCH(int, behaviour);
    QFETCH(int, channel);
    QFETCH(QStringList, face);
    SetPad(SceneOf(0).pad[4], assign, number, behaviour, channel);
    // The test changes the model directly, so the face is redrawn from it explicitly.
    Pad(4)->UpdatePadInfo();
    QCOMPARE(FaceTexts(Pad(4)), face);
}

void TestPelmorWindow::faceOfUnknownBehaviourIsClearedOnSceneChange()
{
    SetPad(SceneOf(0).pad[1], 1, 5, 1, 0);
    // Behaviour 2 has no label, so after the scene change its face must show an empty behaviour
    // rather than keep scene 1's "TOG".
    SetPad(SceneOf(1).pad[1], 1, 6, 2, 0);
    Pad(1)->UpdatePadInfo();
    QCOMPARE(FaceTexts(Pad(1)).at(2), QString("TOG"));
    PressScene(1);
    // Scene 2's pad would otherwise still read scene 1's "TOG".
    QCOMPARE(FaceTexts(Pad(1)), (QStringList{"CTRL", "6", "", "-", "CH", "1"}));
}

void TestPelmorWindow::panelEditLandsInCurrentSceneAndRedrawsFace()
{
    // A byte copy of scene 1, compared at the end to show that editing scene 3 left it untouched.
    const PelmorScene scene1 = SceneOf(0);
    PressScene(2); // scene 3
    Pad(6)->click();
    QCOMPARE(Title(), QString("Pad 7"));
    m_window->View()->OpenRow(1);
    m_window->View()->ComboBox()->setCurrentText("Control Change");
    // The combo box switches the pad to Control Change before row 2 is opened as CC Number.
    emit m_window->View()->ComboBox()->activated(1);
    m_window->View()->OpenRow(2);
    m_window->View()->LineEdit()->setText("200");
    emit m_window->View()->LineEdit()->editingFinished();
    QCOMPARE(int(SceneOf(2).pad[6].AssignType), 1);
    QCOMPARE(int(SceneOf(2).pad[6].CCNumber), 127);
    QCOMPARE(FaceTexts(Pad(6)).mid(0, 2), (QStringList{"CTRL", "127"}));
    QCOMPARE(std::memcmp(&SceneOf(0), &scene1, sizeof scene1), 0);

    // A value typed when the scene changes belongs to the scene it was typed in.
    Find<CPelmorSliderBtn>("btnSlider")->click();
    QCOMPARE(Title(), QString("Slider"));
    // Types into Upper Value without committing; the scene change must store 42 in scene 3, not in
    // the scene it moves to.
    m_window->View()->OpenRow(3);
    m_window->View()->LineEdit()->setText("42");
    PressScene(1);
    QCOMPARE(int(SceneOf(2).slider.URValue), 42);
    QVERIFY(SceneOf(3).slider.URValue != 42);
}

void TestPelmorWindow::dropPadCopiesInCurrentScene_data()
{
    QTest::addColumn<bool>("targetSelected");
    QTest::newRow("pad 7 not selected") << false;
    QTest::newRow("pad 7 selected") << true;
}

void TestPelmorWindow::dropPadCopiesInCurrentScene()
{
    QFETCH(bool, targetSelected);
    PressScene(1); // scene 2
    PelmorPad& source = SceneOf(1).pad[1];
    // Clears the source record so that all nine payload bytes are known.
    source = PelmorPad{};
    SetPad(source, 1, 42, 1, 3);
    source.R = 9;
    // Copies of the other three scenes, to show the drop changes only scene 2.
    const PelmorScene others[] = {SceneOf(0), SceneOf(2), SceneOf(3)};
    if (targetSelected)
        Pad(6)->click();
    // The spy starts after the selecting click, so it counts only a re-selection caused by the
    // drop.
    QSignalSpy selected(Pad(6), &CPelmorPadBtn::_OnPadBtn_Pressed);

    std::unique_ptr<QMimeData> payload(Pad(1)->MakePayload());
    QCOMPARE(payload->text(), QString("PAD"));
    // The payload carries the kind tag as text and the record's first nine bytes as data.
    QCOMPARE(payload->data("application/pelmor"), QByteArray(reinterpret_cast<const char*>(&source), 9));
    if (targetSelected) {
        // A value still being typed for pad 7 is settled before the drop, so
        // the panel's older copy cannot overwrite the dropped record later.
        m_window->View()->OpenRow(5);
        m_window->View()->LineEdit()->setText("99");
    }
    // As a drag does it: the target is entered first.
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pad(6), &enter);
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pad(6), &drop);
    QVERIFY(drop.isAccepted());
    // The drop is finished, then the window's input status is reset before the checks.
    m_window->ResetInputStatus();

    // The target now equals the source byte for byte, and the source pad keeps CC 42.
    QCOMPARE(std::memcmp(&SceneOf(1).pad[6], &source, sizeof source), 0);
    QCOMPARE(int(SceneOf(1).pad[1].CCNumber), 42);
    QCOMPARE(std::memcmp(&SceneOf(0), &others[0], sizeof others[0]), 0);
    QCOMPARE(std::memcmp(&SceneOf(2), &others[1], sizeof others[1]), 0);
    QCOMPARE(std::memcmp(&SceneOf(3), &others[2], sizeof others[2]), 0);
    // Channel byte 3 reads 4 and behaviour 1 reads TOG on the redrawn face.
    QCOMPARE(FaceTexts(Pad(6)), (QStringList{"CTRL", "42", "TOG", "-", "CH", "4"}));
    QCOMPARE(selected.count(), targetSelected ? 1 : 0);
    if (targetSelected)
        QCOMPARE(m_window->View()->ValueLabel(2)->text(), QString("42"));
}

void TestPelmorWindow::dropRefusesOtherKinds_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("entryTaken"); // the length is looked at only on the drop
    // A tag that does not match the button's kind is refused at entry; a matching tag with the
    // wrong length passes entry but is refused by `TakeDrop`.
    QTest::newRow("pad onto mod trigger, same length") << "PAD" << 9 << "btnMod0" << false;
    QTest::newRow("mod trigger onto pad, same length") << "MOD" << 9 << "btnPad0" << false;
    QTest::newRow("transport key onto pad") << "KEY" << 11 << "btnPad0" << false;
    QTest::newRow("anything onto the slider") << "PAD" << 9 << "btnSlider" << false;
    QTest::newRow("lower-case kind") << "pad" << 9 << "btnPad0" << false;
    QTest::newRow("short pad") << "PAD" << 8 << "btnPad0" << true;
    QTest::newRow("long transport key") << "KEY" << 12 << "btnKey0" << true;
}

void TestPelmorWindow::dropRefusesOtherKinds()
{
    QFETCH(QString, tag);
    QFETCH(int, length);
    QFETCH(QString, target);
    QFETCH(bool, entryTaken);
    const PelmorScene before = SceneOf(0);
    QMimeData mime;
    mime.setText(tag);
    // Fills the data with the given length of identical bytes, so only the tag and the length
    // decide the outcome.
    mime.setData("application/pelmor", QByteArray(length, '\x05'));
    auto* button = Find<CRecordButtonBase>(target);
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &enter);
    QCOMPARE(enter.isAccepted(), entryTaken);
    // Every row's drop is refused, and scene 1 stays byte for byte the same.
    QVERIFY(!button->TakeDrop(&mime));
    QCOMPARE(std::memcmp(&SceneOf(0), &before, sizeof before), 0);
}

void TestPelmorWindow::keysFadeUntilHoveredOrSelected()
{
    auto opacity = [](QWidget* w) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        // Returns -1 when the widget has no opacity effect, which fails every comparison below.
        return effect ? effect->opacity() : -1.0;
    };
    auto* key = Find<CPelmorKeyBtn>("btnKey5");
    auto* mod = Find<CPelmorModBtn>("btnMod0");
    // An idle key is drawn at 0.1, and hovering raises it to 0.8 until the pointer leaves.
    QCOMPARE(opacity(key), 0.1);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(key, &enter);
    QCOMPARE(opacity(key), 0.8);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    QCOMPARE(opacity(key), 0.1);
    key->click();
    QCOMPARE(opacity(key), 0.8);
    QApplication::sendEvent(key, &leave);
    // Once selected, the key stays at 0.8 even after the pointer leaves.
    QCOMPARE(opacity(key), 0.8);
    mod->click(); // the key turns off
    QCOMPARE(opacity(key), 0.1);
    QCOMPARE(opacity(mod), 0.8);
    QCOMPARE(Title(), QString("Mod Trigger 1"));
}

void TestPelmorWindow::batchApplyRedrawsFacesAndPanel()
{
    PressScene(1); // scene 2
    Find<CPelmorModBtn>("btnMod1")->click();
    // Fetched before the menu action runs; the action shows this same tool.
    CPelmorAutoPopulateToolDlg* tool = m_window->BatchEditTool();
    m_window->OnMenu_AutoPopulateTool();
    QVERIFY(tool->isVisible());
    // Applies only to the toggle for scene 2 (index 1), the scene currently shown.
    tool->SceneToggle(1)->setChecked(true);
    // Pads: Assign Type "Control Change"; mod triggers: Midi Channel "Global".
    tool->Row(0, 1)->SetCommboBoxIndex("Control Change");
    tool->Row(0, 1)->SetCheckState(Qt::Checked);
    tool->Row(1, 3)->SetCommboBoxIndex("Global");
    tool->Row(1, 3)->SetCheckState(Qt::Checked);
    tool->OnClickBtn_Apply();

    // All twelve pad faces are redrawn as CTRL after the apply, without being clicked.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(FaceTexts(Pad(i)).at(0), QString("CTRL"));
    QCOMPARE(int(SceneOf(1).modkey[1].MidiChannel), 16);
    // The panel stays on the selected mod trigger and shows its new Global channel.
    QCOMPARE(Title(), QString("Mod Trigger 2"));
    QCOMPARE(m_window->View()->ValueLabel(5)->text(), QString("Global")); // Note: channel is row 5
    QCOMPARE(int(SceneOf(0).pad[0].AssignType), 2); // bank 1 untouched
}

void TestPelmorWindow::loadDialogClosedReturnsToFirstScene()
{
    PressScene(2);
    Pad(1)->click();
    // The zero-delay timer fires on the next pass of the event loop and rejects any load dialog
    // then open, so the load ends as if cancelled.
    QTimer::singleShot(0, m_window.get(), [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CLoadBaseDlg*>(w))
                dialog->reject();
        }
    });
    m_window->OnMenu_Load();
    // Even a cancelled load returns the window to scene 1 with the Global page selected.
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(m_window->SceneButton()->GetCurrentGroupIndex(), 0);
    QCOMPARE(Title(), QString("Global Config 1"));
    QVERIFY(Find<CBtnBase>("btnGlobal")->isChecked());
}

void TestPelmorWindow::batchToolGoesWithItsWindow()
{
    // QPointer becomes null when the tool is destroyed, which is how the test sees it end together
    // with its window.
    QPointer<CPelmorAutoPopulateToolDlg> tool = m_window->BatchEditTool();
    m_window->OnMenu_AutoPopulateTool();
    QVERIFY(tool && tool->isVisible());
    m_window.reset();
    QVERIFY(tool.isNull());
}

void TestPelmorWindow::formOrderAndSceneActions()
{
    // Checks the window against `kLayout` and the listed object names in this order, which is not
    // the numeric order of the pads and keys.
    editor_test::CheckFormOrder(*m_window, pe_layout::pelmor::kLayout,
                                {"textConnectStatus", "btnCheckConnectStatus", "btnGlobal", "winView", "btnPad0",
                                 "btnPad5", "btnPad11", "btnPad10", "btnPad8", "btnPad7", "btnPad6", "btnPad9",
                                 "btnKey0", "btnKey2", "btnKey5", "btnKey4", "btnKey3", "btnMod0", "btnMod1",
                                 "btnBank", "btnSlider"});
    editor_test::CheckSceneActions(*m_window, true);
}

QTEST_MAIN(TestPelmorWindow)
#include "tst_pelmor_window.moc"
