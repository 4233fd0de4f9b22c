// The Ombrel editor end to end: the real program in an X window with two
// simulated Ombrel keyboards behind it, driven as a user would drive it.
#include "E2eHarness.h"
#include "../editors/PresetTestSteps.h"
#include "OmbrelProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

namespace {

// Byte length of one serialized Ombrel image. A slot file holds one 512-byte block.
constexpr int kImage = 185;

QByteArray Image(OmbrelProtocolHelper& helper) { return editor_test::SerializedImage(helper, kImage); }

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

} // namespace

class TestE2eOmbrel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadEditSendSaveAndReopen();
    void batchEditKeys();
    void deviceSetupListsBothKeyboards();
    void screenshotWithKeySelected();

private:
    // Slot file 0 of the named simulated keyboard. "ombrel" is the first keyboard and "ombrel_b"
    // the second.
    QString Slot(const char* controller) const
    {
        return m_h.AppFile(QStringLiteral("slots/%1/slot_00.bin").arg(QLatin1String(controller)));
    }
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Close(qint64 pid) { m_h.CloseEditor(pid); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }
    void Type(qint64 pid, int row, const QString& text) { m_h.TypeIntoRow(pid, row, text); }
    // Sends the edited preset to the first keyboard; `stored` is what it kept.
    void SendAndRead(qint64 pid, QByteArray& stored);

    E2eHarness m_h;
};

void TestE2eOmbrel::SendAndRead(qint64 pid, QByteArray& stored)
{
    // The send goes to the first keyboard, and the test then reads back what that keyboard's slot
    // file holds.
    m_h.SendThroughDialog(pid, -1, Slot("ombrel"));
    stored = ReadFile(Slot("ombrel"));
}

void TestE2eOmbrel::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    // Two entries that differ only in name, so the editor finds two keyboards of the same kind.
    const QString sim = E2eHarness::SlotStoreConfig(
        {{"ombrel", 0x0a81, 52, "OMBREL"}, {"ombrel_b", 0x0a81, 52, "OMBREL"}});
    QVERIFY(m_h.PrepareAppDir(7, sim));
}

void TestE2eOmbrel::cleanup() { m_h.CloseAll(); }

void TestE2eOmbrel::loadEditSendSaveAndReopen()
{
    OmbrelProtocolHelper device;
    // Velocity curve 3 is the one that adds the Const row and its value to the Global page.
    device.m_preset.global.VelocityCurve = 3;
    device.m_preset.global.ConstVelocity = 90;
    device.m_preset.key[6] = OmbrelKey {1, 0, 40, 127, 0, 16};
    // The slot file must exist before the editor starts, so the load reads this preset.
    QDir().mkpath(m_h.AppFile("slots/ombrel"));
    {
        QFile f(Slot("ombrel"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image(device));
    }
    // Removed so that a log left by an earlier run cannot mix with this run's.
    QFile::remove(m_h.AppFile("receive.log"));
    const qint64 pid = Start();
    QVERIFY(pid > 0);

    m_h.LoadThroughDialog(pid);
    // Back on the Global page, with the loaded curve's extra row.
    QVERIFY(m_h.WaitFor(pid, "text value_4", "ok Const"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Global Config 1"));
    // Row 5 shows the seeded ConstVelocity 90.
    QCOMPARE(m_h.Command(pid, "text value_5"), QString("ok 90"));

    // Key 7 (Control Change): CC number on row 2; the knob's Right Value on row 3.
    Ok(pid, "click btnKey6");
    // btnKey6 opens Key 7, because buttons count from 0 and titles from 1.
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 7"));
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 40"));
    // A CC number stops at 127.
    Type(pid, 2, "300");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 127"));
    // The keyboard has a single knob, so its button carries no index.
    Ok(pid, "click btnKnob");
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Knob"));
    Type(pid, 3, "64");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 64"));

    OmbrelProtocolHelper expected;
    // Expected copies the whole seeded preset and then applies the two edits.
    expected.m_preset = device.m_preset;
    expected.m_preset.key[6].CCNumber = 127;
    expected.m_preset.knob.RightValue = 64;
    QByteArray stored;
    SendAndRead(pid, stored);
    QCOMPARE(stored.size(), 512); // one whole block
    QCOMPARE(stored.left(kImage), Image(expected));
    // The send log records the knob's new Right Value.
    QVERIFY(ReadFile(m_h.AppFile("send.log")).contains("RightValue:64"));

    const QString file = m_h.AppFile("live.ombrel");
    m_h.SaveThroughDialog(pid, file);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Ombrel Editor live.ombrel"));
    const QByteArray saved = ReadFile(file);
    // A saved file must carry the same 52 the simulator was given, followed by the expected image.
    E2eHarness::CheckPresetFile(saved, 52, Image(expected));
    Close(pid);

    // Reopening from the command line must bring back the Const row and both edits.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok Ombrel Editor live.ombrel"));
    QCOMPARE(m_h.Command(again, "text value_4"), QString("ok Const"));
    Ok(again, "click btnKey6");
    QCOMPARE(m_h.Command(again, "text value_2"), QString("ok 127"));
    Ok(again, "click btnKnob");
    QCOMPARE(m_h.Command(again, "text value_3"), QString("ok 64"));
    Close(again);
}

void TestE2eOmbrel::batchEditKeys()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // Key 1 is selected, so its page is the one shown after the apply.
    Ok(pid, "click btnKey0");
    Ok(pid, "trigger Menu_AutoPopulateTool");
    QVERIFY(m_h.WaitFor(pid, "visible btn_pad_apply", "ok 1"));
    // Control Change keys numbered upwards from 100, with Off Value 9.
    Ok(pid, "pick modkey_item_1/comboBox 1");
    QVERIFY(m_h.WaitFor(pid, "text modkey_item_7/text", "ok CC Number Start"));
    Ok(pid, "click modkey_item_1/checkBox");
    Ok(pid, "click modkey_item_5/checkBox");
    Ok(pid, "click modkey_item_6/checkBox");
    Ok(pid, "focus modkey_item_5/edit");
    // Ctrl+A selects the old text, so typing 9 replaces it instead of appending.
    Ok(pid, "keyto modkey_item_5/edit Ctrl+A");
    Ok(pid, "keysto modkey_item_5/edit 9");
    m_h.TypeIntoBatchRow(pid, "modkey_item_7", "100");
    QCOMPARE(m_h.Command(pid, "text modkey_item_7/edit"), QString("ok 100"));
    Ok(pid, "press btn_pad_apply");
    // The selected key's page shows what was written.
    QVERIFY(m_h.WaitFor(pid, "text value_1", "ok Control Change"));
    // Key 1 is the first in the run, so it gets the start value 100.
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 100"));
    QCOMPARE(m_h.Command(pid, "text value_4"), QString("ok 9"));
    // Key 25 has index 24, so it gets 100 + 24 = 124.
    Ok(pid, "click btnKey24");
    QCOMPARE(m_h.Command(pid, "text value_2"), QString("ok 124"));

    // The records as the keyboard receives them.
    OmbrelProtocolHelper sent;
    QByteArray stored;
    SendAndRead(pid, stored);
    // Parse must return 0 for the stored bytes before its fields are read.
    QCOMPARE(sent.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
    // All 25 keys, indices 0 to 24, are checked in the record as the keyboard kept it.
    for (int k = 0; k < 25; ++k) {
        const OmbrelKey& key = sent.m_preset.key[k];
        QCOMPARE(int(key.AssignType), 1);
        QCOMPARE(int(key.CCNumber), 100 + k);
        QCOMPARE(int(key.OffValue), 9);
        // On Value was not part of the batch and is expected to be 127 in every key.
        QCOMPARE(int(key.OnValue), 127);
    }
    Close(pid);
}

void TestE2eOmbrel::deviceSetupListsBothKeyboards()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_MIDISetup");
    // The device list names both simulated keyboards first.
    QVERIFY(m_h.WaitFor(pid, "text listwidget_device", "ok OMBREL 01|OMBREL 02|||"));
    // mid(3) drops the "ok " prefix, and the rows are separated by '|'.
    const QStringList rows = m_h.Command(pid, "text listwidget_device").mid(3).split('|');
    QCOMPARE(rows.size(), 16);
    // Rows 3 to 16 must be empty. A non-empty row is printed on failure.
    for (int i = 2; i < 16; ++i)
        QVERIFY2(rows[i].isEmpty(), qPrintable(rows[i]));
    Ok(pid, "press btn_ok");
    // The visible query answers error once the list widget no longer exists, so this waits for the
    // dialog to close.
    QVERIFY(m_h.WaitFor(pid, "visible listwidget_device", "error"));
    Close(pid);
}

void TestE2eOmbrel::screenshotWithKeySelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // Key 11 is selected so the picture contains a checked key.
    Ok(pid, "click btnKey10");
    QVERIFY(m_h.Command(pid, "text btnKey10").endsWith("[checked]"));
    QCOMPARE(m_h.Command(pid, "text text_title"), QString("ok Key 11"));
    // The picture goes under the build directory's tests/artifacts. It is removed first so that a
    // stale file cannot pass.
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("ombrel_key_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1123, 618));
    // The panel's blue fills its rectangle; the checked black key shows the
    // checked colour, its white neighbour does not.
    const int top = m_h.Command(pid, "geometry menubar").split(' ').value(4).toInt();
    QVERIFY(top >= 21);
    QCOMPARE(image.pixelColor(20 + 5, top + 25 + 200).name(), QString("#2e7fee"));
    // A point inside key 11 must show the checked colour.
    QCOMPARE(image.pixelColor(524 + 16, top + 333 + 70).name(), QString("#225e92"));
    QVERIFY(image.pixelColor(536 + 26, top + 487 + 44).name() != QString("#225e92"));
    Close(pid);
}

QTEST_MAIN(TestE2eOmbrel)
#include "tst_e2e_ombrel.moc"
