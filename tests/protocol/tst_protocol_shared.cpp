// The pieces every helper is built from: image maps, the dump builder, the
// code/text tables and the base's file writers and name reader.
#include "DumpBuilder.h"
#include "EnumTable.h"
#include "HelperTestSupport.h"
#include "ImageLayout.h"
#include "ProtocolHelperBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

struct Rec
{
    unsigned char a, b, c;
};
// Block is the struct that SampleLayout unpacks into and packs from. Its name has six bytes but
// only five map to the image, so Unpack never touches name[5].
struct Block
{
    // Rec holds three one-byte fields. In the image, all four records' a bytes sit in one run,
    // then all b bytes, then all c bytes, instead of each record's three bytes sitting together.
    char name[6]; // one byte more than the image keeps
    Rec rec[4];
    unsigned char flag;
};

// Image of 24 bytes: 5 name bytes, the four records field-major with a gap of
// one byte after each run (stride 5), a flag kept as 0/1, one fixed byte.
layout::ImageLayout SampleLayout()
{
    // The runs are: name at 0..4. Then rec fields in runs of four with stride 5, so a is at 5..8,
    // b at 10..13 and c at 15..18. The flag is at 20, read through AsFlag. The fixed byte 0x7F is
    // at 23. Bytes 9, 14, 19, 21 and 22 belong to no run. For example, rec[2].b sits at 5 + 1*5 +
    // 2 = 12.
    layout::ImageLayout l(24);
    l.Bytes(0, offsetof(Block, name), 5)
        .FieldMajor(5, offsetof(Block, rec), sizeof(Rec), 4, 0, 3, 5)
        .Field(20, offsetof(Block, flag), 1, 1, 1, &layout::AsFlag)
        .Fixed(23, {0x7F});
    return l;
}

// A minimal helper over a fixed byte string, to drive the base's writers.
class FakeHelper : public ProtocolHelperBase
{
public:
    QByteArray image = "IMAGE";
    QByteArray dump = "line\r\n";
    // A non-zero value makes Serialize fail with that code whatever the capacity.
    int serializeResult = 0;
    // Records the capacity the base's image writer hands to Serialize, so the test can see how the
    // work buffer size is clamped.
    int lastSerializeCapacity = -1;

    int Parse(const unsigned char*, int) override { return 0; }
    // When it fails, this leaves len and buf untouched. It returns serializeResult if that is set,
    // otherwise -1 when the capacity is below the image size. On success it sets len to the bytes
    // written.
    int Serialize(unsigned char* buf, int& len) override
    {
        lastSerializeCapacity = len;
        if (serializeResult != 0 || len < image.size())
            return serializeResult != 0 ? serializeResult : -1;
        std::memcpy(buf, image.constData(), static_cast<size_t>(image.size()));
        len = image.size();
        return 0;
    }
    void Reset() override {}
    // Fails with -2 when the dump does not fit. It appends no NUL and sets len to the dump size on
    // success.
    int ReadableSerialize(char* buf, int& len) override
    {
        if (len < dump.size())
            return -2;
        std::memcpy(buf, dump.constData(), static_cast<size_t>(dump.size()));
        len = dump.size();
        return 0;
    }
    // Both file writers delegate to the base writers with m_bufSize as the requested work buffer
    // size.
    int ToFile(const char* path) override { return WriteImageFile(path, m_bufSize); }
    int ToReadableFile(const char* path) override { return WriteDumpFile(path, m_bufSize); }
    QString GetPresetName() override { return QString(); }

    // Exposes the base's protected NameFromField to the nameFromField test.
    static QString Name(const QByteArray& field, int width)
    {
        return NameFromField(reinterpret_cast<const unsigned char*>(field.constData()), width);
    }

    // The fileWriters test expects this default of 64 to reach Serialize unchanged.
    int m_bufSize = 64;
};

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // Returns a non-empty marker on open failure, so a missing file can never equal expected
    // content. That includes the empty file expected after a failed write.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestProtocolShared : public QObject
{
    Q_OBJECT

private slots:
    void layoutPlacesEveryField();
    void layoutCoverage();
    void dumpBuilderHandOver_data();
    void dumpBuilderHandOver();
    void dumpBuilderOverflowStops();
    void enumTableBounds_data();
    void enumTableBounds();
    void signedOffsetConverters_data();
    void signedOffsetConverters();
    void baseSetPresetIndexDoesNothing();
    void fileWriters_data();
    void fileWriters();
    void nameFromField_data();
    void nameFromField();
};

void TestProtocolShared::layoutPlacesEveryField()
{
    const layout::ImageLayout l = SampleLayout();
    QCOMPARE(l.ImageLength(), 24);
    unsigned char image[24];
    // Each byte holds 0x40 plus its offset, so a wrong mapping shows up as a wrong value. For
    // example, rec[1].c must read 0x40 + 15 + 1.
    for (int i = 0; i < 24; ++i)
        image[i] = static_cast<unsigned char>(0x40 + i);
    image[20] = 9; // a flag byte other than 0 or 1

    Block b;
    // The 0xCC fill makes any struct byte that Unpack did not write detectable.
    std::memset(&b, 0xCC, sizeof b);
    l.Unpack(image, &b);
    QCOMPARE(QByteArray(b.name, 5), QByteArray("@ABCD"));
    QCOMPARE(static_cast<unsigned char>(b.name[5]), static_cast<unsigned char>(0xCC)); // beyond the image field
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(static_cast<int>(b.rec[r].a), 0x40 + 5 + r);
        QCOMPARE(static_cast<int>(b.rec[r].b), 0x40 + 10 + r);
        QCOMPARE(static_cast<int>(b.rec[r].c), 0x40 + 15 + r);
    }
    // The image holds 9 at byte 20, but AsFlag reduces any non-zero byte to 1.
    QCOMPARE(static_cast<int>(b.flag), 1);

    unsigned char out[24];
    // The 0xEE fill shows which output bytes Pack leaves unwritten.
    std::memset(out, 0xEE, sizeof out);
    l.Pack(&b, out);
    for (int i = 0; i < 24; ++i) {
        int expected = 0x40 + i;
        // The flag comes back as 1 and not the original 9, and the fixed byte is written whatever
        // the struct holds.
        if (i == 9 || i == 14 || i == 19 || i == 21 || i == 22)
            expected = 0xEE; // gaps are left alone
        else if (i == 20)
            expected = 1;
        else if (i == 23)
            expected = 0x7F;
        QVERIFY2(out[i] == expected, qPrintable(QString("byte %1").arg(i)));
    }
}

void TestProtocolShared::layoutCoverage()
{
    // Coverage marks each byte with how many runs cover it. The fixed byte at 23 counts as no run,
    // so it reads 0 like the gaps.
    const std::vector<int> cov = SampleLayout().Coverage();
    QCOMPARE(static_cast<int>(cov.size()), 24);
    for (int i = 0; i < 24; ++i) {
        const bool gap = i == 9 || i == 14 || i == 19 || i >= 21; // fixed bytes are not runs
        QVERIFY2(cov[static_cast<size_t>(i)] == (gap ? 0 : 1), qPrintable(QString("byte %1").arg(i)));
    }
    // There are five runs: the name, one per rec field (a, b, c), and the flag.
    QCOMPARE(static_cast<int>(SampleLayout().Runs().size()), 1 + 3 + 1);
}

void TestProtocolShared::dumpBuilderHandOver_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("terminated");
    // The dump "a=1\r\nbb=22\r\n" is 12 bytes.
    QTest::newRow("one short") << 11 << -2 << false;
    QTest::newRow("exact") << 12 << 0 << false;
    QTest::newRow("room for NUL") << 13 << 0 << true;
    QTest::newRow("zero") << 0 << -2 << false;
}

// CopyOut needs room for the whole dump. With less, it returns -2 and leaves len and every buffer
// byte alone. With exactly 12 bytes it copies without a NUL. A 13th byte gets a NUL, and nothing
// is written past that.
void TestProtocolShared::dumpBuilderHandOver()
{
    QFETCH(int, capacity);
    QFETCH(int, result);
    QFETCH(bool, terminated);
    // Buffer<64> owns its storage, unlike the Builder over caller memory below.
    dump::Buffer<64> d;
    d.Line("a=%d\r\n", 1);
    d.Line("%s=%d\r\n", "bb", 22);
    QCOMPARE(d.Length(), 12);
    QVERIFY(!d.Overflowed());
    char buf[20];
    std::memset(buf, '#', sizeof buf);
    int len = capacity;
    QCOMPARE(d.CopyOut(buf, len), result);
    if (result != 0) {
        QCOMPARE(len, capacity);
        QCOMPARE(QByteArray(buf, 20), QByteArray(20, '#'));
        return;
    }
    QCOMPARE(len, 12);
    QCOMPARE(QByteArray(buf, 12), QByteArray("a=1\r\nbb=22\r\n"));
    QCOMPARE(buf[12], terminated ? '\0' : '#');
    QCOMPARE(buf[13], '#');
}

void TestProtocolShared::dumpBuilderOverflowStops()
{
    // The work buffer sits between two guard areas; nothing may reach them.
    struct Guarded
    {
        char before[16];
        char work[10];
        char after[16];
    } g;
    std::memset(&g, '#', sizeof g);
    // The Builder writes into the caller's 10-byte array and has no storage of its own.
    dump::Builder d(g.work, 10);
    d.Line("%s", "12345678");
    QCOMPARE(d.Length(), 8);
    d.Line("%s", "abc"); // would end at 11
    // An overflowing line is dropped whole, and the length stays at 8 rather than holding a
    // partial "ab".
    QVERIFY(d.Overflowed());
    d.Line("%s", "x"); // would fit, but the dump is already broken
    QCOMPARE(d.Length(), 8);
    QCOMPARE(QByteArray(g.before, 16), QByteArray(16, '#'));
    QCOMPARE(QByteArray(g.after, 16), QByteArray(16, '#'));
    char out[64];
    int len = sizeof out;
    // An overflowed dump is never handed out, even to a buffer large enough for its 8 bytes. len
    // is left as given.
    QCOMPARE(d.CopyOut(out, len), -2);
    QCOMPARE(len, static_cast<int>(sizeof out));

    // A line longer than the line buffer is cut there, not written past it.
    dump::Buffer<30000> big;
    const QByteArray longText(20000, 'z');
    big.Line("%s", longText.constData());
    // 10239 is far below both the 20000-byte text and the 30000-byte capacity, so the cut comes
    // from the per-line buffer.
    QCOMPARE(big.Length(), 10239);
}

void TestProtocolShared::enumTableBounds_data()
{
    QTest::addColumn<int>("first");
    QTest::newRow("from 0") << 0;
    QTest::newRow("from 1") << 1;
    QTest::newRow("from -2") << -2;
}

void TestProtocolShared::enumTableBounds()
{
    QFETCH(int, first);
    // The table lists texts in code order starting at first. "Beta" appears twice to show which
    // index Code picks.
    static const char* const table[] = {"Alpha", "Beta", "Gamma", "Beta"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QString(enumtable::Text(table, first + i, first)), QString(table[i]));
    // A code outside first..first+3, near or far, gives an empty string and never a null pointer.
    for (int code : {first - 1, first + 4, first - 1000, first + 1000}) {
        const char* t = enumtable::Text(table, code, first);
        QVERIFY(t != nullptr);
        QCOMPARE(*t, '\0');
    }
    QCOMPARE(enumtable::Code(table, "Alpha", first), first);
    QCOMPARE(enumtable::Code(table, "Beta", first), first + 1); // the first match wins
    QCOMPARE(enumtable::Code(table, "Gamma", first), first + 2);
    // Code matches exactly and case-sensitively. No match, empty text and null all give 0, which
    // with first == 0 is also Alpha's code.
    QCOMPARE(enumtable::Code(table, "gamma", first), 0);
    QCOMPARE(enumtable::Code(table, "Gamma ", first), 0);
    QCOMPARE(enumtable::Code(table, "", first), 0);
    QCOMPARE(enumtable::Code(table, nullptr, first), 0);
}

void TestProtocolShared::signedOffsetConverters_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    // stored -1 marks a value outside -centre..centre, which ToUnsigned stores as 0, the same byte
    // as the lowest value. Valid values map to value + centre; for example, with centre 12, -1 is
    // stored as 11.
    QTest::newRow("transpose lowest") << 12 << -12 << 0;
    QTest::newRow("transpose zero") << 12 << 0 << 12;
    QTest::newRow("transpose highest") << 12 << 12 << 24;
    QTest::newRow("transpose below") << 12 << -13 << -1;
    QTest::newRow("transpose above") << 12 << 13 << -1;
    QTest::newRow("octave lowest") << 4 << -4 << 0;
    QTest::newRow("octave highest") << 4 << 4 << 8;
    QTest::newRow("octave above") << 4 << 5 << -1;
    QTest::newRow("octave far below") << 4 << -128 << -1;
}

void TestProtocolShared::signedOffsetConverters()
{
    QFETCH(int, centre);
    QFETCH(int, value);
    QFETCH(int, stored);
    const unsigned char u = enumtable::ToUnsigned(static_cast<signed char>(value), centre);
    QCOMPARE(static_cast<int>(u), stored < 0 ? 0 : stored);
    if (stored >= 0)
        QCOMPARE(static_cast<int>(enumtable::ToSigned(static_cast<unsigned char>(stored), centre)), value);
    // Stored bytes past the range read as 0.
    QCOMPARE(static_cast<int>(enumtable::ToSigned(static_cast<unsigned char>(2 * centre + 1), centre)), 0);
    QCOMPARE(static_cast<int>(enumtable::ToSigned(255, centre)), 0);
}

void TestProtocolShared::baseSetPresetIndexDoesNothing()
{
    FakeHelper h;
    // FakeHelper does not declare SetPresetIndex, so the base's own version runs through this
    // reference.
    ProtocolHelperBase& base = h;
    base.SetPresetIndex(5);
    QCOMPARE(helpertest::SerializeOf(base), QByteArray("IMAGE"));
}

void TestProtocolShared::fileWriters_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("image") << false;
    QTest::newRow("dump") << true;
}

void TestProtocolShared::fileWriters()
{
    QFETCH(bool, readable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir(dir.path()).filePath("out.bin");
    FakeHelper h;
    // One lambda drives either writer, so both data rows run the same checks in the same order.
    auto write = [&](const char* p) { return readable ? h.ToReadableFile(p) : h.ToFile(p); };
    const QByteArray expected = readable ? h.dump : h.image;

    QCOMPARE(write(QFile::encodeName(path).constData()), 0);
    QCOMPARE(ReadFile(path), expected);
    if (!readable)
        QCOMPARE(h.lastSerializeCapacity, 64);

    // The content does not fit the work buffer: -2 and an emptied file.
    h.image = QByteArray(100, 'i');
    h.dump = QByteArray(100, 'd');
    QCOMPARE(write(QFile::encodeName(path).constData()), -2);
    QCOMPARE(ReadFile(path), QByteArray());

    // A work buffer asked larger than the shared one is held to its size.
    h.m_bufSize = ProtocolHelperBase::kMaxFileBuffer * 2;
    h.image = QByteArray(ProtocolHelperBase::kMaxFileBuffer, 'i');
    h.dump = QByteArray(ProtocolHelperBase::kMaxFileBuffer, 'd');
    QCOMPARE(write(QFile::encodeName(path).constData()), 0);
    QCOMPARE(ReadFile(path).size(), ProtocolHelperBase::kMaxFileBuffer);
    if (!readable)
        QCOMPARE(h.lastSerializeCapacity, ProtocolHelperBase::kMaxFileBuffer);

    // A null path and a path inside a directory that does not exist both return -1.
    QCOMPARE(write(nullptr), -1);
    QCOMPARE(write(QFile::encodeName(QDir(dir.path()).filePath("no/such/dir")).constData()), -1);
}

void TestProtocolShared::nameFromField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    // NameFromField reads at most width bytes and stops at the first NUL. It decodes UTF-8, and a
    // width of 0 gives an empty name.
    QTest::newRow("terminated") << QByteArray("PRESET1\0xyz", 11) << 11 << "PRESET1";
    QTest::newRow("full width, no NUL") << QByteArray("ABCDEFGHIJ") << 5 << "ABCDE";
    QTest::newRow("empty") << QByteArray("\0abc", 4) << 4 << "";
    QTest::newRow("utf-8") << QByteArray("\xC3\xA9t\xC3\xA9\0", 6) << 6 << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
    QTest::newRow("zero width") << QByteArray("ABC") << 0 << "";
}

void TestProtocolShared::nameFromField()
{
    QFETCH(QByteArray, field);
    QFETCH(int, width);
    QFETCH(QString, name);
    // Copy into a buffer of exactly `width` bytes so that reading past it is caught.
    std::unique_ptr<char[]> exact(new char[static_cast<size_t>(width > 0 ? width : 1)]);
    std::memcpy(exact.get(), field.constData(), static_cast<size_t>(width));
    // fromRawData does not copy, so NameFromField reads the exact-size heap buffer, where a read
    // past width can be caught.
    QCOMPARE(FakeHelper::Name(QByteArray::fromRawData(exact.get(), width), width), name);
}

QTEST_GUILESS_MAIN(TestProtocolShared)
#include "tst_protocol_shared.moc"
