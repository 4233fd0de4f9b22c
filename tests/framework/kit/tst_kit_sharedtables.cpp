// The kit's shared control tables: lit-pad and transport-key pages built from
// a record type and its converters, the pad mode mending, and the record
// byte helpers the named panels and windows use.
#include "kit/RecordBytes.h"
#include "kit/SharedControlTables.h"

#include "EnumTable.h"

#include <QtTest>

namespace {

// A lit pad record with an extra leading byte, so offsets are not the defaults.
struct TestPad
{
    unsigned char Spare;
    unsigned char AssignType, CCNumber, MidiChannel, ModeOption, OffValue, OnValue, R, G, B;
};

// Codes index these tables: types 0..3 and modes 0..1.
const char* const kTypes[] = {"Off", "Program", "Switch", "Key"};
const char* const kModes[] = {"Push", "Hold"};

// Supplies the converters the page templates call by name; the pad and transport converters share
// the same two tables.
struct TestTexts
{
    static const char* PadAssignType2Str(signed char c) { return enumtable::Text(kTypes, c); }
    static int Str2PadAssignType(const char* t) { return enumtable::Code(kTypes, t); }
    static const char* PadModeOption2Str(signed char c) { return enumtable::Text(kModes, c); }
    static int Str2PadModeOption(const char* t) { return enumtable::Code(kModes, t); }
    static const char* TransportAssignType2Str(signed char c) { return enumtable::Text(kTypes, c); }
    static int Str2TransportAssignType(const char* t) { return enumtable::Code(kTypes, t); }
    static const char* Behavior2Str(signed char c) { return enumtable::Text(kModes, c); }
    static int Str2Behavior(const char* t) { return enumtable::Code(kModes, t); }
};

// Collects the captions of the first rowCount rows, in order.
QStringList Captions(const kit::PanelPage& page)
{
    QStringList out;
    for (int i = 0; i < page.rowCount; ++i)
        out << QString::fromLatin1(page.rows[i].caption);
    return out;
}

} // namespace

class TestKitSharedTables : public QObject
{
    Q_OBJECT
private slots:
    // The assign type picks the rows. Switch and key types mend a mode they cannot hold to 1,
    // while off and program types keep mode 7. Type 9 is unknown and shows the type row alone,
    // without colours.
    void litPadPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("modeAfter");
        const QStringList colours {"Color R:", "Color G:", "Color B:"};
        QTest::newRow("off keeps mode 7") << 0 << 7 << (QStringList {"Assign Type:"} + colours) << 7;
        QTest::newRow("patch change keeps mode 7")
            << 1 << 7
            << (QStringList {"Assign Type:", "Program Number:", "LSB:", "MSB:", "MIDI Channel:"} + colours) << 7;
        QTest::newRow("switched mends mode 7")
            << 2 << 7 << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "Max:", "Min:", "MIDI Channel:"} + colours)
            << 1;
        QTest::newRow("note mends mode 2")
            << 3 << 2 << (QStringList {"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"} + colours) << 1;
        QTest::newRow("unknown type: row 1 alone") << 9 << 7 << QStringList {"Assign Type:"} << 7;
    }

    void litPadPages()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        QFETCH(int, modeAfter);
        TestPad pad {};
        pad.AssignType = static_cast<unsigned char>(type);
        pad.ModeOption = static_cast<unsigned char>(mode);
        // Index 11 gives the title "Pad 12", so titles count from one.
        const kit::PanelPage page = kit::LitPadPage<TestPad, TestTexts>(11, kit::BytesOf(pad));
        QCOMPARE(page.title, QStringLiteral("Pad 12"));
        QCOMPARE(Captions(page), captions);
        QCOMPARE(page.rows[0].offset, 1);
        // toText converts the code it is given, 2, not the stored type.
        QCOMPARE(QString::fromLatin1(page.rows[0].toText(2)), QStringLiteral("Switch"));
        // BytesOf lets the correction change the pad in place.
        kit::CorrectLitPad<TestPad>(kit::BytesOf(pad));
        QCOMPARE(int(pad.ModeOption), modeAfter);
    }

    void transportKeyPages()
    {
        // Uses the real transport key record type rather than a test struct.
        control_records::TransportkeyFields key {};
        key.AssignType = 2;
        kit::PanelPage page = kit::TransportKeyPage<TestTexts>(3, kit::BytesOf(key));
        QCOMPARE(page.title, QStringLiteral("Transport-REC"));
        QCOMPARE(Captions(page), (QStringList {"Assign Type:", "MMC Device ID:", "MMC Command:", "Color R:",
                                               "Color G:", "Color B:"}));
        key.AssignType = 1;
        page = kit::TransportKeyPage<TestTexts>(6, kit::BytesOf(key));
        QCOMPARE(page.title, QStringLiteral("Transport-"));
        // Assign type 1 gives nine rows, against six for type 2.
        QCOMPARE(page.rowCount, 9);
        // Row 2 converts through the behaviour table, so code 1 reads "Hold".
        QCOMPARE(QString::fromLatin1(page.rows[2].toText(1)), QStringLiteral("Hold"));
    }

    void recordBytes()
    {
        TestPad pads[3] {};
        const TestPad one {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Indexes 3 and -1 fall outside the three pads; the checks show that only pads[2] changed.
        kit::StoreRecord(pads, 2, one);
        kit::StoreRecord(pads, 3, TestPad {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        kit::StoreRecord(pads, -1, TestPad {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        QCOMPARE(int(pads[2].B), 10);
        QCOMPARE(int(pads[0].B) + int(pads[1].B), 0);
        // Missing bytes read as zero; extra ones are dropped.
        const TestPad shortPad = kit::RecordFrom<TestPad>(QByteArray("\x01\x02", 2));
        QCOMPARE(int(shortPad.AssignType), 2);
        QCOMPARE(int(shortPad.B), 0);
        // 40 bytes is more than the record holds, so every field reads 5 and the rest is ignored.
        const TestPad longPad = kit::RecordFrom<TestPad>(QByteArray(40, '\x05'));
        QCOMPARE(int(longPad.B), 5);
    }
};

QTEST_MAIN(TestKitSharedTables)
#include "tst_kit_sharedtables.moc"
