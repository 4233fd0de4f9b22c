// The simulator's config file, and the preloaded simulator carrying a preset
// from one process to another through its slot store.
#include "HidSim.h"

#include <hidapi.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes through QSaveFile, so the target only appears once the commit succeeds; returns false if
// opening, a short write or the commit fails.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// Returns an empty array when the file cannot be opened, so a missing slot file compares unequal
// to any non-empty expected image.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes deterministic test bytes in which the i >> 8 term keeps 256-byte stretches from repeating:
// with seed 0, byte 0 is 0, but byte 256 is (7936 + 1) & 0xFF = 1, because 256 * 31 is a multiple
// of 256.
QByteArray Pattern(int length, int seed)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return bytes;
}

} // namespace

// Most tests drive the simulator linked into this process; the cross-process tests instead start
// the round-trip tool with the simulator preloaded and inspect the slot files it leaves behind.
class TestHidSimPreload : public QObject
{
    Q_OBJECT

private slots:
    void configFile_data();
    void configFile();
    void configErrors_data();
    void configErrors();
    void latencyIsSpentPerReport();
    void crossProcessRoundTrip_data();
    void crossProcessRoundTrip();
    void faultsFromConfigReachThePreloadedProcess_data();
    void faultsFromConfigReachThePreloadedProcess();

private:
    // Runs the round-trip tool once and returns its exit code; output receives stdout followed by
    // stderr.
    int RunTool(const QString& configPath, const QStringList& args, QByteArray* output);
};

void TestHidSimPreload::configFile_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("controllers");
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("currentSlot");
    QTest::addColumn<int>("slotBytes");
    QTest::addColumn<bool>("hasSerial");
    QTest::addColumn<QString>("product");

    // Every key at once: the product string holds UTF-8 bytes that must come back as the same wide
    // string through hid_enumerate.
    QTest::newRow("one controller, all keys")
        << "# comment\nstore = slots\nlatency_us = 0\n\n[controller]\nname = a\nvendor_id = 0x0218\nproduct_id = 0x0102\n"
           "product_code = 0x34\nserial = S1\nmanufacturer = M\nproduct = Pad \xC3\xA9t\xC3\xA9\nslots = 8\ncurrent_slot = 5\n"
           "slot_offset = none\nslot_bytes = 1536\n"
        << 1 << 0x0102 << 5 << 1536 << true << QString::fromUtf8("Pad \xC3\xA9t\xC3\xA9");
    // current_slot and slots belong to the second controller, so controller 1 keeps a current slot
    // of 0 and an empty slot 0, and has no serial or product string.
    QTest::newRow("two controllers, strings omitted")
        << "[controller]\nproduct_id = 7\n[controller]\nproduct_id = 9\ncurrent_slot = 2\nslots = 3\n" << 2 << 7 << 0 << 0 << false << QString();
}

void TestHidSimPreload::configFile()
{
    QFETCH(QString, body);
    QFETCH(int, controllers);
    QFETCH(int, productId);
    QFETCH(int, currentSlot);
    QFETCH(int, slotBytes);
    QFETCH(bool, hasSerial);
    QFETCH(QString, product);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim.conf");
    QVERIFY(WriteFile(path, body.toUtf8()));
    std::string error;
    // The loader's error text becomes the failure message if loading fails.
    QVERIFY2(hidsim::LoadConfigFile(path.toStdString(), &error), error.c_str());
    QCOMPARE(hidsim::ControllerCount(), controllers);

    // The first controller is id 1; the enumeration shows what the file said.
    hid_device_info* devices = hid_enumerate(0, 0);
    QVERIFY(devices);
    QCOMPARE(int(devices->product_id), productId);
    QCOMPARE(devices->serial_number != nullptr, hasSerial);
    QCOMPARE(devices->product_string ? QString::fromWCharArray(devices->product_string) : QString(), product);
    hid_free_enumeration(devices);
    QCOMPARE(hidsim::CurrentSlot(1), currentSlot);
    // slot_bytes sizes slot 0's image (1536 in the first row); without the key the image stays
    // empty.
    QCOMPARE(int(hidsim::SlotImage(1, 0).size()), slotBytes);
    hidsim::Reset();
}

void TestHidSimPreload::configErrors_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("no equals sign") << "[controller]\nproduct_id 7\n" << "line 2: expected key = value";
    QTest::newRow("unknown global") << "colour = red\n" << "line 1: unknown or malformed setting 'colour'";
    // A bad value inside a section is reported as a "key", while an unknown name outside any
    // section is reported as a "setting".
    QTest::newRow("number expected") << "[controller]\nslots = many\n" << "line 2: unknown or malformed key 'slots'";
    QTest::newRow("bad fault") << "[controller]\nfault = hello2 explode\n" << "line 2: unknown packet or fault kind";
}

void TestHidSimPreload::configErrors()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim.conf");
    QVERIFY(WriteFile(path, body.toUtf8()));
    std::string error;
    // Only the failure and its exact message are checked.
    QVERIFY(!hidsim::LoadConfigFile(path.toStdString(), &error));
    QCOMPARE(QString::fromStdString(error), message);
}

void TestHidSimPreload::latencyIsSpentPerReport()
{
    hidsim::Reset();
    hidsim::ControllerSetup ctl;
    const int id = hidsim::AddController(ctl);
    // 3000 µs is spent on every report, written or read.
    hidsim::SetLatencyMicroseconds(3000);
    // Simulated devices are opened by a path of the form "hidsim:<id>".
    hid_device* device = hid_open_path(("hidsim:" + std::to_string(id)).c_str());
    QVERIFY(device);
    const unsigned char hello1[] = {0, 0x09, 0x9B, 0x01, 0x02};
    const unsigned char hello2[] = {0, 0x09, 0x9B, 0x7E, 0x7D};
    unsigned char reply[64] = {};
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(hid_write(device, hello1, sizeof(hello1)), 5);
    QCOMPARE(hid_write(device, hello2, sizeof(hello2)), 5);
    // The two hellos and the read are three reports, so at least 3 × 3 ms = 9 ms must have passed.
    QCOMPARE(hid_read_timeout(device, reply, sizeof(reply), 3000), 8);
    QVERIFY2(timer.elapsed() >= 9, qPrintable(QString::number(timer.elapsed())));
    // Byte 7 of the hello reply is the product code; the default setup answers with 0x32.
    QCOMPARE(reply[7], std::uint8_t(0x32));
    // A read with nothing due returns at once however long the timeout.
    timer.restart();
    QCOMPARE(hid_read_timeout(device, reply, sizeof(reply), 3000), 0);
    QVERIFY(timer.elapsed() < 1000);
    // The log still records the timeout the caller asked for, even though the read returned at
    // once.
    QCOMPARE(hidsim::PacketLog().back().timeout, 3000);
    hid_close(device);
    hidsim::Reset();
}

// Returns -100 if the tool is still running after 60 s, and -101 if it did not exit normally.
// Otherwise it returns the tool's exit code.
int TestHidSimPreload::RunTool(const QString& configPath, const QStringList& args, QByteArray* output)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Preloading puts the simulator's hid_* functions in place of the real library inside the tool
    // process.
    env.insert("LD_PRELOAD", HIDSIM_PRELOAD_PATH);
    env.insert("HIDSIM_CONFIG", configPath);
    // With preloading, the sanitizer runtime may not be first in the library order, so its
    // link-order check is turned off along with leak detection.
    env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    // The store named in the config resolves under the config's directory, as the slot-file paths
    // below expect.
    env.insert("PE_APP_DIR", QFileInfo(configPath).absolutePath());
    process.setProcessEnvironment(env);
    process.start(HIDSIM_ROUNDTRIP_PATH, args);
    if (!process.waitForFinished(60000))
        return -100;
    *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -101;
}

void TestHidSimPreload::crossProcessRoundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("slotOffset");  // -1: the image names no slot
    QTest::addColumn<int>("namedSlot");   // written at slotOffset
    QTest::addColumn<int>("storedSlot");  // where the controller must keep it
    QTest::newRow("one block, image names slot 2") << 300 << 4 << 2 << 2;
    QTest::newRow("three blocks, image names slot 6") << 1100 << 0 << 6 << 6;
    // With slot_offset = none the image names no slot, so the controller stores it in its current
    // slot, 3.
    QTest::newRow("no slot byte: current slot") << 512 << -1 << 0 << 3;
    // Slot 9 does not exist on an 8-slot controller, so the image falls back to the current slot,
    // 3.
    QTest::newRow("named slot out of range: current slot") << 40 << 1 << 9 << 3;
}

void TestHidSimPreload::crossProcessRoundTrip()
{
    QFETCH(int, length);
    QFETCH(int, slotOffset);
    QFETCH(int, namedSlot);
    QFETCH(int, storedSlot);

    QTemporaryDir dir;
    const QString config = dir.filePath("sim.conf");
    const QString settings = QString("store = store\n[controller]\nname = pad\nproduct_id = 0x0102\nslots = 8\n"
                                     "current_slot = 3\nslot_offset = %1\n")
                                 .arg(slotOffset < 0 ? QString("none") : QString::number(slotOffset));
    QVERIFY(WriteFile(config, settings.toUtf8()));

    QByteArray image = Pattern(length, length);
    // The byte at slotOffset tells the controller which slot the image is meant for.
    if (slotOffset >= 0)
        image[slotOffset] = static_cast<char>(namedSlot);
    const QString input = dir.filePath("in.bin");
    QVERIFY(WriteFile(input, image));

    QByteArray output;
    QCOMPARE(RunTool(config, {"send", "0x0218", "0x0102", input}, &output), 0);

    // The store holds the whole blocks as they travelled: the image, zero-padded.
    QByteArray expected = image;
    // Pads to whole 512-byte blocks, so 300 becomes 512 and 1100 becomes 1536. The outer % 512
    // leaves 512 itself unpadded.
    expected.append(QByteArray((512 - length % 512) % 512, '\0'));
    // Slot files live in store/<controller name>/slot_NN.bin, with NN two digits, for example
    // slot_02.bin.
    const QString slotFile = QDir(dir.filePath("store/pad")).filePath(QString("slot_%1.bin").arg(storedSlot, 2, 10, QChar('0')));
    QCOMPARE(ReadFile(slotFile), expected);

    const QString received = dir.filePath("out.bin");
    // A second process reads the same slot back from the store, which shows the preset crossed
    // process boundaries.
    QCOMPARE(RunTool(config, {"receive", "0x0218", "0x0102", QString::number(storedSlot), received}, &output), 0);
    QCOMPARE(ReadFile(received), expected);
}

void TestHidSimPreload::faultsFromConfigReachThePreloadedProcess_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<bool>("stored");
    QTest::newRow("no fault") << "" << "Send=0" << true;
    QTest::newRow("silent controller: no connection") << "fault = hello2 silence 0" << "Send=-1" << false;
    QTest::newRow("open fails") << "fault = open open_fails" << "Send=-1" << false;
    QTest::newRow("wrong acknowledgement: transfer fails") << "fault = upload_data wrong_ack 1" << "Send=-2" << false;
    // Only subclasses check the product code, so the tool still stores the image when the
    // controller answers 0x36.
    QTest::newRow("other product code is fine for the base class") << "fault = hello2 product_code 1 0x36" << "Send=0" << true;
}

void TestHidSimPreload::faultsFromConfigReachThePreloadedProcess()
{
    QFETCH(QString, fault);
    QFETCH(QString, printed);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    const QString config = dir.filePath("sim.conf");
    // The controller has no name, so its store directory is controller1 and, with no current_slot,
    // it uses slot 0.
    QVERIFY(WriteFile(config, QString("store = s\n[controller]\nproduct_id = 0x0102\n%1\n").arg(fault).toUtf8()));
    const QString input = dir.filePath("in.bin");
    QVERIFY(WriteFile(input, Pattern(600, 1)));
    QByteArray output;
    // Every failing send is expected to exit with 1.
    QCOMPARE(RunTool(config, {"send", "0x0218", "0x0102", input}, &output), printed == "Send=0" ? 0 : 1);
    QVERIFY2(output.contains(printed.toUtf8()), output.constData());
    QCOMPARE(QFile::exists(dir.filePath("s/controller1/slot_00.bin")), stored);
}

QTEST_GUILESS_MAIN(TestHidSimPreload)
#include "tst_hidsim_preload.moc"
