// The shared MIDI vocabulary: note names, MMC command names and scale steps.
#include "CommUtils.h"
#include "HelperTestSupport.h"

#include <QtTest>

#include <vector>

class TestCommUtils : public QObject
{
    Q_OBJECT

private slots:
    void noteNames_data();
    void noteNames();
    void everyNoteRoundTrips();
    void namesThatAreNoNote_data();
    void namesThatAreNoNote();
    void mmcCommands();
    void scaleArrays_data();
    void scaleArrays();
    void scaleArrayBounds_data();
    void scaleArrayBounds();
};

// The octave is note / 12 − 1 and the letter is note % 12. For example, 60 gives C4 and 127 gives
// 127 % 12 = 7 (G) with 127 / 12 − 1 = 9, so G9.
void TestCommUtils::noteNames_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("name");
    QTest::newRow("lowest") << 0 << "C-1";
    QTest::newRow("first sharp") << 1 << "C#-1";
    QTest::newRow("last of octave -1") << 11 << "B-1";
    QTest::newRow("octave 0") << 12 << "C0";
    QTest::newRow("A0") << 21 << "A0";
    QTest::newRow("middle C") << 60 << "C4";
    QTest::newRow("A4") << 69 << "A4";
    QTest::newRow("C9") << 120 << "C9";
    QTest::newRow("highest") << 127 << "G9";
}

void TestCommUtils::noteNames()
{
    QFETCH(int, note);
    QFETCH(QString, name);
    // Note2Name takes a signed char. Both directions are checked: number to name, and name back to
    // number.
    QCOMPARE(QString::fromLatin1(CCommUtils::Note2Name(static_cast<signed char>(note))), name);
    QCOMPARE(CCommUtils::Name2Note(name.toLatin1().constData()), note);
}

void TestCommUtils::everyNoteRoundTrips()
{
    static const char* const letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int n = 0; n < 128; ++n) {
        // Builds the name from the same octave rule. For example, 69 gives letters[9] = A and 69 /
        // 12 − 1 = 4, so A4.
        const QString expected = QString("%1%2").arg(letters[n % 12]).arg(n / 12 - 1);
        const char* name = CCommUtils::Note2Name(static_cast<signed char>(n));
        QCOMPARE(QString::fromLatin1(name), expected);
        QCOMPARE(CCommUtils::Name2Note(name), n);
    }
    // Bytes above 127 arrive as negative codes and have no name.
    for (int code : {-1, -56, -128}) {
        // For these codes the result is still a valid pointer, to an empty string, so callers can
        // print it without a null check.
        const char* name = CCommUtils::Note2Name(static_cast<signed char>(code));
        QVERIFY(name != nullptr);
        QCOMPARE(*name, '\0');
    }
}

// Every one of these inputs must yield 0. Note 0 (C-1) also maps to 0, so a 0 result alone does
// not tell a refused name from C-1. "G#9" would be note 128.
void TestCommUtils::namesThatAreNoNote_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("lower case") << QByteArray("c-1");
    QTest::newRow("lower case sharp") << QByteArray("g9");
    QTest::newRow("flat") << QByteArray("Db4");
    QTest::newRow("blank inside") << QByteArray("C 4");
    QTest::newRow("trailing blank") << QByteArray("C4 ");
    QTest::newRow("above 127") << QByteArray("G#9");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("number") << QByteArray("60");
}

void TestCommUtils::namesThatAreNoNote()
{
    QFETCH(QByteArray, name);
    QCOMPARE(CCommUtils::Name2Note(name.constData()), 0);
}

void TestCommUtils::mmcCommands()
{
    // The MMC texts start at code 1. CheckConverter walks them both ways.
    const helpertest::ConverterTable mmc{"MMCCommandType",
                                        &CCommUtils::MMCCommandType2Str,
                                        &CCommUtils::Str2MMCCommandType,
                                        helpertest::MmcCommandTexts(),
                                        1};
    helpertest::CheckConverter(mmc);
    // Codes 0 and 14 lie just outside the text range and map to an empty string. "MMC Reset" is
    // the last code, 13. A null text is refused with 0.
    QCOMPARE(*CCommUtils::MMCCommandType2Str(0), '\0');
    QCOMPARE(*CCommUtils::MMCCommandType2Str(14), '\0');
    QCOMPARE(CCommUtils::Str2MMCCommandType("MMC Reset"), 13);
    QCOMPARE(CCommUtils::Str2MMCCommandType(nullptr), 0);
}

// Each row is a scale type, its name and its repeating step pattern. The chromatic pattern is a
// single step of 1.
void TestCommUtils::scaleArrays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("0") << 0 << "Chromatic" << QList<int>{1};
    QTest::newRow("1") << 1 << "Major" << QList<int>{2, 2, 1, 2, 2, 2, 1};
    QTest::newRow("2") << 2 << "Minor" << QList<int>{2, 1, 2, 2, 1, 2, 2};
    QTest::newRow("3") << 3 << "Phrygian" << QList<int>{1, 2, 2, 2, 1, 2, 2};
    QTest::newRow("4") << 4 << "Melodic Minor" << QList<int>{2, 1, 2, 2, 2, 2, 1};
    QTest::newRow("5") << 5 << "Harmonic Minor" << QList<int>{2, 1, 2, 2, 1, 3, 1};
    QTest::newRow("6") << 6 << "Mixolydian" << QList<int>{2, 2, 1, 2, 2, 1, 2};
    QTest::newRow("7") << 7 << "Lydian" << QList<int>{2, 2, 2, 1, 2, 2, 1};
    QTest::newRow("8") << 8 << "Dorian" << QList<int>{2, 1, 2, 2, 2, 1, 2};
    QTest::newRow("9") << 9 << "Locrian" << QList<int>{1, 2, 2, 1, 2, 2, 2};
}

void TestCommUtils::scaleArrays()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QList<int>, steps);
    QCOMPARE(QString::fromLatin1(CCommUtils::ScaleName(type)), name);

    // The full 512-element array: 0, then the steps over and over.
    std::vector<unsigned char> all(600, 0xEE);
    // Success returns 0. Entry 0 is always 0 and entry k ≥ 1 is steps[(k − 1) % steps.size()], so
    // for Major, entry 8 is steps[0] = 2.
    QCOMPARE(CCommUtils::GetScaleArray(static_cast<signed char>(type), all.data(), 512), 0);
    QCOMPARE(static_cast<int>(all[0]), 0);
    for (int k = 1; k < 512; ++k)
        QCOMPARE(static_cast<int>(all[static_cast<size_t>(k)]), steps[(k - 1) % steps.size()]);
    for (size_t k = 512; k < all.size(); ++k)
        QCOMPARE(static_cast<int>(all[k]), 0xEE);
    // Every seven-note pattern spans one octave.
    int span = 0;
    for (int k = 1; k <= 7; ++k)
        span += all[static_cast<size_t>(k)];
    QCOMPARE(span, steps.size() == 1 ? 7 : 12);

    // The callers' lengths: only the first `len` entries are written.
    for (int len : {0, 1, 10, 160, 240, 320}) {
        std::vector<unsigned char> part(512, 0xEE);
        QCOMPARE(CCommUtils::GetScaleArray(static_cast<signed char>(type), part.data(), len), 0);
        for (int k = 0; k < 512; ++k)
            QCOMPARE(part[static_cast<size_t>(k)], k < len ? all[static_cast<size_t>(k)] : static_cast<unsigned char>(0xEE));
    }
}

// Valid input is a type from 0 to 9 and a length from 0 to 512. Anything else returns −1.
void TestCommUtils::scaleArrayBounds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("result");
    QTest::newRow("major from 60") << 1 << 10 << 0;
    QTest::newRow("largest length") << 9 << 512 << 0;
    QTest::newRow("length above 512") << 1 << 513 << -1;
    QTest::newRow("negative length") << 1 << -1 << -1;
    QTest::newRow("scale 10") << 10 << 10 << -1;
    QTest::newRow("negative scale") << -1 << 10 << -1;
}

void TestCommUtils::scaleArrayBounds()
{
    QFETCH(int, type);
    QFETCH(int, len);
    QFETCH(int, result);
    std::vector<unsigned char> dst(600, 0xEE);
    QCOMPARE(CCommUtils::GetScaleArray(static_cast<signed char>(type), dst.data(), len), result);
    // On −1, all 600 bytes must still hold the sentinel, so nothing was written before the input
    // was refused.
    if (result != 0) {
        for (unsigned char b : dst)
            QCOMPARE(b, static_cast<unsigned char>(0xEE));
        return;
    }
    // The entries are steps, not notes. Adding them to 60, starting with the leading 0, gives 60,
    // 62, 64 and so on, and byte 10 stays unwritten.
    if (type == 1 && len == 10) {
        // "Major" from note 60 climbs 60 62 64 65 67 69 71 72 74 76.
        const int expected[10] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76};
        int note = 60;
        for (int k = 0; k < len; ++k) {
            note += dst[static_cast<size_t>(k)];
            QCOMPARE(note, expected[k]);
        }
        QCOMPARE(static_cast<int>(dst[10]), 0xEE);
    }
}

QTEST_GUILESS_MAIN(TestCommUtils)
#include "tst_comm_utils.moc"
