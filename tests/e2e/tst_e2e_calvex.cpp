// The Calvex editor end to end: the real program in an X window with a
// simulated Calvex controller behind it, driven as a user would drive it.
#include "CalvexProtocolHelper.h"
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// The number of leading bytes of a stored slot file or a saved preset file that the tests compare
// against a freshly serialized image.
constexpr int kImage = 766;

// Serializes the helper's current preset into a kImage-byte image. The same call builds the bytes
// that seed a slot file and the bytes a stored slot must begin with.
QByteArray Image(CalvexProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

void WritePresetFile(const QString& path, CalvexProtocolHelper& helper)
{
    // Preset files of this editor carry file tag 50. A failed QVERIFY here only returns from this
    // helper, so the calling test goes on to its own checks.
    QVERIFY(E2eHarness::WritePresetFile(path, 50, Image(helper)));
}

} // namespace

// QtTest runs the private slots in the order they are declared, all on one harness. initTestCase
// prepares the display and the application directory once, and cleanup runs after every test
// function.
class TestE2eCalvex : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadSlotThree();
    void editSendSaveAndReopen();
    void batchEdit();
    void batchSendThreeFiles();
    void screenshotWithPadSelected();

private:
    QString Slot(int slot) const
    {
        // The simulated controller keeps one file per zero-based slot with a two-digit number:
        // slot 2 is slots/calvex/slot_02.bin and slot 11 is slot_11.bin.
        return m_h.AppFile(QStringLiteral("slots/calvex/slot_%1.bin").arg(slot, 2, 10, QChar('0')));
    }
    // StartReady gives -1 when the window does not come up, so each test checks for a positive pid
    // before it drives anything.
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Close(qint64 pid) { m_h.CloseEditor(pid); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eCalvex::initTestCase()
{
    // QSKIP in initTestCase skips every test function of this class on a machine without Xvfb.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // By the SimController fields, this controller has 16 slots, a current slot of 2 and a slot
    // offset of 51. The same 51 is the image byte that is read back from the saved file in
    // editSendSaveAndReopen.
    const QString sim = E2eHarness::SlotStoreConfig({{"calvex", 0x0b9e, 50, "CALVEX", 16, 2, 51}});
    // Device type 4 selects the Calvex editor in the prepared configuration.
    QVERIFY(m_h.PrepareAppDir(4, sim));
}

// Closes any editor a test left running, including one left open when a check returned early, so
// the next test starts with no editor.
void TestE2eCalvex::cleanup() { m_h.CloseAll(); }

void TestE2eCalvex::loadSlotThree()
{
    CalvexProtocolHelper preset;
    std::strcpy(preset.m_preset.global.SceneName, "E2eLoad");
    preset.m_preset.global.MidiChannel = 4;
    preset.m_preset.global.preset = 2;
    preset.m_preset.pad[0].R = 77;
    // The slot directory is created before slot 2's file is written, so the load finds that file
    // ready.
    QDir().mkpath(m_h.AppFile("slots/calvex"));
    {
        QFile f(Slot(2));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    // Removes the old log, so the check that receive.log contains "E2eLoad" proves this load wrote
    // it.
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // The dialog first asks the controller for its current slot: 2, entry 3.
    m_h.LoadThroughDialog(pid, "3");
    // WaitFor polls, because the loaded name appears only after the transfer has finished.
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Global Config"));
    // MidiChannel was set to 4 and is shown as 5, so the channel row displays the stored value
    // plus one.
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 5"));
    Ok(pid, "click btnPad0");
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 77"));
    QVERIFY(ReadFile(m_h.AppFile("receive.log")).contains("E2eLoad"));
    Close(pid);
}

void TestE2eCalvex::editSendSaveAndReopen()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // Pad 6 (Note): Color R on row 5. Button 3 (Switched): CC on row 2.
    Ok(pid, "click btnPad5");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Pad 6"));
    Type(pid, 5, "300");
    // Typing 300 into a colour row leaves 255, the largest value a byte holds.
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 255"));
    Ok(pid, "click btnButton2");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Button 3"));
    Type(pid, 2, "64");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 64"));
    Ok(pid, "click btnTransportKey3");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Transport-REC"));

    // Send to slot 12.
    m_h.SendThroughDialog(pid, 11, Slot(11));

    CalvexProtocolHelper expected;
    expected.m_preset.pad[5].R = 255;
    expected.m_preset.button[2].CCNumber = 64;
    // The sent image carries the target slot, so the expected image gets slot byte 11 for entry 11
    // (the twelfth slot).
    expected.m_preset.global.preset = 11;
    const QByteArray stored = ReadFile(Slot(11));
    // The 766-byte image is stored padded to whole blocks. With the 512-byte block that the Fennix
    // test shows, this is two blocks, 1024 bytes.
    QCOMPARE(stored.size(), 1024); // whole blocks
    QCOMPARE(stored.left(kImage), Image(expected));
    QVERIFY(ReadFile(m_h.AppFile("send.log")).size() > 0);

    // A name edited after the send keeps the slot the send wrote.
    Ok(pid, "click btnGlobal");
    Type(pid, 1, "Live_1");
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok Live_1"));
    // The expected image takes the new name. Its slot byte stays 11, and the saved file is checked
    // against both.
    std::strcpy(expected.m_preset.global.SceneName, "Live_1");

    const QString file = m_h.AppFile("live.calvex");
    m_h.SaveThroughDialog(pid, file);
    // The title changes to the file's name only once the save has finished, so the wait ensures
    // the file is complete before it is read.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Calvex Editor live.calvex"));
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 50, Image(expected));
    // The slot byte sits 51 bytes into the image, after the 86-byte header, and still holds 11
    // from the send.
    QCOMPARE(int(uchar(saved[86 + 51])), 11);
    Close(pid);

    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Calvex Editor live.calvex"));
    QCOMPARE(m_h.Command(again, "text value_1"), QString("ok Live_1"));
    Ok(again, "click btnPad5");
    QCOMPARE(m_h.Command(again, "text value_5"), QString("ok 255"));
    Ok(again, "click btnButton2");
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 64"));
    Close(again);
}

void TestE2eCalvex::batchEdit()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnButton1");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    // The batch tool opens asynchronously, so the test waits for its apply button to be visible
    // before clicking its rows.
    QVERIFY(m_h.WaitFor(pid, "visible btn_bank_apply", "ok 1"));
    // BUTTONS (Switched): Order ascending from the CC Number Start of row 8.
    Ok(pid, "click btn_item_7/checkBox");
    m_h.TypeIntoBatchRow(pid, "btn_item_8", "90");
    // PADS (Note): Scale Chromatic from Note Start 36.
    Ok(pid, "click pad_item_5/checkBox");
    m_h.TypeIntoBatchRow(pid, "pad_item_6", "36");
    QCOMPARE(m_h.Command(pid, "text pad_item_6/edit"), QString("ok 36"));
    Ok(pid, "press btn_bank_apply");
    // The selected button's page shows its new CC: 90 + 1.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 91"));
    Ok(pid, "click btnButton7");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 97"));
    Ok(pid, "click btnPad63");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok D#7")); // 36 + 63 = 99
    Close(pid);
}

void TestE2eCalvex::batchSendThreeFiles()
{
    const int targets[] = {0, 4, 15};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        CalvexProtocolHelper preset;
        // snprintf stays within SceneName and always terminates the text, which strcpy would not
        // guarantee.
        std::snprintf(preset.m_preset.global.SceneName, sizeof preset.m_preset.global.SceneName, "Batch%d", i);
        preset.m_preset.pad[63].CCNumber = static_cast<unsigned char>(100 + i);
        files << m_h.AppFile(QStringLiteral("batch%1.calvex").arg(i));
        WritePresetFile(files.last(), preset);
        // Removing the target slot files first means the existence check on slot 15 can only be
        // met by this send.
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_SendMultiplePresets");
    QVERIFY(m_h.WaitFor(pid, "visible listwidget_perset", "ok 1"));
    for (int i = 0; i < 3; ++i)
        Ok(pid, QStringLiteral("drop CPresetWidgetItemBase %1 %2").arg(targets[i]).arg(files[i]));
    Ok(pid, "press btn_send2");
    // Slot 15 is the last target, so its file appearing marks the batch as having reached its end.
    // The test then waits a further 1.5 s before closing the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(15)), 20000);
    QTest::qWait(1500);
    Ok(pid, "press btn_close2");
    for (int i = 0; i < 3; ++i) {
        CalvexProtocolHelper expected;
        std::snprintf(expected.m_preset.global.SceneName, sizeof expected.m_preset.global.SceneName, "Batch%d", i);
        expected.m_preset.pad[63].CCNumber = static_cast<unsigned char>(100 + i);
        // Each stored image must carry its own target slot as its slot byte, not the slot written
        // in the source file.
        expected.m_preset.global.preset = static_cast<unsigned char>(targets[i]);
        QCOMPARE(ReadFile(Slot(targets[i])).left(kImage), Image(expected));
        // Send logs are numbered from one: target 0 writes send_preset_slot_1.log and target 15
        // writes send_preset_slot_16.log.
        QVERIFY(QFile::exists(m_h.AppFile(QStringLiteral("send_preset_slot_%1.log").arg(targets[i] + 1))));
    }
    // The editor's own preset is untouched.
    QCOMPARE(m_h.Command(pid, "text value_1"), QString("ok SCENE1"));
    Close(pid);
}

void TestE2eCalvex::screenshotWithPadSelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad20");
    QVERIFY(m_h.Command(pid, "text btnPad20").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Pad 21"));
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("calvex_pad_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    // The grab is of the main window alone, so its size is fixed and the pixel coordinates below
    // apply.
    QCOMPARE(image.size(), QSize(954, 619));
    // The panel's blue fills its rectangle below the menu bar (whose height
    // follows the font), and the selected pad shows another picture than its
    // neighbour.
    QCOMPARE(image.size(), QSize(954, 619));
    // The fifth space-separated word of the geometry answer is taken as the menu bar's height. A
    // shorter answer gives an empty word and so 0, which the next check rejects.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // Every sampled y coordinate adds top, so the sample points move with the menu bar's
    // font-dependent height.
    QCOMPARE(image.pixelColor(589 + 10, top + 18 + 40).name(), QString("#2e7fee"));
    QVERIFY(image.pixelColor(300 + 22, top + 197 + 22) != image.pixelColor(355 + 22, top + 197 + 22));
    Close(pid);
}

QTEST_MAIN(TestE2eCalvex)
#include "tst_e2e_calvex.moc"
