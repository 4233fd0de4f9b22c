// The Velnic four-scene preset: defaults, the scene name's last byte, dump
// lines and blank lines, and the converters.
#include "HelperTestSupport.h"
#include "VelnicProtocolHelper.h"

#include <QtTest>

using namespace helpertest;

namespace {

const std::vector<ConverterTable>& Converters()
{
    using H = VelnicProtocolHelper;
    static const std::vector<ConverterTable> tables = {
        {"VelocityCurve", &H::VelocityCurve2Str, &H::Str2VelocityCurve, {"Light", "Normal", "Heavy", "Const"}, 0},
        {"KeyAssignType", &H::KeyAssignType2Str, &H::Str2KeyAssignType, {"No Assign", "Control Change", "Note"}, 0},
        {"KeyBehavior", &H::KeyBehavior2Str, &H::Str2KeyBehavior, {"Momentary", "Toggle"}, 0},
        {"EnableFlags", &H::EnableFlags2Str, &H::Str2EnableFlags, {"Disable", "Enable"}, 0},
        {"PadAssignType", &H::PadAssignType2Str, &H::PadAssignType, {"No Assign", "Control Change", "Note"}, 0},
        {"PadBehavior", &H::PadBehavior2Str, &H::Str2PadBehavior, {"Momentary", "Toggle"}, 0},
    };
    return tables;
}

} // namespace

class TestVelnicHelper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and data row. Restoring the shared instance
    // keeps one test's edits out of the next.
    void init() { VelnicProtocolHelper::GetInstance().RestoreInitialState(); }

    void defaults();
    void parseTerminatesOnlyFirstSceneName();
    void nameFillingWholeRecordField();
    void defaultDumpLines_data();
    void defaultDumpLines();
    void dumpBlocksPerScene();
    void dumpEdgeValues_data();
    void dumpEdgeValues();
    void converters_data();
    void converters();
    void transposeConverters_data();
    void transposeConverters();
    void sharedInstanceAndTestHook();
};

void TestVelnicHelper::defaults()
{
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    static const int padNotes[8] = {24, 45, 49, 51, 36, 38, 42, 46};
    for (int s = 0; s < 4; ++s) {
        const VelnicScene& sc = h.m_scene[s];
        const VelnicGlobal& g = sc.global;
        // This reads the name up to its first NUL.
        QCOMPARE(QByteArray(g.SceneName), QByteArray("SCENE") + QByteArray::number(s + 1));
        // A stored KeyTranspose of 12 means 0 semitones. A PianoKeyCCChannel of 16 dumps as
        // "Global".
        QVERIFY(g.MidiChannel == 0 && g.PianoKeyCCChannel == 16 && g.PitchBendSpeed == 1 && g.KeyTranspose == 12 &&
                g.KeyVelocityCurve == 1 && g.KeyConstVelocity == 127 && g.PadVelocityCurve == 1 &&
                g.PadConstVelocity == 127);
        for (int k = 0; k < 25; ++k) {
            const VelnicKey& key = sc.key[k];
            QVERIFY2(key.AssignType == 2 && key.KeyBehavior == 1 && key.CCNumber == k + 1 && key.OnValue == 127 &&
                         key.OffValue == 0 && key.MidiChannel == 0,
                     qPrintable(QString("scene %1 key %2").arg(s).arg(k)));
        }
        for (int k = 0; k < 4; ++k) {
            QVERIFY(sc.knob[k].EnableFlag == 1 && sc.knob[k].CCNumber == 14 + k && sc.knob[k].URValue == 127 &&
                    sc.knob[k].LLValue == 0 && sc.knob[k].MidiChannel == 0);
            QVERIFY(sc.slider[k].EnableFlag == 1 && sc.slider[k].CCNumber == 3 + k && sc.slider[k].URValue == 127 &&
                    sc.slider[k].LLValue == 0 && sc.slider[k].MidiChannel == 0);
        }
        for (int p = 0; p < 8; ++p) {
            const VelnicPad& pad = sc.pad[p];
            QVERIFY2(pad.AssignType == 2 && pad.CCNumber == padNotes[p] && pad.MidiChannel == 10 &&
                         pad.Behavior == 0 && pad.OnValue == 127 && pad.OffValue == 0 && pad.R == 127 &&
                         pad.G == 127 && pad.B == 127,
                     qPrintable(QString("scene %1 pad %2").arg(s).arg(p)));
        }
    }
    QCOMPARE(h.GetPresetName(), QString("SCENE1"));
}

void TestVelnicHelper::parseTerminatesOnlyFirstSceneName()
{
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    // Each scene's SceneName[50] lies past the 50 name bytes that the image keeps. Image offset 50
    // is the global MIDI channel.
    for (VelnicScene& sc : h.m_scene)
        sc.global.SceneName[50] = 'X';
    const QByteArray image = SerializeOf(h);
    // Parse writes a NUL into scene 0's SceneName[50] only. Because that byte is not in the image,
    // serializing again still gives the same bytes.
    QCOMPARE(h.Parse(Bytes(image), image.size()), 0);
    QCOMPARE(h.m_scene[0].global.SceneName[50], '\0');
    for (int s = 1; s < 4; ++s)
        QCOMPARE(h.m_scene[s].global.SceneName[50], 'X');
    QCOMPARE(SerializeOf(h), image);
}

void TestVelnicHelper::nameFillingWholeRecordField()
{
    // An editor may leave no terminator at all: each name still ends with its field.
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    for (VelnicScene& sc : h.m_scene) {
        // The whole name array is filled with no terminator. MidiChannel is set to 'M' so that
        // reading past the name would show in the result.
        std::memset(sc.global.SceneName, 'N', sizeof sc.global.SceneName);
        sc.global.MidiChannel = 'M';
    }
    // The name stops at the array's 51 bytes and never reaches the 'M' after it.
    QCOMPARE(h.GetPresetName(), QString(51, 'N'));
    const QList<QByteArray> lines = DumpLines(DumpOf(h));
    for (int s = 0; s < 4; ++s)
        QCOMPARE(lines[51 * s], QByteArray("Scene Name:") + QByteArray(51, 'N'));
}

void TestVelnicHelper::defaultDumpLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("name") << 0 << QByteArray("Scene Name:SCENE1");
    QTest::newRow("channel") << 1 << QByteArray("Global Midi Channel:00");
    QTest::newRow("key cc channel") << 2 << QByteArray("Piano Key CC# Channel:Global");
    QTest::newRow("pitch bend") << 3 << QByteArray("Pitch Bend Speed:1");
    QTest::newRow("transpose") << 4 << QByteArray("Key Transpose:0");
    QTest::newRow("key curve") << 5 << QByteArray("Key Velocity Curve:Normal");
    QTest::newRow("key velocity") << 6 << QByteArray("Key Const Velocity:127");
    QTest::newRow("pad curve") << 7 << QByteArray("Pad Velocity Curve:Normal");
    QTest::newRow("pad velocity") << 8 << QByteArray("Pad Const Velocity:127");
    QTest::newRow("key 1") << 9
                           << QByteArray("Key-01, AssignType:Note, KeyBehavior:Toggle, CCNumber:1, OnValue:127, "
                                         "OffValue:0, MidiChannel:00");
    QTest::newRow("key 25") << 33
                            << QByteArray("Key-25, AssignType:Note, KeyBehavior:Toggle, CCNumber:25, OnValue:127, "
                                          "OffValue:0, MidiChannel:00");
    QTest::newRow("knob 1") << 34
                            << QByteArray("Konb-1, EnableFlag:Enable, CCNumber:14, URValue:127, LLValue:0, "
                                          "MidiChannel:00");
    QTest::newRow("slider 4") << 41
                              << QByteArray("Slider-4, EnableFlag:Enable, CCNumber:6, URValue:127, LLValue:0, "
                                            "MidiChannel:00");
    // The pad CCNumber prints as a note name plus the number, so 24 gives C1(24) and 46 gives
    // A#2(46). Pad lines end with a space.
    QTest::newRow("pad 1") << 42
                           << QByteArray("TriggerPad-1, AssignType:Note, CCNumber:C1(24), MidiChannel:10, "
                                         "Behavior:Momentary, OnValue:127, OffValue:0, RGB(127, 127, 127) ");
    QTest::newRow("pad 8") << 49
                           << QByteArray("TriggerPad-8, AssignType:Note, CCNumber:A#2(46), MidiChannel:10, "
                                         "Behavior:Momentary, OnValue:127, OffValue:0, RGB(127, 127, 127) ");
    QTest::newRow("blank after scene 1") << 50 << QByteArray();
    QTest::newRow("scene 2 name") << 51 << QByteArray("Scene Name:SCENE2");
    QTest::newRow("scene 4 name") << 153 << QByteArray("Scene Name:SCENE4");
}

void TestVelnicHelper::defaultDumpLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    CheckDumpLine(DumpOf(VelnicProtocolHelper::GetInstance()), 4 * 51, line, text);
}

void TestVelnicHelper::dumpBlocksPerScene()
{
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    QRandomGenerator rng(4);
    // 1280 bytes = 4 scenes of 320 image bytes each.
    QCOMPARE(h.Parse(Bytes(RandomBytes(1280, rng)), 1280), 0);
    const QByteArray dump = DumpOf(h);
    // The last scene's blank line makes the dump end with an empty CRLF line.
    QVERIFY(dump.endsWith("\r\n\r\n"));
    const QList<QByteArray> lines = DumpLines(dump);
    QCOMPARE(lines.size(), 4 * 51);
    // Each scene: 50 lines, then one blank line, whatever the values.
    for (int s = 0; s < 4; ++s) {
        QVERIFY(lines[51 * s].startsWith("Scene Name:"));
        for (int i = 1; i < 50; ++i)
            QVERIFY2(!lines[51 * s + i].isEmpty(), qPrintable(QString("scene %1 line %2").arg(s).arg(i)));
        QCOMPARE(lines[51 * s + 50], QByteArray());
    }
}

void TestVelnicHelper::dumpEdgeValues_data()
{
    QTest::addColumn<int>("offset"); // image offset in scene 1
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("line"); // line of scene 1's block
    QTest::addColumn<QByteArray>("expected");
    // The Piano Key CC channel prints stored 0..15 as 01..16, and any value from 16 up as Global.
    // The global channel prints the stored value as two digits, so 15 gives 15.
    QTest::newRow("key cc channel 15") << 51 << 15 << 2 << QByteArray("Piano Key CC# Channel:16");
    QTest::newRow("key cc channel 0") << 51 << 0 << 2 << QByteArray("Piano Key CC# Channel:01");
    QTest::newRow("key cc channel 16") << 51 << 16 << 2 << QByteArray("Piano Key CC# Channel:Global");
    QTest::newRow("key cc channel 200") << 51 << 200 << 2 << QByteArray("Piano Key CC# Channel:Global");
    // A stored transpose of 25 is past 0..24 and reads back as 0 semitones.
    QTest::newRow("transpose 25") << 53 << 25 << 4 << QByteArray("Key Transpose:0");
    QTest::newRow("transpose 0") << 53 << 0 << 4 << QByteArray("Key Transpose:-12");
    QTest::newRow("transpose 24") << 53 << 24 << 4 << QByteArray("Key Transpose:12");
    QTest::newRow("curve 3") << 54 << 3 << 5 << QByteArray("Key Velocity Curve:Const");
    QTest::newRow("curve 4") << 56 << 4 << 7 << QByteArray("Pad Velocity Curve:");
    QTest::newRow("global channel 15") << 50 << 15 << 1 << QByteArray("Global Midi Channel:15");
    // Keys start at 58, one run of 25 per field. 58 + 5 * 25 is key 1's sixth field, its
    // MidiChannel.
    QTest::newRow("key 1 channel 16") << 58 + 5 * 25 << 16 << 9
                                      << QByteArray("Key-01, AssignType:Note, KeyBehavior:Toggle, CCNumber:1, "
                                                    "OnValue:127, OffValue:0, MidiChannel:16");
    QTest::newRow("knob 2 disabled") << 216 + 1 << 0 << 35
                                     << QByteArray("Konb-2, EnableFlag:Disable, CCNumber:15, URValue:127, LLValue:0, "
                                                   "MidiChannel:00");
    QTest::newRow("slider 1 channel") << 212 << 7 << 38
                                      << QByteArray("Slider-1, EnableFlag:Enable, CCNumber:3, URValue:127, LLValue:0, "
                                                    "MidiChannel:07");
    // Pads start at 248, one run of 8 per field. 248 + 8 is pad 1's CCNumber. A value of 200
    // prints with no note name, only "(200)".
    QTest::newRow("pad 1 cc 200") << 248 + 8 << 200 << 42
                                  << QByteArray("TriggerPad-1, AssignType:Note, CCNumber:(200), MidiChannel:10, "
                                                "Behavior:Momentary, OnValue:127, OffValue:0, RGB(127, 127, 127) ");
    QTest::newRow("pad 2 toggle") << 248 + 24 + 1 << 1 << 43
                                        << QByteArray("TriggerPad-2, AssignType:Note, CCNumber:A2(45), MidiChannel:10, "
                                                      "Behavior:Toggle, OnValue:127, OffValue:0, RGB(127, 127, 127) ");
    // 248 + 64 + 2 is field 8 of pad 3, its blue value, which prints zero-padded as 005.
    QTest::newRow("pad 3 blue 5") << 248 + 64 + 2 << 5 << 44
                                  << QByteArray("TriggerPad-3, AssignType:Note, CCNumber:C#3(49), MidiChannel:10, "
                                                "Behavior:Momentary, OnValue:127, OffValue:0, RGB(127, 127, 005) ");
}

void TestVelnicHelper::dumpEdgeValues()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, line);
    QFETCH(QByteArray, expected);
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    ParseWithByte(h, 320 + offset, value);
    const QList<QByteArray> lines = DumpLines(DumpOf(h));
    QCOMPARE(lines[51 + line], expected);
    // Scene 0 is untouched by a change in scene 1.
    VelnicProtocolHelper fresh;
    QCOMPARE(lines.mid(0, 51), DumpLines(DumpOf(fresh)).mid(0, 51));
}

void TestVelnicHelper::converters_data()
{
    AddConverterTableRows(Converters());
}

void TestVelnicHelper::converters()
{
    CheckConverterTableRow(Converters());
}

void TestVelnicHelper::transposeConverters_data()
{
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("stored");
    QTest::newRow("-12") << -12 << 0;
    QTest::newRow("-1") << -1 << 11;
    QTest::newRow("0") << 0 << 12;
    QTest::newRow("+12") << 12 << 24;
    QTest::newRow("-13") << -13 << -1;
    QTest::newRow("+13") << 13 << -1;
    QTest::newRow("-128") << -128 << -1;
}

void TestVelnicHelper::transposeConverters()
{
    QFETCH(int, semitones);
    QFETCH(int, stored);
    // KeyTranspose uses a centre of 12. Semitones -12..12 are stored as 0..24, for example -1 as
    // 11. Anything outside is stored as 0.
    QCOMPARE(static_cast<int>(VelnicProtocolHelper::KeyTranspose2Unsigned(static_cast<signed char>(semitones))),
             stored < 0 ? 0 : stored);
    if (stored >= 0)
        QCOMPARE(static_cast<int>(VelnicProtocolHelper::KeyTranspose2Signed(static_cast<unsigned char>(stored))),
                 semitones);
    // Stored bytes from 25 up, including those at 128 and above, read back as 0.
    for (int outside : {25, 128, 255})
        QCOMPARE(static_cast<int>(VelnicProtocolHelper::KeyTranspose2Signed(static_cast<unsigned char>(outside))), 0);
}

void TestVelnicHelper::sharedInstanceAndTestHook()
{
    VelnicProtocolHelper& h = VelnicProtocolHelper::GetInstance();
    QCOMPARE(&h, &VelnicProtocolHelper::GetInstance());
    const QByteArray defaults = SerializeOf(h);
    // The 25 bytes copied include the string's NUL, at index 24.
    std::memcpy(h.m_scene[2].global.SceneName, "A much longer scene name", 25);
    h.SetPresetIndex(7); // no slot byte on this model
    // Reset rewrites the default names only up to their terminators.
    h.Reset();
    // Reset rewrites the name up to its terminator; the old tail stays...
    QCOMPARE(QByteArray(h.m_scene[2].global.SceneName), QByteArray("SCENE3"));
    // "SCENE3" and its NUL take bytes 0..6, so bytes 7..23 keep the old name's tail.
    QCOMPARE(QByteArray(h.m_scene[2].global.SceneName + 7, 17), QByteArray("longer scene name"));
    // Those tail bytes lie inside the name bytes the image keeps, so they change the serialized
    // output.
    QVERIFY(SerializeOf(h) != defaults);
    // ...until the test hook returns the helper to a fresh one's state.
    h.RestoreInitialState();
    QCOMPARE(SerializeOf(h), defaults);
}

QTEST_GUILESS_MAIN(TestVelnicHelper)
#include "tst_velnic_helper.moc"
