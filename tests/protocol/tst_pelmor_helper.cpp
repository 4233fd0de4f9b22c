// The Pelmor preset holder: four scenes of transport keys, mod triggers, a
// slider and pads; image map, names, dump lines and converters.
#include "PelmorProtocolHelper.h"
#include "image_helper_checks.h"
#include "scene_helper_checks.h"

#include <QtTest>

#include <cstring>

using namespace imagechecks;
using namespace scenechecks;
using H = PelmorProtocolHelper;

namespace {

// Image length covering all four scenes; scene s starts at s * kScene.
constexpr int kLen = H::kImageLength;
// The field table pins this down: scene 3 TransportChannel at 798 = 3 * kScene + 51 gives kScene =
// 249.
constexpr int kScene = H::kSceneImageLength;
// Each scene dumps 3 header lines (name, channel, transport channel), 6 transport keys, 2 mod
// triggers, 1 slider, 12 pads and 1 further line: 25 lines, or 100 for four scenes.
constexpr int kLinesPerScene = 3 + 6 + 2 + 1 + 12 + 1;

// No field of this model is normalised, enable flag included: no row is a flag.
const FieldCase kFields[] = {
    {"scene 0 MidiChannel", HELPER_FIELD(H, m_scene[0].global.MidiChannel), 0},
    {"scene 2 name byte 0", HELPER_FIELD(H, m_scene[2].global.SceneName[0]), 2 * kScene + 1},
    {"scene 0 name byte 49", HELPER_FIELD(H, m_scene[0].global.SceneName[49]), 50},
    {"scene 3 TransportChannel", HELPER_FIELD(H, m_scene[3].global.TransportChannel), 798},
    {"scene 0 transport 0 AssignType", HELPER_FIELD(H, m_scene[0].transportKey[0].AssignType), 52},
    {"scene 0 transport 2 MMCCommand", HELPER_FIELD(H, m_scene[0].transportKey[2].MMCCommand), 78},
    {"scene 2 transport 5 B", HELPER_FIELD(H, m_scene[2].transportKey[5].B), 2 * kScene + 117},
    {"scene 1 mod trigger 1 R", HELPER_FIELD(H, m_scene[1].modkey[1].R), kScene + 133},
    {"scene 0 slider EnableFlag", HELPER_FIELD(H, m_scene[0].slider.EnableFlag), 136},
    {"scene 0 slider MidiChannel", HELPER_FIELD(H, m_scene[0].slider.MidiChannel), 140},
    {"scene 0 pad 0 AssignType", HELPER_FIELD(H, m_scene[0].pad[0].AssignType), 141},
    {"scene 0 pad 5 Behavior", HELPER_FIELD(H, m_scene[0].pad[5].Behavior), 182},
    {"scene 1 pad 11 B", HELPER_FIELD(H, m_scene[1].pad[11].B), 497},
    {"scene 3 pad 11 B", HELPER_FIELD(H, m_scene[3].pad[11].B), 995},
};

// Default values and dump texts of one transport key, listed in storage order.
struct KeyDefault
{
    const char* label;
    int cc;
    int mmc;
    const char* mmcText;
};
// The MMC codes map to texts as the dump prints them, for example 2 to Play and 6 to Record
// Strobe.
const KeyDefault kKeys[6] = {
    {"loop", 49, 2, "Play"},         {"rew", 47, 5, "Rewind"}, {"ff", 48, 4, "Fast Forward"},
    {"rec", 44, 6, "Record Strobe"}, {"stop", 46, 1, "Stop"},  {"play", 45, 3, "Deferred Play"},
};
// The default pad notes in pad order; pad_0 dumps CCNumber 39 and pad_11 dumps 46.
const int kPadNotes[12] = {39, 48, 45, 43, 51, 49, 36, 38, 40, 42, 44, 46};

// The default image written out from the byte map, independently of the helper.
QByteArray ExpectedDefaultImage()
{
    // The image starts zero-filled, so any byte not written below is expected to be 0.
    QByteArray img(kLen, '\0');
    for (int s = 0; s < 4; ++s) {
        const int o = s * kScene;
        PutDefaultSceneHeader(img, o, s);
        // The TransportChannel byte is set to 16, which dumps as "Global".
        img[o + 51] = 16;
        // Each transport key's 11 bytes are contiguous at 52 + 11k; its fields are AssignType, CC,
        // Behavior, MMCID, MMCCommand, On, Off, MidiChannel and R, G, B.
        for (int k = 0; k < 6; ++k)
            PutFields(img, o + 52 + 11 * k, 1, {1, kKeys[k].cc, 0, 127, kKeys[k].mmc, 127, 0, 16, 127, 127, 127});
        // The mod triggers take 9 contiguous bytes each, at 118 and 127.
        for (int m = 0; m < 2; ++m)
            PutDefaultModTrigger(img, o + 118 + 9 * m, m);
        // The slider's five bytes at 136 to 140 are EnableFlag, CC, URValue, LLValue and
        // MidiChannel.
        PutFields(img, o + 136, 1, {1, 3, 127, 0, 16});
        // Pad bytes are interleaved: field f of pad p is at 141 + p + 12f. So pad 5 Behavior
        // (field 3) is at 141 + 5 + 36 = 182, and pad 11 B (field 8) is at 141 + 11 + 96 = 248.
        for (int p = 0; p < 12; ++p)
            PutFields(img, o + 141 + p, 12, {2, kPadNotes[p], 16, 0, 127, 0, 127, 127, 0});
    }
    return img;
}

// Unlike the Ombrel table, codes are narrowed to unsigned char, so rows use 0 to 255. Indexes
// follow the list below: TransportAssignType is 0 and MMCCommandType is 5.
#define PELMOR_CONVERTER(n) \
    { #n, [](int c) { return H::n##2Str(static_cast<unsigned char>(c)); }, H::Str2##n }

const Converter kConverters[] = {
    PELMOR_CONVERTER(TransportAssignType), PELMOR_CONVERTER(ModkeyAssignType), PELMOR_CONVERTER(PadAssignType),
    PELMOR_CONVERTER(Behavior),            PELMOR_CONVERTER(EnableFlags),      PELMOR_CONVERTER(MMCCommandType),
};

#undef PELMOR_CONVERTER

} // namespace

class TestPelmorHelper : public QObject
{
    Q_OBJECT

private slots:
    void defaultImage();
    void resetRestoresFields();
    void singleton();
    void randomRoundTrip();
    void lengthBoundaries();
    void presetIndexIgnored();
    void fieldOffsets_data();
    void fieldOffsets();
    void parseTerminatesSceneZeroNameOnly();
    void presetName_data();
    void presetName();
    void dumpDefaultLines_data();
    void dumpDefaultLines();
    void dumpTransportChannel_data();
    void dumpTransportChannel();
    void dumpValueLines();
    void dumpWorstCaseAndCapacity();
    void files();
    void converters_data();
    void converters();
    void converterOtherTexts_data();
    void converterOtherTexts();
};

void TestPelmorHelper::defaultImage()
{
    H h;
    QCOMPARE(Image(h, kLen), ExpectedDefaultImage());
}

void TestPelmorHelper::resetRestoresFields()
{
    H h;
    QRandomGenerator rng(17);
    QByteArray img = RandomImage(rng, kLen);
    // Each scene's name bytes (offsets 1 to 50) are overwritten with 'p', so the test can show
    // which of them Reset rewrites.
    for (int s = 0; s < 4; ++s)
        std::memset(img.data() + s * kScene + 1, 'p', 50);
    // The image must parse first, so Reset starts from non-default state.
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), kLen), 0);
    h.Reset();
    QByteArray expected = ExpectedDefaultImage();
    for (int s = 0; s < 4; ++s)
        std::memset(expected.data() + s * kScene + 1 + 7, 'p', 43); // behind "SCENEn" and its NUL
    QCOMPARE(Image(h, kLen), expected);
    QCOMPARE(h.GetPresetName(), QStringLiteral("SCENE1"));
}

void TestPelmorHelper::singleton()
{
    // Pad 7's CCNumber in scene 1 is the field written through the shared instance.
    CheckSingleton<H>(HELPER_FIELD(H, m_scene[1].pad[7].CCNumber), kLen, ExpectedDefaultImage());
}

void TestPelmorHelper::randomRoundTrip()
{
    H h;
    // The rule list is empty because no byte of this model is normalised.
    CheckRandomRoundTrip(h, kLen, {}, 10000, 0x9E1u);
}

void TestPelmorHelper::lengthBoundaries()
{
    H h;
    CheckLengthBoundaries(h, kLen, 31);
}

void TestPelmorHelper::presetIndexIgnored()
{
    H h;
    CheckPresetIndexIgnored(h, kLen);
}

void TestPelmorHelper::fieldOffsets_data()
{
    AddFieldRows(kFields);
}

void TestPelmorHelper::fieldOffsets()
{
    QFETCH(int, row);
    CheckFieldCase<H>(kFields[row], kLen);
}

void TestPelmorHelper::parseTerminatesSceneZeroNameOnly()
{
    H h;
    CheckParseTerminatesSceneZeroNameOnly(h, kLen);
    // The slider enable byte still holds 'N' after parsing, so parsing stored it raw rather than
    // mapping it to 0 or 1.
    QCOMPARE(static_cast<int>(h.m_scene[0].slider.EnableFlag), static_cast<int>('N'));
}

void TestPelmorHelper::presetName_data()
{
    QTest::addColumn<QByteArray>("field"); // all 51 bytes of scene 0's name
    QTest::addColumn<QString>("name");
    // Bytes after the first NUL ("old") must not reach the name.
    QTest::newRow("short") << QByteArray("Drums\0old", 9).leftJustified(51, '\0') << "Drums";
    QTest::newRow("empty") << QByteArray(51, '\0') << "";
    // Without a NUL the name runs over all 51 bytes.
    QTest::newRow("no terminator") << QByteArray(51, 'Q') << QString(51, QLatin1Char('Q'));
}

void TestPelmorHelper::presetName()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    H h;
    CheckSceneZeroName(h, field, name);
}

void TestPelmorHelper::dumpDefaultLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << 0 << "Scene Name:SCENE1";
    QTest::newRow("channel") << 1 << "Global Midi Channel:09";
    QTest::newRow("transport channel") << 2 << "Transport Channel:Global";
    for (int k = 0; k < 6; ++k)
        QTest::addRow("transport %s", kKeys[k].label)
            << 3 + k
            << QStringLiteral("transport_%1, AssignType:Control Change, CCNumber:%2, Behavior:Momentary, MMCID:127, "
                              "MMCCommand:%3, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)")
                   .arg(QLatin1String(kKeys[k].label))
                   .arg(kKeys[k].cc)
                   .arg(QLatin1String(kKeys[k].mmcText));
    QTest::newRow("mod trigger 1")
        << 10 << "Mod Trigger_1, AssignType:Note, Behavior:Momentary, CCNumber:2, OnValue:127, OffValue:0, "
                 "MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("slider") << 11 << "slider, EnableFlag:Enable, CCNumber:3, URValue:127, LLValue:0, MidiChannel:16";
    // Pad lines have two spaces before OnValue, and RGB components are padded to three digits, so
    // blue 0 prints "000".
    QTest::newRow("pad 0")
        << 12 << "pad_0, AssignType:Note, CCNumber:39, MidiChannel:16, Behavior:Momentary,  OnValue:127, OffValue:0, "
                 "RGB(127, 127, 000)";
    QTest::newRow("pad 11")
        << 23 << "pad_11, AssignType:Note, CCNumber:46, MidiChannel:16, Behavior:Momentary,  OnValue:127, OffValue:0, "
                 "RGB(127, 127, 000)";
    // This adds rows for the name lines of the later scenes, which start every kLinesPerScene
    // lines.
    AddSceneNameRows(kLinesPerScene);
}

void TestPelmorHelper::dumpDefaultLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    H h;
    // The dump must have 100 lines in total.
    CheckDefaultDumpLine(h, 4 * kLinesPerScene, line, text);
}

void TestPelmorHelper::dumpTransportChannel_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Transport Channel:01";
    QTest::newRow("9") << 9 << "Transport Channel:10";
    QTest::newRow("15") << 15 << "Transport Channel:16";
    QTest::newRow("16") << 16 << "Transport Channel:Global";
    QTest::newRow("255") << 255 << "Transport Channel:Global";
}

void TestPelmorHelper::dumpTransportChannel()
{
    QFETCH(int, stored);
    QFETCH(QString, text);
    H h;
    h.m_scene[3].global.TransportChannel = static_cast<unsigned char>(stored);
    const QStringList lines = DumpLines(h);
    QCOMPARE(lines.at(3 * kLinesPerScene + 2), text);
    QCOMPARE(lines.at(2), QStringLiteral("Transport Channel:Global"));
}

void TestPelmorHelper::dumpValueLines()
{
    H h;
    PelmorScene& sc = h.m_scene[1];
    // The pad fields are AssignType 1, CC 70, MidiChannel 3, Behavior 1, On 90, Off 10 and RGB 5,
    // 60, 255. The pad channel prints unpadded as "3", while the key and slider channels print two
    // digits.
    sc.pad[4] = PelmorPad{1, 70, 3, 1, 90, 10, 5, 60, 255};
    sc.slider = PelmorSlider{7, 12, 100, 1, 2};
    sc.modkey[0] = PelmorModkey{0, 1, 9, 8, 7, 6, 5, 4, 3};
    // The rec key (index 3) is dumped at line base + 6. AssignType 2 prints "MMC", MMCCommand 13
    // prints "MMC Reset", and MidiChannel 0 prints "00", not shifted like the transport channel
    // header.
    sc.transportKey[3] = PelmorTransportkey{2, 20, 1, 0, 13, 99, 1, 0, 10, 20, 30};
    sc.transportKey[4].MMCCommand = 200; // no command
    const QStringList lines = DumpLines(h);
    // Scene 1's lines start at index 25.
    const int base = kLinesPerScene;
    QCOMPARE(lines.at(base + 6), QStringLiteral("transport_rec, AssignType:MMC, CCNumber:20, Behavior:Toggle, MMCID:0, "
                                                "MMCCommand:MMC Reset, OnValue:99, OffValue:1, MidiChannel:00, RGB(010, 020, 030)"));
    QCOMPARE(lines.at(base + 7), QStringLiteral("transport_stop, AssignType:Control Change, CCNumber:46, Behavior:Momentary, "
                                                "MMCID:127, MMCCommand:, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)"));
    // Mod trigger 0 follows the six transport keys at base + 9; its fields run AssignType,
    // Behavior, CC, On, Off, MidiChannel, R, G, B.
    QCOMPARE(lines.at(base + 9), QStringLiteral("Mod Trigger_0, AssignType:No Assign, Behavior:Toggle, CCNumber:9, OnValue:8, "
                                                "OffValue:7, MidiChannel:06, RGB(005, 004, 003)"));
    // Flags above 1 are kept as they are and have no text.
    QCOMPARE(lines.at(base + 11), QStringLiteral("slider, EnableFlag:, CCNumber:12, URValue:100, LLValue:1, MidiChannel:02"));
    // Pad 4 is at base + 12 + 4. Its RGB shows 255 in full and pads 5 and 60 to three digits.
    QCOMPARE(lines.at(base + 16), QStringLiteral("pad_4, AssignType:Control Change, CCNumber:70, MidiChannel:3, Behavior:Toggle,  "
                                                 "OnValue:90, OffValue:10, RGB(005, 060, 255)"));
}

void TestPelmorHelper::dumpWorstCaseAndCapacity()
{
    CheckWorstCaseDump<H>(kLen);
}

void TestPelmorHelper::files()
{
    H h;
    CheckFilesOfRandomPreset(h, kLen, 8);
}

void TestPelmorHelper::converters_data()
{
    std::vector<ConverterRow> rows = {
        {0, 0, "No Assign"}, {0, 1, "Control Change"}, {0, 2, "MMC"}, {0, 3, ""}, {0, 255, ""},
        {1, 0, "No Assign"}, {1, 1, "Control Change"}, {1, 2, "Note"}, {1, 3, ""},
        {2, 0, "No Assign"}, {2, 1, "Control Change"}, {2, 2, "Note"}, {2, 3, ""}, {2, 128, ""},
        {3, 0, "Momentary"}, {3, 1, "Toggle"}, {3, 2, ""},
        {4, 0, "Disable"}, {4, 1, "Enable"}, {4, 2, ""}, {4, 255, ""},
    };
    // Converter 5 gets one row for each text in MmcCommandTexts, numbered from code 1, plus rows
    // for codes 0, 14, 129 and 255.
    AppendTextRows(rows, 5, 1, helpertest::MmcCommandTexts(), {0, 14, 129, 255});
    AddConverterRows(kConverters, rows);
}

void TestPelmorHelper::converters()
{
    CheckConverterDataRow(kConverters);
}

void TestPelmorHelper::converterOtherTexts_data()
{
    // Every converter matches text exactly, so a change in case or an empty string is refused.
    AddRefusedTextRows({
        {"transport lower case", 0, "mmc"},
        {"modkey upper case", 1, "NOTE"},
        {"pad empty", 2, ""},
        {"behavior lower case", 3, "toggle"},
        {"enable upper case", 4, "ENABLE"},
        {"mmc other case", 5, "stop"},
    });
}

void TestPelmorHelper::converterOtherTexts()
{
    CheckRefusedTextDataRow(kConverters);
}

QTEST_APPLESS_MAIN(TestPelmorHelper)
#include "tst_pelmor_helper.moc"
