// The shared hardware steps against a scripted connection: result codes, what
// reaches the helper and the controller, the dump files and the progress a bar shows.
#include "HardwareSteps.h"
#include "tst_dialogs_fakes.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts the single-shot timers that fire while it is installed.
class SingleShotCounter : public QObject
{
public:
    // Installing the filter on the application routes every object's events through it, and the
    // destructor removes it again, so only timers that fire while the counter exists are counted.
    SingleShotCounter() { qApp->installEventFilter(this); }
    ~SingleShotCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only timer events delivered to an object whose class name is exactly QSingleShotTimer
        // count; events of an ordinary QTimer or of any other class are ignored.
        if (event->type() == QEvent::Timer && qstrcmp(watched->metaObject()->className(), "QSingleShotTimer") == 0)
            ++fired;
        // Returning false leaves each event to its target, so counting never stops a timer from
        // doing its work.
        return false;
    }
    int fired = 0;
};

// The value a progress bar holds at each of its paint events.
class BarPaintSampler : public QObject
{
public:
    // The filter sits on the bar alone, so only that bar's events are sampled.
    explicit BarPaintSampler(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The value is read at paint time, which records what reached the screen rather than every
        // setValue call in between.
        if (watched == m_bar && event->type() == QEvent::Paint)
            values << m_bar->value();
        return false;
    }
    QList<int> values;

private:
    QProgressBar* m_bar;
};

} // namespace

class TestDialogsHwSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadPreset_data();
    void loadPreset();
    void sendPreset_data();
    void sendPreset();
    void queryCurrentSlot_data();
    void queryCurrentSlot();
    void connectionKinds();
    void connectionCheck_data();
    void connectionCheck();
    void progressPaintsEachPercentAtOnce();
    void progressOutlivedByBarIsDropped();
    void longDumpPathIsKept();

private:
    // Serves as the application folder through PE_APP_DIR, so the receive.log and send.log dumps
    // the tests look for land here.
    QTemporaryDir m_appDir;
};

void TestDialogsHwSteps::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // Set once before any test function runs, so every HardwareSteps call in this run writes its
    // dumps into the temporary folder.
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
}

void TestDialogsHwSteps::init()
{
    QDir dir(m_appDir.path());
    // Both dumps are removed before each row so that a file-exists check sees only what that row's
    // call wrote.
    dir.remove(QStringLiteral("receive.log"));
    dir.remove(QStringLiteral("send.log"));
}

void TestDialogsHwSteps::loadPreset_data()
{
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("receiveResult");
    QTest::addColumn<int>("receivedBytes");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedReceives");
    // Columns in order: init result, receive result, bytes delivered, expected code, receive
    // calls. A HID failure of -1 becomes -2 with no receive attempted, and a transfer code of -1
    // or -2 both become 3.
    QTest::newRow("loaded") << 0 << 0 << 1024 << 0 << 1;
    QTest::newRow("HID layer fails") << -1 << 0 << 1024 << -2 << 0;
    QTest::newRow("transfer fails") << 0 << -1 << 1024 << 3 << 1;
    QTest::newRow("exchange fails") << 0 << -2 << 1024 << 3 << 1;
    // The receive itself succeeds, yet an image one byte short of kImageSize is rejected with -4.
    QTest::newRow("image too short") << 0 << 0 << FakeHelper::kImageSize - 1 << -4 << 1;
}

void TestDialogsHwSteps::loadPreset()
{
    QFETCH(int, initResult);
    QFETCH(int, receiveResult);
    QFETCH(int, receivedBytes);
    QFETCH(int, expected);
    QFETCH(int, expectedReceives);
    auto script = std::make_shared<ConnectionScript>();
    script->initResult = initResult;
    script->receiveResult = receiveResult;
    // leftJustified with truncation set cuts the image, or pads it with zero bytes, to exactly
    // receivedBytes; for the short row this drops the last byte.
    script->receiveBytes = FakeHelper::MakeImage("Loaded").leftJustified(receivedBytes, '\0', true);
    FakeHelper helper;
    // The helper starts out named "Before", so the name check below shows whether a load replaced
    // its image.
    helper.image = FakeHelper::MakeImage("Before");
    QProgressBar bar;

    // The scripted model is built with product code 50, which the connection must receive; 2 is
    // the device index and 5 the slot.
    const int result = HardwareSteps::LoadPreset(ScriptedModel(script, 50, 3), 2, 5, &helper, &bar);
    QCOMPARE(result, expected);
    QCOMPARE(script->connectionsBuilt, 1);
    QCOMPARE(script->lastProductCode, 50);
    QCOMPARE(script->initCalls, 1);
    QCOMPARE(script->receiveCalls, expectedReceives);
    // Device index and slot are recorded only by a receive, so they are checked only in rows that
    // reached one.
    if (expectedReceives) {
        QCOMPARE(script->lastDeviceIndex, 2);
        QCOMPARE(script->lastSlot, 5);
    }
    // Only a successful load changes the preset name and writes receive.log.
    QCOMPARE(helper.GetPresetName(), expected == 0 ? QStringLiteral("Loaded") : QStringLiteral("Before"));
    const QString dump = QDir(m_appDir.path()).filePath(QStringLiteral("receive.log"));
    QCOMPARE(QFileInfo::exists(dump), expected == 0);
}

void TestDialogsHwSteps::sendPreset_data()
{
    QTest::addColumn<int>("serializeResult");
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("sendResult");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("expectDump");
    QTest::addColumn<int>("expectedSends");
    QTest::newRow("sent to slot 5") << 0 << 0 << 0 << 5 << 0 << true << 1;
    // A slot of -1 leaves the helper's own index of 9 in place.
    QTest::newRow("single preset keeps its slot") << 0 << 0 << 0 << -1 << 0 << true << 1;
    QTest::newRow("serialise refused") << -7 << 0 << 0 << 2 << -7 << false << 0;
    // The dump is written before the HID layer is opened, so it exists even though init fails with
    // -2 and nothing is sent.
    QTest::newRow("HID layer fails, dump still written") << 0 << -1 << 0 << 2 << -2 << true << 0;
    QTest::newRow("transfer fails") << 0 << 0 << -1 << 15 << 3 << true << 1;
}

void TestDialogsHwSteps::sendPreset()
{
    QFETCH(int, serializeResult);
    QFETCH(int, initResult);
    QFETCH(int, sendResult);
    QFETCH(int, slot);
    QFETCH(int, expected);
    QFETCH(bool, expectDump);
    QFETCH(int, expectedSends);
    auto script = std::make_shared<ConnectionScript>();
    script->initResult = initResult;
    script->sendResult = sendResult;
    FakeHelper helper;
    helper.image = FakeHelper::MakeImage("Outgoing");
    helper.presetIndex = 9;
    helper.serializeResult = serializeResult;
    QProgressBar bar;

    const int result =
        HardwareSteps::SendPreset(ScriptedModel(script), 1, slot, &helper, FakeHelper::kImageSize, &bar);
    QCOMPARE(result, expected);
    // The slot goes into the preset even when the transfer then fails.
    QCOMPARE(helper.presetIndex, slot >= 0 ? slot : 9);
    QCOMPARE(script->sendCalls, expectedSends);
    if (expectedSends) {
        QCOMPARE(script->lastDeviceIndex, 1);
        QCOMPARE(script->sentBytes.size(), FakeHelper::kImageSize);
        // The byte at kNameWidth of the transferred image carries the preset index, which shows
        // that the slot written into the helper reached the wire.
        QCOMPARE(int(static_cast<unsigned char>(script->sentBytes.at(FakeHelper::kNameWidth))), helper.presetIndex);
    }
    QCOMPARE(QFileInfo::exists(QDir(m_appDir.path()).filePath(QStringLiteral("send.log"))), expectDump);
    // Without a helper the call returns -1 at once; no progress bar is given either.
    QCOMPARE(HardwareSteps::SendPreset(ScriptedModel(script), 0, 0, nullptr, 16, nullptr), -1);
}

void TestDialogsHwSteps::queryCurrentSlot_data()
{
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("bankResult");
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedIndex");
    QTest::newRow("slot 5") << 0 << 0 << 5 << 0 << 5;
    QTest::newRow("slot 15") << 0 << 0 << 15 << 0 << 15;
    // Bank 16 lies past the 16 entries (indices 0 to 15), so the call still returns 0 but the
    // combo stays at index 2.
    QTest::newRow("slot outside the list") << 0 << 0 << 16 << 0 << 2;
    QTest::newRow("query fails") << 0 << -1 << 5 << -1 << 2;
    QTest::newRow("HID layer fails") << -1 << 0 << 5 << -2 << 2;
}

void TestDialogsHwSteps::queryCurrentSlot()
{
    QFETCH(int, initResult);
    QFETCH(int, bankResult);
    QFETCH(int, bank);
    QFETCH(int, expected);
    QFETCH(int, expectedIndex);
    auto script = std::make_shared<ConnectionScript>();
    script->initResult = initResult;
    script->bankResult = bankResult;
    script->bankIndex = bank;
    // The dialog is the parent that any failure box must appear under; the items carry data 0 to
    // 15 with labels 1 to 16.
    QWidget dialog;
    auto* combo = new QComboBox(&dialog);
    for (int i = 0; i < 16; ++i)
        combo->addItem(QString::number(i + 1), i);
    combo->setCurrentIndex(2);
    dialog.show();
    QCOMPARE(HardwareSteps::QueryCurrentSlot(ScriptedModel(script), 3, combo, &dialog), expected);
    QCOMPARE(combo->currentIndex(), expectedIndex);
    const QList<QMessageBox*> boxes = ShownBoxes(&dialog);
    // Both a failed query (-1) and a failed HID layer (-2) give exactly one "Failed" box with the
    // same text.
    QCOMPARE(boxes.size(), expected == 0 ? 0 : 1);
    if (!boxes.isEmpty()) {
        QCOMPARE(boxes.front()->windowTitle(), QStringLiteral("Failed"));
        QCOMPARE(boxes.front()->text(), QStringLiteral("Device is not found."));
    }
}

void TestDialogsHwSteps::connectionKinds()
{
    // Without a factory the model's connection class is built with the configured ids.
    const HardwareSteps::ConnectionKind kinds[] = {HardwareSteps::ConnectionKind::Generic,
                                                   HardwareSteps::ConnectionKind::ProductChecked};
    // Generic must yield exactly CConnectHidBase and ProductChecked exactly CConnectHid_Impl; a
    // subclass of either would not match.
    const char* expectedTypes[] = {typeid(midi_ctrl::CConnectHidBase).name(),
                                   typeid(midi_ctrl::CConnectHid_Impl).name()};
    for (int i = 0; i < 2; ++i) {
        HardwareSteps::HardwareModel model;
        model.productCode = 54;
        model.deviceType = 2;
        model.kind = kinds[i];
        HardwareSteps::ConnectionPtr connection = HardwareSteps::MakeConnection(model);
        QVERIFY(connection);
        // typeid on the dereferenced pointer gives the dynamic type of the built object, not the
        // declared one.
        QCOMPARE(typeid(*connection).name(), expectedTypes[i]);
    }
}

void TestDialogsHwSteps::connectionCheck_data()
{
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("checkResult");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("expectedChecks");
    QTest::newRow("connected") << 0 << 0 << true << 1;
    QTest::newRow("check fails") << 0 << -2 << false << 1;
    // When the HID layer fails, the check is never made and the result is false.
    QTest::newRow("HID layer fails, no check") << -1 << 0 << false << 0;
}

void TestDialogsHwSteps::connectionCheck()
{
    QFETCH(int, initResult);
    QFETCH(int, checkResult);
    QFETCH(bool, connected);
    QFETCH(int, expectedChecks);
    auto script = std::make_shared<ConnectionScript>();
    script->initResult = initResult;
    script->checkResult = checkResult;
    QCOMPARE(HardwareSteps::IsConnected(ScriptedModel(script), 3), connected);
    QCOMPARE(script->checkCalls, expectedChecks);
    if (expectedChecks)
        QCOMPARE(script->lastDeviceIndex, 3);

    QWidget window;
    window.show();
    // The status box is shown for the row's expected state, independent of the call above.
    HardwareSteps::ShowConnectionStatus(&window, connected);
    const QList<QMessageBox*> boxes = ShownBoxes(&window);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front()->windowTitle(), QStringLiteral("STATUS"));
    QCOMPARE(boxes.front()->text(), connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
    QCOMPARE(boxes.front()->icon(), connected ? QMessageBox::Information : QMessageBox::Warning);
    // The box closes itself within three seconds without being clicked.
    QTRY_VERIFY_WITH_TIMEOUT(ShownBoxes(&window).isEmpty(), 3000);
}

void TestDialogsHwSteps::progressPaintsEachPercentAtOnce()
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(0);
    bar.show();
    // Exposure and the event flush let the first paint of 0 happen before the sampler is
    // installed, so it is not recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    BarPaintSampler painted(&bar);
    SingleShotCounter counter;
    midi_ctrl::ProgressCallback progress = HardwareSteps::MakeProgressPainter(&bar);
    // A 1024-byte transfer reports each percentage about ten times.
    for (int byte = 0; byte < 1024; ++byte) {
        // Percent runs from 1 to 100: byte 0 gives 0/1024+1 = 1, byte 11 gives 1100/1024+1 = 2,
        // and byte 1023 gives 102300/1024+1 = 100.
        const int percent = byte * 100 / 1024 + 1;
        progress(percent);
        // The bar's value is updated synchronously inside each callback.
        QCOMPARE(bar.value(), percent);
    }
    // Each percentage reached the screen once, in order, with no event loop run.
    QList<int> expected;
    for (int percent = 1; percent <= 100; ++percent)
        expected << percent;
    // Repeated percentages produced no extra paints: one paint per distinct value, 100 in all.
    QCOMPARE(painted.values, expected);
    // No single-shot timer fired, so the repaints were made directly by the callback.
    QCOMPARE(counter.fired, 0);
    // A null bar gives an empty callback.
    QVERIFY(!HardwareSteps::MakeProgressPainter(nullptr));
}

void TestDialogsHwSteps::progressOutlivedByBarIsDropped()
{
    auto* bar = new QProgressBar;
    // The bar is on the heap so that it can be deleted while the callback still exists.
    midi_ctrl::ProgressCallback progress = HardwareSteps::MakeProgressPainter(bar);
    progress(10);
    QCOMPARE(bar->value(), 10);
    delete bar;
    progress(20); // the bar is gone: nothing is touched, nothing crashes
}

void TestDialogsHwSteps::longDumpPathIsKept()
{
    // A folder deep enough that its path exceeds 255 characters.
    QString deep = m_appDir.path();
    // Each step appends a segment named after the current length, until the path reaches at least
    // 300 characters.
    while (deep.size() < 300)
        deep += QStringLiteral("/folder_with_a_long_name_%1").arg(deep.size());
    QVERIFY(QDir().mkpath(deep));
    // The previous value is restored below so that later tests again write into m_appDir.
    const QByteArray previous = qgetenv("PE_APP_DIR");
    qputenv("PE_APP_DIR", deep.toUtf8());
    FakeHelper helper;
    helper.image = FakeHelper::MakeImage("Deep");
    const QString path = HardwareSteps::AppFilePath(QStringLiteral("send.log"));
    QCOMPARE(path, deep + QStringLiteral("/send.log"));
    // With the fake helper the dump is just the preset name line, which the read below compares
    // byte for byte.
    QCOMPARE(HardwareSteps::WriteDump(&helper, QStringLiteral("send.log")), 0);
    // Restored before reading back, because the path has already been fixed above.
    qputenv("PE_APP_DIR", previous);
    QFile dump(path);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QCOMPARE(dump.readAll(), QByteArray("Name:Deep\r\n"));
}

QTEST_MAIN(TestDialogsHwSteps)
#include "tst_dialogs_hwsteps.moc"
