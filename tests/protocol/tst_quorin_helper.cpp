// The Quorin preset: defaults, marker and fixed bytes, dump lines, the
// worst-case dump, and the converters.
#include "HelperTestSupport.h"
#include "QuorinProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace helpertest;

namespace {

const std::vector<ConverterTable>& Converters()
{
    // Each entry gives a converter pair and its texts in code order. The shared test support turns
    // these tables into rows and checks them.
    static const std::vector<ConverterTable> tables = {
        {"KnobType", &ProtocolHelper::KnobType2Str, &ProtocolHelper::Str2KnobType,
         {"CC", "AFTERTOUCH", "INC/DEC 1", "INC/DEC 2"}, 0},
        {"PadType", &ProtocolHelper::PadType2Str, &ProtocolHelper::Str2PadType, {"NOTE", "PROGRAM", "PROGRAM BANK"}, 0},
        {"PadBehavior", &ProtocolHelper::PadBehavior2Str, &ProtocolHelper::Str2PadBehavior, {"MOMENTARY", "TOGGLE"}, 0},
        {"PadA_TOUCH", &ProtocolHelper::PadA_TOUCH2Str, &ProtocolHelper::Str2PadA_TOUCH, {"OFF", "CHANNEL", "POLY"}, 0},
        {"TimeDivision", &ProtocolHelper::TimeDivision2Str, &ProtocolHelper::Str2TimeDivision,
         {"1/4", "1/8", "1/16", "1/32", "1/4 TRIPLET", "1/8 TRIPLET", "1/16 TRIPLET", "1/32 TRIPLET"}, 0},
        {"Swing", &ProtocolHelper::Swing2Str, &ProtocolHelper::Str2Swing, {"OFF", "54%", "56%", "58%", "60%", "62%"}, 0},
    };
    return tables;
}

} // namespace

class TestQuorinHelper : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void serializeWritesMarkerAndFixedBytes();
    void defaultDumpLines_data();
    void defaultDumpLines();
    void dumpShowsReservedBytesAndRawNumbers();
    void worstCaseDumpFits();
    void converters_data();
    void converters();
    void sharedInstance();
};

void TestQuorinHelper::defaults()
{
    ProtocolHelper h;
    const QuorinPresetBlock& p = h.m_preset;
    QCOMPARE(h.GetPresetName(), QString());
    QCOMPARE(static_cast<int>(p.Preset), 0);
    QCOMPARE(p.TempoLSB + 128 * p.TempoMSB, 260);
    QCOMPARE(static_cast<int>(p.TimeDivision), 0);
    QCOMPARE(static_cast<int>(p.Swing), 0);
    for (unsigned char b : p.reserved0)
        QCOMPARE(static_cast<int>(b), 0);
    for (unsigned char b : p.reserved1)
        QCOMPARE(static_cast<int>(b), 0);
    for (int k = 0; k < 18; ++k) {
        const Knob& n = h.KnobAt(k);
        // There are 18 knobs held as knob[3][6]. Knobs 16 and 17 start the CC numbers over at 62,
        // so knob 17 gets 63.
        const int cc = k < 16 ? 62 + k : 62 + (k - 16);
        QVERIFY2(n.AssignType == 0 && n.MidiChannel == 1 && n.CCNumber == cc && n.URValue == 127 &&
                     n.ULValue == 0 && n.NRPN_MSB == 0 && n.NRPN_LSB == 0 && n.INC_DEC_Value == 0,
                 qPrintable(QString("knob %1").arg(k)));
        QCOMPARE(&n, &p.knob[k / 6][k % 6]);
    }
    for (int i = 0; i < 48; ++i) {
        const TriggerPad& t = h.PadAt(i);
        // There are 48 pads held as pad[3][16], with notes running from 30 for pad 0 up to 77 for
        // pad 47.
        QVERIFY2(t.AssignType == 0 && t.NOTE == 30 + i && t.MidiChannel == 1 && t.Behavior == 0 && t.A_TOUCH == 1 &&
                     t.ProgramNnumber == 0 && t.ProgramBankMSB == 0 && t.ProgramBankLSB == 0 && t.R == 127 &&
                     t.G == 127 && t.B == 127,
                 qPrintable(QString("pad %1").arg(i)));
        QCOMPARE(&t, &p.pad[i / 16][i % 16]);
    }
}

void TestQuorinHelper::serializeWritesMarkerAndFixedBytes()
{
    ProtocolHelper h;
    // Reserved runs hold whatever the last image had...
    QByteArray image(746, '\x33');
    QCOMPARE(h.Parse(Bytes(image), image.size()), 0);
    QCOMPARE(static_cast<int>(h.m_preset.reserved0[10]), 0x33);
    QCOMPARE(static_cast<int>(h.m_preset.reserved1[0]), 0x33);
    // ...but an upload always carries the marker and the fixed bytes.
    const QByteArray out = SerializeOf(h);
    // 748 = 2 marker bytes + 746 image bytes. Parsed offset n appears at output offset 2 + n.
    QCOMPARE(out.size(), 748);
    QCOMPARE(out.left(2), QByteArray("\xF5\xA1"));
    // Image bytes 0..10 are written as zeros even though reserved0 holds 0x33 from the parse.
    QCOMPARE(out.mid(2, 11), QByteArray(11, '\0'));
    QCOMPARE(out.mid(2 + 62, 8), QByteArray("\x00\x00\x00\x00\x00\x00\x01\x7F", 8));
    // Byte 11 is the Preset byte. It keeps the parsed value, unlike the reserved runs on either
    // side of it.
    QCOMPARE(out.mid(2 + 11, 1), QByteArray("\x33"));
    // From offset 70 on, every parsed byte comes back unchanged: 746 - 70 = 676 bytes.
    QCOMPARE(out.mid(2 + 70), QByteArray(746 - 70, '\x33'));

    // The default preset's header bytes.
    ProtocolHelper fresh;
    const QByteArray d = SerializeOf(fresh);
    QCOMPARE(static_cast<int>(d[2 + 70]), 4);
    QCOMPARE(static_cast<int>(d[2 + 71]), 2);
    // In a fresh preset, image bytes 12..61 are zero.
    QCOMPARE(d.mid(2 + 12, 50), QByteArray(50, '\0'));
}

void TestQuorinHelper::defaultDumpLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("reserved 0-10") << 0 << QByteArray("ns:0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00");
    QTest::newRow("preset") << 1 << QByteArray("Preset:0");
    QTest::newRow("reserved 62-69") << 2 << QByteArray("ns:0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00");
    QTest::newRow("tempo lsb") << 3 << QByteArray("Tempo LSB:4");
    QTest::newRow("tempo msb") << 4 << QByteArray("Tempo MSB:2");
    QTest::newRow("time division") << 5 << QByteArray("TIME DIVISION:0");
    QTest::newRow("swing") << 6 << QByteArray("SWING:0");
    QTest::newRow("knob 0")
        << 7
        << QByteArray("Knob-00  AssignType:CC, MidiChannel:1, CCNumber:62, URValue:127, ULValue:0, NRPN_MSB:0, "
                      "NRPN_LSB:0, INC_DEC_Value:0");
    QTest::newRow("knob 17")
        << 24
        << QByteArray("Knob-17  AssignType:CC, MidiChannel:1, CCNumber:63, URValue:127, ULValue:0, NRPN_MSB:0, "
                      "NRPN_LSB:0, INC_DEC_Value:0");
    QTest::newRow("pad 0") << 25
                           << QByteArray("TriggerPad-00 AssignType:NOTE, NOTE:30, MidiChannel:1, Behavior:MOMENTARY, "
                                         "A_TOUCH:CHANNEL, ProgramNnumber:0, ProgramBankMSB:0, ProgramBankLSB:0, "
                                         "RGB(127,127,127)");
    QTest::newRow("pad 47") << 72
                            << QByteArray("TriggerPad-47 AssignType:NOTE, NOTE:77, MidiChannel:1, Behavior:MOMENTARY, "
                                          "A_TOUCH:CHANNEL, ProgramNnumber:0, ProgramBankMSB:0, ProgramBankLSB:0, "
                                          "RGB(127,127,127)");
}

void TestQuorinHelper::defaultDumpLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    ProtocolHelper h;
    const QByteArray dump = DumpOf(h);
    // 7 header lines, 18 knobs, 48 pads, every line closed, no empty line at the end.
    QVERIFY(dump.endsWith("\r\n"));
    QVERIFY(!dump.endsWith("\r\n\r\n"));
    CheckDumpLine(dump, 73, line, text);
}

void TestQuorinHelper::dumpShowsReservedBytesAndRawNumbers()
{
    ProtocolHelper h;
    // The marker is dropped so that indices below are image offsets. Offset 72 is the time
    // division and 74 is knob 0's first field.
    QByteArray image = SerializeOf(h).mid(2);
    for (int i = 0; i < 11; ++i)
        image[i] = static_cast<char>(0xF0 + i);
    image[11] = static_cast<char>(200);
    image.replace(62, 8, QByteArray("\x01\x02\x03\x04\xA0\xB0\xC0\xFF", 8));
    image[72] = 9;                       // no such time division: printed as a number anyway
    image[74] = 7;                       // knob 0 AssignType outside the table
    // Pads are stored in groups of 16, each group holding its fields one run after another: group
    // base 218 + 176 * group, then 16 * field, then the index in the group. Here that is group 0,
    // field 3, pad 5.
    image[218 + 3 * 16 + 5] = 1;         // pad 5 Behavior TOGGLE
    image[218 + 4 * 16 + 5] = 2;         // pad 5 A_TOUCH POLY
    image[218 + 0 * 16 + 5] = 2;         // pad 5 AssignType PROGRAM BANK
    // Pad 47 is group 2, index 15, field 10: 218 + 352 + 160 + 15 = 745, the last image byte.
    image[218 + 176 * 2 + 10 * 16 + 15] = static_cast<char>(255); // pad 47 B
    QCOMPARE(h.Parse(Bytes(image), image.size()), 0);
    const QList<QByteArray> lines = DumpLines(DumpOf(h));
    QCOMPARE(lines[0], QByteArray("ns:0xf0 0xf1 0xf2 0xf3 0xf4 0xf5 0xf6 0xf7 0xf8 0xf9 0xfa"));
    QCOMPARE(lines[1], QByteArray("Preset:200"));
    QCOMPARE(lines[2], QByteArray("ns:0x01 0x02 0x03 0x04 0xa0 0xb0 0xc0 0xff"));
    QCOMPARE(lines[5], QByteArray("TIME DIVISION:9"));
    // An enum code outside its table prints as empty text, while the time division prints its raw
    // number.
    QVERIFY(lines[7].startsWith("Knob-00  AssignType:, MidiChannel:1,"));
    QVERIFY(lines[25 + 5].startsWith("TriggerPad-05 AssignType:PROGRAM BANK, NOTE:35, MidiChannel:1, "
                                     "Behavior:TOGGLE, A_TOUCH:POLY,"));
    QVERIFY(lines[72].endsWith("RGB(127,127,255)"));
}

void TestQuorinHelper::worstCaseDumpFits()
{
    ProtocolHelper h;
    // Three-digit numbers everywhere and the longest text of every table.
    std::memset(&h.m_preset, 255, sizeof h.m_preset);
    for (int k = 0; k < 18; ++k)
        h.KnobAt(k).AssignType = 1; // "AFTERTOUCH"
    for (int i = 0; i < 48; ++i) {
        h.PadAt(i).AssignType = 2; // "PROGRAM BANK"
        h.PadAt(i).Behavior = 0;   // "MOMENTARY"
        h.PadAt(i).A_TOUCH = 1;    // "CHANNEL"
    }
    const QByteArray dump = DumpOf(h);
    QVERIFY(dump.size() > 10240); // longer than a 10240-byte buffer could take
    QVERIFY(dump.size() <= ProtocolHelper::kDumpCapacity);
    const QList<QByteArray> lines = DumpLines(dump);
    QCOMPARE(lines.size(), 73);
    QCOMPARE(lines[72], QByteArray("TriggerPad-47 AssignType:PROGRAM BANK, NOTE:255, MidiChannel:255, "
                                   "Behavior:MOMENTARY, A_TOUCH:CHANNEL, ProgramNnumber:255, ProgramBankMSB:255, "
                                   "ProgramBankLSB:255, RGB(255,255,255)"));

    // The file writer's buffer takes it too.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("receive.log");
    // Success here shows the file writer's work buffer holds a dump longer than 10240 bytes.
    QCOMPARE(h.ToReadableFile(QFile::encodeName(path).constData()), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), dump);
}

void TestQuorinHelper::converters_data()
{
    AddConverterTableRows(Converters());
}

void TestQuorinHelper::converters()
{
    CheckConverterTableRow(Converters());
    // Codes one past the end of each table give an empty string, and an unknown text gives code 0.
    QCOMPARE(*ProtocolHelper::TimeDivision2Str(8), '\0');
    QCOMPARE(*ProtocolHelper::Swing2Str(6), '\0');
    QCOMPARE(ProtocolHelper::Str2Swing("64%"), 0);
}

void TestQuorinHelper::sharedInstance()
{
    ProtocolHelper& a = ProtocolHelper::GetInstance();
    // GetInstance returns the same object on every call.
    QCOMPARE(&a, &ProtocolHelper::GetInstance());
    a.m_preset.Preset = 9;
    a.SetPresetIndex(3); // the base operation: the Preset byte stays
    QCOMPARE(static_cast<int>(ProtocolHelper::GetInstance().m_preset.Preset), 9);
    // Private helpers start with the defaults, whatever the shared one holds.
    ProtocolHelper own;
    QCOMPARE(static_cast<int>(own.m_preset.Preset), 0);
    // Reset returns the shared helper to the defaults, and its whole image matches a freshly
    // constructed one.
    a.Reset();
    QCOMPARE(SerializeOf(a), SerializeOf(own));
}

QTEST_GUILESS_MAIN(TestQuorinHelper)
#include "tst_quorin_helper.moc"
