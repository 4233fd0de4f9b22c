// The Velnic (Sorbel) editor end to end: the real program in an X window with a
// simulated Velnic controller behind it, worked scene by scene as a user would.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "VelnicProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Byte length of the whole multi-scene image; only this many bytes of a slot or saved file are
// compared.
constexpr int kImage = 1280;
// Product code the saved file's header must carry, the same 54 given to the simulated controller.
constexpr int kTag = 54;

QByteArray Image(VelnicProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

} // namespace

// Tests share the display and app directory from initTestCase; each starts its own editors, and
// cleanup closes them after it.
class TestE2eVelnic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadShowsFirstScene();
    void editScenesSendSaveAndReopen();
    void batchEditOverTwoScenes();
    void screenshotWithPadSelected();

private:
    // Every load and send in these tests goes through this one slot file, slot_00.
    QString Slot() const { return m_h.AppFile(QStringLiteral("slots/velnic/slot_00.bin")); }
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    // Steps the scene button `times` times.
    void Scene(qint64 pid, int times)
    {
        // Each press moves one scene on, so from scene 1 two presses reach scene 3.
        for (int i = 0; i < times; ++i)
            Ok(pid, "press btnBank");
    }
    // Picks item `item` of panel row `row`'s list.
    void Pick(qint64 pid, int row, int item)
    {
        // Clicking the row's value opens its list in panel_list and the item is picked by index,
        // so item 1 on a key's row 1 switches it to Control Change.
        Ok(pid, QStringLiteral("invoke winView OnClicked_VALUE_%1").arg(row));
        Ok(pid, QStringLiteral("pick panel_list %1").arg(item));
    }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eVelnic::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    const QString sim = E2eHarness::SlotStoreConfig({{"velnic", 0x0711, 54, "SORBEL", 1}});
    QVERIFY(m_h.PrepareAppDir(2, sim));
}

void TestE2eVelnic::cleanup() { m_h.CloseAll(); }

void TestE2eVelnic::loadShowsFirstScene()
{
    VelnicProtocolHelper preset;
    // Scenes 1 and 3 get names so the dump and the scene step can show that more than the first
    // scene was loaded.
    std::strcpy(preset.m_scene[0].global.SceneName, "E2eOne");
    std::strcpy(preset.m_scene[2].global.SceneName, "E2eThree");
    // Stored as 4, shown as 5: the panel displays the MIDI channel one higher.
    preset.m_scene[0].global.MidiChannel = 4;
    // AssignType 1 makes pad 1 a Control Change pad, whose row 2 shows CC number 33.
    preset.m_scene[0].pad[0].AssignType = 1;
    preset.m_scene[0].pad[0].CCNumber = 33;
    QDir().mkpath(m_h.AppFile("slots/velnic"));
    {
        QFile f(Slot());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Scene(pid, 2); // the window shows scene 3 before the load
    QVERIFY(m_h.WaitFor(pid, "text text_title", "ok Global Config 3"));
    // The load has to bring the window back to scene 1, as the title check below confirms.
    m_h.LoadThroughDialog(pid);
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eOne"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Global Config 1"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 5"));
    Ok(pid, "click btnPad0");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 33"));
    const QByteArray dump = ReadFile(m_h.AppFile("receive.log"));
    // Both names in the receive dump show the load fetched more than the first scene.
    QVERIFY(dump.contains("E2eOne") && dump.contains("E2eThree"));
    Scene(pid, 2);
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eThree"));
    m_h.CloseEditor(pid);
}

void TestE2eVelnic::editScenesSendSaveAndReopen()
{
    // Removing the slot file makes the stored bytes below come only from this send.
    QFile::remove(Slot());
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // Scene 3: key 5 becomes Control Change 77.
    Scene(pid, 2);
    Ok(pid, "click btnKey4");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 5"));
    Pick(pid, 1, 1);
    QVERIFY(m_h.WaitFor(pid, "text caption_2", "ok CC Number:"));
    Type(pid, 2, "77");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 77"));
    // Scene 4: pad 3's colour R typed out of range.
    Scene(pid, 1);
    QVERIFY(m_h.WaitFor(pid, "text text_title", "ok Global Config 4"));
    Ok(pid, "click btnPad2");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 3"));
    Type(pid, 5, "300"); // a Note pad: row 5 is Color R
    // 300 is out of range and the field clamps it to 255.
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 255"));

    // Indices are zero-based: scene 3 key 5 is m_scene[2].key[4] and scene 4 pad 3 is
    // m_scene[3].pad[2]; all other fields keep the helper's defaults, which the test expects a
    // fresh editor to match.
    VelnicProtocolHelper expected;
    expected.m_scene[2].key[4].AssignType = 1;
    expected.m_scene[2].key[4].CCNumber = 77;
    expected.m_scene[3].pad[2].R = 255;

    m_h.SendThroughDialog(pid, -1, Slot());
    const QByteArray stored = ReadFile(Slot());
    // The 1280-byte image fills two and a half 512-byte blocks, so the file is rounded up to 1536.
    QCOMPARE(stored.size(), 1536); // three whole blocks
    QCOMPARE(stored.left(kImage), Image(expected));
    QVERIFY(ReadFile(m_h.AppFile("send.log")).size() > 0);

    const QString file = m_h.AppFile("live.sorbel");
    QFile::remove(file);
    m_h.SaveThroughDialog(pid, file);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Sorbel Editor live.sorbel"));
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, kTag, Image(expected));
    m_h.CloseEditor(pid);

    // A reopened file starts on scene 1 again, so two steps are needed to reach the edited key.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Sorbel Editor live.sorbel"));
    QCOMPARE(m_h.Command(again, "text text_title"), QString("ok Global Config 1"));
    Scene(again, 2);
    QVERIFY(m_h.WaitFor(again, "text text_title", "ok Global Config 3"));
    Ok(again, "click btnKey4");
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 77"));
    m_h.CloseEditor(again);
}

void TestE2eVelnic::batchEditOverTwoScenes()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_AutoPopulateTool");
    QVERIFY(m_h.WaitFor(pid, "visible btn_pad_apply", "ok 1"));
    // Pads to Control Change, numbered upward from 10 over scenes 1 and 2.
    Ok(pid, "click pad_item_1/checkBox");
    Ok(pid, "pick pad_item_1/comboBox 1");
    QVERIFY(m_h.WaitFor(pid, "visible pad_item_8/edit", "ok 1"));
    // Row 7's box and the start of 10 typed into row 8 give the numbering, and only scene buttons
    // 1 and 2 are chosen.
    Ok(pid, "click pad_item_7/checkBox");
    m_h.TypeIntoBatchRow(pid, "pad_item_8", "10");
    Ok(pid, "click btn_pad_1");
    Ok(pid, "click btn_pad_2");
    Ok(pid, "press btn_pad_apply");
    // The apply is given a moment before the panels are read.
    QTest::qWait(300);

    Ok(pid, "click btnPad7");
    QVERIFY(m_h.WaitFor(pid, "text caption_2", "ok CC Number:"));
    // Numbers run on across scenes: scene 1 pad 8 is 10 + 7 = 17, scene 2 pad 1 is 18 and pad 8 is
    // 25.
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 17"));
    Scene(pid, 1);
    Ok(pid, "click btnPad0");
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 18"));
    Ok(pid, "click btnPad7");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 25"));
    // Scene 3 was not chosen: its pads keep their Note type.
    Scene(pid, 1);
    Ok(pid, "click btnPad0");
    QVERIFY(m_h.WaitFor(pid, "text caption_2", "ok Note Number:"));
    m_h.CloseEditor(pid);
}

void TestE2eVelnic::screenshotWithPadSelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad5");
    QVERIFY(m_h.Command(pid, "text btnPad5").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 6"));
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("velnic_pad_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(737, 625));
    // The geometry answer is "ok x y w h", so field 4 is the menu bar's height, added to every y
    // below.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // The panel's blue, and the selected pad in dark blue beside a grey one.
    QCOMPARE(image.pixelColor(16 + 300, top + 16 + 140).name(), QString("#2e7fee"));
    // The selected pad at x 462 and its grey neighbour at 378 are sampled 58 pixels in, on the
    // same row.
    QCOMPARE(image.pixelColor(462 + 58, top + 280 + 58).name(), QString("#225e92"));
    QCOMPARE(image.pixelColor(378 + 58, top + 280 + 58).name(), QString("#c9c9c9"));
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2eVelnic)
#include "tst_e2e_velnic.moc"
