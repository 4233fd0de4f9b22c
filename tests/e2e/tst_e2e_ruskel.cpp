// The Ruskel editor end to end: the real program in an X window with a
// simulated Ruskel controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "RuskelProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Byte length of a serialised preset image; slot files, saved files and expected values are
// compared over this many bytes.
constexpr int kImage = 517;
// Offset of the preset index inside the image; the saved file's image starts 86 bytes in, so the
// save check reads it at 86 + 50 = 136.
constexpr int kPresetByte = 50;

QByteArray Image(RuskelProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

void SetName(RuskelProtocolHelper& helper, const char* name)
{
    editor_test::SetName(helper.m_preset.global.SceneName, name);
}

} // namespace

// Tests share the display and app directory set up once in initTestCase; each test starts its own
// editors and cleanup closes them after it.
class TestE2eRuskel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadEditSendSaveAndReopen();
    void batchEditKeys();
    void batchSendTwoFiles();
    void screenshotWithPadSelected();

private:
    QString Slot(int slot) const { return m_h.SlotFile(QStringLiteral("ruskel"), slot); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eRuskel::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // The 54 in this entry is the code CheckPresetFile later expects in saved files, and the load
    // below relies on the controller's current slot being 4.
    const QString sim = E2eHarness::SlotStoreConfig({{"ruskel", 0x0b11, 54, "RUSKEL", 8, 4, 50}});
    QVERIFY(m_h.PrepareAppDir(10, sim));
}

void TestE2eRuskel::cleanup() { m_h.CloseAll(); }

void TestE2eRuskel::loadEditSendSaveAndReopen()
{
    RuskelProtocolHelper preset;
    SetName(preset, "E2eLoad");
    // The image carries its own slot number, 4, matching the slot file it is written to.
    preset.SetPresetIndex(4);
    preset.m_preset.pad[2].AssignType = 3; // Switched
    preset.m_preset.pad[2].CCNumber = 21;
    QDir().mkpath(m_h.AppFile("slots/ruskel"));
    {
        QFile f(Slot(4));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Only the image is written here; after a send the slot file holds 1024 bytes.
        f.write(Image(preset));
    }
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    QVERIFY(m_h.Command(pid, "title").startsWith("ok Ruskel Editor Untitled "));

    // The dialog opens on the controller's current slot: 4, entry 5.
    m_h.LoadThroughDialog(pid, "5");
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad"));

    // Pad 3 (Switched): Max on row 5. Pad gain 12 in the right column.
    Ok(pid, "click btnPad2");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 3"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 21"));
    // Row 5 is Max for a Switched pad, and 90 is kept as typed.
    Type(pid, 5, "90");
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 90"));
    Ok(pid, "click btnCalibration");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Pad Gain Calibration"));
    Type(pid, 12, "300");
    // 300 is above the range, so the field shows the clamped 255.
    QCOMPARE(m_h.Command(pid, "text value_12"), QString("ok 255"));

    // Send to the eighth slot.
    m_h.SendThroughDialog(pid, 7, Slot(7), "5");

    RuskelProtocolHelper expected;
    // The expected preset starts from the loaded image, so every field the test does not touch
    // must come back unchanged; then the two edits and the target slot 7 are applied.
    expected.Parse(reinterpret_cast<const unsigned char*>(Image(preset).constData()), kImage);
    expected.m_preset.pad[2].Max = 90;
    expected.m_preset.global.padCalibration[11] = 255;
    expected.SetPresetIndex(7);
    const QByteArray stored = E2eHarness::ReadFile(Slot(7));
    // The slot file is a 1024-byte block, of which only the first kImage bytes are compared.
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(kImage), Image(expected));
    QVERIFY(E2eHarness::ReadFile(m_h.AppFile("send.log")).contains("preset:07"));

    // A name edited after the send keeps the slot the send wrote.
    Ok(pid, "click btnGlobal");
    Type(pid, 1, "Live_1");
    SetName(expected, "Live_1");
    // The save must carry the new name but still the index 7 written by the send, checked at the
    // preset byte of the saved file.
    const QString file = m_h.AppFile("live.ruskel");
    m_h.SaveThroughDialog(pid, file);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Ruskel Editor live.ruskel"));
    const QByteArray saved = E2eHarness::ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 54, Image(expected));
    QCOMPARE(int(uchar(saved[86 + kPresetByte])), 7);
    m_h.CloseEditor(pid);

    // Reopening from the command line must restore the name, the pad's Max and the clamped gain.
    const qint64 again = m_h.StartReady({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Ruskel Editor live.ruskel"));
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok Live_1"));
    Ok(again, "click btnPad2");
    QCOMPARE(m_h.Command(again, "text value_5"), QString("ok 90"));
    Ok(again, "click btnCalibration");
    QCOMPARE(m_h.Command(again, "text value_12"), QString("ok 255"));
    m_h.CloseEditor(again);
}

void TestE2eRuskel::batchEditKeys()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // Key 9 is selected before the batch tool runs, so its page shows the written note straight
    // after Apply.
    Ok(pid, "click btnKey9");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    // Waiting until Apply is visible means the tool window is up before its rows are clicked.
    QVERIFY(m_h.WaitFor(pid, "visible btn_apply", "ok 1"));
    // KEYS in the "Note" layout: Scale (row 4, Chromatic) from the Note Start of row 5.
    Ok(pid, "click key_item_4/checkBox");
    m_h.TypeIntoBatchRow(pid, "key_item_5", "40");
    QCOMPARE(m_h.Command(pid, "text key_item_5/edit"), QString("ok 40"));
    Ok(pid, "press btn_apply");
    // The selected key's page shows the written note: 40 + 9 = 49, "C#3".
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok C#3"));
    Ok(pid, "click btnKey24");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok E4")); // 40 + 24 = 64
    m_h.CloseEditor(pid);
}

void TestE2eRuskel::batchSendTwoFiles()
{
    const QList<int> targets{1, 4};
    QList<QByteArray> sent, stored;
    // Each file differs in name and in key 24's CC number; the sent image is taken before
    // SetPresetIndex and the stored one after, so the two differ only in the slot index.
    for (int i = 0; i < targets.size(); ++i) {
        RuskelProtocolHelper preset;
        SetName(preset, qPrintable(QStringLiteral("Batch%1").arg(i)));
        preset.m_preset.key[24].CCNumber = static_cast<unsigned char>(100 + i);
        sent << Image(preset);
        preset.SetPresetIndex(targets[i]);
        stored << Image(preset);
    }
    m_h.BatchSendPresetFiles(QStringLiteral("ruskel"), QStringLiteral("ruskel"), 54, targets, sent, stored);
}

void TestE2eRuskel::screenshotWithPadSelected()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad9");
    QVERIFY(m_h.Command(pid, "text btnPad9").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 10"));
    const QString shot = m_h.Screenshot(pid, QStringLiteral("ruskel_pad_selected.png"));
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(684, 625));
    // The selected pad shows another picture than its unselected neighbour.
    const int top = m_h.MenuBarHeight(pid);
    // Pad 10 at x 222 and its neighbour at 272 are sampled 21 pixels into each, away from the
    // edges.
    QVERIFY(image.pixelColor(222 + 21, top + 300 + 21) != image.pixelColor(272 + 21, top + 300 + 21));
    Ok(pid, "click btnCalibration");
    // The calibration page only has to render; its grab is checked for being readable.
    QVERIFY(!QImage(m_h.Screenshot(pid, QStringLiteral("ruskel_calibration.png"))).isNull());
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2eRuskel)
#include "tst_e2e_ruskel.moc"
