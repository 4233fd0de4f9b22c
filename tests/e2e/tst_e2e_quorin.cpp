// The Quorin editor end to end: the real program in an X window, a simulated
// controller behind it, driven as a user would drive it.
#include "CentralCache.h"
#include "E2eHarness.h"
#include "QuorinProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <signal.h>


namespace {


constexpr int kSerialized = 748;
constexpr int kImage = 746;

QByteArray SerializedOf(ProtocolHelper& helper)
{
    QByteArray out(kSerialized, '\0');
    int len = out.size();
    helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    return out;
}

// The preset a freshly started editor holds.
void EditorDefaults(ProtocolHelper& helper)
{
    helper.Reset();
    std::strcpy(helper.m_preset.name, "Preset00");
}

QByteArray ReadFile(const QString& path) { return E2eHarness::ReadFile(path); }

void WritePresetFile(const QString& path, ProtocolHelper& helper)
{
    QVERIFY(E2eHarness::WritePresetFile(path, 52, SerializedOf(helper).mid(2)));
}

} // namespace

class TestE2eQuorin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadFromController();
    void editPadSendSaveAndReopen();
    void batchSendThreeFiles();
    void quitAllClosesBothWindows();
    void quitAllAfterAnEditorWasKilled();
    void bringAllToFrontRaisesTheOther();
    void screenshotWithPadSelected();
    void sendEditedPresetAndLoadItBack();

private:
    QString Slot(int slot) const
    {
        return m_h.SlotFile("quorin", slot);
    }
    qint64 Start(const QStringList& args = {}) { return m_h.StartReady(args); }
    void Close(qint64 pid) { m_h.CloseEditor(pid); }
    void Ok(qint64 pid, const QString& command) { m_h.Ok(pid, command); }

    E2eHarness m_h;
};

void TestE2eQuorin::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    const QString sim = "store = slots\n"
                        "[controller]\n"
                        "name = quorin\n"
                        "vendor_id = 0x0218\n"
                        "product_id = 0x0b92\n"
                        "product_code = 52\n"
                        "product = QUORIN\n"
                        "slots = 16\n"
                        "current_slot = 4\n"
                        "upload_marker = 0xF5 0xA1\n"
                        "slot_offset = 11\n";
    QVERIFY(m_h.PrepareAppDir(1, sim));
}

void TestE2eQuorin::cleanup() { m_h.CloseAll(); }

void TestE2eQuorin::loadFromController()
{
    ProtocolHelper preset;
    preset.Reset();
    std::strcpy(preset.m_preset.name, "E2eLoad");
    preset.PadAt(0).NOTE = 77;
    preset.m_preset.TempoLSB = 100 & 0x7F;
    preset.m_preset.TempoMSB = 0;
    QDir().mkpath(m_h.AppFile("slots/quorin"));
    {
        QFile f(Slot(4));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(SerializedOf(preset).mid(2));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    // The dialog asks the controller for its current slot (5th item) first.
    m_h.LoadThroughDialog(pid, "5");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok E2eLoad"));
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 77"));
    QCOMPARE(m_h.Command(pid, "text value_10"), QString("ok 100"));
    const QByteArray dump = ReadFile(m_h.AppFile("receive.log"));
    QVERIFY(dump.contains("TriggerPad-00 AssignType:NOTE, NOTE:77,"));
    QVERIFY(dump.contains("Tempo LSB:100\r\n"));
    Close(pid);
}

void TestE2eQuorin::editPadSendSaveAndReopen()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad5");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 35"));
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 99");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 99"));

    // Send to the seventh slot.
    m_h.SendThroughDialog(pid, 6, Slot(6));

    ProtocolHelper expected;
    EditorDefaults(expected);
    expected.PadAt(5).NOTE = 99;
    expected.m_preset.Preset = 6;
    // The controller keeps the image behind the marker.
    const QByteArray stored = ReadFile(Slot(6));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(kImage), SerializedOf(expected).mid(2));
    QCOMPARE(stored.mid(kImage), QByteArray(1024 - kImage, '\0'));

    // Save through the file dialog, then check the file's header and image.
    const QString file = m_h.AppFile("edited.quorin");
    m_h.SaveThroughDialog(pid, file);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Quorin Editor edited.quorin"));
    const QByteArray saved = ReadFile(file);
    E2eHarness::CheckPresetFile(saved, 52, SerializedOf(expected).mid(2));
    Close(pid);

    // Reopen it from the command line.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok QUORIN Editor edited.quorin"));
    Ok(again, "click btnPad5");
    QCOMPARE(m_h.Command(again, "text value_3"), QString("ok 99"));
    Close(again);
}

void TestE2eQuorin::batchSendThreeFiles()
{
    const int targets[] = {0, 4, 15};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        ProtocolHelper preset;
        preset.Reset();
        std::snprintf(preset.m_preset.name, sizeof(preset.m_preset.name), "Batch%d", i);
        preset.PadAt(47).NOTE = static_cast<unsigned char>(100 + i);
        files << m_h.AppFile(QStringLiteral("batch%1.quorin").arg(i));
        WritePresetFile(files.last(), preset);
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    m_h.BatchSend(pid, "CPresetWidgetItem", {0, 4, 15}, files, Slot(15));
    for (int i = 0; i < 3; ++i) {
        const QByteArray stored = ReadFile(Slot(targets[i]));
        QVERIFY2(stored.size() >= kImage, qPrintable(Slot(targets[i])));
        QCOMPARE(int(uchar(stored[11])), targets[i]);
        QCOMPARE(stored.mid(12, 6), QByteArray("Batch") + char('0' + i));
        QCOMPARE(int(uchar(stored[218 + 176 * 2 + 16 + 15])), 100 + i);
        QVERIFY(QFile::exists(m_h.AppFile(QStringLiteral("send_preset_slot_%1.log").arg(targets[i] + 1))));
    }
    // The editor's own preset is untouched.
    QCOMPARE(m_h.Command(pid, "text value_9"), QString("ok Preset00"));
    Close(pid);
}

void TestE2eQuorin::quitAllClosesBothWindows()
{
    const qint64 first = Start();
    const qint64 second = Start();
    QVERIFY(first > 0 && second > 0);
    const QString title1 = m_h.Command(first, "title");
    const QString title2 = m_h.Command(second, "title");
    QVERIFY2(title1 != title2, qPrintable(title1));
    Ok(first, "answer No");
    Ok(second, "answer No");
    Ok(second, "trigger Menu_Quit");
    QVERIFY(m_h.WaitExit(first, 20000));
    QVERIFY(m_h.WaitExit(second, 20000));
    QCOMPARE(m_h.ExitCode(first), 0);
    QCOMPARE(m_h.ExitCode(second), 0);
}

void TestE2eQuorin::quitAllAfterAnEditorWasKilled()
{
    const qint64 first = Start();
    const qint64 second = Start();
    QVERIFY(first > 0 && second > 0);
    const QString title = m_h.Command(second, "title");
    QVERIFY2(title.startsWith("ok Quorin Editor Untitled "), qPrintable(title));
    // The first editor ends without unregistering, as in a crash: its number
    // stays listed, ahead of the second's.
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    QVERIFY(m_h.WaitExit(first));

    Ok(second, "trigger Menu_Quit");
    // The second editor still gets its turn and asks about its own preset.
    QTRY_COMPARE_WITH_TIMEOUT(m_h.Command(second, "text qt_msgbox_label"),
                              "ok Save Preset: Untitled " + title.section(' ', -1), 10000);
    Ok(second, "answer No");
    QVERIFY(m_h.WaitExit(second, 20000));
    QCOMPARE(m_h.ExitCode(second), 0);
}

void TestE2eQuorin::bringAllToFrontRaisesTheOther()
{
    const qint64 first = Start();
    const qint64 second = Start();
    QVERIFY(first > 0 && second > 0);
    const QString firstTitle = m_h.Command(first, "title");
    QVERIFY(firstTitle != m_h.Command(second, "title"));

    // The request goes through the shared registry: every registered window
    // takes its turn at the head of the queue, comes forward and leaves the
    // queue. It only clears once the other process has acted on it too.
    CCentralCache registry(m_h.ShmKey());
    const auto requestPending = [&registry] {
        bool pending = true;
        int head = 0;
        return registry.GetNeedToFront(pending, head) != 0 || pending;
    };
    QVERIFY(!requestPending());
    // Hold the first editor still, so the request is seen waiting at its turn.
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGSTOP), 0);
    Ok(second, "trigger Menu_BringAllToFront");
    QTest::qWait(1000);
    bool pending = false;
    int head = 0;
    QCOMPARE(registry.GetNeedToFront(pending, head), 0);
    QVERIFY(pending);
    // The head of the queue is the stopped first editor (its number ends its title).
    QVERIFY2(head > 0 && firstTitle.endsWith(QString::number(head)), qPrintable(firstTitle));
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!requestPending(), 10000);
    // No window keeps the stay-on-top hint after its moment in front, and both go on working.
    QTRY_COMPARE_WITH_TIMEOUT(m_h.Command(first, "ontop"), QString("ok 0"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_h.Command(second, "ontop"), QString("ok 0"), 5000);
    QCOMPARE(m_h.Command(first, "ping"), QString("ok"));
    QCOMPARE(m_h.Command(second, "ping"), QString("ok"));
    Close(first);
    Close(second);
}

void TestE2eQuorin::screenshotWithPadSelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad6");
    QCOMPARE(m_h.Command(pid, "text btnPad6").endsWith("[checked]"), true);
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("quorin_pad_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), 884);
    // The panel's blue and the selected pad's dark blue are where the layout puts them.
    QCOMPARE(image.pixelColor(48 + 5, 22 + 63 + 5).name(), QString("#2e7fee"));
    QCOMPARE(image.pixelColor(589 + 3, 22 + 409 + 3).name(), QString("#225e92"));
    Close(pid);
}

void TestE2eQuorin::sendEditedPresetAndLoadItBack()
{
    const int slot = 9;
    QFile::remove(Slot(slot));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "invoke winView OnClicked_VALUE_9");
    Ok(pid, "keys RoundTrip");
    Ok(pid, "key Return");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok RoundTrip"));
    Ok(pid, "click btnPad3");
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 88");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 88"));

    m_h.SendThroughDialog(pid, slot, Slot(slot));
    const QByteArray stored = ReadFile(Slot(slot));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(int(uchar(stored[11])), slot);
    QCOMPARE(stored.mid(12, 10), QByteArray("RoundTrip\0", 10));

    // Change the pad again, so only the load can bring 88 back.
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 12");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 12"));

    QFile::remove(m_h.AppFile("receive.log"));
    Ok(pid, "trigger Menu_Load");
    QVERIFY(m_h.WaitFor(pid, "text cmb_preset", "ok 5"));
    QTest::qWait(200);
    Ok(pid, QStringLiteral("combo cmb_preset %1").arg(slot));
    QCOMPARE(m_h.Command(pid, "text cmb_preset"), QStringLiteral("ok %1").arg(slot + 1));
    Ok(pid, "press btn_load");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_h.AppFile("receive.log")), 10000);
    Ok(pid, "press btn_close");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok RoundTrip"));
    Ok(pid, "click btnPad3");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 88"));
    // The loaded preset is the one sent: the same dump as at send time, but for
    // the reserved bytes, which the editor fills in only when it serialises.
    const QByteArray received = ReadFile(m_h.AppFile("receive.log"));
    QVERIFY(received.contains(QByteArray("Preset:") + QByteArray::number(slot) + "\r\n"));
    QVERIFY(received.contains("TriggerPad-03 AssignType:NOTE, NOTE:88,"));
    const auto withoutReserved = [](const QByteArray& dump) {
        QList<QByteArray> lines = dump.split('\n');
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("ns:"); }),
                    lines.end());
        return lines;
    };
    const QList<QByteArray> sentLines = withoutReserved(ReadFile(m_h.AppFile("send.log")));
    QCOMPARE(sentLines.size(), 1 + 4 + 18 + 48 + 1); // Preset, header, knobs, pads, the end
    QCOMPARE(withoutReserved(received), sentLines);
    Close(pid);
}

QTEST_MAIN(TestE2eQuorin)
#include "tst_e2e_quorin.moc"
