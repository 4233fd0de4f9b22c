// The Vintor editor end to end: the real program in an X window with a
// simulated Vintor controller behind it, driven as a user would drive it.
#include "VintorProtocolHelper.h"
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Length in bytes of one serialized Vintor preset image. Slot files and preset files are compared
// over exactly this many leading bytes.
constexpr int kImage = 536;
// Offset of the image byte that holds the preset slot. After a send to slot 15 it reads 15, both
// at saved[86 + kSlotByte] and through p.global.preset.
constexpr int kSlotByte = 50;

// The image of a default preset after `change`.
template <class Change>
QByteArray ImageAfter(Change change)
{
    // A fresh helper holds a default preset. `change` edits it in place, so every expected image
    // differs from the default only by what the caller sets.
    VintorProtocolHelper helper;
    change(helper.m_preset);
    // The buffer is zero-filled and kImage long, and `len` passes that size to Serialize.
    QByteArray out(kImage, '\0');
    int len = out.size();
    helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    return out;
}

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

void WritePresetFile(const QString& path, const QByteArray& image)
{
    // The preset-file header is 86 bytes: a 32-bit little-endian 50 at offset 0 and the 16-bit
    // image length (536) at offset 49, with the raw image from offset 86. The editor's saved file
    // is checked with the same 50 and the same 86-byte offset.
    QByteArray bytes(86, '\0');
    qToLittleEndian<qint32>(50, bytes.data());
    qToLittleEndian<qint16>(kImage, bytes.data() + 49);
    bytes.append(image);
    QFile f(path);
    // QVERIFY in a void helper returns from the helper on failure and records the failure on the
    // running test. The caller carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestE2eVintor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls cleanup after every test function, so no editor process outlives the test that
    // started it.
    void cleanup() { m_h.CloseAll(); }

    void loadSlotSix();
    void editButtonAndSliderSendSaveReopen();
    void batchEditButtons();
    void batchSendToSlotsThreeAndTen();
    void screenshotWithButtonSelected();

private:
    QString Slot(int slot) const
    {
        // Slot numbers are zero-based and padded to two digits, for example Slot(5) is
        // slots/vintor/slot_05.bin, shown to the user as entry 6.
        return m_h.AppFile(QStringLiteral("slots/vintor/slot_%1.bin").arg(slot, 2, 10, QChar('0')));
    }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    // Replies come back as "ok " followed by the widget's text, which is why every comparison
    // includes the prefix.
    QString Text(qint64 pid, const QString& name) { return m_h.Command(pid, "text " + name); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }

    E2eHarness m_h;
};

void TestE2eVintor::initTestCase()
{
    // Without Xvfb there is no X display to run the editor in, so the whole case is skipped rather
    // than failed.
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // The simulator gets a single slot-store entry named vintor. Its slot files are the ones
    // Slot() names.
    const QString sim = E2eHarness::SlotStoreConfig({{"vintor", 0x0aa3, 50, "VINTOR", 16, 5, 50}});
    QVERIFY(m_h.PrepareAppDir(14, sim));
}

void TestE2eVintor::loadSlotSix()
{
    // The slot directory must exist before the slot file can be opened for writing.
    QDir().mkpath(m_h.AppFile("slots/vintor"));
    {
        QFile f(Slot(5));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A slot file holds the bare image with no preset-file header, unlike WritePresetFile.
        f.write(ImageAfter([](VintorPreset& p) {
            std::strcpy(p.global.PresetName, "SixthSlot");
            p.global.preset = 5;
            p.global.MidiChannel = 2;
            p.slider[8].Max = 99;
        }));
    }
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // The controller reports slot 5 as current: entry 6 comes up chosen.
    m_h.LoadThroughDialog(pid, "6");
    // WaitFor polls until the name field shows the loaded preset, which proves the load finished
    // before the other fields are read.
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok SixthSlot"));
    // MidiChannel is stored as 2 and shown as 3, one-based.
    QCOMPARE(Text(pid, "value_2"), QString("ok 3"));
    Ok(pid, "click btnSlider8");
    // slider[8] is titled "Slider 9" because the buttons and titles are zero- and one-based
    // respectively.
    QCOMPARE(Text(pid, "text_title"), QString("ok Slider 9"));
    // Row 5 of a Continuous Absolute slider is Upper Value, so it shows the 99 set on Max.
    QCOMPARE(Text(pid, "value_5"), QString("ok 99"));
    m_h.CloseEditor(pid);
}

void TestE2eVintor::editButtonAndSliderSendSaveReopen()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // Button 5 starts as Patch Change: Color R on row 6. Slider 4 starts
    // Continuous Absolute: Upper Value on row 5.
    Ok(pid, "click btnBtn4");
    QCOMPARE(Text(pid, "text_title"), QString("ok Button 5"));
    QCOMPARE(Text(pid, "caption_6"), QString("ok Color R:"));
    // The typed 300 is clamped to 255, the most a colour component takes.
    Type(pid, 6, "300");
    QCOMPARE(Text(pid, "value_6"), QString("ok 255"));
    Ok(pid, "click btnSlider3");
    QCOMPARE(Text(pid, "caption_5"), QString("ok Upper Value:"));
    Type(pid, 5, "64");

    // Sending to entry 15 must create the slot file Slot(15).
    m_h.SendThroughDialog(pid, 15, Slot(15));
    // The expected state after sending: the two UI edits, plus preset byte 15, which the send
    // writes into the image.
    const auto edited = [](VintorPreset& p) {
        p.button[4].R = 255;
        p.slider[3].Max = 64;
        p.global.preset = 15;
    };
    const QByteArray stored = ReadFile(Slot(15));
    // 536 bytes round up to two 512-byte blocks, giving 1024 bytes.
    QCOMPARE(stored.size(), 1024); // two whole blocks
    QCOMPARE(stored.left(kImage), ImageAfter(edited));
    // The remaining 1024 - 536 = 488 bytes are zero padding.
    QCOMPARE(stored.mid(kImage), QByteArray(1024 - kImage, '\0'));

    const QString file = m_h.AppFile("desk.vintor");
    m_h.SaveThroughDialog(pid, file);
    // After saving, the title bar names the file.
    QVERIFY(m_h.WaitFor(pid, "title", "ok Vintor Editor desk.vintor"));
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 50, ImageAfter(edited));
    // 86 header bytes + offset 50 = file byte 136. It still holds slot 15 from the earlier send.
    QCOMPARE(int(uchar(saved[86 + kSlotByte])), 15);
    m_h.CloseEditor(pid);

    // Reopening with the file as an argument must restore both edits from disk.
    const qint64 again = m_h.StartReady({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Vintor Editor desk.vintor"));
    Ok(again, "click btnBtn4");
    QCOMPARE(Text(again, "value_6"), QString("ok 255"));
    Ok(again, "click btnSlider3");
    QCOMPARE(Text(again, "value_5"), QString("ok 64"));
    m_h.CloseEditor(again);
}

void TestE2eVintor::batchEditButtons()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    Ok(pid, "click btnBtn9");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    // The batch tool is only usable once its Apply button is visible.
    QVERIFY(m_h.WaitFor(pid, "visible btn_apply", "ok 1"));
    // BUTTONS in the Note layout: Color (row 5) and a chromatic Scale (row 6)
    // from the Note Start of row 7, written whatever each button's type.
    Ok(pid, "click btn_item_5/checkBox");
    Ok(pid, "click btn_item_6/checkBox");
    m_h.TypeIntoBatchRow(pid, "btn_item_7", "36");
    QCOMPARE(Text(pid, "btn_item_7/edit"), QString("ok 36"));
    Ok(pid, "press btn_apply");
    // Button 10 is a Patch Change button: its program is 36 + 9.
    QVERIFY(m_h.WaitFor(pid, "text value_2", "ok 45"));
    QCOMPARE(Text(pid, "value_6"), QString("ok 46"));
    QCOMPARE(Text(pid, "value_7"), QString("ok 127"));
    QCOMPARE(Text(pid, "value_8"), QString("ok 238"));
    Ok(pid, "click btnBtn25");
    // Button 26 has index 25, so 36 + 25 = 61. The scale runs over every button, not only the
    // selected one.
    QCOMPARE(Text(pid, "value_2"), QString("ok 61"));
    m_h.CloseEditor(pid);
}

void TestE2eVintor::batchSendToSlotsThreeAndTen()
{
    // Zero-based targets 2 and 9 are slots 3 and 10 to the user and in log names.
    const int targets[] = {2, 9};
    QStringList files;
    for (int i = 0; i < 2; ++i) {
        files << m_h.AppFile(QStringLiteral("batch%1.vintor").arg(i));
        // Each file gets its own name and knob-24 CC (100 or 101), so the two slot images can be
        // told apart.
        WritePresetFile(files.last(), ImageAfter([i](VintorPreset& p) {
                            std::snprintf(p.global.PresetName, sizeof p.global.PresetName, "Batch%d", i);
                            p.knob[23].CCNumber = static_cast<unsigned char>(100 + i);
                        }));
        // Old slot files are removed, so their later existence proves the batch send wrote them.
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    // The editor's current name, kept to show afterwards that the batch send leaves the edited
    // preset alone.
    const QString before = Text(pid, "value_1");
    Ok(pid, "trigger Menu_SendMultiplePresets");
    QVERIFY(m_h.WaitFor(pid, "visible listwidget_perset", "ok 1"));
    for (int i = 0; i < 2; ++i)
        Ok(pid, QStringLiteral("drop CPresetWidgetItemBase %1 %2").arg(targets[i]).arg(files[i]));
    Ok(pid, "press btn_send2");
    // Waits up to 20 s for the later slot's file, then 1.5 s more before closing the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(9)), 20000);
    QTest::qWait(1500);
    Ok(pid, "press btn_close2");
    for (int i = 0; i < 2; ++i) {
        const int slot = targets[i];
        // The stored image equals the file's preset, except that the send sets the preset byte to
        // the target slot.
        QCOMPARE(ReadFile(Slot(slot)).left(kImage), ImageAfter([i, slot](VintorPreset& p) {
                     std::snprintf(p.global.PresetName, sizeof p.global.PresetName, "Batch%d", i);
                     p.knob[23].CCNumber = static_cast<unsigned char>(100 + i);
                     p.global.preset = static_cast<unsigned char>(slot);
                 }));
        // Log names are one-based: slot 2 gives send_preset_slot_3.log.
        QVERIFY(QFile::exists(m_h.AppFile(QStringLiteral("send_preset_slot_%1.log").arg(slot + 1))));
    }
    // The editor's own preset is untouched.
    QCOMPARE(Text(pid, "value_1"), before);
    m_h.CloseEditor(pid);
}

void TestE2eVintor::screenshotWithButtonSelected()
{
    const qint64 pid = m_h.StartReady();
    QVERIFY(pid > 0);
    Ok(pid, "click btnBtn12");
    // The text reply marks a checked button with a trailing "[checked]".
    QVERIFY(Text(pid, "btnBtn12").endsWith("[checked]"));
    QCOMPARE(Text(pid, "text_title"), QString("ok Button 13"));
    // The screenshot goes under the build directory's tests/artifacts, recreated if missing.
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("vintor_button_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(835, 699));
    // The panel's blue below the menu bar; the checked solo key shows another
    // picture than its neighbour.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    // The sample points are offsets from the bottom of the menu bar, so they stay valid whatever
    // height the menu bar has.
    QCOMPARE(image.pixelColor(41 + 5, top + 10 + 160).name(), QString("#2e7fee"));
    QVERIFY(image.pixelColor(328 + 20, top + 432 + 10) != image.pixelColor(405 + 20, top + 432 + 10));
    m_h.CloseEditor(pid);
}

QTEST_MAIN(TestE2eVintor)
#include "tst_e2e_vintor.moc"
