// What every preset helper promises whatever its model: length limits, random
// image round trips, dump hand-over, file writers, names, defaults, and where
// single fields land in the image. Each model is one row of the tables below.
#include "BrelvaProtocolHelper.h"
#include "CalvexProtocolHelper.h"
#include "HarvinProtocolHelper.h"
#include "HelperTestSupport.h"
#include "OmbrelProtocolHelper.h"
#include "PelmorProtocolHelper.h"
#include "QuorinProtocolHelper.h"
#include "VelnicProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace helpertest;

namespace {

// One stretch of image bytes whose serialized value is fixed by the helper and does not follow the
// parsed image. ExpectedByte checks these runs before anything else. For Quorin, image bytes 0 to
// 10 come back as zero after any Parse.
struct ForcedRun
{
    int offset; // image offset (behind any prefix)
    QByteArray bytes; // what Serialize writes there whatever Parse read
};

// Bytes Parse keeps only as 0 or 1 (any non-zero image byte reads as 1).
struct FlagRun
{
    // First image byte of the run, counted without any prefix. Harvin's {110, 10} covers image
    // bytes 110 to 119 of each scene once PerScene has copied it.
    int offset;
    // Number of consecutive bytes in the run. ExpectedByte tests the half-open range offset ..
    // offset + count.
    int count;
};

// Half-open range [offset, end) of image bytes that resetRestoresDefaults skips. The helper's
// Reset may leave these bytes as the parsed image had them. Velnic's {7, 50} spares image bytes 7
// to 49 of scene 0.
struct NameTail
{
    int offset; // first image byte behind "SCENEn" and its terminator
    int end;    // one past the name field
};

// Describes one helper model for the table-driven tests. Each test row carries only an index into
// Models(), so the row order matters. OffsetExample.model and the model != 0 check in
// fullLengthNames both depend on Quorin staying at index 0.
struct Model
{
    const char* name;
    // Factory for a fresh helper in its default state. Each test builds its own helpers, so
    // nothing one test does reaches another.
    std::unique_ptr<ProtocolHelperBase> (*make)();
    // Number of bytes Parse needs. Anything shorter is refused, and anything longer is ignored
    // past this count.
    int imageLength;
    // Length of Serialize's output: the prefix plus the image. Quorin gives 2 + 746 = 748, and
    // every other model has no prefix, so the two lengths are equal.
    int outputLength;
    QByteArray prefix;           // bytes Serialize puts before the image
    QList<ForcedRun> forced;     // bytes not kept from a parsed image
    QList<int> nameOffsets;      // image offset of each 50-byte name field; the first is the preset name
    QList<NameTail> resetTails;  // name bytes Reset leaves as they were
    QList<FlagRun> flags = {};   // bytes normalised to 0 or 1 by Parse
};

// Wraps a default-constructed helper of type T. This lets each table row hold a plain function
// pointer of the type Model::make expects.
template <class T>
std::unique_ptr<ProtocolHelperBase> Make()
{
    return std::make_unique<T>();
}

// Runs repeated at the same place in each of four scene images.
template <class Run>
QList<Run> PerScene(int sceneLength, const QList<Run>& runs)
{
    // Copies every run into each of four scenes, shifting its offset by s * sceneLength. For
    // Harvin, the run at 87 with scene length 376 lands at 87, 463, 839 and 1215.
    QList<Run> all;
    for (int s = 0; s < 4; ++s) {
        for (Run r : runs) {
            r.offset += s * sceneLength;
            all.append(r);
        }
    }
    return all;
}

// Builds one name tail per scene, starting 7 bytes into the 50-byte name field and ending at the
// field's end. For Pelmor, with scene length 249 and name offset 1, the tails are [8, 51), [257,
// 300), [506, 549) and [755, 798).
QList<NameTail> SceneNameTails(int sceneLength, int nameOffset)
{
    QList<NameTail> tails;
    for (int s = 0; s < 4; ++s) // "SCENEn" and its terminator occupy 7 bytes
        tails.append({s * sceneLength + nameOffset + 7, s * sceneLength + nameOffset + 50});
    return tails;
}

const QList<Model>& Models()
{
    // The table is built once, on first use, so references to its rows stay valid across every
    // test row. The Quorin forced run at 62 is 8 bytes long: the serialized image always holds
    // those 8 bytes there.
    static const QList<Model> models = {
        {"Quorin", &Make<ProtocolHelper>, 746, 748, QByteArray("\xF5\xA1", 2),
         {{0, QByteArray(11, '\0')}, {62, QByteArray("\x00\x00\x00\x00\x00\x00\x01\x7F", 8)}},
         {12},
         {}},
        {"Velnic", &Make<VelnicProtocolHelper>, 1280, 1280, QByteArray(), {}, {0, 320, 640, 960},
         {{7, 50}, {327, 370}, {647, 690}, {967, 1010}}},
        {"Brelva", &Make<BrelvaProtocolHelper>, 646, 646, QByteArray(), {}, {1}, {{8, 51}}},
        {"Calvex", &Make<CalvexProtocolHelper>, 766, 766, QByteArray(), {}, {1}, {{8, 51}}},
        {"Ombrel", &Make<OmbrelProtocolHelper>, 185, 185, QByteArray(), {}, {}, {}, {{180, 1}}},
        {"Harvin", &Make<HarvinProtocolHelper>, 1504, 1504, QByteArray(),
         PerScene<ForcedRun>(376, {{87, QByteArray(23, '\0')}, {309, QByteArray(1, '\0')}}), {1, 377, 753, 1129},
         SceneNameTails(376, 1), PerScene<FlagRun>(376, {{110, 10}, {160, 10}})},
        {"Pelmor", &Make<PelmorProtocolHelper>, 996, 996, QByteArray(), {}, {1, 250, 499, 748},
         SceneNameTails(249, 1)},
    };
    return models;
}

// What Serialize writes at `offset` after Parse read `parsed` there.
char ExpectedByte(const Model& m, int offset, char parsed)
{
    // A forced run wins over any flag run covering the same offset. A flagged byte reads back as 1
    // for any non-zero parsed value: Ombrel byte 180, parsed as 0x7F, serializes as 0x01. Every
    // other byte must come back exactly as parsed.
    for (const ForcedRun& r : m.forced) {
        if (offset >= r.offset && offset < r.offset + r.bytes.size())
            return r.bytes[offset - r.offset];
    }
    for (const FlagRun& r : m.flags) {
        if (offset >= r.offset && offset < r.offset + r.count)
            return parsed ? 1 : 0;
    }
    return parsed;
}

// One field of one record, found through the concrete helper.
using FieldRef = unsigned char& (*)(ProtocolHelperBase&);

// Ties one named field of one model to the image offset where Parse reads it and Serialize writes
// it. Some offsets are written as sums that fieldOffsets only sees evaluated: 74 + 96 + 42 + 5 =
// 217.
struct OffsetExample
{
    const char* what;
    // Must match the row order of Models(). Index 0 is Quorin and index 6 is Pelmor.
    int model; // index into Models()
    int imageOffset;
    // Returns a reference into the concrete helper, so the test can both read the parsed value and
    // overwrite it before serializing.
    FieldRef field;
    // Set for fields the model lists as flag runs, such as Ombrel byte 180 and Harvin scene 1 byte
    // 110. Parse turns the marker 0xA5 into 1 there.
    bool flag = false; // the field keeps a parsed byte only as 0 or 1
};

const QList<OffsetExample>& OffsetExamples()
{
    // Offsets here are image offsets without the prefix, and fieldOffsets adds the prefix itself.
    // The Quorin Preset at 11 sits directly behind the forced zero run 0 to 10. Harvin scene 3
    // transport key 5 B at 1503 is the last byte of the 1504-byte image.
    static const QList<OffsetExample> examples = {
        {"Quorin knob 7 CCNumber", 0, 135, HELPER_FIELD(ProtocolHelper, KnobAt(7).CCNumber)},
        {"Quorin pad 20 B", 0, 558, HELPER_FIELD(ProtocolHelper, PadAt(20).B)},
        {"Quorin Preset", 0, 11, HELPER_FIELD(ProtocolHelper, m_preset.Preset)},
        {"Quorin Tempo MSB", 0, 71, HELPER_FIELD(ProtocolHelper, m_preset.TempoMSB)},
        {"Quorin knob 17 INC_DEC_Value", 0, 74 + 96 + 42 + 5, HELPER_FIELD(ProtocolHelper, KnobAt(17).INC_DEC_Value)},
        {"Velnic scene 2 pad 0 AssignType", 1, 888, HELPER_FIELD(VelnicProtocolHelper, m_scene[2].pad[0].AssignType)},
        {"Velnic scene 3 global MidiChannel", 1, 1010,
         HELPER_FIELD(VelnicProtocolHelper, m_scene[3].global.MidiChannel)},
        {"Velnic scene 0 key 3 CCNumber", 1, 111, HELPER_FIELD(VelnicProtocolHelper, m_scene[0].key[3].CCNumber)},
        {"Velnic scene 1 knob 2 MidiChannel", 1, 320 + 210,
         HELPER_FIELD(VelnicProtocolHelper, m_scene[1].knob[2].MidiChannel)},
        {"Velnic scene 0 slider 3 LLValue", 1, 232 + 12 + 3,
         HELPER_FIELD(VelnicProtocolHelper, m_scene[0].slider[3].LLValue)},
        {"Brelva pad 47 B", 2, 483, HELPER_FIELD(BrelvaProtocolHelper, m_preset.pad[47].B)},
        {"Brelva knob 0 AssignType", 2, 484, HELPER_FIELD(BrelvaProtocolHelper, m_preset.knob[0].AssignType)},
        {"Brelva transport key 5 B", 2, 645, HELPER_FIELD(BrelvaProtocolHelper, m_preset.transportKey[5].B)},
        {"Brelva preset", 2, 51, HELPER_FIELD(BrelvaProtocolHelper, m_preset.global.preset)},
        {"Brelva slider 6 ModeOption", 2, 532 + 32 + 6,
         HELPER_FIELD(BrelvaProtocolHelper, m_preset.slider[6].ModeOption)},
        {"Calvex pad 63 B", 3, 627, HELPER_FIELD(CalvexProtocolHelper, m_preset.pad[63].B)},
        {"Calvex button 7 B", 3, 699, HELPER_FIELD(CalvexProtocolHelper, m_preset.button[7].B)},
        {"Calvex transport key 0 AssignType", 3, 700,
         HELPER_FIELD(CalvexProtocolHelper, m_preset.transportKey[0].AssignType)},
        {"Calvex global MidiChannel", 3, 0, HELPER_FIELD(CalvexProtocolHelper, m_preset.global.MidiChannel)},
        {"Ombrel key 24 MidiChannel", 4, 30 + 125 + 24,
         HELPER_FIELD(OmbrelProtocolHelper, m_preset.key[24].MidiChannel)},
        {"Ombrel knob EnableFlag", 4, 180, HELPER_FIELD(OmbrelProtocolHelper, m_preset.knob.EnableFlag), true},
        {"Ombrel knob MidiChannel", 4, 184, HELPER_FIELD(OmbrelProtocolHelper, m_preset.knob.MidiChannel)},
        {"Ombrel KeyTranspose", 4, 3, HELPER_FIELD(OmbrelProtocolHelper, m_preset.global.KeyTranspose)},
        {"Ombrel hidden block byte 23", 4, 29, HELPER_FIELD(OmbrelProtocolHelper, m_preset.hiddenBlock[23])},
        {"Ombrel key 0 KeyBehavior", 4, 30 + 25, HELPER_FIELD(OmbrelProtocolHelper, m_preset.key[0].KeyBehavior)},
        {"Harvin scene 1 knob 0 EnableFlag", 5, 376 + 110,
         HELPER_FIELD(HarvinProtocolHelper, m_scene[1].knob[0].EnableFlag), true},
        {"Harvin scene 3 transport key 5 B", 5, 1503, HELPER_FIELD(HarvinProtocolHelper, m_scene[3].transportKey[5].B)},
        {"Harvin scene 0 button 8 B", 5, 308, HELPER_FIELD(HarvinProtocolHelper, m_scene[0].btn[8].B)},
        {"Harvin scene 1 global MidiChannel", 5, 376,
         HELPER_FIELD(HarvinProtocolHelper, m_scene[1].global.MidiChannel)},
        {"Harvin scene 0 mod trigger 3 B", 5, 51 + 27 + 8, HELPER_FIELD(HarvinProtocolHelper, m_scene[0].modkey[3].B)},
        {"Harvin scene 2 slider 9 MidiChannel", 5, 752 + 160 + 40 + 9,
         HELPER_FIELD(HarvinProtocolHelper, m_scene[2].slider[9].MidiChannel)},
        {"Harvin scene 0 knob 9 LeftValue", 5, 110 + 30 + 9,
         HELPER_FIELD(HarvinProtocolHelper, m_scene[0].knob[9].LeftValue)},
        {"Harvin scene 3 transport key 0 AssignType", 5, 1128 + 310,
         HELPER_FIELD(HarvinProtocolHelper, m_scene[3].transportKey[0].AssignType)},
        {"Pelmor scene 1 pad 11 B", 6, 249 + 141 + 96 + 11, HELPER_FIELD(PelmorProtocolHelper, m_scene[1].pad[11].B)},
        {"Pelmor scene 0 slider MidiChannel", 6, 140,
         HELPER_FIELD(PelmorProtocolHelper, m_scene[0].slider.MidiChannel)},
        {"Pelmor scene 3 TransportChannel", 6, 3 * 249 + 51,
         HELPER_FIELD(PelmorProtocolHelper, m_scene[3].global.TransportChannel)},
        {"Pelmor scene 0 transport key 3 MMCCommand", 6, 52 + 33 + 4,
         HELPER_FIELD(PelmorProtocolHelper, m_scene[0].transportKey[3].MMCCommand)},
        {"Pelmor scene 2 mod trigger 1 R", 6, 498 + 118 + 9 + 6,
         HELPER_FIELD(PelmorProtocolHelper, m_scene[2].modkey[1].R)},
        {"Pelmor scene 0 slider EnableFlag", 6, 136, HELPER_FIELD(PelmorProtocolHelper, m_scene[0].slider.EnableFlag)},
        {"Pelmor scene 2 global MidiChannel", 6, 498,
         HELPER_FIELD(PelmorProtocolHelper, m_scene[2].global.MidiChannel)},
    };
    return examples;
}

} // namespace

// Each test slot except fieldOffsets gets one data row per model through modelRows and fetches the
// model index from it.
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
    // Adds an int column "model" and one row per entry of Models(), named after the model. The
    // slot then looks the model up by that index.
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
    // The seed depends on the model, so each row sees its own reproducible random image.
    QRandomGenerator rng(17u + static_cast<quint32>(model));
    const QByteArray before = SerializeOf(*h);
    QCOMPARE(before.size(), m.outputLength);
    QVERIFY(before.startsWith(m.prefix));

    // A short or missing image is refused and leaves the preset as it was.
    const QByteArray image = RandomBytes(m.imageLength + 8, rng);
    QCOMPARE(h->Parse(Bytes(image), m.imageLength - 1), -1);
    QCOMPARE(h->Parse(nullptr, m.imageLength), -1);
    // Both refusals must leave the defaults untouched. A Parse that wrote part of a short image
    // would show up here.
    QCOMPARE(SerializeOf(*h), before);

    // Exactly the image length is enough; bytes beyond it are ignored.
    QCOMPARE(h->Parse(Bytes(image), m.imageLength), 0);
    const QByteArray parsed = SerializeOf(*h);
    // The random image must change the output. Otherwise, the later comparisons against parsed
    // could be met by an unchanged helper.
    QVERIFY(parsed != before);
    // Parsing the same data with the extra 8 bytes included must give the identical output.
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(SerializeOf(*h), parsed);

    // A capacity one short is refused without touching buffer or length.
    std::vector<unsigned char> buf(static_cast<size_t>(m.outputLength + 16), 0xEE);
    int len = m.outputLength - 1;
    // On refusal, the length is not rewritten and no byte of the buffer changes, as the loop below
    // checks.
    QCOMPARE(h->Serialize(buf.data(), len), -1);
    QCOMPARE(len, m.outputLength - 1);
    for (unsigned char b : buf)
        QCOMPARE(b, static_cast<unsigned char>(0xEE));
    len = m.outputLength;
    // A null buffer is refused even when the stated capacity is enough, and len keeps its value.
    QCOMPARE(h->Serialize(nullptr, len), -1);
    QCOMPARE(len, m.outputLength);

    // A larger capacity gets exactly the output length, nothing behind it.
    len = m.outputLength + 16;
    QCOMPARE(h->Serialize(buf.data(), len), 0);
    QCOMPARE(len, m.outputLength);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf.data()), len), parsed);
    // The sentinel behind the written output must survive, so Serialize writes no terminator or
    // padding there.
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
    // Runs 10000 random images per model through Parse and Serialize. Each output byte behind the
    // prefix is compared with what ExpectedByte allows for the parsed byte at that image offset.
    for (int round = 0; round < 10000; ++round) {
        const QByteArray image = RandomBytes(m.imageLength, rng);
        QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
        const QByteArray out = SerializeOf(*h);
        QCOMPARE(out.size(), m.outputLength);
        QCOMPARE(out.left(prefix), m.prefix);
        for (int i = 0; i < m.imageLength; ++i) {
            const char expected = ExpectedByte(m, i, image[i]);
            // Fails on the first mismatch and reports the round and image offset, with both bytes
            // in two-digit hex. Otherwise, a broken field would produce up to 10000 × imageLength
            // failures.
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
    // One row per OffsetExample, named by its what text. The slot fetches its index into
    // OffsetExamples().
    QTest::addColumn<int>("example");
    for (int i = 0; i < OffsetExamples().size(); ++i)
        QTest::newRow(OffsetExamples()[i].what) << i;
}

void TestHelperContract::fieldOffsets()
{
    QFETCH(int, example);
    const OffsetExample& e = OffsetExamples()[example];
    const Model& m = Models()[e.model];
    // Converts the image offset to a position in the serialized output. For Quorin's 2-byte
    // prefix, image offset 11 is output byte 13.
    const int at = m.prefix.size() + e.imageOffset;

    // Parse: the one marked byte lands in the named field.
    auto h = m.make();
    // An all-zero image with one marker byte. A field can read 0xA5 only if it really takes its
    // value from that offset.
    QByteArray image(m.imageLength, '\0');
    image[e.imageOffset] = static_cast<char>(0xA5);
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    // Flag fields read back 1, since 0xA5 is non-zero. Every other field must hold the marker
    // unchanged.
    QCOMPARE(static_cast<int>(e.field(*h)), e.flag ? 1 : 0xA5);

    // Serialize: changing the field changes that image byte and no other.
    const QByteArray before = SerializeOf(*h);
    // 0x5A differs from both the parsed 0xA5 and the flag value 1, so the byte at `at` must
    // change. Every other output byte must stay as it was.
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
    // The dump must be non-empty, end in CRLF and hold no NUL. That makes its byte count the exact
    // text length that ReadableSerialize reports.
    const QByteArray dump = DumpOf(*h);
    QVERIFY(dump.size() > 0);
    QVERIFY(dump.endsWith("\r\n"));
    QVERIFY(!dump.contains('\0'));

    // A '#' sentinel fill with 8 spare bytes shows exactly which bytes ReadableSerialize writes.
    std::vector<char> buf(static_cast<size_t>(dump.size() + 8), '#');
    // One byte short: refused, buffer and length untouched.
    int len = dump.size() - 1;
    // A too-small buffer for the dump gives -2, not the -1 that Serialize uses, and len keeps the
    // given capacity.
    QCOMPARE(h->ReadableSerialize(buf.data(), len), -2);
    QCOMPARE(len, dump.size() - 1);
    for (char c : buf)
        QCOMPARE(c, '#');
    // Exactly the length: copied whole, no terminator written behind it.
    len = dump.size();
    // A capacity equal to the text length is accepted. No terminator is needed or written, as the
    // untouched '#' at buf[len] shows.
    QCOMPARE(h->ReadableSerialize(buf.data(), len), 0);
    QCOMPARE(len, dump.size());
    QCOMPARE(QByteArray(buf.data(), len), dump);
    QCOMPARE(buf[static_cast<size_t>(len)], '#');
    // Room to spare: a terminator follows.
    len = dump.size() + 8;
    // With spare room, a NUL follows the text, and only one: the next byte is still '#'. len comes
    // back as the text length, not the capacity.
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
    // The image file holds exactly Serialize's output, prefix included. The dump file holds
    // exactly the readable dump.
    QCOMPARE(image.readAll(), SerializeOf(*h));
    QFile dump(dumpPath);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QCOMPARE(dump.readAll(), DumpOf(*h));

    // Points into folders that do not exist, so opening the file fails and both writers must
    // return -1.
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
    // Ombrel lists no name offsets, so it takes this branch: a random image must still give an
    // empty name, and the dump has no "Name" text.
    if (m.nameOffsets.isEmpty()) {
        // A model without a name field has no name, whatever the image holds.
        QRandomGenerator rng(33u + static_cast<quint32>(model));
        const QByteArray image = RandomBytes(m.imageLength, rng);
        QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
        QVERIFY(h->GetPresetName().isEmpty());
        QVERIFY(!DumpOf(*h).contains("Name"));
        return;
    }
    // Starts from the default image without the prefix, so only the name fields and the byte after
    // each are changed below.
    QByteArray image = SerializeOf(*h).mid(m.prefix.size());
    QCOMPARE(image.size(), m.imageLength);
    const QByteArray full = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx"; // 50 bytes, no terminator
    QCOMPARE(full.size(), 50);
    for (int i = 0; i < m.nameOffsets.size(); ++i) {
        // Fills each field with 49 letters plus a digit for its index, so the fields can be told
        // apart. The preset name must come from the field with index 0.
        image.replace(m.nameOffsets[i], 50, full.left(49) + char('0' + i));
        // The byte just behind each field is non-zero. A reader that ran past 50 bytes would pick
        // up this 'Z' and fail the name comparison.
        image[m.nameOffsets[i] + 50] = 'Z'; // whatever follows the field is no terminator
    }
    QCOMPARE(h->Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h->GetPresetName(), QString::fromLatin1(full.left(49) + '0'));
    const QByteArray dump = DumpOf(*h);
    // Index 0 is Quorin, whose dump has no name line. Every other named model must print the first
    // name, unterminated, after "Scene Name:".
    if (m.nameOffsets.size() > 0 && model != 0) // the Quorin dump has no name
        QVERIFY(dump.contains("Scene Name:" + full.left(49) + "0\r\n"));
    const QByteArray out = SerializeOf(*h).mid(m.prefix.size());
    // A full 50-byte name must serialize back unchanged, with no terminator forced into its last
    // byte.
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
    // A fresh helper supplies the default output, dump and name for comparison.
    auto fresh = m.make();
    const QByteArray defaults = SerializeOf(*fresh);
    auto h = m.make();
    QRandomGenerator rng(99u + static_cast<quint32>(model));
    // A random image first, so that Reset has to restore practically every byte.
    QCOMPARE(h->Parse(Bytes(RandomBytes(m.imageLength, rng)), m.imageLength), 0);
    h->Reset();
    const QByteArray reset = SerializeOf(*h);
    QCOMPARE(reset.size(), defaults.size());
    const int prefix = m.prefix.size();
    // Compares each output byte with the defaults unless its image offset (i - prefix) falls in a
    // reset tail. Prefix bytes have negative offsets and are always compared. For Brelva, image
    // bytes 8 to 50 are skipped.
    for (int i = 0; i < reset.size(); ++i) {
        bool tail = false;
        for (const NameTail& t : m.resetTails)
            tail = tail || (i - prefix >= t.offset && i - prefix < t.end);
        if (!tail)
            QVERIFY2(reset[i] == defaults[i], qPrintable(QString("byte %1 differs after Reset").arg(i - prefix)));
    }
    // Bytes kept behind the name's terminator must not show: the dump and the name have to match
    // the fresh helper's exactly.
    QCOMPARE(DumpOf(*h), DumpOf(*fresh));
    QCOMPARE(h->GetPresetName(), fresh->GetPresetName());
}

// Builds a main with a QCoreApplication and no GUI, which runs every private slot with its data
// rows.
QTEST_GUILESS_MAIN(TestHelperContract)
#include "tst_helper_contract.moc"
