// The Calvex preset: defaults, buttons, dump lines and converters; the parts
// shared with the Brelva preset are checked through this model too.
#include "CalvexProtocolHelper.h"
#include "HelperTestSupport.h"

#include <QtTest>

using namespace helpertest;

namespace {

// Each row names a converter, gives its code-to-text and text-to-code functions, and lists its
// texts in code order. The trailing 0 is the code of the first text. The MMC table in the
// comm-utils test passes 1 there, because its code 0 has no text.
const std::vector<ConverterTable>& Converters()
{
    using H = CalvexProtocolHelper;
    // A function-local static is built once, on the first call. converters_data and converters
    // therefore index the same vector, and the data row numbers line up with the table entries.
    static const std::vector<ConverterTable> tables = {
        {"PadAssignType", &H::PadAssignType2Str, &H::Str2PadAssignType,
         {"Off-Disabled", "Patch Change", "Switched", "Note"}, 0},
        {"PadModeOption", &H::PadModeOption2Str, &H::Str2PadModeOption, {"Momentary", "Toggle"}, 0},
        {"PadModeOptionAbsolute", &H::PadModeOptionAbsolute2Str, &H::Str2PadModeOptionAbsolute,
         {"Absolute", "Relative1", "Relative2", "Relative3"}, 0},
        {"TransportAssignType", &H::TransportAssignType2Str, &H::Str2TransportAssignType,
         {"Off-Disabled", "Switched", "MMC"}, 0},
        {"Behavior", &H::Behavior2Str, &H::Str2Behavior, {"Momentary", "Toggle"}, 0},
        {"ButtonAssignType", &H::ButtonAssignType2Str, &H::Str2ButtonAssignType, {"Off-Disabled", "Switched"}, 0},
        {"ButtonModeOption", &H::ButtonModeOption2Str, &H::Str2ButtonModeOption, {"Momentary", "Toggle"}, 0},
    };
    return tables;
}

} // namespace

class TestCalvexHelper : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function. GetInstance hands out one shared helper, so
    // without this restore the presets changed by one test would leak into the next.
    void init() { CalvexProtocolHelper::GetInstance().RestoreInitialState(); }

    void defaults();
    void resetRestoresButtonsOnly();
    void parseTerminatesNameAndSetsSlot();
    void defaultDumpLines_data();
    void defaultDumpLines();
    void buttonDumpLines_data();
    void buttonDumpLines();
    void converters_data();
    void converters();
};

void TestCalvexHelper::defaults()
{
    const CalvexPreset& p = CalvexProtocolHelper::GetInstance().m_preset;
    QCOMPARE(QByteArray(p.global.SceneName), QByteArray("SCENE1"));
    QCOMPARE(static_cast<int>(p.global.MidiChannel), 9);
    QCOMPARE(static_cast<int>(p.global.preset), 0);
    // Dividing the array size by the element size counts the pads at compile time. This guards the
    // 64-pad layout that the dump line indices below rely on.
    QCOMPARE(sizeof p.pad / sizeof p.pad[0], size_t(64));
    CheckDefaultNotePads(p.pad);
    for (int b = 0; b < 8; ++b) {
        const CalvexButton& n = p.button[b];
        // The button index goes into the failure message, so a failure names the bad button
        // instead of only the loop.
        QVERIFY2(n.AssignType == 1 && n.CCNumber == 20 && n.ModeOption == 0 && n.Min == 0 && n.Max == 127 &&
                     n.MidiChannel == 16 && n.R == 127 && n.G == 127 && n.B == 0,
                 qPrintable(QString("button %1").arg(b)));
    }
    CheckDefaultMmcTransportKeys(p.transportKey);
}

void TestCalvexHelper::resetRestoresButtonsOnly()
{
    CalvexProtocolHelper& h = CalvexProtocolHelper::GetInstance();
    for (CalvexButton& b : h.m_preset.button) {
        b.R = 1;
        b.G = 2;
        b.B = 3;
    }
    h.Reset();
    const QList<QByteArray> lines = DumpLines(DumpOf(h));
    for (int b = 0; b < 8; ++b)
        QVERIFY2(lines[3 + 64 + b].endsWith("RGB(127, 127, 000)"), lines[3 + 64 + b].constData());
    // The buttons' defaults do not spill over the pads.
    for (int p = 0; p < 8; ++p) {
        // Pad p defaults to CC 30 + p, so pad 0 is 30 and pad 7 is 37. The double blank before
        // OnValue is part of the dump text and must stay in the expected string.
        QCOMPARE(lines[3 + p], QByteArray("pad_") + QByteArray::number(p) + ", AssignType:Note, CCNumber:" +
                                   QByteArray::number(30 + p) +
                                   ", MidiChannel:16, Mode Option:Momentary,  OnValue:127, OffValue:0, "
                                   "RGB(127, 127, 000)");
    }
}

void TestCalvexHelper::parseTerminatesNameAndSetsSlot()
{
    CalvexProtocolHelper& h = CalvexProtocolHelper::GetInstance();
    QByteArray image;
    // CheckParseTerminatesName fills image with the serialized bytes it parsed. The later
    // comparison patches this copy instead of rebuilding it.
    CheckParseTerminatesName(h, image);
    // If the shared check already failed, image is not a usable reference, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    // The call goes through the base-class reference. Only the low byte survives: 0x20E is stored
    // as 0x0E, which is 14.
    static_cast<ProtocolHelperBase&>(h).SetPresetIndex(0x20E);
    QCOMPARE(static_cast<int>(h.m_preset.global.preset), 0x0E);
    // Byte 51 of the image carries the preset slot. Every other byte must match what was parsed
    // before.
    image[51] = 0x0E;
    QCOMPARE(SerializeOf(h), image);
    // The dump prints the slot in decimal, so 0x0E appears as 14. The default 0 appears as 00.
    QCOMPARE(DumpLines(DumpOf(h))[2], QByteArray("preset:14"));
}

void TestCalvexHelper::defaultDumpLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("name") << 0 << QByteArray("Scene Name:SCENE1");
    QTest::newRow("channel") << 1 << QByteArray("Global Midi Channel:09");
    QTest::newRow("preset") << 2 << QByteArray("preset:00");
    QTest::newRow("pad 63") << 66
                            << QByteArray("pad_63, AssignType:Note, CCNumber:93, MidiChannel:16, "
                                          "Mode Option:Momentary,  OnValue:127, OffValue:0, RGB(127, 127, 000)");
    QTest::newRow("button 0") << 67
                              << QByteArray("Button_0, AssignType:Switched, CCNumber:20, Mode Option:Momentary, "
                                            "Max:127, Min:0, MidiChannel:16, RGB(127, 127, 000)");
    QTest::newRow("ff") << 77
                        << QByteArray("transport_ff, AssignType:MMC, CCNumber:48, Behavior:Momentary, MMCID:127, "
                                      "MMCCommand:Fast Forward, OnValue:127, OffValue:0, MidiChannel:16, "
                                      "RGB(127, 127, 127)");
    QTest::newRow("stop") << 78
                          << QByteArray("transport_stop, AssignType:MMC, CCNumber:44, Behavior:Momentary, MMCID:127, "
                                        "MMCCommand:Record Strobe, OnValue:127, OffValue:0, MidiChannel:16, "
                                        "RGB(127, 127, 127)");
    // The dump ends in "\r\n\r\n", which leaves an empty 82nd line at index 81.
    QTest::newRow("closing blank line") << 81 << QByteArray();
}

void TestCalvexHelper::defaultDumpLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    const QByteArray dump = DumpOf(CalvexProtocolHelper::GetInstance());
    QVERIFY(dump.endsWith("\r\n\r\n"));
    // 3 header lines + 64 pads + 8 buttons + 6 transports + 1 blank gives 82 lines, which
    // CheckDumpLine expects.
    CheckDumpLine(dump, 3 + 64 + 8 + 6 + 1, line, text);
}

void TestCalvexHelper::buttonDumpLines_data()
{
    // The image stores the buttons field by field: each field is a run of 8 bytes starting at 628,
    // and button 4 sits at offset 4 in its run. Field 3 (Min), for example, is byte 628 + 24 + 4 =
    // 656.
    QTest::addColumn<int>("field"); // field of button 4 in the image
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray tail = ", MidiChannel:16, RGB(127, 127, 000)";
    // The assign-type table has texts only for codes 0 and 1, so code 2 prints nothing after the
    // colon.
    QTest::newRow("assign 2 has no text") << 0 << 2
                                          << QByteArray("Button_4, AssignType:, CCNumber:20, Mode Option:Momentary, "
                                                        "Max:127, Min:0") + tail;
    QTest::newRow("off-disabled") << 0 << 0
                                  << QByteArray("Button_4, AssignType:Off-Disabled, CCNumber:20, "
                                                "Mode Option:Momentary, Max:127, Min:0") + tail;
    QTest::newRow("toggle") << 2 << 1
                            << QByteArray("Button_4, AssignType:Switched, CCNumber:20, Mode Option:Toggle, Max:127, "
                                          "Min:0") + tail;
    // Min (field 3) is stored before Max (field 4) but printed after it.
    QTest::newRow("min printed after max") << 3 << 5
                                           << QByteArray("Button_4, AssignType:Switched, CCNumber:20, "
                                                         "Mode Option:Momentary, Max:127, Min:5") + tail;
    QTest::newRow("max") << 4 << 99
                         << QByteArray("Button_4, AssignType:Switched, CCNumber:20, Mode Option:Momentary, Max:99, "
                                       "Min:0") + tail;
    // The channel is printed with two digits, so 0 appears as 00.
    QTest::newRow("channel 0") << 5 << 0
                               << QByteArray("Button_4, AssignType:Switched, CCNumber:20, Mode Option:Momentary, "
                                             "Max:127, Min:0, MidiChannel:00, RGB(127, 127, 000)");
    QTest::newRow("blue") << 8 << 7
                          << QByteArray("Button_4, AssignType:Switched, CCNumber:20, Mode Option:Momentary, Max:127, "
                                        "Min:0, MidiChannel:16, RGB(127, 127, 007)");
}

void TestCalvexHelper::buttonDumpLines()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    CalvexProtocolHelper& h = CalvexProtocolHelper::GetInstance();
    // The byte at 628 + 8 * field + 4 sets one field of button 4 before the image is parsed. Blue,
    // field 8, lands at byte 696.
    ParseWithByte(h, 628 + 8 * field + 4, value);
    const QList<QByteArray> lines = DumpLines(DumpOf(h));
    QCOMPARE(lines[3 + 64 + 4], expected);
    // Button 5's line with its name swapped must equal button 3's line. This shows that only
    // button 4 was touched by the one-byte change.
    QCOMPARE(QByteArray(lines[3 + 64 + 5]).replace("Button_5", "Button_3"), lines[3 + 64 + 3]); // neighbours alike
}

void TestCalvexHelper::converters_data()
{
    AddConverterTableRows(Converters());
}

void TestCalvexHelper::converters()
{
    CheckConverterTableRow(Converters());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, without GUI, before running the slots.
QTEST_GUILESS_MAIN(TestCalvexHelper)
#include "tst_calvex_helper.moc"
