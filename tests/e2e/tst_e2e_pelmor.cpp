// The Pelmor editor end to end: the real program in an X window with a
// simulated Pelmor controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "PelmorProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <cstring>

namespace {

// Byte length of one serialized Pelmor image. Slot files are 1024 bytes, so only the first kImage
// bytes are compared.
constexpr int kImage = 996;
// The same 52 the simulator is configured with in initTestCase. Saved files must carry it.
constexpr int kProductCode = 52;

QByteArray Image(PelmorProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

void SetName(PelmorScene& scene, const char* name) { editor_test::SetName(scene.global.SceneName, name); }

} // namespace

class TestE2ePelmor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after every test function and closes any editor a failed check left open.
    void cleanup() { m_h.CloseAll(); }

    void loadEditTwoScenesDragAndSend();
    void saveAndReopen();
    void batchEditAcrossBanks();
    void screenshotWithPadSelected();

private:
    // The simulator's storage file for slot 0. It is seeded before the load and read back after
    // the send.
    QString Slot() const { return m_h.SlotFile(QStringLiteral("pelmor"), 0); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    // Returns the reply to a text query, starting with "ok " when the widget exists.
    QString Text(qint64 pid, const QString& name) { return m_h.Command(pid, "text " + name); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }
    // One press of the scene button: the Global page of the next scene shows.
    void NextScene(qint64 pid, int sceneShownAfter)
    {
        // Waiting on the title gives the window time to switch scenes before the checks.
        Ok(pid, "click btnBank");
        QVERIFY(m_h.WaitFor(pid, "text winView/text_title", QStringLiteral("ok Global Config %1").arg(sceneShownAfter)));
        // Global must also be the checked button, so the page and the selection agree.
        QVERIFY(Text(pid, "btnGlobal").endsWith("[checked]"));
    }

    E2eHarness m_h;
};

void TestE2ePelmor::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    const QString sim = E2eHarness::SlotStoreConfig({{"pelmor", 0x0a91, 52, "PELMOR", 1}});
    QVERIFY(m_h.PrepareAppDir(9, sim));
}

void TestE2ePelmor::loadEditTwoScenesDragAndSend()
{
    PelmorProtocolHelper preset;
    SetName(preset.m_scene[0], "E2eLoad1");
    SetName(preset.m_scene[2], "E2eLoad3");
    // Scene 1's pad 3 is a Control Change pad on CC 36, and scene 3's pad 2 is a Note pad on note
    // 61.
    preset.m_scene[0].pad[2] = PelmorPad{{1, 36, 9, 0, 100, 5, 10, 20, 30}};
    preset.m_scene[2].pad[1] = PelmorPad{{2, 61, 16, 1, 90, 4, 1, 2, 3}};
    // Creates the slot file's folder, so the file can be written before the editor starts.
    QDir().mkpath(QFileInfo(Slot()).path());
    {
        QFile f(Slot());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    m_h.LoadThroughDialog(pid);
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad1"));

    // Scene 1: pad 3 (Control Change on CC 36) gets CC 64; its face follows.
    Ok(pid, "click btnPad2");
    QCOMPARE(Text(pid, "winView/text_title"), QString("ok Pad 3"));
    QCOMPARE(Text(pid, "value_2"), QString("ok 36"));
    Type(pid, 2, "64");
    QCOMPARE(Text(pid, "value_2"), QString("ok 64"));

    // Scene 3: pad 2 (Note C#4) gets red 300, clamped, then is dragged onto pad 7.
    NextScene(pid, 2);
    NextScene(pid, 3);
    // Scene 3 shows its seeded name.
    QCOMPARE(Text(pid, "value_1"), QString("ok E2eLoad3"));
    Ok(pid, "click btnPad1");
    QCOMPARE(Text(pid, "value_2"), QString("ok C#4"));
    Type(pid, 5, "300"); // Note pad: Color R is row 5
    QCOMPARE(Text(pid, "value_5"), QString("ok 255"));
    // Pad 7 is clicked first, so the drag lands on the selected pad and the panel refreshes with
    // the copy.
    Ok(pid, "click btnPad6");
    Ok(pid, "dragto btnPad1 btnPad6");
    // Pad 7 is selected: the panel shows the copied record at once.
    QCOMPARE(Text(pid, "winView/text_title"), QString("ok Pad 7"));
    QCOMPARE(Text(pid, "value_2"), QString("ok C#4"));
    QCOMPARE(Text(pid, "value_5"), QString("ok 255"));

    m_h.SendThroughDialog(pid, -1, Slot());

    PelmorProtocolHelper expected;
    // Expected starts from every seeded scene and then takes the user's edits.
    std::memcpy(expected.m_scene, preset.m_scene, sizeof expected.m_scene);
    expected.m_scene[0].pad[2].CCNumber = 64;
    expected.m_scene[2].pad[1].R = 255;
    // Dropping a pad on a pad copies the record unchanged, so pad 7 equals the edited pad 2.
    expected.m_scene[2].pad[6] = expected.m_scene[2].pad[1];
    const QByteArray stored = E2eHarness::ReadFile(Slot());
    // The 996-byte image is stored as whole blocks, so the padding is not compared.
    QCOMPARE(stored.size(), 1024); // whole blocks
    QCOMPARE(stored.left(kImage), Image(expected));
    // The send log naming scene 3 shows that the later scenes reached the controller.
    QVERIFY(E2eHarness::ReadFile(m_h.AppFile("send.log")).contains("E2eLoad3"));
    m_h.CloseEditor(pid);
}

void TestE2ePelmor::saveAndReopen()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    NextScene(pid, 2);
    Type(pid, 1, "Live_2");
    QCOMPARE(Text(pid, "value_1"), QString("ok Live_2"));
    // The page has a single slider, so its button carries no index.
    Ok(pid, "click btnSlider");
    QCOMPARE(Text(pid, "caption_3"), QString("ok Upper Value:"));
    // Row 4 of the slider page is stored as LLValue, as the expected image shows.
    Type(pid, 4, "9");

    const QString file = m_h.AppFile("live.pelmor");
    QFile::remove(file);
    m_h.SaveThroughDialog(pid, file);
    // The 30-second wait covers the save dialog and the write before the title changes.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Pelmor Editor live.pelmor", 30000));

    PelmorProtocolHelper expected;
    SetName(expected.m_scene[1], "Live_2");
    expected.m_scene[1].slider.LLValue = 9;
    // The saved file must match a default helper plus the two edits, since the editor started with
    // no file.
    E2eHarness::CheckPresetFile(E2eHarness::ReadFile(file), kProductCode, Image(expected));
    m_h.CloseEditor(pid);

    const qint64 again = m_h.StartReady({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Pelmor Editor live.pelmor"));
    // Scene 1 keeps its default name SCENE1.
    QCOMPARE(Text(again, "value_1"), QString("ok SCENE1"));
    NextScene(again, 2);
    QCOMPARE(Text(again, "value_1"), QString("ok Live_2"));
    Ok(again, "click btnSlider");
    QCOMPARE(Text(again, "value_4"), QString("ok 9"));
    m_h.CloseEditor(again);
}

void TestE2ePelmor::batchEditAcrossBanks()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // Pad 2 of scene 1 is selected, which puts it outside the banks chosen below.
    Ok(pid, "click btnPad1");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    QVERIFY(m_h.WaitFor(pid, "visible btn_pad_apply", "ok 1"));
    // PADS: Assign Type "Control Change" ticked, Order ascending from 0.
    Ok(pid, "pick pad_item_1/comboBox 1");
    Ok(pid, "click pad_item_1/checkBox");
    Ok(pid, "click pad_item_7/checkBox");
    // Row 8 holds the start of the ascending order, 0 by default.
    QCOMPARE(Text(pid, "pad_item_8/edit"), QString("ok 0"));
    Ok(pid, "click btn_pad_2");
    // Banks 2 and 3 are chosen, and bank 1 is not.
    Ok(pid, "click btn_pad_3");
    Ok(pid, "press btn_pad_apply");
    // Bank 1 is not chosen: the selected pad 2 of scene 1 stays a Note pad.
    QCOMPARE(Text(pid, "value_1"), QString("ok Note"));
    NextScene(pid, 2);
    Ok(pid, "click btnPad1");
    QCOMPARE(Text(pid, "value_1"), QString("ok Control Change"));
    // Pad index 1 of bank 2 gets 0 + 1 = 1.
    QCOMPARE(Text(pid, "value_2"), QString("ok 1"));
    NextScene(pid, 3);
    // 23 = 12 + 11, consistent with bank 2 taking 0 to 11 for its twelve pads.
    Ok(pid, "click btnPad11");
    QCOMPARE(Text(pid, "value_2"), QString("ok 23")); // the run goes on from bank 2
    NextScene(pid, 4);
    Ok(pid, "click btnPad11");
    // Bank 4 was not chosen, so its pad stays a Note pad.
    QCOMPARE(Text(pid, "value_1"), QString("ok Note"));
    m_h.CloseEditor(pid);
}

void TestE2ePelmor::screenshotWithPadSelected()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    NextScene(pid, 2);
    Ok(pid, "click btnPad4");
    // Pad 5 of scene 2 is selected, giving a checked pad and scene 2's button colour.
    QVERIFY(Text(pid, "btnPad4").endsWith("[checked]"));
    QCOMPARE(Text(pid, "winView/text_title"), QString("ok Pad 5"));
    // The picture goes under the build directory's tests/artifacts. It is removed first so that a
    // stale file cannot pass.
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("pelmor_pad_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The fixed window size keeps the sampled coordinates valid.
    QCOMPARE(image.size(), QSize(1123, 618));
    // Token 4 of the reply is taken as the menu bar height. Each sampled y adds it.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // The panel's blue, the selected pad's dark blue beside an unselected
    // pad's grey, and the scene button painted in scene 2's red.
    QCOMPARE(image.pixelColor(20 + 540, top + 25 + 200).name(), QString("#2e7fee"));
    // A point inside the selected pad must show the checked dark blue.
    QCOMPARE(image.pixelColor(850 + 45, top + 304 + 80).name(), QString("#225e92"));
    // Square buttons keep the style's shading over their grey.
    const QColor idle = image.pixelColor(969 + 45, top + 303 + 80);
    // Each channel must be equal and within 8 of 0xc9, which allows for shading while still
    // requiring a grey. The colour is printed on failure.
    QVERIFY2(idle.red() == idle.green() && idle.green() == idle.blue() && qAbs(idle.red() - 0xc9) <= 8,
             qPrintable(idle.name()));
    // Counts strongly red pixels in a 45 by 26 box on the scene button, since text covers part of
    // it.
    int red = 0;
    for (int y = 540; y < 540 + 26; ++y) {
        for (int x = 53; x < 53 + 45; ++x) {
            const QColor c = image.pixelColor(x, top + y);
            red += c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
    }
    // More than 390 of the box's 1170 pixels, a third, must be red. The count is printed on
    // failure.
    QVERIFY2(red > 45 * 26 / 3, qPrintable(QString::number(red)));
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2ePelmor)
#include "tst_e2e_pelmor.moc"
