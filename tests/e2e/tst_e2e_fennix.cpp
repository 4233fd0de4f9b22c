// The Fennix editor end to end: the real program in an X window with a
// simulated Fennix controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "FennixProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

// The length of the image prefix that the slot and file checks below compare.
constexpr int kImage = 397;

// Serializes the preset into 517 bytes. Those 517 bytes go into preset files and slot files, while
// the comparisons below use only the first kImage of them.
QByteArray Image(FennixProtocolHelper& helper) { return editor_test::SerializedImage(helper, 517); }

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

void WritePresetFile(const QString& path, FennixProtocolHelper& helper)
{
    // Fennix preset files carry file tag 54. A failed QVERIFY here only returns from this helper.
    QVERIFY(E2eHarness::WritePresetFile(path, 54, Image(helper)));
}

void SetName(FennixProtocolHelper& helper, const char* name)
{
    // snprintf with "%s" copies at most the field's size minus one and always terminates the name,
    // so a longer name is cut short.
    std::snprintf(helper.m_preset.global.SceneName, sizeof helper.m_preset.global.SceneName, "%s", name);
}

// Device type 6's controller: 8 slots, an upload filed under its image's slot byte.
const SimController kController{"fennix", 0x0721, 54, "FENNIX", 8, 1, 50};

} // namespace

class TestE2eFennix : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadSlotTwo();
    void editSendSaveAndReopen();
    void batchEditKnobs();
    void batchSendThreeFiles();
    void startedAsZelvarOpensTheSameEditor();
    void screenshotWithKeySelected();

private:
    QString Slot(int slot) const
    {
        // Zero-based, two-digit slot files: Slot(7) is slots/fennix/slot_07.bin.
        return m_h.AppFile(QStringLiteral("slots/fennix/slot_%1.bin").arg(slot, 2, 10, QChar('0')));
    }
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Close(qint64 pid) { m_h.CloseEditor(pid); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eFennix::initTestCase()
{
    // Without Xvfb the whole class is skipped rather than failed.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // Device type 6 selects the Fennix editor.
    QVERIFY(m_h.PrepareAppDir(6, E2eHarness::SlotStoreConfig({kController})));
}

// Runs after each test and closes the editors that StartReady started and that still run.
void TestE2eFennix::cleanup() { m_h.CloseAll(); }

void TestE2eFennix::loadSlotTwo()
{
    FennixProtocolHelper preset;
    SetName(preset, "E2eLoad");
    // The slot byte 1 matches the slot file written below, slot_01.bin, which the dialog lists as
    // entry 2.
    preset.m_preset.global.preset = 1;
    preset.m_preset.global.padCalibration[5] = 150;
    preset.m_preset.pad[0].R = 77;
    QDir().mkpath(m_h.AppFile("slots/fennix"));
    {
        QFile f(Slot(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    // Clears the log so the later contains() check sees only this load.
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // The dialog first asks the controller for its current slot: 1, entry 2.
    m_h.LoadThroughDialog(pid, "2");
    // The load finishes asynchronously, so the test polls until the name row shows the loaded
    // name.
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Global Config"));
    Ok(pid, "click btnCalibration");
    // padCalibration[5] = 150 appears on calibration row 6, one row past its index.
    QCOMPARE(m_h.Command(pid, "text value_6"), QString("ok 150"));
    Ok(pid, "click btnPad0");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 1"));
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 77")); // Note pad: Color R on row 5
    QVERIFY(ReadFile(m_h.AppFile("receive.log")).contains("E2eLoad"));
    Close(pid);
}

void TestE2eFennix::editSendSaveAndReopen()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // Key 6 (a Note key): MIDI Channel on row 4, picked from its list.
    Ok(pid, "click btnKey5");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 6"));
    // The list for row 4 opens through the window's click handler. Picking list entry 16 stores
    // MidiChannel 16, which the row then shows as "Global".
    Ok(pid, "invoke winView OnClicked_VALUE_4");
    Ok(pid, "pick panel_list 16");
    QVERIFY(m_h.WaitFor(pid, "text value_4", "ok Global"));
    // Calibration value 3 above a byte: kept at 255.
    Ok(pid, "click btnCalibration");
    Type(pid, 3, "300");
    // 300 is above a byte, so the row is left at 255.
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 255"));

    // Send to the eighth slot.
    m_h.SendThroughDialog(pid, 7, Slot(7));

    FennixProtocolHelper expected;
    expected.m_preset.key[5].MidiChannel = 16;
    // Calibration row 3 corresponds to padCalibration[2], the same one-row shift as in
    // loadSlotTwo.
    expected.m_preset.global.padCalibration[2] = 255;
    // Sending to entry 7 writes 7 into the image's slot byte.
    expected.m_preset.global.preset = 7;
    const QByteArray stored = ReadFile(Slot(7));
    // A 397-byte image fills one 512-byte block.
    QCOMPARE(stored.size(), 512); // one whole block
    QCOMPARE(stored.left(kImage), Image(expected));
    QVERIFY(ReadFile(m_h.AppFile("send.log")).size() > 0);

    // A name edited after the send keeps the slot the send wrote.
    Ok(pid, "click btnGlobal");
    Type(pid, 1, "Live_1");
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok Live_1"));
    // The expected image takes the name typed after the send, so the saved file must hold both
    // that name and the sent slot byte.
    SetName(expected, "Live_1");

    const QString file = m_h.AppFile("live.fennix");
    m_h.SaveThroughDialog(pid, file);
    // The title shows the file's name once the save has completed, so the file is read only after
    // this.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Fennix Editor live.fennix"));
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 54, Image(expected));
    Close(pid);

    // Reopening from the saved file checks that the list choice and the clamped calibration value
    // both round-trip.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Fennix Editor live.fennix"));
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok Live_1"));
    Ok(again, "click btnKey5");
    QCOMPARE(m_h.Command(again, "text value_4"), QString("ok Global"));
    Ok(again, "click btnCalibration");
    QCOMPARE(m_h.Command(again, "text value_3"), QString("ok 255"));
    Close(again);
}

void TestE2eFennix::batchEditKnobs()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnKnob3");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    // Waits until the batch tool's apply button is visible before the test works on the rows.
    QVERIFY(m_h.WaitFor(pid, "visible btn_apply", "ok 1"));
    // KNOBS on the Continuous, Absolute page: Order (row 6) from CC Number Start (row 7).
    Ok(pid, "click knob_item_6/checkBox");
    m_h.TypeIntoBatchRow(pid, "knob_item_7", "300");
    // The CC start row caps its input at 127, so typing 300 leaves 127.
    QCOMPARE(m_h.Command(pid, "text knob_item_7/edit"), QString("ok 127"));
    // Selecting all with Ctrl+A before typing replaces the capped 127 rather than appending to it.
    // Return commits the new 100.
    Ok(pid, "keyto knob_item_7/edit Ctrl+A");
    Ok(pid, "keysto knob_item_7/edit 100");
    Ok(pid, "keyto knob_item_7/edit Return");
    Ok(pid, "press btn_apply");
    // The selected knob's page shows the written value: 100 + 3.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 103"));
    Ok(pid, "click btnKnob0");
    // Knob 1 (index 0) gets the start value itself, 100 + 0.
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 100"));
    Close(pid);
}

void TestE2eFennix::batchSendThreeFiles()
{
    const int targets[] = {0, 3, 7};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        FennixProtocolHelper preset;
        SetName(preset, qPrintable(QStringLiteral("Batch%1").arg(i)));
        // Each file differs in button 5's CC (100, 101 and 102), so each stored slot can be traced
        // back to its source file.
        preset.m_preset.button[4].CCNumber = static_cast<unsigned char>(100 + i);
        files << m_h.AppFile(QStringLiteral("batch%1.fennix").arg(i));
        WritePresetFile(files.last(), preset);
        // Removing the targets first means slot 7's file can only appear through this send.
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_SendMultiplePresets");
    QVERIFY(m_h.WaitFor(pid, "visible listwidget_perset", "ok 1"));
    for (int i = 0; i < 3; ++i)
        Ok(pid, QStringLiteral("drop CPresetWidgetItemBase %1 %2").arg(targets[i]).arg(files[i]));
    Ok(pid, "press btn_send2");
    // Slot 7 is the last target. The test waits up to 20 s for its file, then a further 1.5 s
    // before closing the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(7)), 20000);
    QTest::qWait(1500);
    Ok(pid, "press btn_close2");
    for (int i = 0; i < 3; ++i) {
        FennixProtocolHelper expected;
        SetName(expected, qPrintable(QStringLiteral("Batch%1").arg(i)));
        expected.m_preset.button[4].CCNumber = static_cast<unsigned char>(100 + i);
        // Each stored image must carry its target slot (0, 3 or 7) as its slot byte.
        expected.m_preset.global.preset = static_cast<unsigned char>(targets[i]);
        QCOMPARE(ReadFile(Slot(targets[i])).left(kImage), Image(expected));
        // Logs are numbered from one, so targets 0, 3 and 7 write send_preset_slot_1, 4 and 8.
        QVERIFY(QFile::exists(m_h.AppFile(QStringLiteral("send_preset_slot_%1.log").arg(targets[i] + 1))));
    }
    // The editor's own preset is untouched.
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok PRESET1"));
    Close(pid);
}

void TestE2eFennix::startedAsZelvarOpensTheSameEditor()
{
    // Prepares the directory for device type 5 while still simulating the device type 6
    // controller, then expects the Fennix editor to come up.
    QVERIFY(m_h.PrepareAppDir(5, E2eHarness::SlotStoreConfig({kController})));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    QVERIFY(m_h.Command(pid, "title").startsWith("ok Fennix Editor Untitled "));
    // The connection check on the first tick reaches the controller of device
    // type 6's ids.
    QVERIFY(m_h.WaitFor(pid, "text textConnectStatus", "ok Connected"));
    Ok(pid, "click btnPitch");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Pitch"));
    Close(pid);
    // Restores device type 6, so the test functions that follow start the Fennix editor again.
    QVERIFY(m_h.PrepareAppDir(6, E2eHarness::SlotStoreConfig({kController})));
}

void TestE2eFennix::screenshotWithKeySelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnKey12");
    // The driver's text answer for a checkable button ends with "[checked]" when that button is
    // selected.
    QVERIFY(m_h.Command(pid, "text btnKey12").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 13"));
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("fennix_key_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The fixed window size is what makes the fixed pixel offsets below valid.
    QCOMPARE(image.size(), QSize(684, 625));
    // The selected key is dark blue, its neighbours grey.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // Both samples share y, and their x positions lie 38 pixels apart, one on the selected key and
    // one on its neighbour.
    QCOMPARE(image.pixelColor(326 + 16, top + 500 + 40).name(), QString("#225e92"));
    QCOMPARE(image.pixelColor(364 + 16, top + 500 + 40).name(), QString("#c9c9c9"));
    Close(pid);
}

QTEST_MAIN(TestE2eFennix)
#include "tst_e2e_fennix.moc"
