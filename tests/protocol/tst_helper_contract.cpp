// What every preset helper promises whatever its model: length limits, random
// image round trips, dump hand-over, file writers, names, defaults, and where
// single fields land in the image. Each model is one row of the tables below.
#include "BrelvaProtocolHelper.h"
#include "CalvexProtocolHelper.h"
#include "HelperTestSupport.h"
#include "QuorinProtocolHelper.h"
#include "VelnicProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace helpertest;

namespace {

struct ForcedRun
{
    int offset; // image offset (behind any prefix)
    QByteArray bytes; // what Serialize writes there whatever Parse read
};

struct NameTail
{
    int offset; // first image byte behind "SCENEn" and its terminator
    int end;    // one past the name field
};

struct Model
{
    const char* name;
    std::unique_ptr<ProtocolHelperBase> (*make)();
    int imageLength;
    int outputLength;
    QByteArray prefix;           // bytes Serialize puts before the image
    QList<ForcedRun> forced;     // bytes not kept from a parsed image
    QList<int> nameOffsets;      // image offset of each 50-byte name field; the first is the preset name
    QList<NameTail> resetTails;  // name bytes Reset leaves as they were
};

template <class T>
std::unique_ptr<ProtocolHelperBase> Make()
{
    return std::make_unique<T>();
}

const QList<Model>& Models()
{
    static const QList<Model> models = {
        {"Quorin", &Make<ProtocolHelper>, 746, 748, QByteArray("\xF5\xA1", 2),
         {{0, QByteArray(11, '\0')}, {62, QByteArray("\x00\x00\x00\x00\x00\x00\x01\x7F", 8)}},
         {12},
         {}},
        {"Velnic", &Make<VelnicProtocolHelper>, 1280, 1280, QByteArray(), {}, {0, 320, 640, 960},
         {{7, 50}, {327, 370}, {647, 690}, {967, 1010}}},
        {"Brelva", &Make<BrelvaProtocolHelper>, 646, 646, QByteArray(), {}, {1}, {{8, 51}}},
        {"Calvex", &Make<CalvexProtocolHelper>, 766, 766, QByteArray(), {}, {1}, {{8, 51}}},
    };
    return models;
}

bool IsForced(const Model& m, int offset, char* value)
{
    for (const ForcedRun& r : m.forced) {
        if (offset >= r.offset && offset < r.offset + r.bytes.size()) {
            *value = r.bytes[offset - r.offset];
            return true;
        }
    }
    return false;
}

// One field of one record, found through the concrete helper.
using FieldRef = unsigned char& (*)(ProtocolHelperBase&);

template <class T>
T& As(ProtocolHelperBase& h)
{
    return static_cast<T&>(h);
}

struct OffsetExample
{
    const char* what;
    int model; // index into Models()
    int imageOffset;
    FieldRef field;
};

const QList<OffsetExample>& OffsetExamples()
{
    static const QList<OffsetExample> examples = {
        {"Quorin knob 7 CCNumber", 0, 135,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<ProtocolHelper>(h).KnobAt(7).CCNumber; }},
        {"Quorin pad 20 B", 0, 558,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<ProtocolHelper>(h).PadAt(20).B; }},
        {"Quorin Preset", 0, 11,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<ProtocolHelper>(h).m_preset.Preset; }},
        {"Quorin Tempo MSB", 0, 71,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<ProtocolHelper>(h).m_preset.TempoMSB; }},
        {"Quorin knob 17 INC_DEC_Value", 0, 74 + 96 + 42 + 5,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<ProtocolHelper>(h).KnobAt(17).INC_DEC_Value; }},
        {"Velnic scene 2 pad 0 AssignType", 1, 888,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<VelnicProtocolHelper>(h).m_scene[2].pad[0].AssignType; }},
        {"Velnic scene 3 global MidiChannel", 1, 1010,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<VelnicProtocolHelper>(h).m_scene[3].global.MidiChannel; }},
        {"Velnic scene 0 key 3 CCNumber", 1, 111,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<VelnicProtocolHelper>(h).m_scene[0].key[3].CCNumber; }},
        {"Velnic scene 1 knob 2 MidiChannel", 1, 320 + 210,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<VelnicProtocolHelper>(h).m_scene[1].knob[2].MidiChannel; }},
        {"Velnic scene 0 slider 3 LLValue", 1, 232 + 12 + 3,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<VelnicProtocolHelper>(h).m_scene[0].slider[3].LLValue; }},
        {"Brelva pad 47 B", 2, 483,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<BrelvaProtocolHelper>(h).m_preset.pad[47].B; }},
        {"Brelva knob 0 AssignType", 2, 484,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<BrelvaProtocolHelper>(h).m_preset.knob[0].AssignType; }},
        {"Brelva transport key 5 B", 2, 645,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<BrelvaProtocolHelper>(h).m_preset.transportKey[5].B; }},
        {"Brelva preset", 2, 51,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<BrelvaProtocolHelper>(h).m_preset.global.preset; }},
        {"Brelva slider 6 ModeOption", 2, 532 + 32 + 6,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<BrelvaProtocolHelper>(h).m_preset.slider[6].ModeOption; }},
        {"Calvex pad 63 B", 3, 627,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<CalvexProtocolHelper>(h).m_preset.pad[63].B; }},
        {"Calvex button 7 B", 3, 699,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<CalvexProtocolHelper>(h).m_preset.button[7].B; }},
        {"Calvex transport key 0 AssignType", 3, 700,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<CalvexProtocolHelper>(h).m_preset.transportKey[0].AssignType; }},
        {"Calvex global MidiChannel", 3, 0,
         [](ProtocolHelperBase& h) -> unsigned char& { return As<CalvexProtocolHelper>(h).m_preset.global.MidiChannel; }},
    };
    return examples;
}

} // namespace

class TestHelperContract : public QObject
{
    Q_OBJECT

private slots:
    void lengthBoundaries_data();
    void lengthBoundaries();
    void randomRoundTrip_data() { modelRows(); }
    void randomRoundTrip();
    void fieldOffsets_data();
    void fieldOffsets();
    void dumpHandOver_data() { modelRows(); }
    void dumpHandOver();
    void fileWriters_data() { modelRows(); }
    void fileWriters();
    void fullLengthNames_data() { modelRows(); }
    void fullLengthNames();
    void resetRestoresDefaults_data() { modelRows(); }
    void resetRestoresDefaults();

private:
    static void modelRows()
    {
        QTest::addColumn<int>("model");
        for (int i = 0; i < Models().size(); ++i)
            QTest::newRow(Models()[i].name) << i;
    }
};

void TestHelperContract::lengthBoundaries_data()
{
    modelRows();
}

void TestHelperContract::lengthBoundaries()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto h = m.make();
    QRandomGenerator rng(17u + static_cast<quint32>(model));
    const QByteArray before = SerializeOf(*h);
    QCOMPARE(before.size(), m.outputLength);
    QVERIFY(before.startsWith(m.prefix));

    // A short or missing image is refused and leaves the preset as it was.
    const QByteArray image = RandomBytes(m.imageLength + 8, rng);
    QCOMPARE(h->Parse(Bytes(image), m.imageLength - 1), -1);
    QCOMPARE(h->Parse(nullptr, m.imageLength), -1);
    QCOMPARE(SerializeOf(*h), before);

    // Exactly the image length is enough; bytes beyond it are ignored.
    QCOMPARE(h->Parse(Bytes(image), m.imageLength), 0);
    const QByteArray parsed = SerializeOf(*h);
    QVERIFY(parsed != before);
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(SerializeOf(*h), parsed);

    // A capacity one short is refused without touching buffer or length.
    std::vector<unsigned char> buf(static_cast<size_t>(m.outputLength + 16), 0xEE);
    int len = m.outputLength - 1;
    QCOMPARE(h->Serialize(buf.data(), len), -1);
    QCOMPARE(len, m.outputLength - 1);
    for (unsigned char b : buf)
        QCOMPARE(b, static_cast<unsigned char>(0xEE));
    len = m.outputLength;
    QCOMPARE(h->Serialize(nullptr, len), -1);
    QCOMPARE(len, m.outputLength);

    // A larger capacity gets exactly the output length, nothing behind it.
    len = m.outputLength + 16;
    QCOMPARE(h->Serialize(buf.data(), len), 0);
    QCOMPARE(len, m.outputLength);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf.data()), len), parsed);
    for (int i = m.outputLength; i < m.outputLength + 16; ++i)
        QCOMPARE(buf[static_cast<size_t>(i)], static_cast<unsigned char>(0xEE));
}

void TestHelperContract::randomRoundTrip()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto h = m.make();
    QRandomGenerator rng(1000u + static_cast<quint32>(model));
    const int prefix = m.prefix.size();
    for (int round = 0; round < 10000; ++round) {
        const QByteArray image = RandomBytes(m.imageLength, rng);
        QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
        const QByteArray out = SerializeOf(*h);
        QCOMPARE(out.size(), m.outputLength);
        QCOMPARE(out.left(prefix), m.prefix);
        for (int i = 0; i < m.imageLength; ++i) {
            char forced = 0;
            const char expected = IsForced(m, i, &forced) ? forced : image[i];
            if (out[prefix + i] != expected) {
                QFAIL(qPrintable(QString("round %1: image byte %2 is 0x%3, expected 0x%4")
                                     .arg(round)
                                     .arg(i)
                                     .arg(static_cast<uchar>(out[prefix + i]), 2, 16, QChar('0'))
                                     .arg(static_cast<uchar>(expected), 2, 16, QChar('0'))));
            }
        }
    }
}

void TestHelperContract::fieldOffsets_data()
{
    QTest::addColumn<int>("example");
    for (int i = 0; i < OffsetExamples().size(); ++i)
        QTest::newRow(OffsetExamples()[i].what) << i;
}

void TestHelperContract::fieldOffsets()
{
    QFETCH(int, example);
    const OffsetExample& e = OffsetExamples()[example];
    const Model& m = Models()[e.model];
    const int at = m.prefix.size() + e.imageOffset;

    // Parse: the one marked byte lands in the named field.
    auto h = m.make();
    QByteArray image(m.imageLength, '\0');
    image[e.imageOffset] = static_cast<char>(0xA5);
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(static_cast<int>(e.field(*h)), 0xA5);

    // Serialize: changing the field changes that image byte and no other.
    const QByteArray before = SerializeOf(*h);
    e.field(*h) = 0x5A;
    const QByteArray after = SerializeOf(*h);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(static_cast<uchar>(after[at]), static_cast<uchar>(0x5A));
    for (int i = 0; i < after.size(); ++i) {
        if (i != at)
            QVERIFY2(after[i] == before[i], qPrintable(QString("byte %1 changed too").arg(i)));
    }
}

void TestHelperContract::dumpHandOver()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto h = m.make();
    QRandomGenerator rng(55u + static_cast<quint32>(model));
    QCOMPARE(h->Parse(Bytes(RandomBytes(m.imageLength, rng)), m.imageLength), 0);
    const QByteArray dump = DumpOf(*h);
    QVERIFY(dump.size() > 0);
    QVERIFY(dump.endsWith("\r\n"));
    QVERIFY(!dump.contains('\0'));

    std::vector<char> buf(static_cast<size_t>(dump.size() + 8), '#');
    // One byte short: refused, buffer and length untouched.
    int len = dump.size() - 1;
    QCOMPARE(h->ReadableSerialize(buf.data(), len), -2);
    QCOMPARE(len, dump.size() - 1);
    for (char c : buf)
        QCOMPARE(c, '#');
    // Exactly the length: copied whole, no terminator written behind it.
    len = dump.size();
    QCOMPARE(h->ReadableSerialize(buf.data(), len), 0);
    QCOMPARE(len, dump.size());
    QCOMPARE(QByteArray(buf.data(), len), dump);
    QCOMPARE(buf[static_cast<size_t>(len)], '#');
    // Room to spare: a terminator follows.
    len = dump.size() + 8;
    QCOMPARE(h->ReadableSerialize(buf.data(), len), 0);
    QCOMPARE(len, dump.size());
    QCOMPARE(buf[static_cast<size_t>(len)], '\0');
    QCOMPARE(buf[static_cast<size_t>(len + 1)], '#');
}

void TestHelperContract::fileWriters()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto h = m.make();
    QRandomGenerator rng(77u + static_cast<quint32>(model));
    QCOMPARE(h->Parse(Bytes(RandomBytes(m.imageLength, rng)), m.imageLength), 0);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString imagePath = QDir(dir.path()).filePath("image.bin");
    const QString dumpPath = QDir(dir.path()).filePath("dump.log");
    // Old content is replaced, not appended to.
    for (const QString& path : {imagePath, dumpPath}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300000, 'x'));
    }
    QCOMPARE(h->ToFile(QFile::encodeName(imagePath).constData()), 0);
    QCOMPARE(h->ToReadableFile(QFile::encodeName(dumpPath).constData()), 0);
    QFile image(imagePath);
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(image.readAll(), SerializeOf(*h));
    QFile dump(dumpPath);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QCOMPARE(dump.readAll(), DumpOf(*h));

    const QString unreachable = QDir(dir.path()).filePath("missing/folder/file");
    QCOMPARE(h->ToFile(QFile::encodeName(unreachable).constData()), -1);
    QCOMPARE(h->ToReadableFile(QFile::encodeName(unreachable).constData()), -1);
    QCOMPARE(h->ToFile(nullptr), -1);
}

void TestHelperContract::fullLengthNames()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto h = m.make();
    QByteArray image = SerializeOf(*h).mid(m.prefix.size());
    QCOMPARE(image.size(), m.imageLength);
    const QByteArray full = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx"; // 50 bytes, no terminator
    QCOMPARE(full.size(), 50);
    for (int i = 0; i < m.nameOffsets.size(); ++i) {
        image.replace(m.nameOffsets[i], 50, full.left(49) + char('0' + i));
        image[m.nameOffsets[i] + 50] = 'Z'; // whatever follows the field is no terminator
    }
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h->GetPresetName(), QString::fromLatin1(full.left(49) + '0'));
    const QByteArray dump = DumpOf(*h);
    if (m.nameOffsets.size() > 0 && model != 0) // the Quorin dump has no name
        QVERIFY(dump.contains("Scene Name:" + full.left(49) + "0\r\n"));
    const QByteArray out = SerializeOf(*h).mid(m.prefix.size());
    for (int offset : m.nameOffsets)
        QCOMPARE(out.mid(offset, 50), image.mid(offset, 50));

    // A shorter name ends at its terminator even with bytes behind it.
    image.replace(m.nameOffsets[0], 6, QByteArray("Short\0", 6));
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h->GetPresetName(), QString("Short"));
    // UTF-8 names come back as text.
    image.replace(m.nameOffsets[0], 7, QByteArray("K\xC3\xA4se\0", 7));
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h->GetPresetName(), QString::fromUtf8("K\xC3\xA4se"));
}

void TestHelperContract::resetRestoresDefaults()
{
    QFETCH(int, model);
    const Model& m = Models()[model];
    auto fresh = m.make();
    const QByteArray defaults = SerializeOf(*fresh);
    auto h = m.make();
    QRandomGenerator rng(99u + static_cast<quint32>(model));
    QCOMPARE(h->Parse(Bytes(RandomBytes(m.imageLength, rng)), m.imageLength), 0);
    h->Reset();
    const QByteArray reset = SerializeOf(*h);
    QCOMPARE(reset.size(), defaults.size());
    const int prefix = m.prefix.size();
    for (int i = 0; i < reset.size(); ++i) {
        bool tail = false;
        for (const NameTail& t : m.resetTails)
            tail = tail || (i - prefix >= t.offset && i - prefix < t.end);
        if (!tail)
            QVERIFY2(reset[i] == defaults[i], qPrintable(QString("byte %1 differs after Reset").arg(i - prefix)));
    }
    QCOMPARE(DumpOf(*h), DumpOf(*fresh));
    QCOMPARE(h->GetPresetName(), fresh->GetPresetName());
}

QTEST_GUILESS_MAIN(TestHelperContract)
#include "tst_helper_contract.moc"
