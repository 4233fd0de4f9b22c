// The Gormax editor end to end: the real program in an X window with a
// simulated Gormax controller behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "GormaxProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <cstring>

namespace {

// The Gormax image length. It is both the serialized size and the prefix compared in stored slot
// files.
constexpr int kImage = 636;
// The image offset of the slot byte, the same as the slotOffset of 50 given to the simulator
// below.
constexpr int kPresetByte = 50;

QByteArray Image(GormaxProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

void SetName(GormaxProtocolHelper& helper, const char* name)
{
    // Clearing the whole field first removes any trailing bytes of an earlier name. strncpy then
    // copies at most size - 1 characters, so the last byte stays zero.
    std::memset(helper.m_preset.global.SceneName, 0, sizeof helper.m_preset.global.SceneName);
    std::strncpy(helper.m_preset.global.SceneName, name, sizeof helper.m_preset.global.SceneName - 1);
}

} // namespace

class TestE2eGormax : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadEditSendSaveAndReopen();
    void batchEditBothBanksAndKeys();
    void batchSendTwoFiles();
    void screenshotWithSecondBank();

private:
    // Slot file paths come from the harness's own naming for the "gormax" controller.
    QString Slot(int slot) const { return m_h.SlotFile(QStringLiteral("gormax"), slot); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eGormax::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // By the SimController fields, this controller has 16 slots, current slot 8 and slot offset
    // 50.
    const QString sim = E2eHarness::SlotStoreConfig({{"gormax", 0x0911, 54, "GORMAX", 16, 8, 50}});
    // Device type 12 selects the Gormax editor.
    QVERIFY(m_h.PrepareAppDir(12, sim));
}

void TestE2eGormax::cleanup() { m_h.CloseAll(); }

void TestE2eGormax::loadEditSendSaveAndReopen()
{
    GormaxProtocolHelper preset;
    SetName(preset, "E2eLoad");
    // Sets the slot byte to 8, matching slot file 8, which the dialog shows as entry 9.
    preset.SetPresetIndex(8);
    preset.m_preset.knob[11].CCNumber = 33; // knob 4 of bank 2
    preset.m_preset.knob[3].CCNumber = 44;  // knob 4 of bank 1
    preset.m_preset.key[5].AssignType = 1;  // Switched: ON Value on row 3
    QDir().mkpath(m_h.AppFile("slots/gormax"));
    {
        QFile f(Slot(8));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(preset));
    }
    // Clears the log so receive.log reflects only this load.
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // A fresh editor has no file, so its title begins with "Untitled".
    QVERIFY(m_h.Command(pid, "title").startsWith("ok Gormax Editor Untitled "));

    // The dialog opens on the controller's current slot: 8, entry 9.
    m_h.LoadThroughDialog(pid, "9");
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok E2eLoad"));

    // Bank 2, knob 4 is Knob 12: its CC Number on row 2.
    Ok(pid, "click btnBank");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Global Config"));
    // After btnBank, button index 3 stands for Knob 12, which is knob[11] (8 + 3).
    Ok(pid, "click btnKnob3");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Knob 12"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 33"));
    Type(pid, 2, "77");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 77"));
    Ok(pid, "click btnKey5");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 6"));
    Type(pid, 3, "99");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 99"));

    // Send to the sixteenth slot.
    m_h.SendThroughDialog(pid, 15, Slot(15), "9");

    GormaxProtocolHelper expected;
    // Starts the expected image from the loaded one, so the name, knob[3] = 44 and key 6's
    // Switched type carry over. Only the edits and the slot are then changed.
    expected.Parse(reinterpret_cast<const unsigned char*>(Image(preset).constData()), kImage);
    expected.m_preset.knob[11].CCNumber = 77;
    expected.m_preset.key[5].OnValue = 99;
    // The send to entry 15 writes 15 into the slot byte.
    expected.SetPresetIndex(15);
    const QByteArray stored = E2eHarness::ReadFile(Slot(15));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(kImage), Image(expected));
    // The 388 bytes after the 636-byte image, up to the 1024-byte whole block, must all be zero.
    QCOMPARE(stored.mid(kImage), QByteArray(1024 - kImage, '\0'));

    const QString file = m_h.AppFile("live.gormax");
    m_h.SaveThroughDialog(pid, file);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Gormax Editor live.gormax"));
    const QByteArray saved = E2eHarness::ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 54, Image(expected));
    // The byte at header length 86 plus slot offset 50 keeps the sent slot 15.
    QCOMPARE(int(uchar(saved[86 + kPresetByte])), 15);
    m_h.CloseEditor(pid);

    // Reopened on bank 1: knob 4 there kept its own value.
    const qint64 again = m_h.StartReady({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Gormax Editor live.gormax"));
    Ok(again, "click btnKnob3");
    // A reopened editor shows bank 1, where index 3 is Knob 4 (knob[3] = 44).
    QCOMPARE(m_h.Command(again, "text text_title"), QString("ok Knob 4"));
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 44"));
    Ok(again, "click btnBank");
    Ok(again, "click btnKnob3");
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 77"));
    m_h.CloseEditor(again);
}

void TestE2eGormax::batchEditBothBanksAndKeys()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    Ok(pid, "click btnKnob7");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    // Waits until the tool's banked APPLY button is visible before the test works on the rows.
    QVERIFY(m_h.WaitFor(pid, "visible btn_pad_apply", "ok 1"));
    // Both banks; KNOBS Order (row 6) from CC Number Start 100 (row 7).
    Ok(pid, "click apply_checkBox");
    // Ticking apply_checkBox also checks the second bank's button, so the APPLY covers both banks.
    QVERIFY(m_h.Command(pid, "text btn_pad_2").endsWith("[checked]"));
    Ok(pid, "click knob_item_6/checkBox");
    m_h.TypeIntoBatchRow(pid, "knob_item_7", "100");
    // KEYS: Scale (row 4, Chromatic) from Note Start 40 (row 5), with their own APPLY.
    Ok(pid, "click key_item_4/checkBox");
    m_h.TypeIntoBatchRow(pid, "key_item_5", "40");
    Ok(pid, "press btn_pad_apply");
    // The shown knob 8 of bank 1 is redrawn: 100 + 7.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 107"));
    Ok(pid, "click btnKey24");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok C5")); // keys untouched by the banked APPLY
    Ok(pid, "press btn_keys_apply");
    // Only the keys' own APPLY changes them. Key index 24 receives 40 + 24 = 64, shown as E4.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok E4")); // 40 + 24 = 64
    Ok(pid, "click btnBank");
    Ok(pid, "click btnKnob0");
    QCOMPARE(m_h.Command(pid, "text winView/text_title"), QString("ok Knob 9"));
    // The order runs on across banks: the first knob of bank 2 is index 8 and gets 100 + 8.
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 108"));
    m_h.CloseEditor(pid);
}

void TestE2eGormax::batchSendTwoFiles()
{
    const int targets[] = {2, 9};
    QStringList files;
    for (int i = 0; i < 2; ++i) {
        GormaxProtocolHelper preset;
        SetName(preset, qPrintable(QStringLiteral("Batch%1").arg(i)));
        preset.m_preset.pad[15].CCNumber = static_cast<unsigned char>(100 + i);
        files << m_h.AppFile(QStringLiteral("batch%1.gormax").arg(i));
        // Gormax preset files use file tag 54, the same as Fennix.
        QVERIFY(E2eHarness::WritePresetFile(files.last(), 54, Image(preset)));
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // BatchSend waits for the file of slot 9, the last target, before it closes the dialog.
    m_h.BatchSend(pid, "CPresetWidgetItemBase", {targets[0], targets[1]}, files, Slot(targets[1]));
    for (int i = 0; i < 2; ++i) {
        GormaxProtocolHelper expected;
        SetName(expected, qPrintable(QStringLiteral("Batch%1").arg(i)));
        expected.m_preset.pad[15].CCNumber = static_cast<unsigned char>(100 + i);
        expected.SetPresetIndex(targets[i]);
        QCOMPARE(E2eHarness::ReadFile(Slot(targets[i])).left(kImage), Image(expected));
    }
    // Logs are numbered from one: slots 2 and 9 write the logs numbered 3 and 10.
    QVERIFY(QFile::exists(m_h.AppFile("send_preset_slot_3.log")));
    QVERIFY(QFile::exists(m_h.AppFile("send_preset_slot_10.log")));
    m_h.CloseEditor(pid);
}

void TestE2eGormax::screenshotWithSecondBank()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString first = QDir(dir).filePath("gormax_bank1.png");
    QFile::remove(first);
    // The first grab is taken before the bank is switched, to give a bank 1 picture to compare
    // with.
    Ok(pid, "grab " + first);
    Ok(pid, "click btnBank");
    Ok(pid, "click btnPad2");
    QVERIFY(m_h.Command(pid, "text btnPad2").endsWith("[checked]"));
    // Pad index 2 on bank 2 is Trigger Pad 11, which is 8 + 2 + 1.
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Trigger Pad 11"));
    const QString shot = QDir(dir).filePath("gormax_bank2.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage before(first);
    const QImage image(shot);
    QVERIFY(!before.isNull() && !image.isNull());
    QCOMPARE(image.size(), QSize(737, 625));
    // The bank button's picture follows the bank.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    const QPoint bank(218 + 4, top + 221 + 11); // beside the digit
    // The same point, offset by the menu bar height, must differ between the two grabs.
    QVERIFY(image.pixelColor(bank) != before.pixelColor(bank));
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2eGormax)
#include "tst_e2e_gormax.moc"
