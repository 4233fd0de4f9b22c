// The Brelva preset: defaults, the preset byte, dump lines and converters.
#include "BrelvaProtocolHelper.h"
#include "HelperTestSupport.h"

#include <QtTest>

using namespace helpertest;

namespace {

// Builds the table list once, on first call; every table counts its codes from 0, so the text at
// index i is the one for code i.
const std::vector<ConverterTable>& Converters()
{
    using H = BrelvaProtocolHelper;
    // These lists are read only while the static vector below is first built; later calls return
    // the same vector.
    const QStringList modes = {"Absolute", "Relative1", "Relative2", "Relative3"};
    const QStringList controls = {"Off-Disabled", "Continuous", "NRPN/RPN"};
    static const std::vector<ConverterTable> tables = {
        {"PadAssignType", &H::PadAssignType2Str, &H::Str2PadAssignType,
         {"Off-Disabled", "Patch Change", "Switched", "Note"}, 0},
        {"PadModeOption", &H::PadModeOption2Str, &H::Str2PadModeOption, {"Momentary", "Toggle"}, 0},
        {"PadModeOptionAbsolute", &H::PadModeOptionAbsolute2Str, &H::Str2PadModeOptionAbsolute, modes, 0},
        {"KnobAssignType", &H::KnobAssignType2Str, &H::Str2KnobAssignType, controls, 0},
        {"KnobModeOption", &H::KnobModeOption2Str, &H::Str2KnobModeOption, modes, 0},
        {"KnobModeOptionNrpn", &H::KnobModeOptionNrpn2Str, &H::Str2KnobModeOptionNrpn, {"NRPN", "RPN"}, 0},
        {"SliderAssignType", &H::SliderAssignType2Str, &H::Str2SliderAssignType, controls, 0},
        {"SliderModeOption", &H::SliderModeOption2Str, &H::Str2SliderModeOption, modes, 0},
        {"SliderModeOptionNrpn", &H::SliderModeOptionNrpn2Str, &H::Str2SliderModeOptionNrpn, {"NRPN", "RPN"}, 0},
        {"TransportAssignType", &H::TransportAssignType2Str, &H::Str2TransportAssignType,
         {"Off-Disabled", "Switched", "MMC"}, 0},
        {"Behavior", &H::Behavior2Str, &H::Str2Behavior, {"Momentary", "Toggle"}, 0},
    };
    return tables;
}

} // namespace

// Every test works on the shared BrelvaProtocolHelper instance, so each relies on init to start
// from the defaults.
class TestBrelvaHelper : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls init before every test function and every data row, so one row's changes never
    // reach the next.
    void init() { BrelvaProtocolHelper::GetInstance().RestoreInitialState(); }

    void defaults();
    void parseTerminatesName();
    void nameFillingWholeRecordField();
    void presetIndex_data();
    void presetIndex();
    void defaultDumpLines_data();
    void defaultDumpLines();
    void dumpTexts_data();
    void dumpTexts();
    void converters_data();
    void converters();
};

// Reads the restored instance directly: pads count up from CC 30, every knob sits on CC 20, and
// slider k sits on CC 3 + k.
void TestBrelvaHelper::defaults()
{
    const BrelvaPreset& p = BrelvaProtocolHelper::GetInstance().m_preset;
    QCOMPARE(QByteArray(p.global.SceneName), QByteArray("SCENE1"));
    QCOMPARE(static_cast<int>(p.global.MidiChannel), 9);
    QCOMPARE(static_cast<int>(p.global.preset), 0);
    // The pad array must hold 48 records; the dump line numbers below assume that count.
    QCOMPARE(sizeof p.pad / sizeof p.pad[0], size_t(48));
    CheckDefaultNotePads(p.pad);
    for (int k = 0; k < 8; ++k) {
        const BrelvaKnob& n = p.knob[k];
        QVERIFY(n.AssignType == 1 && n.CCNumber == 20 && n.RightValue == 127 && n.LeftValue == 0 &&
                n.ModeOption == 0 && n.MidiChannel == 16);
        const BrelvaSlider& s = p.slider[k];
        QVERIFY(s.AssignType == 1 && s.CCNumber == 3 + k && s.URValue == 127 && s.LLValue == 0 && s.ModeOption == 0 &&
                s.MidiChannel == 16);
    }
    CheckDefaultMmcTransportKeys(p.transportKey);
}

// CheckParseTerminatesName puts 'X' in the name's last byte, serialises, parses that image back
// and expects '\0' there.
void TestBrelvaHelper::parseTerminatesName()
{
    QByteArray image;
    CheckParseTerminatesName(BrelvaProtocolHelper::GetInstance(), image);
}

// The record's name field is 51 bytes, while the image carries only 50 of them, at offsets 1 to 50
// behind the channel byte at 0.
void TestBrelvaHelper::nameFillingWholeRecordField()
{
    // An editor may leave no terminator at all: the name still ends with its field.
    BrelvaProtocolHelper& h = BrelvaProtocolHelper::GetInstance();
    std::memset(h.m_preset.global.SceneName, 'N', sizeof h.m_preset.global.SceneName);
    // The channel byte lies next to the name field; 'M' must not show up in the name or its dump
    // line.
    h.m_preset.global.MidiChannel = 'M';
    QCOMPARE(h.GetPresetName(), QString(51, 'N'));
    QCOMPARE(DumpLines(DumpOf(h))[0], QByteArray("Scene Name:") + QByteArray(51, 'N'));
    // Only 50 'N's come out, since byte 51 of the image is the preset byte.
    QCOMPARE(SerializeOf(h).mid(1, 50), QByteArray(50, 'N'));
}

// The index is cut to its low 8 bits when stored, and the dump prints that byte as a signed
// two-digit number.
void TestBrelvaHelper::presetIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("first slot") << 0 << 0 << QByteArray("preset:00");
    QTest::newRow("last slot") << 15 << 15 << QByteArray("preset:15");
    // 0x103 is 259, and 259 & 0xFF gives 3.
    QTest::newRow("low 8 bits") << 0x103 << 3 << QByteArray("preset:03");
    // The stored byte reads 200, but the dump shows 200 - 256 = -56.
    QTest::newRow("200 reads signed") << 200 << 200 << QByteArray("preset:-56");
    // -1 stores as 255 and dumps as "-01".
    QTest::newRow("-1") << -1 << 255 << QByteArray("preset:-01");
}

void TestBrelvaHelper::presetIndex()
{
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(QByteArray, line);
    BrelvaProtocolHelper& h = BrelvaProtocolHelper::GetInstance();
    ProtocolHelperBase& base = h; // the batch send reaches it through the base
    base.SetPresetIndex(index);
    QCOMPARE(static_cast<int>(h.m_preset.global.preset), stored);
    // Image byte 51 holds the preset byte, right after the channel and the 50 name bytes.
    QCOMPARE(static_cast<int>(static_cast<uchar>(SerializeOf(h)[51])), stored);
    QCOMPARE(DumpLines(DumpOf(h))[2], line);
}

// Line layout: 0 name, 1 channel, 2 preset, 3 to 50 pads, 51 to 58 knobs, 59 to 66 sliders, 67 to
// 72 transport keys, 73 blank.
void TestBrelvaHelper::defaultDumpLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("name") << 0 << QByteArray("Scene Name:SCENE1");
    QTest::newRow("channel") << 1 << QByteArray("Global Midi Channel:09");
    QTest::newRow("preset") << 2 << QByteArray("preset:00");
    QTest::newRow("pad 0") << 3
                           << QByteArray("pad_0, AssignType:Note, CCNumber:30, MidiChannel:16, Mode Option:Momentary,  "
                                         "OnValue:127, OffValue:0, RGB(127, 127, 000)");
    QTest::newRow("pad 47") << 50
                            << QByteArray("pad_47, AssignType:Note, CCNumber:77, MidiChannel:16, "
                                          "Mode Option:Momentary,  OnValue:127, OffValue:0, RGB(127, 127, 000)");
    QTest::newRow("knob 0") << 51
                            << QByteArray("Knob_0, AssignType:Continuous, CCNumber:20, RightValue:127, LeftValue:0, "
                                          "MidiChannel:16");
    QTest::newRow("slider 7") << 66
                              << QByteArray("Slider_7, AssignType:Continuous, CCNumber:10, URValue:127, LLValue:0, "
                                            "MidiChannel:16");
    // MMC codes count from 1, so the loop key's default code 2 prints as Play.
    QTest::newRow("loop") << 67
                          << QByteArray("transport_loop, AssignType:MMC, CCNumber:49, Behavior:Momentary, MMCID:127, "
                                        "MMCCommand:Play, OnValue:127, OffValue:0, MidiChannel:16, "
                                        "RGB(127, 127, 127)");
    QTest::newRow("rew") << 68
                         << QByteArray("transport_rew, AssignType:MMC, CCNumber:47, Behavior:Momentary, MMCID:127, "
                                       "MMCCommand:Rewind, OnValue:127, OffValue:0, MidiChannel:16, "
                                       "RGB(127, 127, 127)");
    QTest::newRow("rec") << 72
                         << QByteArray("transport_rec, AssignType:MMC, CCNumber:45, Behavior:Momentary, MMCID:127, "
                                       "MMCCommand:Deferred Play, OnValue:127, OffValue:0, MidiChannel:16, "
                                       "RGB(127, 127, 127)");
    // The dump ends with an extra CR LF, so the last line is empty.
    QTest::newRow("closing blank line") << 73 << QByteArray();
}

void TestBrelvaHelper::defaultDumpLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    const QByteArray dump = DumpOf(BrelvaProtocolHelper::GetInstance());
    QVERIFY(dump.endsWith("\r\n\r\n"));
    // 3 + 48 + 8 + 8 + 6 + 1 = 74 lines in all.
    CheckDumpLine(dump, 3 + 48 + 8 + 8 + 6 + 1, line, text);
}

// Offsets show the image layout: pads from 52 with each field in a 48-byte column, knobs from 484
// and sliders from 532 in 8-byte columns, and transport keys from 580 as 11-byte records.
void TestBrelvaHelper::dumpTexts_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("expected");
    // 484 + 3 is knob 3's assign byte; code 2 is the table's third text.
    QTest::newRow("knob NRPN/RPN") << 484 + 3 << 2 << 54
                                   << QByteArray("Knob_3, AssignType:NRPN/RPN, CCNumber:20, RightValue:127, "
                                                 "LeftValue:0, MidiChannel:16");
    // This byte is in knob 3's fifth column, whose value the knob line does not print, so the line
    // stays at its default.
    QTest::newRow("knob mode not dumped") << 484 + 32 + 3 << 3 << 54
                                          << QByteArray("Knob_3, AssignType:Continuous, CCNumber:20, RightValue:127, "
                                                        "LeftValue:0, MidiChannel:16");
    // The pad assign table ends at code 3, so code 4 prints as empty text.
    QTest::newRow("pad assign 4") << 52 + 5 << 4 << 8
                                  << QByteArray("pad_5, AssignType:, CCNumber:35, MidiChannel:16, "
                                                "Mode Option:Momentary,  OnValue:127, OffValue:0, RGB(127, 127, 000)");
    // 52 + 96 is the third pad column, the MIDI channel; + 1 picks pad 1.
    QTest::newRow("pad channel 3") << 52 + 96 + 1 << 3 << 4
                                           << QByteArray("pad_1, AssignType:Note, CCNumber:31, MidiChannel:3, "
                                                         "Mode Option:Momentary,  OnValue:127, OffValue:0, "
                                                         "RGB(127, 127, 000)");
    // The pad mode table holds codes 0 and 1 only, so 2 gives empty text.
    QTest::newRow("pad mode 2") << 52 + 144 + 1 << 2 << 4
                                << QByteArray("pad_1, AssignType:Note, CCNumber:31, MidiChannel:16, Mode Option:,  "
                                              "OnValue:127, OffValue:0, RGB(127, 127, 000)");
    QTest::newRow("slider off") << 532 << 0 << 59
                                << QByteArray("Slider_0, AssignType:Off-Disabled, CCNumber:3, URValue:127, LLValue:0, "
                                              "MidiChannel:16");
    QTest::newRow("stop key command 14") << 580 + 33 + 4 << 14 << 70
                                         << QByteArray("transport_stop, AssignType:MMC, CCNumber:44, "
                                                       "Behavior:Momentary, MMCID:127, MMCCommand:, OnValue:127, "
                                                       "OffValue:0, MidiChannel:16, RGB(127, 127, 127)");
    // 580 + 44 starts key 4, the play key; + 2 is its behaviour byte, and 1 reads as Toggle.
    QTest::newRow("play key toggle") << 580 + 44 + 2 << 1 << 71
                                              << QByteArray("transport_play, AssignType:MMC, CCNumber:46, "
                                                            "Behavior:Toggle, MMCID:127, MMCCommand:Stop, "
                                                            "OnValue:127, OffValue:0, MidiChannel:16, "
                                                            "RGB(127, 127, 127)");
    // Offset 0 is the global channel, dumped with two digits.
    QTest::newRow("channel 3") << 0 << 3 << 1 << QByteArray("Global Midi Channel:03");
}

void TestBrelvaHelper::dumpTexts()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(int, line);
    QFETCH(QByteArray, expected);
    BrelvaProtocolHelper& h = BrelvaProtocolHelper::GetInstance();
    // ParseWithByte starts from the restored default image, so every other line keeps its default
    // text.
    ParseWithByte(h, offset, value);
    QCOMPARE(DumpLines(DumpOf(h))[line], expected);
}

void TestBrelvaHelper::converters_data()
{
    // One row per table, named after the table.
    AddConverterTableRows(Converters());
}

void TestBrelvaHelper::converters()
{
    // Runs every code, out-of-range code and refused text check on the row's table.
    CheckConverterTableRow(Converters());
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestBrelvaHelper)
#include "tst_brelva_helper.moc"
