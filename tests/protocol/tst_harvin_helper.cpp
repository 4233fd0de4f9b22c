// The Harvin preset holder: four scenes, reserved bytes, enable flags, names,
// dump lines and converters.
#include "HarvinProtocolHelper.h"
#include "image_helper_checks.h"
#include "scene_helper_checks.h"

#include <QtTest>

#include <cstring>

using namespace imagechecks;
using namespace scenechecks;
using H = HarvinProtocolHelper;

namespace {

// Scene s starts at byte s * kScene. A scene dumps 2 header lines, 4 mod triggers, 10 knobs, 10
// sliders, 9 buttons, 6 transports and 1 blank line, which is 42 lines.
constexpr int kLen = H::kImageLength;
constexpr int kScene = H::kSceneImageLength;
constexpr int kLinesPerScene = 2 + 4 + 10 + 10 + 9 + 6 + 1;

// Each row gives a member, its byte offset in the image and whether the byte is an enable flag.
// Mod triggers and transports are stored record by record (9 and 11 bytes each). Knobs, sliders
// and buttons are stored field by field with strides 10, 10 and 9. For example, knob 9's
// MidiChannel is 110 + 9 + 4 * 10 = 159. The last row puts scene 3's final byte at 3 * kScene +
// 375, written as 1503.
const FieldCase kFields[] = {
    {"scene 0 MidiChannel", HELPER_FIELD(H, m_scene[0].global.MidiChannel), 0, false},
    {"scene 0 name byte 0", HELPER_FIELD(H, m_scene[0].global.SceneName[0]), 1, false},
    {"scene 2 name byte 49", HELPER_FIELD(H, m_scene[2].global.SceneName[49]), 2 * kScene + 50, false},
    {"scene 0 mod trigger 0 AssignType", HELPER_FIELD(H, m_scene[0].modkey[0].AssignType), 51, false},
    {"scene 2 mod trigger 3 G", HELPER_FIELD(H, m_scene[2].modkey[3].G), 2 * kScene + 51 + 27 + 7, false},
    {"scene 1 knob 0 EnableFlag", HELPER_FIELD(H, m_scene[1].knob[0].EnableFlag), kScene + 110, true},
    {"scene 0 knob 9 MidiChannel", HELPER_FIELD(H, m_scene[0].knob[9].MidiChannel), 159, false},
    {"scene 3 slider 9 EnableFlag", HELPER_FIELD(H, m_scene[3].slider[9].EnableFlag), 3 * kScene + 169, true},
    {"scene 0 slider 4 URValue", HELPER_FIELD(H, m_scene[0].slider[4].URValue), 184, false},
    {"scene 0 button 0 AssignType", HELPER_FIELD(H, m_scene[0].btn[0].AssignType), 210, false},
    {"scene 0 button 8 B", HELPER_FIELD(H, m_scene[0].btn[8].B), 308, false},
    {"scene 1 button 4 AttackValue", HELPER_FIELD(H, m_scene[1].btn[4].AttackValue), kScene + 210 + 45 + 4, false},
    {"scene 0 transport 0 AssignType", HELPER_FIELD(H, m_scene[0].transportKey[0].AssignType), 310, false},
    {"scene 2 transport 3 MMCCommand", HELPER_FIELD(H, m_scene[2].transportKey[3].MMCCommand), 2 * kScene + 310 + 33 + 4, false},
    {"scene 3 transport 5 B", HELPER_FIELD(H, m_scene[3].transportKey[5].B), 1503, false},
};

// The default image written out from the byte map, independently of the helper.
QByteArray ExpectedDefaultImage()
{
    QByteArray img(kLen, '\0');
    const int transportCC[6] = {49, 47, 48, 46, 45, 44};
    for (int s = 0; s < 4; ++s) {
        const int o = s * kScene;
        // Writes the scene's MidiChannel and name bytes, which occupy 0..50 of the scene.
        PutDefaultSceneHeader(img, o, s);
        for (int m = 0; m < 4; ++m)
            PutDefaultModTrigger(img, o + 51 + 9 * m, m);
        for (int k = 0; k < 10; ++k) {
            // PutFields places value j at start + j * stride. Knob k gets EnableFlag 1, CC 14 + k,
            // right 127, left 0 and channel 16. Slider k is the same except its CC is 3 + k.
            PutFields(img, o + 110 + k, 10, {1, 14 + k, 127, 0, 16});
            PutFields(img, o + 160 + k, 10, {1, 3 + k, 127, 0, 16});
        }
        for (int b = 0; b < 9; ++b)
            PutFields(img, o + 210 + b, 9, {1, 23 + b, 0, 127, 0, 0, 0, 16, 127, 127, 127});
        for (int k = 0; k < 6; ++k)
            PutFields(img, o + 310 + 11 * k, 1, {1, transportCC[k], 0, 127, 2, 127, 0, 16, 127, 127, 127});
    }
    return img;
}

QList<ByteException> RoundTripExceptions()
{
    QList<ByteException> ex;
    for (int s = 0; s < 4; ++s) {
        const int o = s * kScene;
        // In every scene, the gap bytes 87..109 and 309 are expected to read back as zero. The 20
        // enable-flag bytes follow the Flag rule instead of coming back as written.
        for (int i = 87; i <= 109; ++i)
            ex.append({o + i, ByteRule::Zeroed});
        ex.append({o + 309, ByteRule::Zeroed});
        for (int k = 0; k < 10; ++k) {
            ex.append({o + 110 + k, ByteRule::Flag});
            ex.append({o + 160 + k, ByteRule::Flag});
        }
    }
    return ex;
}

// The lambda takes an int and narrows it to signed char, so rows can pass −1 or −128. #n gives the
// row's name.
#define HARVIN_CONVERTER(n) \
    { #n, [](int c) { return H::n##2Str(static_cast<signed char>(c)); }, H::Str2##n }

// The order fixes the converter indices 0..5 that converters_data and converterOtherTexts refer
// to. Index 5 is MMCCommandType.
const Converter kConverters[] = {
    HARVIN_CONVERTER(ModkeyAssignType), HARVIN_CONVERTER(BtnAssignType), HARVIN_CONVERTER(TransportAssignType),
    HARVIN_CONVERTER(Behavior),         HARVIN_CONVERTER(EnableFlags),   HARVIN_CONVERTER(MMCCommandType),
};

#undef HARVIN_CONVERTER

} // namespace

class TestHarvinHelper : public QObject
{
    Q_OBJECT

private slots:
    void defaultImage();
    void resetKeepsNameTail();
    void singleton();
    void randomRoundTrip();
    void reservedBytesZeroWhateverTheBuffer();
    void lengthBoundaries();
    void presetIndexIgnored();
    void fieldOffsets_data();
    void fieldOffsets();
    void parseTerminatesSceneZeroNameOnly();
    void presetName_data();
    void presetName();
    void dumpDefaultLines_data();
    void dumpDefaultLines();
    void dumpValueLines();
    void dumpWorstCaseAndCapacity();
    void files();
    void converters_data();
    void converters();
    void converterOtherTexts_data();
    void converterOtherTexts();
};

void TestHarvinHelper::defaultImage()
{
    // Each test builds its own helper instead of sharing an instance, so no state carries between
    // tests.
    H h;
    QCOMPARE(Image(h, kLen), ExpectedDefaultImage());
}

void TestHarvinHelper::resetKeepsNameTail()
{
    H h;
    QByteArray img = ExpectedDefaultImage();
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 50; ++i)
            img[s * kScene + 1 + i] = 'x';
    // Byte 110 is scene 0's knob 0 EnableFlag.
    img[110] = 0;  // scene 0 knob 0 disabled
    // This is scene 1's name byte 4, written after the 'x' fill.
    img[kScene + 5] = 'y';
    QCOMPARE(h.Parse(reinterpret_cast<const unsigned char*>(img.constData()), kLen), 0);
    // Reset restores every field, including the 'y' and the disabled knob. In the name, it writes
    // only "SCENEn" and its terminator, at bytes 0..6.
    h.Reset();
    // Every field is back to its default; behind each "SCENEn" terminator the parsed text stays.
    QByteArray expected = ExpectedDefaultImage();
    // Name bytes 7..49 of each scene keep the parsed 'x'.
    for (int s = 0; s < 4; ++s)
        for (int i = 7; i < 50; ++i)
            expected[s * kScene + 1 + i] = 'x';
    QCOMPARE(Image(h, kLen), expected);
    QCOMPARE(h.GetPresetName(), QStringLiteral("SCENE1"));
    // Index 6 holds the terminator that Reset wrote after "SCENE4", over a parsed 'x'.
    QCOMPARE(h.m_scene[3].global.SceneName[6], '\0');
}

void TestHarvinHelper::singleton()
{
    CheckSingleton<H>(HELPER_FIELD(H, m_scene[2].btn[3].CCNumber), kLen, ExpectedDefaultImage());
}

void TestHarvinHelper::randomRoundTrip()
{
    H h;
    CheckRandomRoundTrip(h, kLen, RoundTripExceptions(), 10000, 0x4A7u);
}

void TestHarvinHelper::reservedBytesZeroWhateverTheBuffer()
{
    H h;
    // The 0xEE prefill shows that Serialize writes the reserved bytes as zero instead of leaving
    // what the buffer held.
    QByteArray buf(kLen, '\xEE');
    int len = kLen;
    QCOMPARE(h.Serialize(reinterpret_cast<unsigned char*>(buf.data()), len), 0);
    QCOMPARE(buf, ExpectedDefaultImage());
}

void TestHarvinHelper::lengthBoundaries()
{
    H h;
    CheckLengthBoundaries(h, kLen, 21);
}

void TestHarvinHelper::presetIndexIgnored()
{
    H h;
    CheckPresetIndexIgnored(h, kLen);
}

void TestHarvinHelper::fieldOffsets_data()
{
    AddFieldRows(kFields);
}

void TestHarvinHelper::fieldOffsets()
{
    // The data row stores an index into kFields, not the case itself.
    QFETCH(int, row);
    CheckFieldCase<H>(kFields[row], kLen);
}

void TestHarvinHelper::parseTerminatesSceneZeroNameOnly()
{
    H h;
    CheckParseTerminatesSceneZeroNameOnly(h, kLen);
}

void TestHarvinHelper::presetName_data()
{
    QTest::addColumn<QByteArray>("field"); // all 51 bytes of scene 0's name
    QTest::addColumn<QString>("name");
    // The embedded NUL ends the name at "Live set", and the text after it is ignored.
    QTest::newRow("short") << QByteArray("Live set\0tail", 13).leftJustified(51, '\0') << "Live set";
    QTest::newRow("utf-8") << QByteArray("B\xC3\xBChne").leftJustified(51, '\0') << QString::fromUtf8("B\xC3\xBChne");
    QTest::newRow("empty") << QByteArray(51, '\0') << "";
    // An editor may fill the whole field: the name ends with the field.
    QTest::newRow("no terminator") << QByteArray(51, 'Q') << QString(51, QLatin1Char('Q'));
}

void TestHarvinHelper::presetName()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, name);
    H h;
    // A non-empty scene 1 name makes a name read from the wrong scene fail the comparison.
    h.m_scene[1].global.SceneName[0] = 'S';
    CheckSceneZeroName(h, field, name);
}

void TestHarvinHelper::dumpDefaultLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << 0 << "Scene Name:SCENE1";
    QTest::newRow("channel") << 1 << "Global Midi Channel:09";
    QTest::newRow("mod trigger 0")
        << 2 << "Mod Trigger_0, AssignType:Note, Behavior:Momentary, CCNumber:1, OnValue:127, OffValue:0, "
                "MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("mod trigger 3")
        << 5 << "Mod Trigger_3, AssignType:Note, Behavior:Momentary, CCNumber:4, OnValue:127, OffValue:0, "
                "MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("knob 0") << 6 << "Knob_0, EnableFlag:Enable, CCNumber:14, RightValue:127, LeftValue:0, MidiChannel:16";
    QTest::newRow("knob 9") << 15 << "Knob_9, EnableFlag:Enable, CCNumber:23, RightValue:127, LeftValue:0, MidiChannel:16";
    QTest::newRow("slider 0") << 16 << "Slider_0, EnableFlag:Enable, CCNumber:3, URValue:127, LLValue:0, MidiChannel:16";
    QTest::newRow("button 0")
        << 26 << "Button_0, AssignType:Control Change, Behavior:Momentary, CCNumber:23, OnValue:127, OffValue:0, "
                 "AttackValue:0, ReleaseValue:0, MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("loop")
        << 35 << "transport_loop, AssignType:Control Change, CCNumber:49, Behavior:Momentary, MMCID:127, "
                 "MMCCommand:Play, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("ff")
        << 37 << "transport_ff, AssignType:Control Change, CCNumber:48, Behavior:Momentary, MMCID:127, "
                 "MMCCommand:Play, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)";
    QTest::newRow("rec")
        << 40 << "transport_rec, AssignType:Control Change, CCNumber:44, Behavior:Momentary, MMCID:127, "
                 "MMCCommand:Play, OnValue:127, OffValue:0, MidiChannel:16, RGB(127, 127, 127)";
    AddSceneNameRows(kLinesPerScene);
}

void TestHarvinHelper::dumpDefaultLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    H h;
    // Four scenes of 42 lines each give a 168-line dump.
    CheckDefaultDumpLine(h, 4 * kLinesPerScene, line, text);
}

void TestHarvinHelper::dumpValueLines()
{
    H h;
    HarvinScene& sc = h.m_scene[2];
    sc.global.MidiChannel = 3;
    // The initialiser follows the byte order: AssignType 2 (Note), CC 61, Behavior 1 (Toggle), On
    // 100, Off 7, Attack 8, Release 9, channel 4, then RGB 1, 22, 255.
    sc.btn[5] = HarvinBtn{2, 61, 1, 100, 7, 8, 9, 4, 1, 22, 255};
    sc.knob[4] = HarvinKnob{0, 70, 90, 10, 15};
    sc.slider[7] = HarvinSlider{1, 71, 91, 11, 0};
    sc.modkey[1] = HarvinModkey{1, 1, 33, 120, 2, 5, 0, 9, 200};
    for (int k = 0; k < 6; ++k)
        sc.transportKey[k] = HarvinTransportkey{2, static_cast<unsigned char>(80 + k), 1, 5, static_cast<unsigned char>(9 + k), 110, 3, 2, 0, 0, 0};
    h.m_scene[1].btn[0].AssignType = 3; // outside the table

    const QStringList lines = DumpLines(h);
    const int base = 2 * kLinesPerScene;
    QCOMPARE(lines.at(base + 1), QStringLiteral("Global Midi Channel:03"));
    QCOMPARE(lines.at(base + 3), QStringLiteral("Mod Trigger_1, AssignType:Control Change, Behavior:Toggle, CCNumber:33, "
                                                "OnValue:120, OffValue:2, MidiChannel:05, RGB(000, 009, 200)"));
    QCOMPARE(lines.at(base + 10), QStringLiteral("Knob_4, EnableFlag:Disable, CCNumber:70, RightValue:90, LeftValue:10, MidiChannel:15"));
    QCOMPARE(lines.at(base + 23), QStringLiteral("Slider_7, EnableFlag:Enable, CCNumber:71, URValue:91, LLValue:11, MidiChannel:00"));
    QCOMPARE(lines.at(base + 31), QStringLiteral("Button_5, AssignType:Note, Behavior:Toggle, CCNumber:61, OnValue:100, OffValue:7, "
                                                 "AttackValue:8, ReleaseValue:9, MidiChannel:04, RGB(001, 022, 255)"));
    const char* const labels[6] = {"loop", "rew", "ff", "stop", "play", "rec"};
    const char* const commands[6] = {"Pause", "Eject", "Chase", "Command Error Reset", "MMC Reset", ""};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(lines.at(base + 35 + k),
                 QStringLiteral("transport_%1, AssignType:MMC, CCNumber:%2, Behavior:Toggle, MMCID:5, MMCCommand:%3, "
                                "OnValue:110, OffValue:3, MidiChannel:02, RGB(000, 000, 000)")
                     .arg(QLatin1String(labels[k]))
                     .arg(80 + k)
                     .arg(QLatin1String(commands[k])));
    // Scene 1's button 0 has the out-of-table code 3, so its line shows an empty AssignType and
    // otherwise the defaults.
    QCOMPARE(lines.at(kLinesPerScene + 26),
             QStringLiteral("Button_0, AssignType:, Behavior:Momentary, CCNumber:23, OnValue:127, OffValue:0, "
                            "AttackValue:0, ReleaseValue:0, MidiChannel:16, RGB(127, 127, 127)"));
}

void TestHarvinHelper::dumpWorstCaseAndCapacity()
{
    CheckWorstCaseDump<H>(kLen);
}

void TestHarvinHelper::files()
{
    H h;
    CheckFilesOfRandomPreset(h, kLen, 5);
}

void TestHarvinHelper::converters_data()
{
    // Each row is a converter index, a code and its expected text. Codes outside a table, such as
    // 3, −1 and −128, must give an empty text.
    std::vector<ConverterRow> rows = {
        {0, 0, "No Assign"}, {0, 1, "Control Change"}, {0, 2, "Note"}, {0, 3, ""}, {0, -1, ""},
        {1, 0, "No Assign"}, {1, 1, "Control Change"}, {1, 2, "Note"}, {1, 3, ""},
        {2, 0, "No Assign"}, {2, 1, "Control Change"}, {2, 2, "MMC"}, {2, 3, ""}, {2, -128, ""},
        {3, 0, "Momentary"}, {3, 1, "Toggle"}, {3, 2, ""},
        {4, 0, "Disable"}, {4, 1, "Enable"}, {4, 2, ""}, {4, -1, ""},
    };
    // Appends the rows for converter 5: its texts from code 1 upward, plus codes 0, 14 and −1.
    AppendTextRows(rows, 5, 1, helpertest::MmcCommandTexts(), {0, 14, -1});
    AddConverterRows(kConverters, rows);
}

void TestHarvinHelper::converters()
{
    CheckConverterDataRow(kConverters);
}

void TestHarvinHelper::converterOtherTexts_data()
{
    // Only exact texts convert. Changed case, an empty string and a leading blank are all refused.
    AddRefusedTextRows({
        {"modkey lower case", 0, "note"},
        {"button upper case", 1, "CONTROL CHANGE"},
        {"transport lower case", 2, "mmc"},
        {"behavior empty", 3, ""},
        {"enable leading blank", 4, " Enable"},
        {"mmc lower case", 5, "mmc reset"},
        {"mmc empty", 5, ""},
    });
}

void TestHarvinHelper::converterOtherTexts()
{
    CheckRefusedTextDataRow(kConverters);
}

// Unlike the two other tests, QTEST_APPLESS_MAIN runs the slots without creating any application
// object.
QTEST_APPLESS_MAIN(TestHarvinHelper)
#include "tst_harvin_helper.moc"
