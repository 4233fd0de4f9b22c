// A controller that takes marked uploads: the marker is stripped before the
// image is stored, the slot byte is read from the stored image, and a download
// hands back the plain image. Driven through the real device library.
#include "ConnectHid.h"
#include "HidSim.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kVid = 0x0218;
constexpr int kPid = 0x0101;
constexpr int kProductCode = 52;
constexpr int kSlots = 8;
constexpr int kCurrentSlot = 3;
// Offset in the stored image where the test writes the target slot number; the config test sets
// slot_offset = 11 to match.
constexpr int kSlotByte = 11;

// Fills bytes from the position and the seed, so different seeds give different contents. The i >>
// 7 term shifts the values every 128 bytes, so the sequence does not simply repeat every 256
// bytes.
QByteArray Pattern(int length, int seed)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 37 + seed * 11 + (i >> 7)) & 0xFF);
    return bytes;
}

// Zero-pads to the next multiple of 512 and leaves exact multiples alone: 746 becomes 1024, 512
// stays 512.
QByteArray Padded(QByteArray bytes)
{
    bytes.append(QByteArray((512 - bytes.size() % 512) % 512, '\0'));
    return bytes;
}

hidsim::Bytes ToBytes(const QByteArray& bytes)
{
    return hidsim::Bytes(bytes.begin(), bytes.end());
}

QByteArray FromBytes(const hidsim::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Gives an empty array when the file cannot be opened, so the comparison that follows fails
// instead of crashing.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a slot holds before the test uploads anything: one block of its own.
QByteArray Untouched(int slot)
{
    // Seeds 100 and up differ from the upload seeds (the image length), so an unwanted overwrite
    // of any slot shows up.
    return Pattern(512, 100 + slot);
}

// Opens a new connection for each call; the tests treat 0 as a completed send.
int Upload(const QByteArray& data)
{
    midi_ctrl::CConnectHid_Impl connection(kProductCode, kVid, kPid);
    return connection.Send(0, reinterpret_cast<const unsigned char*>(data.constData()), data.size(), {});
}

// length goes in as the buffer size (2048, more than the largest expected 1536 bytes) and comes
// back as the bytes received; the result is trimmed to it.
int Download(int slot, QByteArray* received)
{
    midi_ctrl::CConnectHid_Impl connection(kProductCode, kVid, kPid);
    QByteArray buffer(2048, '\0');
    int length = buffer.size();
    const int result = connection.Receive(0, reinterpret_cast<unsigned char*>(buffer.data()), length, static_cast<signed char>(slot), {});
    *received = buffer.left(length);
    return result;
}

} // namespace

class TestHidSimMarker : public QObject
{
    Q_OBJECT

private slots:
    void markedUploadRoundTrip_data();
    void markedUploadRoundTrip();
    void markerFromConfigFile_data();
    void markerFromConfigFile();
    void configRejectsBadMarker_data();
    void configRejectsBadMarker();
};

void TestHidSimMarker::markedUploadRoundTrip_data()
{
    QTest::addColumn<QByteArray>("marker");     // the controller's setting
    QTest::addColumn<bool>("setLater");         // through SetUploadMarker instead of the setup
    QTest::addColumn<int>("slotOffset");
    QTest::addColumn<QByteArray>("prefix");     // what the editor sends in front of the image
    QTest::addColumn<int>("imageLength");
    QTest::addColumn<int>("namedSlot");         // written at image offset kSlotByte
    QTest::addColumn<int>("storedSlot");        // -1: nothing may be stored
    QTest::addColumn<QByteArray>("stored");     // "image" or "upload": what the slot must hold at offset 0
    QTest::addColumn<int>("storedSize");        // whole blocks, zeros behind the image

    // Shared two-byte marker for most rows.
    const QByteArray quorin("\xF5\xA1", 2);
    QTest::newRow("two-byte marker, 746-byte image names slot 6")
        << quorin << false << kSlotByte << quorin << 746 << 6 << 6 << QByteArray("image") << 1024;
    QTest::newRow("marker set on a running controller")
        << quorin << true << kSlotByte << quorin << 746 << 2 << 2 << QByteArray("image") << 1024;
    // The upload travels as three blocks; what follows the marker is 1534 bytes.
    QTest::newRow("image of exactly two blocks keeps three")
        << quorin << false << kSlotByte << quorin << 1024 << 5 << 5 << QByteArray("image") << 1536;
    // 2 marker bytes plus 510 image bytes make exactly one 512-byte block, and the stored 510
    // bytes pad to 512.
    QTest::newRow("image and marker fill one block")
        << quorin << false << kSlotByte << quorin << 510 << 1 << 1 << QByteArray("image") << 512;
    QTest::newRow("one-byte marker")
        << QByteArray("\x7E", 1) << false << kSlotByte << QByteArray("\x7E", 1) << 300 << 7 << 7 << QByteArray("image") << 512;
    // 9 is outside the 8 slots, so the controller stores into its current slot, 3.
    QTest::newRow("named slot out of range: current slot")
        << quorin << false << kSlotByte << quorin << 746 << 9 << kCurrentSlot << QByteArray("image") << 1024;
    // With slotOffset 0 the slot byte is image[0], the first byte after the stripped marker. In
    // the upload itself that position holds 0xF5.
    QTest::newRow("slot byte read behind the marker, not in the upload")
        << quorin << false << 0 << quorin << 746 << 4 << 4 << QByteArray("image") << 1024;
    QTest::newRow("upload without the marker is not stored")
        << quorin << false << kSlotByte << QByteArray() << 746 << 6 << -1 << QByteArray() << 0;
    QTest::newRow("upload with another marker is not stored")
        << quorin << false << kSlotByte << QByteArray("\xF5\xA2", 2) << 746 << 6 << -1 << QByteArray() << 0;
    // A 600-byte marker against a 300-byte upload with no prefix: the upload cannot contain the
    // marker.
    QTest::newRow("upload shorter than the marker is not stored")
        << QByteArray(600, '\x55') << false << kSlotByte << QByteArray() << 300 << 6 << -1 << QByteArray() << 0;
    // Without a marker the 2 prefix bytes stay in the stored image, so image[11] lands at offset
    // 13; 748 bytes pad to 1024.
    QTest::newRow("no marker: the upload is kept as it arrived")
        << QByteArray() << false << 2 + kSlotByte << quorin << 746 << 6 << 6 << QByteArray("upload") << 1024;
}

void TestHidSimMarker::markedUploadRoundTrip()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, setLater);
    QFETCH(int, slotOffset);
    QFETCH(QByteArray, prefix);
    QFETCH(int, imageLength);
    QFETCH(int, namedSlot);
    QFETCH(int, storedSlot);
    QFETCH(QByteArray, stored);
    QFETCH(int, storedSize);

    QTemporaryDir dir;
    hidsim::Reset();
    hidsim::SetStoreFolder(dir.path().toStdString());
    hidsim::ControllerSetup ctl;
    ctl.vendorId = kVid;
    ctl.productId = kPid;
    ctl.productCode = kProductCode;
    ctl.slotCount = kSlots;
    ctl.currentSlot = kCurrentSlot;
    ctl.slotOffset = slotOffset;
    ctl.name = "pad";
    // The marker goes either into the setup or onto the running controller after AddController,
    // depending on the row.
    if (!setLater)
        ctl.uploadMarker = ToBytes(marker);
    const int id = hidsim::AddController(ctl);
    if (setLater)
        hidsim::SetUploadMarker(id, ToBytes(marker));
    // Presetting every slot makes any write to an unexpected slot visible below.
    for (int slot = 0; slot < kSlots; ++slot)
        hidsim::SetSlotImage(id, slot, ToBytes(Untouched(slot)));

    QByteArray image = Pattern(imageLength, imageLength);
    image[kSlotByte] = static_cast<char>(namedSlot);
    if (slotOffset == 0)
        image[0] = static_cast<char>(namedSlot);
    const QByteArray upload = prefix + image;
    // The controller acknowledges every complete upload, kept or not.
    QCOMPARE(Upload(upload), 0);

    // For example, a 746-byte image plus 278 zeros gives 1024 bytes. Rows that store nothing have
    // an empty expected value and storedSize 0.
    QByteArray expected = stored == "image" ? image : upload;
    expected.append(QByteArray(storedSize - expected.size(), '\0'));
    for (int slot = 0; slot < kSlots; ++slot) {
        const QByteArray held = FromBytes(hidsim::SlotImage(id, slot));
        // The store keeps each slot as <folder>/<controller name>/slot_NN.bin with a two-digit
        // slot number, e.g. pad/slot_06.bin.
        const QString file = QDir(dir.filePath("pad")).filePath(QString("slot_%1.bin").arg(slot, 2, 10, QChar('0')));
        if (slot == storedSlot) {
            QCOMPARE(held, expected);
            QCOMPARE(ReadFile(file), expected);
        } else {
            QVERIFY2(held == Untouched(slot), qPrintable(QString("slot %1 changed").arg(slot)));
        }
    }
    // Nothing was stored, so there is no download to check.
    if (storedSlot < 0)
        return;

    QByteArray received;
    QCOMPARE(Download(storedSlot, &received), 0);
    QCOMPARE(received, expected);
    if (stored == "image")
        QCOMPARE(received.left(imageLength), image);
    hidsim::Reset();
}

void TestHidSimMarker::markerFromConfigFile_data()
{
    QTest::addColumn<QString>("setting");   // the upload_marker line, or empty for none
    QTest::addColumn<QByteArray>("marker"); // what the controller must strip
    QTest::newRow("hexadecimal") << "upload_marker = 0xF5 0xA1" << QByteArray("\xF5\xA1", 2);
    QTest::newRow("decimal, extra blanks") << "upload_marker =  245   161 " << QByteArray("\xF5\xA1", 2);
    QTest::newRow("three bytes") << "upload_marker = 0x01 0x00 0x7f" << QByteArray("\x01\x00\x7F", 3);
    QTest::newRow("none") << "upload_marker = none" << QByteArray();
    // An empty setting line leaves the marker off, like "none".
    QTest::newRow("left out") << "" << QByteArray();
}

void TestHidSimMarker::markerFromConfigFile()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, marker);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim.conf");
    {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // vendor_id is left at its default, which matches kVid. No slot_bytes line is given, so
        // slots start empty.
        file.write(QString("[controller]\nproduct_id = 0x0101\nproduct_code = 52\nslots = 4\nslot_offset = 11\n%1\n")
                       .arg(setting)
                       .toUtf8());
        QVERIFY(file.commit());
    }
    std::string error;
    QVERIFY2(hidsim::LoadConfigFile(path.toStdString(), &error), error.c_str());

    QByteArray image = Pattern(746, 3);
    image[kSlotByte] = 2;
    QCOMPARE(Upload(marker + image), 0);
    // The test expects the only controller to get id 1. Slot 2, named at offset 11, must hold the
    // image zero-padded to 1024, and slot 0 must stay empty.
    QCOMPARE(FromBytes(hidsim::SlotImage(1, 2)), Padded(image));
    QVERIFY(hidsim::SlotImage(1, 0).empty());
    hidsim::Reset();
}

void TestHidSimMarker::configRejectsBadMarker_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("message");
    QTest::newRow("byte above 255") << "upload_marker = 0xF5 0x1A1" << "line 2: malformed upload_marker byte '0x1A1'";
    // Without a 0x prefix strtol stops at 'F', so the word is not a number.
    QTest::newRow("bare hexadecimal") << "upload_marker = F5 A1" << "line 2: malformed upload_marker byte 'F5'";
    QTest::newRow("negative byte") << "upload_marker = -1" << "line 2: malformed upload_marker byte '-1'";
    QTest::newRow("no bytes") << "upload_marker =" << "line 2: upload_marker needs bytes or none";
    QTest::newRow("setting before any controller") << "" << "line 1: unknown or malformed setting 'upload_marker'";
}

void TestHidSimMarker::configRejectsBadMarker()
{
    QFETCH(QString, setting);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("sim.conf");
    const QString body = setting.isEmpty() ? QString("upload_marker = 0xF5\n[controller]\n") : "[controller]\n" + setting + "\n";
    {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body.toUtf8());
        QVERIFY(file.commit());
    }
    std::string error;
    // The exact message is compared, including the line number and the offending word.
    QVERIFY(!hidsim::LoadConfigFile(path.toStdString(), &error));
    QCOMPARE(QString::fromStdString(error), message);
}

QTEST_GUILESS_MAIN(TestHidSimMarker)
#include "tst_hidsim_marker.moc"
