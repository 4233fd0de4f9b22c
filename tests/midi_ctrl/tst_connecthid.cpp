// The HID connection against simulated controllers: every failing step of every
// operation, what the caller gets back, and what the controller sees on the wire.
#include "ConnectHid.h"
#include "HidSim.h"
#include "LogHelper.h"

#include <QtTest>

#include <cstring>

using namespace midi_ctrl;
using hidsim::Fault;
using hidsim::FaultKind;
using hidsim::Packet;

namespace {

// The vendor and product id that the connection objects below look for.
constexpr int kVid = 0x0218;
constexpr int kPid = 0x0101;
// Step codes are 0 or negative, so 1 can only mean the step was never reached.
constexpr int kNotRun = 1; // a step that never ran

// Log lines captured by CaptureLog; init() clears the list before each test.
QStringList g_lines;

// Keeps the text after the first tab and drops the trailing CR LF. Without a tab, indexOf gives -1
// and mid(0) keeps the whole text.
void CaptureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const int tab = text.indexOf('\t');
    g_lines << text.mid(tab + 1).chopped(2); // without head and CR LF
}

// The (i >> 9) * 101 term changes per 512-byte block, so blocks differ: with seed 1, byte 0 is 1
// but byte 512 is (6656 + 1 + 101) & 0xFF = 102.
hidsim::Bytes Pattern(int length, int seed)
{
    hidsim::Bytes bytes(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<std::uint8_t>((i * 13 + seed + (i >> 9) * 101) & 0xFF);
    return bytes;
}

// An 8-slot controller on slot 5, whose slot 0 holds a 1024-byte image and whose other slots are
// empty. Tests change single fields of it.
hidsim::ControllerSetup Controller(int productCode = 0x32, const wchar_t* product = L"QUORIN")
{
    hidsim::ControllerSetup ctl;
    ctl.vendorId = kVid;
    ctl.productId = kPid;
    ctl.productCode = productCode;
    ctl.serial = L"SN-1";
    ctl.manufacturer = L"Maker";
    ctl.product = std::wstring(product);
    ctl.slotCount = 8;
    ctl.currentSlot = 5;
    ctl.images.assign(8, {});
    ctl.images[0] = Pattern(1024, 1);
    return ctl;
}

// Records the step code of every device-level step while running the real ones.
template <typename Base>
class Recorder : public Base
{
public:
    // Uses product code 0x32, the code Controller() answers with, so subclasses accept the hello.
    Recorder()
        : Base(0x32, kVid, kPid)
    {
    }
    // Set from the connect step's out-parameter. It stays kNotRun only if _ConnetcDevice was never
    // called.
    int connectCode = kNotRun;
    // Result of whichever device-level step ran last. It stays kNotRun when connecting failed
    // before any step.
    int stepCode = kNotRun;

protected:
    // Forwards to the real implementation and copies the code it sets, leaving behaviour
    // unchanged.
    hid_device* _ConnetcDevice(int deviceIndex, int& code) override
    {
        hid_device* device = Base::_ConnetcDevice(deviceIndex, code);
        connectCode = code;
        return device;
    }
    // Each step override returns the base result unchanged, after storing it in stepCode.
    int _Receive(hid_device* d, unsigned char* buf, int& len, signed char preset, ProgressCallback progress) override
    {
        return stepCode = Base::_Receive(d, buf, len, preset, progress);
    }
    int _Send(hid_device* d, const unsigned char* data, int len, ProgressCallback progress) override
    {
        return stepCode = Base::_Send(d, data, len, progress);
    }
    int _GetBankIndex(hid_device* d, int& bankIndex) override { return stepCode = Base::_GetBankIndex(d, bankIndex); }
    int _CheckConnect(hid_device* d) override { return stepCode = Base::_CheckConnect(d); }
};

enum Operation { OpReceive, OpSend, OpBank, OpCheck };
// Picks which real class Run wraps in a Recorder.
enum ConnectionClass { Base, Impl, Velnic };

// What Run reports: both recorded codes plus the public method's return value.
struct Outcome {
    int connectCode = kNotRun;
    int stepCode = kNotRun;
    int result = 0;
};

// Successful writes only, with the leading report-ID byte removed, so {0, 0x09, 0x9B, 0x01, 0x02}
// becomes {0x09, 0x9B, 0x01, 0x02}.
std::vector<hidsim::Bytes> WrittenReports()
{
    std::vector<hidsim::Bytes> reports;
    for (const hidsim::LogEntry& e : hidsim::PacketLog()) {
        if (e.kind == hidsim::LogEntry::Write && e.result >= 0)
            reports.emplace_back(e.bytes.begin() + 1, e.bytes.end());
    }
    return reports;
}

std::vector<hidsim::LogEntry> Reads()
{
    std::vector<hidsim::LogEntry> reads;
    for (const hidsim::LogEntry& e : hidsim::PacketLog()) {
        if (e.kind == hidsim::LogEntry::Read)
            reads.push_back(e);
    }
    return reads;
}

// Counts closes the simulator logged as invalid; every test here expects none.
int CountInvalidCloses()
{
    int count = 0;
    for (const hidsim::LogEntry& e : hidsim::PacketLog())
        count += e.kind == hidsim::LogEntry::CloseInvalid ? 1 : 0;
    return count;
}

} // namespace

// Needed so Packet and FaultKind can be data-table columns and read back with QFETCH.
Q_DECLARE_METATYPE(Packet)
Q_DECLARE_METATYPE(FaultKind)

class TestConnectHid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initStartsTheLibrary_data();
    void initStartsTheLibrary();
    void steps_data();
    void steps();
    void noControllerSendsNothing();
    void deviceIndexChoosesAmongMatches_data();
    void deviceIndexChoosesAmongMatches();
    void productCodeCheckedOnlyBySubclasses_data();
    void productCodeCheckedOnlyBySubclasses();
    void endPacketFailureIsIgnored_data();
    void endPacketFailureIsIgnored();
    void uploadCarriesWholeBlocks();
    void uploadOfNothing();
    void downloadTooLargeLeavesBufferAlone();
    void downloadDeliversImageWithProgress_data();
    void downloadDeliversImageWithProgress();
    void silentFetchFailsTheDownload();
    void packetTracesAtVerboseLevelOnly();
    void unplugDuringTransfer_data();
    void unplugDuringTransfer();
    void deviceCountAppendsNames();
    void missingStringsPrintEmpty();

private:
    Outcome Run(ConnectionClass cls, Operation op, int length);
    // Filled with 0xA5 before each run, so any write by a failing Receive shows up.
    unsigned char m_buffer[2048];
    // Capacity handed to Receive, which overwrites it with the received length on success.
    int m_length = 0;
    // Reset to -1 before each run, so a bank left unset is visible.
    int m_bank = -1;
};

// Each test starts with an empty simulator and the quiet log level 4, with every log line routed
// into g_lines.
void TestConnectHid::init()
{
    hidsim::Reset();
    g_LogHelper.SetLogLevel(4);
    g_lines.clear();
    qInstallMessageHandler(CaptureLog);
}

void TestConnectHid::cleanup()
{
    // Restores the default handler before anything else logs.
    qInstallMessageHandler(nullptr);
    g_LogHelper.SetLogLevel(4);
}

void TestConnectHid::initStartsTheLibrary_data()
{
    QTest::addColumn<int>("libraryResult");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("started") << 0 << 0 << QStringList {"call hid_init()=0", "CConnectHidBase::Init()=0"};
    QTest::newRow("cannot start") << -1 << -1
                                  << QStringList {"call hid_init()=-1", "hid_init() fail. (simulated HID failure)", "CConnectHidBase::Init()=-1"};
}

void TestConnectHid::initStartsTheLibrary()
{
    QFETCH(int, libraryResult);
    QFETCH(int, expected);
    QFETCH(QStringList, log);
    // Sets the value the simulated hid_init returns; Init passes it through and logs the error
    // text on failure.
    hidsim::SetInitResult(libraryResult);
    CConnectHidBase connection(0x32, kVid, kPid);
    QCOMPARE(connection.Init(), expected);
    QCOMPARE(g_lines, log);
    // Release succeeds even after a failed Init.
    QCOMPARE(connection.Release(), 0);
}

// A generic lambda runs the same operation on whichever Recorder type is chosen. A length of -999
// passes a null pointer instead of the buffer or data.
Outcome TestConnectHid::Run(ConnectionClass cls, Operation op, int length)
{
    auto run = [&](auto& connection) {
        Outcome outcome;
        std::memset(m_buffer, 0xA5, sizeof(m_buffer));
        m_length = length;
        m_bank = -1;
        // At least one byte is generated, so data.data() is non-null even for lengths 0, -1 and
        // -999.
        const hidsim::Bytes data = Pattern(length > 0 ? length : 1, 9);
        switch (op) {
        case OpReceive:
            // Reads preset 0, which the default controller holds in slot 0, with no progress
            // callback.
            outcome.result = connection.Receive(0, length == -999 ? nullptr : m_buffer, m_length, 0, {});
            break;
        case OpSend:
            outcome.result = connection.Send(0, length == -999 ? nullptr : data.data(), length, {});
            break;
        case OpBank:
            outcome.result = connection.GetBankIndex(0, m_bank);
            break;
        case OpCheck:
            outcome.result = connection.CheckConnect(0);
            break;
        }
        outcome.connectCode = connection.connectCode;
        outcome.stepCode = connection.stepCode;
        return outcome;
    };
    // A fresh Recorder is built per call, so both codes start as kNotRun.
    if (cls == Impl) {
        Recorder<CConnectHid_Impl> connection;
        return run(connection);
    }
    if (cls == Velnic) {
        Recorder<CVelnicConnect> connection;
        return run(connection);
    }
    Recorder<CConnectHidBase> connection;
    return run(connection);
}

void TestConnectHid::steps_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("cls");
    QTest::addColumn<Packet>("packet");
    QTest::addColumn<FaultKind>("kind");
    // Row columns: one optional fault per row. occurrence picks which sending of the packet fails,
    // and value is the fault's parameter (a length, a byte index or a product code).
    QTest::addColumn<int>("occurrence"); // 0: no fault
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("length");     // receive: capacity; send: data length; -999: null pointer
    QTest::addColumn<int>("connectCode");
    QTest::addColumn<int>("stepCode");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("endPackets");
    QTest::addColumn<QString>("message");

    const QString mismatch = "device protocol mismatch.";
    const QString writeFail = "Failed to write data to HID device. (simulated HID failure)";
    const QString readFail = "Failed to read data from HID device. (simulated HID failure)";
    auto row = [&](const char* name, Operation op, ConnectionClass cls, Packet packet, FaultKind kind, int occurrence, int value,
                   int length, int connectCode, int stepCode, int result, int endPackets, const QString& message) {
        QTest::newRow(name) << int(op) << int(cls) << packet << kind << occurrence << value << length << connectCode << stepCode
                            << result << endPackets << message;
    };
    // Rows without a fault use occurrence 0, which steps() never passes to AddFault, so this kind
    // is only a placeholder.
    const auto none = FaultKind::Silence;

    // Connecting and greeting, shared by every operation.
    row("connect -3 open fails", OpCheck, Base, Packet::Open, FaultKind::OpenFails, 1, 0, 0, -3, kNotRun, -1, 0,
        "open target device fail (path:hidsim:1).");
    // Once the device is open, connection failures still send one end packet.
    row("connect -4 hello 1 not written", OpBank, Base, Packet::Hello1, FaultKind::WriteFails, 1, 0, 0, -4, kNotRun, -1, 1, writeFail);
    row("connect -5 hello 2 not written", OpSend, Base, Packet::Hello2, FaultKind::WriteFails, 1, 0, 1000, -5, kNotRun, -1, 1, writeFail);
    row("connect -6 hello reply read fails", OpReceive, Base, Packet::Hello2, FaultKind::ReadFails, 1, 0, 1024, -6, kNotRun, -1, 1, readFail);
    row("connect -7 hello silent", OpCheck, Base, Packet::Hello2, FaultKind::Silence, 1, 0, 0, -7, kNotRun, -1, 1, mismatch);
    row("connect -7 hello reply 7 bytes", OpCheck, Base, Packet::Hello2, FaultKind::ReplyLength, 1, 7, 0, -7, kNotRun, -1, 1, mismatch);
    row("connect -7 hello reply 9 bytes", OpCheck, Base, Packet::Hello2, FaultKind::ReplyLength, 1, 9, 0, -7, kNotRun, -1, 1, mismatch);
    row("connect -7 hello byte 6 wrong", OpCheck, Base, Packet::Hello2, FaultKind::WrongByte, 1, 6, 0, -7, kNotRun, -1, 1, mismatch);
    row("connect -7 hello byte 0 wrong", OpCheck, Velnic, Packet::Hello2, FaultKind::WrongByte, 1, 0, 0, -7, kNotRun, -1, 1, mismatch);
    // The same 0x36 reply that CConnectHid_Impl refuses is accepted by the base class in the next
    // row.
    row("connect -7 other product code (impl)", OpCheck, Impl, Packet::Hello2, FaultKind::ProductCode, 1, 0x36, 0, -7, kNotRun, -1, 1, mismatch);
    row("connect 0 other product code (base)", OpCheck, Base, Packet::Hello2, FaultKind::ProductCode, 1, 0x36, 0, 0, 0, 0, 1,
        "device connected. product code:0x36 ");

    // Download.
    row("receive 0", OpReceive, Base, Packet::Fetch, none, 0, 0, 1024, 0, 0, 0, 1, "total received 1024 bytes");
    // A null buffer fails the step with -1; every failing step shows up to the caller as -2.
    row("receive -1 no buffer", OpReceive, Base, Packet::Fetch, none, 0, 0, -999, 0, -1, -2, 1, "<--Receive()=-2");
    row("receive -2 request 1 not written", OpReceive, Base, Packet::DownloadRequest1, FaultKind::WriteFails, 1, 0, 1024, 0, -2, -2, 1, writeFail);
    row("receive -2 request 2 not written", OpReceive, Impl, Packet::DownloadRequest2, FaultKind::WriteFails, 1, 0, 1024, 0, -2, -2, 1, writeFail);
    row("receive -3 reply read fails", OpReceive, Base, Packet::DownloadRequest2, FaultKind::ReadFails, 1, 0, 1024, 0, -3, -2, 1, readFail);
    row("receive -4 reply silent", OpReceive, Base, Packet::DownloadRequest2, FaultKind::Silence, 1, 0, 1024, 0, -4, -2, 1, mismatch);
    row("receive -4 reply byte 6 wrong", OpReceive, Velnic, Packet::DownloadRequest2, FaultKind::WrongByte, 1, 6, 1024, 0, -4, -2, 1, mismatch);
    row("receive -4 reply too short", OpReceive, Base, Packet::DownloadRequest2, FaultKind::ReplyLength, 1, 4, 1024, 0, -4, -2, 1, mismatch);
    // Three announced blocks need 3 × 512 = 1536 bytes, more than the 1024 offered.
    row("receive -5 buffer too small", OpReceive, Base, Packet::DownloadRequest2, FaultKind::BlockCount, 1, 3, 1024, 0, -5, -2, 1,
        "buffer too small. (need:1536)");
    // Slot 0 holds exactly 1024 bytes, so a capacity of 1023 is one byte short.
    row("receive -5 capacity one short", OpReceive, Base, Packet::Fetch, none, 0, 0, 1023, 0, -5, -2, 1, "buffer too small. (need:1024)");
    // Fetches go out byte by byte, so occurrence 700 fails midway through a 1024-byte download.
    row("receive -6 fetch not written", OpReceive, Base, Packet::Fetch, FaultKind::WriteFails, 700, 0, 1024, 0, -6, -2, 1, writeFail);
    row("receive -7 fetch read fails", OpReceive, Base, Packet::Fetch, FaultKind::ReadFails, 1024, 0, 1024, 0, -7, -2, 1, readFail);
    row("receive -7 fetch silent", OpReceive, Base, Packet::Fetch, FaultKind::Silence, 3, 0, 1024, 0, -7, -2, 1, readFail);

    // Upload.
    row("send 0", OpSend, Base, Packet::Fetch, none, 0, 0, 1000, 0, 0, 0, 0, "block data count:2");
    row("send -1 no data", OpSend, Base, Packet::Fetch, none, 0, 0, -999, 0, -1, -2, 1, "device connected. product code:0x32 ");
    row("send -1 negative length", OpSend, Base, Packet::Fetch, none, 0, 0, -1, 0, -1, -2, 1, "device connected. product code:0x32 ");
    // One byte over 127 whole blocks is refused before anything is sent.
    row("send -1 over 127 blocks", OpSend, Base, Packet::Fetch, none, 0, 0, 127 * 512 + 1, 0, -1, -2, 1, "device connected. product code:0x32 ");
    row("send -2 request 1 not written", OpSend, Base, Packet::UploadRequest1, FaultKind::WriteFails, 1, 0, 1000, 0, -2, -2, 1, writeFail);
    row("send -3 request 2 not written", OpSend, Base, Packet::UploadRequest2, FaultKind::WriteFails, 1, 0, 1000, 0, -3, -2, 1, writeFail);
    row("send -4 reply read fails", OpSend, Base, Packet::UploadRequest2, FaultKind::ReadFails, 1, 0, 1000, 0, -4, -2, 1, readFail);
    row("send -5 reply byte 3 wrong", OpSend, Impl, Packet::UploadRequest2, FaultKind::WrongByte, 1, 3, 1000, 0, -5, -2, 1, mismatch);
    row("send -5 reply silent", OpSend, Base, Packet::UploadRequest2, FaultKind::Silence, 1, 0, 1000, 0, -5, -2, 1, mismatch);
    // 1000 bytes travel as 2 blocks, or 1024 one-byte data packets; packet 600 is in the second
    // block.
    row("send -6 data not written", OpSend, Base, Packet::UploadData, FaultKind::WriteFails, 600, 0, 1000, 0, -6, -2, 1, writeFail);
    row("send -7 first ack read fails", OpSend, Base, Packet::UploadData, FaultKind::ReadFails, 1, 0, 1000, 0, -7, -2, 1, readFail);
    row("send -8 first ack says last", OpSend, Base, Packet::UploadData, FaultKind::WrongAck, 1, 0, 1000, 0, -8, -2, 1, mismatch);
    row("send -8 first ack silent", OpSend, Velnic, Packet::UploadData, FaultKind::Silence, 1, 0, 1000, 0, -8, -2, 1, mismatch);
    // With two blocks, the second acknowledgement is the last one, so occurrence 2 hits the
    // last-ack step.
    row("send -9 last ack read fails", OpSend, Base, Packet::UploadData, FaultKind::ReadFails, 2, 0, 1000, 0, -9, -2, 1, readFail);
    row("send -10 last ack says more", OpSend, Base, Packet::UploadData, FaultKind::WrongAck, 2, 0, 1000, 0, -10, -2, 1, mismatch);
    // 512 bytes make a single block, so its only ack is the last one; a 9-byte ack fails that
    // step.
    row("send -10 single block ack 9 bytes", OpSend, Base, Packet::UploadData, FaultKind::ReplyLength, 1, 9, 512, 0, -10, -2, 1, mismatch);

    // Bank query.
    row("bank 0", OpBank, Base, Packet::Fetch, none, 0, 0, 0, 0, 0, 0, 1, "current bank index:5");
    row("bank -2 query not written", OpBank, Base, Packet::BankQuery, FaultKind::WriteFails, 1, 0, 0, 0, -2, -2, 1, writeFail);
    row("bank -3 reply read fails", OpBank, Impl, Packet::BankQuery, FaultKind::ReadFails, 1, 0, 0, 0, -3, -2, 1, readFail);
    row("bank -4 reply byte 2 wrong", OpBank, Base, Packet::BankQuery, FaultKind::WrongByte, 1, 2, 0, 0, -4, -2, 1, mismatch);
    row("bank -4 reply silent", OpBank, Base, Packet::BankQuery, FaultKind::Silence, 1, 0, 0, 0, -4, -2, 1, mismatch);

    // Connection check.
    row("check 0", OpCheck, Velnic, Packet::Fetch, none, 0, 0, 0, 0, 0, 0, 1, "device connected. product code:0x32 ");
    row("check -2 not written", OpCheck, Base, Packet::ConnectionCheck, FaultKind::WriteFails, 1, 0, 0, 0, -2, -2, 1, writeFail);
    row("check -3 reply read fails", OpCheck, Base, Packet::ConnectionCheck, FaultKind::ReadFails, 1, 0, 0, 0, -3, -2, 1, readFail);
    row("check -4 reply byte 1 wrong", OpCheck, Base, Packet::ConnectionCheck, FaultKind::WrongByte, 1, 1, 0, 0, -4, -2, 1, mismatch);
    row("check -4 reply 2 bytes", OpCheck, Impl, Packet::ConnectionCheck, FaultKind::ReplyLength, 1, 2, 0, 0, -4, -2, 1, mismatch);
}

void TestConnectHid::steps()
{
    QFETCH(int, op);
    QFETCH(int, cls);
    QFETCH(Packet, packet);
    QFETCH(FaultKind, kind);
    QFETCH(int, occurrence);
    QFETCH(int, value);
    QFETCH(int, length);
    QFETCH(int, connectCode);
    QFETCH(int, stepCode);
    QFETCH(int, result);
    QFETCH(int, endPackets);
    QFETCH(QString, message);

    // Level 1 is the verbose level, so packet traces are logged as well as messages.
    g_LogHelper.SetLogLevel(1);
    const int id = hidsim::AddController(Controller());
    if (occurrence > 0)
        hidsim::AddFault(Fault {id, packet, kind, occurrence, value});

    const Outcome outcome = Run(ConnectionClass(cls), Operation(op), length);
    QCOMPARE(outcome.connectCode, connectCode);
    QCOMPARE(outcome.stepCode, stepCode);
    QCOMPARE(outcome.result, result);
    QCOMPARE(hidsim::CountWrites(Packet::End), endPackets);
    if (endPackets)
        QCOMPARE(hidsim::WrittenPackets().back(), Packet::End);
    const int opened = hidsim::CountOpens();
    // Only an open that failed leaves nothing opened; every open is closed exactly once.
    QCOMPARE(opened, connectCode == -3 ? 0 : 1);
    QCOMPARE(hidsim::CountCloses(), opened);
    QCOMPARE(CountInvalidCloses(), 0);
    // On failure, shows the last 600 characters of the log.
    QVERIFY2(g_lines.contains(message), qPrintable(g_lines.join('\n').right(600)));

    // What the caller handed in is only touched on success.
    if (op == OpReceive && length != -999) {
        if (result == 0) {
            // Preset 0 reads slot 0, whose 1024-byte image fills the buffer exactly.
            QCOMPARE(m_length, 1024);
            QVERIFY(std::memcmp(m_buffer, hidsim::SlotImage(id, 0).data(), 1024) == 0);
        } else {
            QCOMPARE(m_length, length);
            QVERIFY(std::all_of(m_buffer, m_buffer + sizeof(m_buffer), [](unsigned char b) { return b == 0xA5; }));
        }
    }
    if (op == OpBank)
        QCOMPARE(m_bank, result == 0 ? 5 : -1);
    if (op == OpSend && result == 0) {
        hidsim::Bytes expected = Pattern(length, 9);
        expected.resize(1024, 0);
        // 1000 bytes go into the current slot 5 as two whole blocks, so the image is zero-padded
        // to 1024.
        QVERIFY(hidsim::SlotImage(id, 5) == expected);
    }
    // Every read waits the protocol's 3 s.
    for (const hidsim::LogEntry& read : Reads())
        QCOMPARE(read.timeout, 3000);
}

void TestConnectHid::noControllerSendsNothing()
{
    hidsim::ControllerSetup other = Controller();
    other.productId = kPid + 1;
    hidsim::AddController(other);
    CConnectHid_Impl connection(0x32, kVid, kPid);
    int len = 1024;
    int bank = -1;
    unsigned char buf[1024] = {};
    QCOMPARE(connection.Receive(0, buf, len, 0, {}), -1);
    QCOMPARE(connection.Send(0, buf, 10, {}), -1);
    QCOMPARE(connection.GetBankIndex(0, bank), -1);
    QCOMPARE(connection.CheckConnect(0), -1);
    Recorder<CVelnicConnect> recorder;
    // The recorder shows the failure is in connecting (-2: not found) and that no step ran.
    QCOMPARE(recorder.CheckConnect(0), -1);
    QCOMPARE(recorder.connectCode, -2);
    QCOMPARE(recorder.stepCode, kNotRun);
    // Four calls on connection and one on recorder each log the not-found line once.
    QCOMPARE(g_lines.count("(KOVRAN) target device not found."), 5);
    QVERIFY(hidsim::WrittenPackets().empty());
    QCOMPARE(hidsim::CountOpens(), 0);
    // Failed calls leave the caller's length and bank untouched.
    QCOMPARE(len, 1024);
    QCOMPARE(bank, -1);
}

void TestConnectHid::deviceIndexChoosesAmongMatches_data()
{
    QTest::addColumn<int>("deviceIndex");
    QTest::addColumn<int>("opened"); // position among the matching controllers
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("second") << 1 << 1;
    // An index past the matches, or a negative one, falls back to the first match.
    QTest::newRow("too large: first") << 5 << 0;
    QTest::newRow("negative: first") << -1 << 0;
}

void TestConnectHid::deviceIndexChoosesAmongMatches()
{
    QFETCH(int, deviceIndex);
    QFETCH(int, opened);
    hidsim::ControllerSetup other = Controller();
    other.productId = kPid + 1;
    hidsim::AddController(other); // not ours: does not count as a position
    const int ids[] = {hidsim::AddController(Controller()), hidsim::AddController(Controller())};
    CConnectHidBase connection(0x32, kVid, kPid);
    QCOMPARE(connection.CheckConnect(deviceIndex), 0);
    QCOMPARE(hidsim::CountOpens(ids[opened]), 1);
    QCOMPARE(hidsim::CountOpens(), 1);
    // Walking stops at the chosen controller: the blocks logged tell how far it went.
    QCOMPARE(g_lines.count("Device Found"), deviceIndex == 1 ? 2 : (deviceIndex == 0 ? 1 : 2));
}

void TestConnectHid::productCodeCheckedOnlyBySubclasses_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<int>("objectCode");
    QTest::addColumn<int>("deviceCode");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("base accepts 0x36") << int(Base) << 0x34 << 0x36 << 0 << "device connected. product code:0x36 ";
    QTest::newRow("impl refuses 0x36") << int(Impl) << 0x34 << 0x36 << -1 << "device protocol mismatch.";
    QTest::newRow("velnic refuses 0x36") << int(Velnic) << 0x34 << 0x36 << -1 << "device protocol mismatch.";
    QTest::newRow("impl accepts 0x34") << int(Impl) << 0x34 << 0x34 << 0 << "device connected. product code:0x34 ";
    QTest::newRow("velnic accepts 0x34") << int(Velnic) << 0x34 << 0x34 << 0 << "device connected. product code:0x34 ";
    // The reply byte is compared with the whole code, not with its low byte.
    QTest::newRow("impl refuses 0x34 for 0x134") << int(Impl) << 0x134 << 0x34 << -1 << "device protocol mismatch.";
    QTest::newRow("velnic refuses 0x34 for 0x134") << int(Velnic) << 0x134 << 0x34 << -1 << "device protocol mismatch.";
    QTest::newRow("base accepts 0x34 for 0x134") << int(Base) << 0x134 << 0x34 << 0 << "device connected. product code:0x34 ";
}

void TestConnectHid::productCodeCheckedOnlyBySubclasses()
{
    QFETCH(int, cls);
    QFETCH(int, objectCode);
    QFETCH(int, deviceCode);
    QFETCH(int, result);
    QFETCH(QString, message);
    hidsim::AddController(Controller(deviceCode));
    std::unique_ptr<CConnectHidBase> connection;
    if (cls == Impl)
        connection = std::make_unique<CConnectHid_Impl>(objectCode, kVid, kPid);
    else if (cls == Velnic)
        connection = std::make_unique<CVelnicConnect>(objectCode, kVid, kPid);
    else
        connection = std::make_unique<CConnectHidBase>(objectCode, kVid, kPid);
    QCOMPARE(connection->CheckConnect(0), result);
    QVERIFY(g_lines.contains(message));
    // Whether accepted or refused, each check ends with one end packet. The connection-check
    // packet itself is only sent after the hello is accepted.
    QCOMPARE(hidsim::CountWrites(Packet::End), 1);
    QCOMPARE(hidsim::CountWrites(Packet::ConnectionCheck), result == 0 ? 1 : 0);
    QCOMPARE(hidsim::CountCloses(), 1);
}

void TestConnectHid::endPacketFailureIsIgnored_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<Packet>("packet"); // a fault of the exchange itself; Unknown: none
    QTest::addColumn<FaultKind>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const auto none = FaultKind::Silence;
    QTest::newRow("check succeeds") << int(OpCheck) << Packet::Unknown << none << 0 << "device connected. product code:0x32 ";
    QTest::newRow("bank query succeeds") << int(OpBank) << Packet::Unknown << none << 0 << "current bank index:5";
    QTest::newRow("download succeeds") << int(OpReceive) << Packet::Unknown << none << 0 << "total received 1024 bytes";
    QTest::newRow("hello silent") << int(OpCheck) << Packet::Hello2 << FaultKind::Silence << -1 << "device protocol mismatch.";
    QTest::newRow("upload ack read fails") << int(OpSend) << Packet::UploadData << FaultKind::ReadFails << -2
                                           << "Failed to read data from HID device. (simulated HID failure)";
}

void TestConnectHid::endPacketFailureIsIgnored()
{
    QFETCH(int, op);
    QFETCH(Packet, packet);
    QFETCH(FaultKind, kind);
    QFETCH(int, result);
    QFETCH(QString, message);
    g_LogHelper.SetLogLevel(1);
    const int id = hidsim::AddController(Controller());
    // Occurrence 0 here makes every end packet fail, as the Fetch fault in
    // silentFetchFailsTheDownload fails every fetch.
    hidsim::AddFault(Fault {id, Packet::End, FaultKind::WriteFails, 0, 0});
    if (packet != Packet::Unknown)
        hidsim::AddFault(Fault {id, packet, kind, 1, 0});

    QCOMPARE(Run(Base, Operation(op), 1024).result, result);
    QVERIFY2(g_lines.contains(message), qPrintable(g_lines.join('\n').right(600)));
    // The end packet was tried once, its failure neither reported nor traced as sent.
    int endAttempts = 0;
    for (const hidsim::LogEntry& e : hidsim::PacketLog()) {
        if (e.kind == hidsim::LogEntry::Write && e.bytes.size() == 5 && hidsim::Classify(e.bytes.data() + 1) == Packet::End)
            endAttempts += e.result < 0 ? 1 : 100;
    }
    QCOMPARE(endAttempts, 1);
    QVERIFY(std::none_of(g_lines.begin(), g_lines.end(), [](const QString& l) { return l.startsWith("Failed to write"); }));
    // The end packet's trace, [0x09, 0x9b, 0x01, 0x05], must not appear, since it was not sent.
    QVERIFY(!g_lines.contains("send [0x09, 0x9b, 0x01, 0x05] succeed."));
    QCOMPARE(hidsim::CountOpens(), 1);
    QCOMPARE(hidsim::CountCloses(), 1);
}

void TestConnectHid::uploadCarriesWholeBlocks()
{
    const int id = hidsim::AddController(Controller());
    const hidsim::Bytes data = Pattern(513, 4);
    QVector<int> progress;
    CConnectHidBase connection(0x32, kVid, kPid);
    // 513 bytes need 2 blocks, so 1024 data packets follow four control reports.
    QCOMPARE(connection.Send(0, data.data(), 513, [&progress](int p) { progress << p; }), 0);

    const std::vector<hidsim::Bytes> reports = WrittenReports();
    QCOMPARE(int(reports.size()), 4 + 1024);
    QCOMPARE(reports[0], (hidsim::Bytes {0x09, 0x9B, 0x01, 0x02}));
    QCOMPARE(reports[1], (hidsim::Bytes {0x09, 0x9B, 0x7E, 0x7D}));
    QCOMPARE(reports[2], (hidsim::Bytes {0x09, 0x9B, 0x01, 0x03}));
    // The fourth report carries the block count, 2.
    QCOMPARE(reports[3], (hidsim::Bytes {0x09, 0x9B, 0x00, 0x02}));
    for (int i = 0; i < 1024; ++i) {
        const std::uint8_t byte = i < 513 ? data[size_t(i)] : 0;
        // Each data packet carries one byte split into nibbles: 0xA7 travels as 0x0A, 0x07, and
        // the padding past byte 513 as 0, 0.
        const hidsim::Bytes expected {0x09, 0x90, std::uint8_t(byte >> 4), std::uint8_t(byte & 0x0F)};
        QVERIFY2(reports[size_t(4 + i)] == expected, qPrintable(QString("data packet %1").arg(i)));
    }
    QCOMPARE(hidsim::CountWrites(Packet::End), 0);
    const std::vector<hidsim::LogEntry> reads = Reads();
    QCOMPARE(int(reads.size()), 4); // hello, upload request, one acknowledgement per block
    QCOMPARE(reads[2].bytes, (hidsim::Bytes {0x09, 0x9B, 0x01, 0x04, 0, 0, 0, 0}));
    // The first block's ack ends 0x04 and the last block's ends 0x05.
    QCOMPARE(reads[3].bytes, (hidsim::Bytes {0x09, 0x9B, 0x01, 0x05, 0, 0, 0, 0}));
    for (const hidsim::LogEntry& read : reads)
        QCOMPARE(read.capacity, 64);
    QCOMPARE(progress.size(), 1024);
    QCOMPARE(progress.first(), 1);
    QCOMPARE(progress.last(), 100);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    // Progress after packet i is i * 100 / 1024 + 1: 1 for the first, 51 for i = 512, and 1023 *
    // 100 / 1024 + 1 = 100 for the last.
    QCOMPARE(progress[512], 51); // 512 * 100 / 1024 + 1
    QCOMPARE(hidsim::SlotImage(id, 5).size(), size_t(1024));
}

void TestConnectHid::uploadOfNothing()
{
    hidsim::AddController(Controller());
    const unsigned char data[1] = {0x55};
    bool called = false;
    CConnectHidBase connection(0x32, kVid, kPid);
    // A zero length is not an error: the request announces 0 blocks, and no data, acks or progress
    // follow.
    QCOMPARE(connection.Send(0, data, 0, [&called](int) { called = true; }), 0);
    QCOMPARE(hidsim::WrittenPackets(), (std::vector<Packet> {Packet::Hello1, Packet::Hello2, Packet::UploadRequest1, Packet::UploadRequest2}));
    QCOMPARE(WrittenReports().back(), (hidsim::Bytes {0x09, 0x9B, 0x00, 0x00}));
    // Only the hello reply and the upload-request reply are read.
    QCOMPARE(int(Reads().size()), 2);
    QVERIFY(!called);
    QCOMPARE(hidsim::CountCloses(), 1);
}

void TestConnectHid::downloadTooLargeLeavesBufferAlone()
{
    hidsim::ControllerSetup ctl = Controller();
    // 1536 bytes announce 3 blocks, which cannot fit in the 1024-byte buffer.
    ctl.images[2] = Pattern(1536, 2);
    hidsim::AddController(ctl);
    unsigned char buf[1024];
    std::memset(buf, 0x3C, sizeof(buf));
    int len = 1024;
    CConnectHidBase connection(0x32, kVid, kPid);
    QCOMPARE(connection.Receive(0, buf, len, 2, {}), -2);
    QCOMPARE(len, 1024);
    QVERIFY(std::all_of(buf, buf + sizeof(buf), [](unsigned char b) { return b == 0x3C; }));
    QVERIFY(g_lines.contains("block data count:3"));
    QVERIFY(g_lines.contains("buffer too small. (need:1536)"));
    // The size check happens before any fetch, and the end packet is still sent.
    QCOMPARE(hidsim::CountWrites(Packet::Fetch), 0);
    QCOMPARE(hidsim::WrittenPackets().back(), Packet::End);
    QCOMPARE(g_lines.last(), QString("<--Receive()=-2"));
}

void TestConnectHid::downloadDeliversImageWithProgress_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<int>("received");
    QTest::newRow("two blocks from slot 3") << 3 << 3 << 1024 << 1024;
    QTest::newRow("short image padded to a block") << 1 << 1 << 100 << 512;
    // An empty slot announces 0 blocks and Receive succeeds with a length of 0.
    QTest::newRow("empty slot: nothing, success") << 4 << 4 << 0 << 0;
    // -1 is sent as the byte 0xFF, which the simulator answers from its current slot, 5.
    QTest::newRow("preset -1 travels as 0xFF") << -1 << 5 << 512 << 512; // the simulator answers from its current slot
}

void TestConnectHid::downloadDeliversImageWithProgress()
{
    QFETCH(int, preset);
    QFETCH(int, slot);
    QFETCH(int, imageLength);
    QFETCH(int, received);
    g_LogHelper.SetLogLevel(1);
    hidsim::ControllerSetup ctl = Controller();
    ctl.images[size_t(slot)] = Pattern(imageLength, slot);
    hidsim::AddController(ctl);

    // 0xEE marks the bytes past the received length, which must stay untouched.
    std::vector<unsigned char> buf(2048, 0xEE);
    int len = 2048;
    QVector<int> progress;
    CConnectHid_Impl connection(0x32, kVid, kPid);
    QCOMPARE(connection.Receive(0, buf.data(), len, static_cast<signed char>(preset), [&progress](int p) { progress << p; }), 0);
    QCOMPARE(len, received);
    hidsim::Bytes expected = ctl.images[size_t(slot)];
    expected.resize(size_t(received), 0);
    QVERIFY(std::equal(expected.begin(), expected.end(), buf.begin()));
    QVERIFY(std::all_of(buf.begin() + received, buf.end(), [](unsigned char b) { return b == 0xEE; }));

    // The fourth written report, download request 2, carries the preset byte.
    QCOMPARE(WrittenReports()[3], (hidsim::Bytes {0x09, 0x9B, 0x03, static_cast<std::uint8_t>(preset)}));
    QCOMPARE(progress.size(), received);
    if (received) {
        QCOMPARE(progress.first(), 1);
        QCOMPARE(progress.last(), 100);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    }
    QVERIFY(g_lines.contains(QString("total received %1 bytes").arg(received)));
    QCOMPARE(g_lines.first(), QString("-->Receive()"));
    QCOMPARE(g_lines.last(), QString("<--Receive()=0"));
    QCOMPARE(hidsim::WrittenPackets().back(), Packet::End);
    const std::vector<hidsim::LogEntry> reads = Reads();
    // The hello and request replies are followed by one 8-byte read per received byte.
    QCOMPARE(int(reads.size()), 2 + received);
    for (size_t i = 2; i < reads.size(); ++i)
        QCOMPARE(reads[i].capacity, 8);
}

void TestConnectHid::silentFetchFailsTheDownload()
{
    // A controller unplugged in the middle of a download: every later fetch times out.
    const int id = hidsim::AddController(Controller());
    // Occurrence 0 makes every fetch silent.
    hidsim::AddFault(Fault {id, Packet::Fetch, FaultKind::Silence, 0, 0});
    unsigned char buf[1024];
    std::memset(buf, 0x11, sizeof(buf));
    int len = 1024;
    CConnectHidBase connection(0x32, kVid, kPid);
    QCOMPARE(connection.Receive(0, buf, len, 0, {}), -2);
    QCOMPARE(len, 1024);
    QCOMPARE(buf[0], std::uint8_t(0x11));
    // The first timed-out fetch ends the download, and the end packet still follows.
    QCOMPARE(hidsim::CountWrites(Packet::Fetch), 1); // no waiting out every remaining byte
    QCOMPARE(hidsim::WrittenPackets().back(), Packet::End);
}

void TestConnectHid::packetTracesAtVerboseLevelOnly()
{
    hidsim::AddController(Controller());
    CConnectHidBase connection(0x32, kVid, kPid);
    int bank = 0;
    QCOMPARE(connection.GetBankIndex(0, bank), 0);
    const QStringList quiet = g_lines;
    // At the default level 4, no packet traces are logged.
    QVERIFY(std::none_of(quiet.begin(), quiet.end(), [](const QString& l) { return l.startsWith("send [") || l.startsWith("receive ["); }));

    g_lines.clear();
    g_LogHelper.SetLogLevel(1);
    QCOMPARE(connection.GetBankIndex(0, bank), 0);
    // One bank query with tracing on: the hello exchange (reply byte 7 is the product code 0x32),
    // the query, its reply carrying bank 5, then the end packet.
    const QStringList expected {
        "send [0x09, 0x9b, 0x01, 0x02] succeed.",
        "send [0x09, 0x9b, 0x7e, 0x7d] succeed.",
        "receive [0x09, 0x9b, 0x01, 0x02, 0x09, 0x9b, 0x01, 0x32] succeed.",
        "device connected. product code:0x32 ",
        "send [0x09, 0x9b, 0x01, 0x10] succeed.",
        "receive [0x09, 0x9b, 0x10, 0x05, 0x00, 0x00, 0x00, 0x00] succeed.",
        "current bank index:5",
        "send [0x09, 0x9b, 0x01, 0x05] succeed.",
    };
    QCOMPARE(g_lines.mid(g_lines.size() - expected.size()), expected);

    // Data packets and fetch replies carry their count; an empty reply shows empty brackets.
    hidsim::AddFault(Fault {1, Packet::UploadRequest2, FaultKind::ReplyLength, 1, 0});
    g_lines.clear();
    const hidsim::Bytes data = Pattern(3, 0);
    QCOMPARE(connection.Send(0, data.data(), 3, {}), -2);
    QVERIFY(g_lines.contains("receive [] succeed."));
    g_lines.clear();
    // The fault was used up by the first send, so this one succeeds.
    QCOMPARE(connection.Send(0, data.data(), 3, {}), 0);
    // Data packets carry their 1-based count. Each nibble of 3 bytes from Pattern(3, 0) is a
    // single hex digit, hence the literal 0x0 prefix.
    QVERIFY(g_lines.contains(QString("send [0x09, 0x90, 0x0%1, 0x0%2] succeed. count:1").arg(data[0] >> 4, 0, 16).arg(data[0] & 15, 0, 16)));
    // 3 bytes are padded to one 512-byte block, so packet 512 carries zero.
    QVERIFY(g_lines.contains("send [0x09, 0x90, 0x00, 0x00] succeed. count:512"));
    g_lines.clear();
    std::vector<unsigned char> buf(1024);
    int len = 1024;
    // The upload went to current slot 5, so preset 5 reads it back; the third fetch reply holds
    // data[2].
    QCOMPARE(connection.Receive(0, buf.data(), len, 5, {}), 0);
    QVERIFY(g_lines.contains(QString("receive [0x09, 0x90, 0x0%1, 0x0%2, 0x00, 0x00, 0x00, 0x00] succeed. count:3")
                                 .arg(data[2] >> 4, 0, 16)
                                 .arg(data[2] & 15, 0, 16)));
}

void TestConnectHid::unplugDuringTransfer_data()
{
    QTest::addColumn<int>("op");
    // Progress runs from 1 to 100, so 1 unplugs on the first packet and 100 on the last.
    QTest::addColumn<int>("unplugAt"); // progress value at which the controller goes away
    QTest::newRow("upload, first packet") << int(OpSend) << 1;
    QTest::newRow("upload, half way") << int(OpSend) << 50;
    QTest::newRow("upload, last packet") << int(OpSend) << 100;
    QTest::newRow("download, half way") << int(OpReceive) << 50;
    QTest::newRow("download, last byte") << int(OpReceive) << 100;
}

void TestConnectHid::unplugDuringTransfer()
{
    QFETCH(int, op);
    QFETCH(int, unplugAt);
    const int id = hidsim::AddController(Controller());
    bool unplugged = false;
    // Removes the controller once, the first time progress reaches unplugAt.
    auto progress = [&](int p) {
        if (p >= unplugAt && !unplugged)
            unplugged = hidsim::RemoveController(id);
    };
    CConnectHidBase connection(0x32, kVid, kPid);
    unsigned char buf[1024];
    std::memset(buf, 0x77, sizeof(buf));
    int len = 1024;
    const hidsim::Bytes data = Pattern(1024, 3);
    const int result = op == OpSend ? connection.Send(0, data.data(), 1024, progress) : connection.Receive(0, buf, len, 0, progress);
    QVERIFY(unplugged);
    // Wherever the controller disappears, the transfer fails with -2. The device is still closed
    // once, and that close is not logged as invalid.
    QCOMPARE(result, -2);
    QCOMPARE(len, 1024);
    QVERIFY(std::all_of(buf, buf + sizeof(buf), [](unsigned char b) { return b == 0x77; }));
    QCOMPARE(hidsim::CountOpens(), 1);
    QCOMPARE(hidsim::CountCloses(), 1);
    QCOMPARE(CountInvalidCloses(), 0);
}

void TestConnectHid::deviceCountAppendsNames()
{
    hidsim::AddController(Controller(0x32, L"First pad"));
    hidsim::ControllerSetup other = Controller();
    other.vendorId = kVid + 1;
    hidsim::AddController(other);
    // The 120-character product name is cut to 99 characters when appended.
    hidsim::AddController(Controller(0x32, std::wstring(120, L'n').c_str()));
    std::vector<std::string> names {"kept"};
    CConnectHidBase connection(0x32, kVid, kPid);
    // Names are appended after "kept", never replacing it; the controller with another vendor id
    // is neither counted nor named.
    QCOMPARE(connection.GetDeviceCount(names), 2);
    QCOMPARE(names, (std::vector<std::string> {"kept", "First pad", std::string(99, 'n')}));
    QCOMPARE(g_lines.count("Device Found"), 2);
    QVERIFY(g_lines.contains("  VID: 0x0218"));
    QVERIFY(g_lines.contains("  PID: 0x0101"));
    QVERIFY(g_lines.contains("  Path: hidsim:1"));
    // Counting only enumerates: nothing is opened or written.
    QCOMPARE(hidsim::CountOpens(), 0);
    QVERIFY(hidsim::WrittenPackets().empty());
}

void TestConnectHid::missingStringsPrintEmpty()
{
    hidsim::ControllerSetup ctl = Controller();
    // The three strings are cleared, so enumeration reports no serial, manufacturer or product.
    ctl.serial.reset();
    ctl.manufacturer.reset();
    ctl.product.reset();
    hidsim::AddController(ctl);
    // With no error text, hidapi's error message is absent, and the failure line prints empty
    // parentheses.
    hidsim::SetErrorText(std::nullopt);
    hidsim::AddFault(Fault {1, Packet::ConnectionCheck, FaultKind::WriteFails, 1, 0});
    std::vector<std::string> names;
    CConnectHidBase connection(0x32, kVid, kPid);
    QCOMPARE(connection.GetDeviceCount(names), 1);
    // A missing product string is appended as an empty name.
    QCOMPARE(names, std::vector<std::string> {""});
    QCOMPARE(connection.CheckConnect(0), -2);
    QVERIFY(g_lines.contains("  Serial Number: "));
    QVERIFY(g_lines.contains("  Manufacturer: "));
    QVERIFY(g_lines.contains("  Product: "));
    QVERIFY(g_lines.contains("Failed to write data to HID device. ()"));
}

QTEST_GUILESS_MAIN(TestConnectHid)
#include "tst_connecthid.moc"
