// The Velnic window and its scenes: the form, the scene button, edits and drops
// landing in the current scene only, pad faces, the redraw after a batch apply
// and the return to the first scene after a whole-preset change.
#include "editors/velnic/CVelnicAutoPopulateToolDlg.h"
#include "editors/velnic/CVelnicBankBtn.h"
#include "editors/velnic/CVelnicKeyBtn.h"
#include "editors/velnic/CVelnicKnobBtn.h"
#include "editors/velnic/CVelnicPadBtn.h"
#include "editors/velnic/CVelnicViewWin.h"
#include "editors/velnic/VelnicMainWin.h"
#include "editors/velnic/VelnicModel.h"

#include "BtnBase.h"
#include "CommUtils.h"
#include "LableEx.h"
#include "LoadBaseDlg.h"
#include "../WindowTestSteps.h"
#include "editors/velnic/velnic_layout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <typeinfo>

namespace {

VelnicScene& SceneOf(int s) { return velnic::Scene(s); }

// Separators and hidden actions are skipped, so only entries the user can see are listed.
QStringList VisibleEntries(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator())
            out << a->text();
    }
    return out;
}

// The six face labels' texts, hidden ones as "-".
QStringList FaceTexts(const CVelnicPadBtn* pad)
{
    QStringList out;
    for (int line = 0; line < 3; ++line) {
        for (int side = 0; side < 2; ++side) {
            const QLabel* label = pad->Face().Label(line, side);
            // isVisibleTo the pad works even for a button that was never shown, as in padFace. The
            // const_cast is needed because isVisibleTo takes a non-const widget.
            out << (label->isVisibleTo(const_cast<CVelnicPadBtn*>(pad)) ? label->text() : QStringLiteral("-"));
        }
    }
    return out;
}

} // namespace

class TestVelnicWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void formOrderAndSceneActions();

    void formAndMenus();
    void sceneButtonStepsThroughScenes();
    void editStaysInItsScene();
    void typedValueLandsInItsSceneOnSwitch();
    void padFace_data();
    void padFace();
    void padEditRedrawsItsFace();
    void dropCopiesWithinCurrentScene_data();
    void dropCopiesWithinCurrentScene();
    void batchApplyRedrawsFacesAndPanel();
    void loadDialogClosedReturnsToFirstScene();
    void hardwareBuildsItsOwnConnection();

private:
    CVelnicPadBtn* Pad(int i) const { return m_window->findChild<CVelnicPadBtn*>(QStringLiteral("btnPad%1").arg(i)); }
    // Each press moves one scene ahead, and the fourth press from scene 0 wraps back to it.
    void PressScene(int times)
    {
        for (int i = 0; i < times; ++i)
            emit m_window->BankButton()->pressed();
    }
    // Opens the text field of panel row `row`, types and commits.
    void Type(int row, const QString& text)
    {
        m_window->View()->OpenRow(row);
        m_window->View()->LineEdit()->setText(text);
        emit m_window->View()->LineEdit()->editingFinished();
    }

    QTemporaryDir m_appDir;
    std::unique_ptr<VelnicMainWin> m_window;
};

void TestVelnicWindow::initTestCase()
{
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
    // Registered once before any window is built, so signals carrying Velnic records can be spied
    // on in every test.
    velnic::RegisterMetaTypes();
}

void TestVelnicWindow::init()
{
    velnic::Helper().RestoreInitialState();
    // The window is built after the model reset, so it draws the initial scenes.
    m_window = std::make_unique<VelnicMainWin>(QString(), false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestVelnicWindow::formAndMenus()
{
    QCOMPARE(m_window->size(), QSize(737, 625));
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!m_window->menuBar()->isNativeMenuBar());
    QCOMPARE(m_window->findChild<QWidget*>("btnPad5")->geometry(), QRect(462, 280, 62, 62));
    QCOMPARE(m_window->findChild<QWidget*>("btnKey13")->geometry(), QRect(376, 415, 20, 103));
    QCOMPARE(m_window->findChild<QWidget*>("btnKey12")->geometry(), QRect(349, 524, 39, 66));
    QCOMPARE(m_window->findChild<QWidget*>("btnBank")->geometry(), QRect(38, 260, 30, 20));
    QVERIFY(m_window->windowTitle().startsWith("Sorbel Editor Untitled "));
    QCOMPARE(VisibleEntries(m_window->findChild<QMenu*>("menuTools")), QStringList{"Batch Edit Tool"});
    QCOMPARE(VisibleEntries(m_window->findChild<QMenu*>("menuFILE")),
             (QStringList{"New Window", "Open Preset", "Close Window", "Save A Preset", "Save A Preset As",
                          "Load Presets From Device", "Send Presets To Device", "Device Setup", "Quit"}));
    // The form's two scene actions exist but sit in no menu.
    QAction* read = m_window->findChild<QAction*>("Menu_ReadSceneData");
    QVERIFY(read && read->associatedWidgets().isEmpty());
    // At start: scene 1's global page with the Global button checked.
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Global Config 1"));
    QVERIFY(m_window->findChild<CBtnBase*>("btnGlobal")->isChecked());
}

void TestVelnicWindow::sceneButtonStepsThroughScenes()
{
    // Scene 4 pad 0 is made a CC 99 pad, so its face changes visibly when that scene is shown.
    SceneOf(3).pad[0].AssignType = 1;
    SceneOf(3).pad[0].CCNumber = 99;
    QSignalSpy spy(m_window->BankButton(), &CVelnicBankBtn::_OnBankStatusChange);
    // Button btnKnob2 opens "Knob 3": buttons count from 0, titles from 1.
    m_window->findChild<CVelnicKnobBtn*>("btnKnob2")->click();
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Knob 3"));

    // Three presses give three signals, the last carrying scene 3. Any scene change puts the panel
    // back on the Global page and unchecks the knob.
    PressScene(3);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 3);
    QCOMPARE(m_window->CurrentScene(), 3);
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Global Config 4"));
    QVERIFY(m_window->findChild<CBtnBase*>("btnGlobal")->isChecked());
    QVERIFY(!m_window->findChild<CVelnicKnobBtn*>("btnKnob2")->isChecked());
    QCOMPARE(FaceTexts(Pad(0)).mid(0, 2), (QStringList{"CTRL", "99"}));

    PressScene(1);
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Global Config 1"));
    QCOMPARE(FaceTexts(Pad(0)).at(0), QString("NOTE"));
}

void TestVelnicWindow::editStaysInItsScene()
{
    // A snapshot of scene 3 key 8, taken before any edit, to compare byte for byte later.
    const VelnicKey scene3Before = SceneOf(2).key[7];
    PressScene(1); // scene 2
    m_window->findChild<CVelnicKeyBtn*>("btnKey7")->click();
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Key 8"));
    m_window->View()->OpenRow(1);
    m_window->View()->ComboBox()->setCurrentText("Control Change");
    // Index 1 of the assign-type combo is Control Change.
    emit m_window->View()->ComboBox()->activated(1);
    // In the Control Change layout, row 2 is the CC number.
    Type(2, "77");
    QCOMPARE(int(SceneOf(1).key[7].AssignType), 1);
    QCOMPARE(int(SceneOf(1).key[7].CCNumber), 77);

    PressScene(1); // scene 3: its key 8 is as it was
    QCOMPARE(std::memcmp(&SceneOf(2).key[7], &scene3Before, sizeof scene3Before), 0);
    // Three presses from scene 3 go to 4, wrap to 1, then reach 2.
    PressScene(3); // back to scene 2
    m_window->findChild<CVelnicKeyBtn*>("btnKey7")->click();
    QCOMPARE(m_window->View()->ValueLabel(2)->text(), QString("77"));
}

void TestVelnicWindow::typedValueLandsInItsSceneOnSwitch()
{
    m_window->findChild<CVelnicKnobBtn*>("btnKnob1")->click();
    // The editor is opened and typed into but not committed.
    m_window->View()->OpenRow(2);
    m_window->View()->LineEdit()->setText("55");
    // The scene change commits the open editor into the scene it was opened in, then closes it.
    PressScene(1); // the open editor is settled before the scene changes
    QCOMPARE(int(SceneOf(0).knob[1].CCNumber), 55);
    QVERIFY(SceneOf(1).knob[1].CCNumber != 55);
    QCOMPARE(m_window->View()->EditRow(), -1);
}

void TestVelnicWindow::padFace_data()
{
    QTest::addColumn<int>("assign");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("behavior");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("face");

    // CC numbers show as raw values, behavior 1 as TOG and 0 as MOM, and channel 16 as G. Other
    // channels show one higher than stored.
    QTest::newRow("control change, global channel") << 1 << 200 << 1 << 16
                                                    << QStringList{"CTRL", "200", "TOG", "-", "CH", "G"};
    QTest::newRow("note C4, channel 3") << 2 << 60 << 0 << 2 << QStringList{"NOTE", "C4", "MOM", "-", "CH", "3"};
    // Note numbers above 127 get an empty name.
    QTest::newRow("note above 127 has no name") << 2 << 130 << 0 << 0
                                                << QStringList{"NOTE", "", "MOM", "-", "CH", "1"};
    // An unlisted behavior leaves the placeholder text of a fresh button.
    QTest::newRow("unknown behaviour keeps the line") << 1 << 5 << 2 << 15
                                                      << QStringList{"CTRL", "5", "MSB:", "-", "CH", "16"};
    QTest::newRow("no assign") << 0 << 60 << 0 << 0 << QStringList{"NO ASSIGN", "-", "-", "-", "-", "-"};
    // Assign type 3 hides every face label.
    QTest::newRow("unknown assign type is blank") << 3 << 60 << 0 << 0 << QStringList{"-", "-", "-", "-", "-", "-"};
}

void TestVelnicWindow::padFace()
{
    QFETCH(int, assign);
    QFETCH(int, number);
    QFETCH(int, behavior);
    QFETCH(int, channel);
    QFETCH(QStringList, face);

    VelnicPad& pad = SceneOf(0).pad[3];
    pad.AssignType = static_cast<unsigned char>(assign);
    pad.CCNumber = static_cast<unsigned char>(number);
    pad.Behavior = static_cast<unsigned char>(behavior);
    pad.MidiChannel = static_cast<unsigned char>(channel);
    // A fresh button keeps its placeholders until its first face.
    CVelnicPadBtn fresh;
    fresh.Init(3, m_window.get());
    QCOMPARE(FaceTexts(&fresh), face);
}

void TestVelnicWindow::padEditRedrawsItsFace()
{
    // Two presses reach scene 3, which is index 2.
    PressScene(2); // scene 3
    Pad(6)->click();
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Trigger Pad 7"));
    // Combo index 16 is "Global", stored as channel 16.
    m_window->View()->OpenRow(4); // Note pad: row 4 is the channel
    m_window->View()->ComboBox()->setCurrentText("Global");
    emit m_window->View()->ComboBox()->activated(16);
    QCOMPARE(int(SceneOf(2).pad[6].MidiChannel), 16);
    QCOMPARE(FaceTexts(Pad(6)).at(5), QString("G"));
    QVERIFY(SceneOf(0).pad[6].MidiChannel != 16);
}

void TestVelnicWindow::dropCopiesWithinCurrentScene_data()
{
    QTest::addColumn<bool>("targetChecked");
    QTest::newRow("target not selected") << false;
    QTest::newRow("target selected") << true;
}

void TestVelnicWindow::dropCopiesWithinCurrentScene()
{
    QFETCH(bool, targetChecked);
    PressScene(1); // scene 2
    VelnicPad& source = SceneOf(1).pad[2];
    // Resetting the source first makes the later memcmp cover every byte of the record.
    source = VelnicPad{};
    source.AssignType = 1;
    source.CCNumber = 42;
    source.MidiChannel = 4;
    source.R = 9;
    const VelnicPad scene1Pad5 = SceneOf(0).pad[5];
    // The click happens before the spy exists, so only a press emitted by the drop is counted.
    if (targetChecked)
        Pad(5)->click();
    QSignalSpy selected(Pad(5), &CVelnicPadBtn::_OnPadBtn_Pressed);

    // The payload is tagged "PAD" and carries nine bytes under application/velnic; the eight-byte
    // case below is refused.
    std::unique_ptr<QMimeData> payload(Pad(2)->MakePayload());
    QCOMPARE(payload->text(), QString("PAD"));
    QCOMPARE(payload->data("application/velnic").size(), 9);
    QVERIFY(Pad(5)->TakeDrop(payload.get()));

    // The copy lands in scene 2 pad 5 only, while scene 1 pad 5 stays byte-identical.
    QCOMPARE(std::memcmp(&SceneOf(1).pad[5], &source, sizeof source), 0);
    QCOMPARE(std::memcmp(&SceneOf(0).pad[5], &scene1Pad5, sizeof scene1Pad5), 0);
    QCOMPARE(FaceTexts(Pad(5)).mid(0, 2), (QStringList{"CTRL", "42"}));
    // The drop re-emits the selection press only when the target was already selected, and the
    // panel then shows the new CC number.
    QCOMPARE(selected.count(), targetChecked ? 1 : 0);
    if (targetChecked)
        QCOMPARE(m_window->View()->ValueLabel(2)->text(), QString("42"));

    // A pad payload is no key's, and a short one writes nothing.
    QVERIFY(!m_window->findChild<CVelnicKeyBtn*>("btnKey0")->TakeDrop(payload.get()));
    // A payload one byte short is refused, so pad 4 is left as it was.
    payload->setData("application/velnic", QByteArray(8, '\1'));
    QVERIFY(!Pad(4)->TakeDrop(payload.get()));
}

void TestVelnicWindow::batchApplyRedrawsFacesAndPanel()
{
    PressScene(1); // scene 2
    m_window->findChild<CVelnicKnobBtn*>("btnKnob3")->click();
    // The tool exists before the menu action opens it.
    CVelnicAutoPopulateToolDlg* tool = m_window->BatchEditTool();
    QVERIFY(tool);
    m_window->OnMenu_AutoPopulateTool();
    QVERIFY(tool->isVisible());
    tool->SceneToggle(0)->setChecked(true);
    tool->SceneToggle(1)->setChecked(true);
    // Pads: Assign Type "Control Change" checked; knobs: Midi Channel "Global".
    tool->Row(0, 1)->SetCommboBoxIndex("Control Change");
    tool->Row(0, 1)->SetCheckState(2);
    tool->Row(1, 2)->SetCommboBoxIndex("Global");
    tool->Row(1, 2)->SetCheckState(2);
    tool->OnClickBtn_Apply();

    // Faces of the current scene, scene 2, are redrawn after the apply.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(FaceTexts(Pad(i)).at(0), QString("CTRL"));
    QCOMPARE(int(SceneOf(1).knob[3].MidiChannel), 16);
    // The panel re-shows the selected knob's page with its new channel.
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Knob 4"));
    QCOMPARE(m_window->View()->ValueLabel(5)->text(), QString("Global"));
    // Scene 3 was not chosen, so its pad keeps assign type 2.
    QCOMPARE(int(SceneOf(2).pad[0].AssignType), 2); // scene 3 untouched

    // With the Global page shown the panel keeps its page.
    m_window->findChild<CBtnBase*>("btnGlobal")->click();
    tool->OnClickBtn_Apply();
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Global Config 2"));
}

void TestVelnicWindow::loadDialogClosedReturnsToFirstScene()
{
    PressScene(2);
    Pad(1)->click();
    // Zero delay queues the lambda until an event loop runs inside OnMenu_Load. It then rejects
    // every open CLoadBaseDlg, so the dialog closes without a load.
    QTimer::singleShot(0, m_window.get(), [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CLoadBaseDlg*>(w))
                dialog->reject();
        }
    });
    m_window->OnMenu_Load();
    // Even a rejected load returns the window to scene 1 with the Global page checked.
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(m_window->BankButton()->GetCurrentGroupIndex(), 0);
    QCOMPARE(m_window->View()->TitleLabel()->text(), QString("Global Config 1"));
    QVERIFY(m_window->findChild<CBtnBase*>("btnGlobal")->isChecked());
}

void TestVelnicWindow::formOrderAndSceneActions()
{
    // The named widgets are checked against the layout table in pe_layout::velnic.
    editor_test::CheckFormOrder(*m_window, pe_layout::velnic::kLayout,
                                {"btnPad0", "btnPad7", "btnKey0", "btnKey24", "btnKnob0", "btnKnob3", "btnSlider0",
                                 "btnSlider3", "btnBank", "winView", "btnGlobal", "btnCheckConnectStatus",
                                 "textConnectStatus"});
    editor_test::CheckSceneActions(*m_window, true);
}

// main needs only the class declaration, so the slot defined after it still links.
QTEST_MAIN(TestVelnicWindow)
void TestVelnicWindow::hardwareBuildsItsOwnConnection()
{
    // The model hands the kit its connection class; every operation builds it.
    const HardwareSteps::HardwareModel& hardware = velnic::Hardware();
    QCOMPARE(hardware.productCode, 54);
    QCOMPARE(hardware.deviceType, 2);
    QVERIFY(hardware.factory);
    // The connection is built through the model's factory.
    HardwareSteps::ConnectionPtr connection = HardwareSteps::MakeConnection(hardware);
    QVERIFY(connection);
    // typeid on the dereferenced pointer gives the dynamic type, which must be CVelnicConnect.
    QCOMPARE(typeid(*connection).name(), typeid(midi_ctrl::CVelnicConnect).name());
}

#include "tst_velnic_window.moc"
