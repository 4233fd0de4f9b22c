// The Harvin editor end to end: the real program in an X window with a
// simulated Harvin controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "HarvinProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Byte length of one serialized Harvin image. Slot files on the simulator are longer, so tests
// compare only their first kImage bytes.
constexpr int kImage = 1504;

// Serializes every scene the helper holds into the kImage-byte form that both the slot file and
// the saved preset file carry.
QByteArray Image(HarvinProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

// Writes the name into the scene's fixed-size SceneName field through the shared test step.
void SetName(HarvinScene& scene, const char* name) { editor_test::SetName(scene.global.SceneName, name); }

} // namespace

class TestE2eHarvin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadEditTwoScenesDragAndSend();
    void saveAndReopen();
    void batchEditTwoScenes();
    void screenshotWithKnobSelected();

private:
    // The simulator's storage file for the controller's first slot. A load reads it and a send
    // overwrites it, so a test seeds it before loading and reads it back after sending.
    QString Slot() const { return m_h.AppFile(QStringLiteral("slots/harvin/slot_00.bin")); }
    // Starts the editor, optionally with files on its command line, and returns the process id
    // that every later command addresses. Callers check that it is positive before going on.
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Close(qint64 pid) { m_h.CloseEditor(pid); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    // Types text into the value field of the given row on the selected control's page. The editor
    // may clamp what was typed, so tests read value_N back instead of assuming the text stuck.
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }
    void NextScene(qint64 pid, int sceneShownAfter);

    E2eHarness m_h;
};

// One press of the scene button: the Global page of the next scene shows.
void TestE2eHarvin::NextScene(qint64 pid, int sceneShownAfter)
{
    // Waiting on the title rather than reading it once lets the window finish switching scenes
    // before the next check.
    Ok(pid, "click btnBank");
    QVERIFY(m_h.WaitFor(pid, "text winView/text_title", QStringLiteral("ok Global Config %1").arg(sceneShownAfter)));
    // The Global button must also be the checked one, so the page shown and the selection agree.
    QVERIFY(m_h.Command(pid, "text btnGlobal").endsWith("[checked]"));
}

void TestE2eHarvin::initTestCase()
{
    // Without a virtual X server no test here can run, so the whole case is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // One simulated controller for the slot store. The 50 given here reappears as the number
    // CheckPresetFile expects in a saved file.
    const QString sim = E2eHarness::SlotStoreConfig({{"harvin", 0x0aa1, 50, "HARVIN", 1}});
    QVERIFY(m_h.PrepareAppDir(8, sim));
}

// QtTest calls cleanup after every test function, so an editor left open by a failed check is
// closed before the next test starts.
void TestE2eHarvin::cleanup() { m_h.CloseAll(); }

void TestE2eHarvin::loadEditTwoScenesDragAndSend()
{
    // The controller's stored preset: helper defaults plus two named scenes and one button record
    // in scene 4.
    HarvinProtocolHelper preset;
    SetName(preset.m_scene[0], "E2eLoad1");
    SetName(preset.m_scene[3], "E2eLoad4");
    preset.m_scene[3].btn[0] = HarvinBtn{2, 61, 1, 100, 7, 33, 44, 5, 10, 20, 30};
    // The slot file must exist before the editor starts, so the load dialog finds this preset.
    QDir().mkpath(m_h.AppFile("slots/harvin"));
    {
        QFile f(Slot());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    // Removed so that a log left by an earlier run cannot mix with this run's.
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    m_h.LoadThroughDialog(pid);
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad1"));
    // After a load the editor shows the Global page of scene 1.
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Global Config 1"));

    // Scene 1: knob 3's CC number (row 2).
    Ok(pid, "click btnKnob2");
    // Button names count from 0 and titles from 1, so btnKnob2 opens Knob 3.
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Knob 3"));
    Type(pid, 2, "64");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 64"));

    // Scene 4: the loaded button 1, its red clamped; then dragged onto mod trigger 2.
    NextScene(pid, 2);
    // Three presses step from scene 1 to scene 4, and each press checks the title on the way.
    NextScene(pid, 3);
    NextScene(pid, 4);
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok E2eLoad4"));
    // btnButton0 of scene 4 is the seeded btn[0] record.
    Ok(pid, "click btnButton0");
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Button 1"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok C#4")); // Note 61
    Type(pid, 6, "300");                                          // Note: Color R is row 6
    // 300 is outside the 8-bit range, so the editor stores 255 for red.
    QCOMPARE(m_h.Command(pid, "text value_6"), QString("ok 255"));
    // Dragging a button onto a mod trigger converts the record into the mod trigger's layout, as
    // the expected record below shows, instead of copying bytes.
    Ok(pid, "dragto btnButton0 btnMod1");
    // The mod trigger, selected, shows the converted record of scene 4.
    Ok(pid, "click btnMod1");
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Mod Trigger 2"));
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok Note"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok C#4"));
    QCOMPARE(m_h.Command(pid, "text value_4"), QString("ok Toggle"));
    QCOMPARE(m_h.Command(pid, "text value_6"), QString("ok 255"));

    // Sends the whole edited preset and then waits for the simulator to rewrite Slot().
    m_h.SendThroughDialog(pid, -1, Slot());

    HarvinProtocolHelper expected;
    // The expected image starts as a byte copy of every seeded scene and then takes the four edits
    // the user made.
    std::memcpy(expected.m_scene, preset.m_scene, sizeof expected.m_scene);
    expected.m_scene[0].knob[2].CCNumber = 64;
    expected.m_scene[3].btn[0].R = 255;
    // The converted record is spelled out field by field in the mod trigger's own layout. It
    // carries note 61 and the clamped red 255 from the edited button.
    expected.m_scene[3].modkey[1] = HarvinModkey{{2, 1, 61, 100, 7, 5, 255, 20, 30}};
    const QByteArray stored = ReadFile(Slot());
    // 1536 is the 1504-byte image stored as whole blocks, so the padding after kImage is left out
    // of the comparison.
    QCOMPARE(stored.size(), 1536); // whole blocks
    QCOMPARE(stored.left(kImage), Image(expected));
    // The send log naming scene 4 shows that scenes past the first also reached the controller.
    QVERIFY(ReadFile(m_h.AppFile("send.log")).contains("E2eLoad4"));
    Close(pid);
}

void TestE2eHarvin::saveAndReopen()
{
    // No file is given, so the editor starts from the same defaults as a fresh
    // HarvinProtocolHelper. The expected image below relies on that.
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    NextScene(pid, 2);
    Type(pid, 1, "Live_2");
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok Live_2"));
    Ok(pid, "click btnSlider9");
    // The caption check proves slider 10's page is showing before row 4 is typed into.
    QCOMPARE(m_h.Command(pid, "text caption_3"), QString("ok Right Value:"));
    Type(pid, 4, "9");

    const QString file = m_h.AppFile("live.harvin");
    QFile::remove(file);
    m_h.SaveThroughDialog(pid, file);
    // Saving retitles the window after the file. The 30-second wait covers the save dialog and the
    // write.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Harvin Editor live.harvin", 30000));

    HarvinProtocolHelper expected;
    SetName(expected.m_scene[1], "Live_2");
    // Row 4 of the slider page is stored as LLValue.
    expected.m_scene[1].slider[9].LLValue = 9;
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 50, Image(expected));
    Close(pid);

    // Reopening from the command line must restore both edits. Scene 1 keeps its default name
    // SCENE1.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Harvin Editor live.harvin"));
    QCOMPARE(m_h.Command(again, "text winView/text_title"), QString("ok Global Config 1"));
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok SCENE1"));
    NextScene(again, 2);
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok Live_2"));
    Ok(again, "click btnSlider9");
    QCOMPARE(m_h.Command(again, "text value_4"), QString("ok 9"));
    Close(again);
}

void TestE2eHarvin::batchEditTwoScenes()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnButton1");
    // The batch tool opens for the selected button 2 of scene 1.
    Ok(pid, "trigger Menu_AutoPopulateTool");
    QVERIFY(m_h.WaitFor(pid, "visible btn_pad_apply", "ok 1"));
    // BUTTONS in the Note layout: Scale (row 6) "Major" from the Note Start of row 7.
    Ok(pid, "click btn_item_6/checkBox");
    Ok(pid, "combo btn_item_6/comboBox 1");
    // 60 is the Note Start that the Major scale counts from. It is read back to confirm the edit
    // accepted it.
    m_h.TypeIntoBatchRow(pid, "btn_item_7", "60");
    QCOMPARE(m_h.Command(pid, "text btn_item_7/edit"), QString("ok 60"));
    // Scenes 1 and 3.
    Ok(pid, "click btn_pad_1");
    // Scene 3 is the last of the two scenes chosen. Its checked state is confirmed before
    // applying.
    Ok(pid, "click btn_pad_3");
    QVERIFY(m_h.Command(pid, "text btn_pad_3").endsWith("[checked]"));
    Ok(pid, "press btn_pad_apply");
    // The selected button 2 of scene 1 shows the written 62 (Control Change: row 2).
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 62"));
    NextScene(pid, 2);
    // The same btnButton8 is sampled in scene 2, which was not chosen, and in scene 3, which was.
    Ok(pid, "click btnButton8");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 31")); // untouched: 23 + 8
    NextScene(pid, 3);
    Ok(pid, "click btnButton8");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 89")); // the 18th degree of Major from 60
    Close(pid);
}

void TestE2eHarvin::screenshotWithKnobSelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    NextScene(pid, 2);
    // Knob 10 of scene 2 is selected, so the picture holds a selected knob and scene 2's button
    // colour.
    Ok(pid, "click btnKnob9");
    QVERIFY(m_h.Command(pid, "text btnKnob9").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Knob 10"));
    // The picture goes under the build directory's tests/artifacts. It is removed first so that a
    // stale file cannot pass the checks.
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("harvin_knob_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The window size is fixed, which keeps the sampled coordinates below valid.
    QCOMPARE(image.size(), QSize(1123, 618));
    // Token 4 of the reply is taken as the menu bar height. Each sampled y is an offset below the
    // menu bar, so it adds this value.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // The panel's blue, the selected knob's dark blue beside an unselected
    // knob's grey, and the scene button painted in scene 2's red.
    QCOMPARE(image.pixelColor(20 + 540, top + 25 + 200).name(), QString("#2e7fee"));
    QCOMPARE(image.pixelColor(150 + 30, top + 310 + 30).name(), QString("#225e92"));
    QCOMPARE(image.pixelColor(343 + 22, top + 286 + 22).name(), QString("#c9c9c9"));
    // Counts strongly red pixels in a 45 by 26 box on the scene button instead of testing one
    // pixel, since text or shading covers part of it.
    int red = 0;
    for (int y = 540; y < 540 + 26; ++y) {
        for (int x = 55; x < 55 + 45; ++x) {
            const QColor c = image.pixelColor(x, top + y);
            red += c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
    }
    // The box holds 45 * 26 = 1170 pixels, and more than 390 of them, a third, must be red. The
    // count is printed on failure.
    QVERIFY2(red > 45 * 26 / 3, qPrintable(QString::number(red)));
    Close(pid);
}

QTEST_MAIN(TestE2eHarvin)
#include "tst_e2e_harvin.moc"
