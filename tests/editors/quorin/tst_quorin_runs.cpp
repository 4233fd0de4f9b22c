// Value runs of the batch edit tool: order, 14-bit and scale runs over the
// chosen banks, and the clamp rule of the tool's edits.
#include "editors/quorin/QuorinBatchRuns.h"

#include <QMap>
#include <QtTest>

using quorin::BankChoice;
using quorin::RunOrder;

// Checks the functions that fill a run of values over the chosen banks: OrderRun7 and OrderRun14
// count up or down by one, ScaleRun steps by a scale's intervals from ScaleStep, and ClampText
// bounds typed text. Each run reports its writes through a callback of control index and value.
// The tests collect these into a Written map keyed by index and compare it with the expected map.
// A bank's indexes start at its bank number times the per-bank count, so a skipped bank leaves a
// gap in indexes while the values go on.
Q_DECLARE_METATYPE(RunOrder)
using Written = QMap<int, int>;
// Declaring Written lets QFETCH carry an expected map as a column of the data rows.
Q_DECLARE_METATYPE(Written)

namespace {

BankChoice Banks(const QString& letters)
{
    BankChoice b;
    // Bank i is chosen when the string holds the letter 'A' + i, so "AC" chooses banks 0 and 2,
    // and "" chooses none.
    for (int i = 0; i < 3; ++i)
        b.bank[i] = letters.contains(QChar('A' + i));
    return b;
}

// Consecutive values from `first` on consecutive control indexes from `index`.
Written Span(int index, int first, int count, int step = 1)
{
    Written w;
    // With a negative step the values count down: Span(0, 5, 6, -1) gives 5, 4, 3, 2, 1, 0 on
    // indexes 0 to 5.
    for (int i = 0; i < count; ++i)
        w.insert(index + i, first + i * step);
    return w;
}

// Entries of b go into a copy of a; on a shared index, b's value replaces a's.
Written Merge(Written a, const Written& b)
{
    for (auto it = b.begin(); it != b.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

} // namespace

class TestQuorinRuns : public QObject
{
    Q_OBJECT
private slots:
    void orderRun7_data();
    void orderRun7();
    void orderRun14_data();
    void orderRun14();
    void scaleRun_data();
    void scaleRun();
    void scaleStepsMatchTheTable();
    void clampText_data();
    void clampText();
};

void TestQuorinRuns::orderRun7_data()
{
    QTest::addColumn<QString>("banks");
    QTest::addColumn<int>("perBank");
    QTest::addColumn<RunOrder>("order");
    QTest::addColumn<int>("start");
    QTest::addColumn<Written>("expected");

    QTest::newRow("pads descending from 5 over A and B") << "AB" << 16 << RunOrder::Descending << 5 << Span(0, 5, 6, -1);
    // A fills indexes 0 to 15 with 100 to 115; B is skipped, so C starts at index 32 but its
    // values go on from 116 to 127, twelve in all.
    QTest::newRow("pads ascending from 100 over A and C")
        << "AC" << 16 << RunOrder::Ascending << 100 << Merge(Span(0, 100, 16), Span(32, 116, 12));
    // 120 to 127 is eight values; the run stops at 127 instead of wrapping, leaving the rest of A
    // and all of B and C alone.
    QTest::newRow("pads ascending from 120 stops at 127") << "ABC" << 16 << RunOrder::Ascending << 120 << Span(0, 120, 8);
    QTest::newRow("knobs descending from 3 over B and C") << "BC" << 6 << RunOrder::Descending << 3 << Span(6, 3, 4, -1);
    QTest::newRow("knobs ascending from 0 over all banks") << "ABC" << 6 << RunOrder::Ascending << 0 << Span(0, 0, 18);
    // -56 fits the signed char the run takes, and a descending run from below 0 writes nothing.
    QTest::newRow("descending from a negative start writes nothing") << "ABC" << 16 << RunOrder::Descending << -56 << Written();
    QTest::newRow("no bank chosen writes nothing") << "" << 16 << RunOrder::Ascending << 0 << Written();
    QTest::newRow("descending from 0 writes one zero") << "B" << 16 << RunOrder::Descending << 0 << Written{{16, 0}};
}

void TestQuorinRuns::orderRun7()
{
    QFETCH(QString, banks);
    QFETCH(int, perBank);
    QFETCH(RunOrder, order);
    QFETCH(int, start);
    QFETCH(Written, expected);
    Written got;
    // Counting calls catches an index written twice, which the map alone would fold into one
    // entry.
    int writes = 0;
    quorin::OrderRun7(Banks(banks), perBank, order, static_cast<signed char>(start), [&](int index, int v) {
        got.insert(index, v);
        ++writes;
    });
    QCOMPARE(got, expected);
    QCOMPARE(writes, expected.size());
}

void TestQuorinRuns::orderRun14_data()
{
    QTest::addColumn<QString>("banks");
    QTest::addColumn<RunOrder>("order");
    QTest::addColumn<int>("start");
    QTest::addColumn<Written>("expected");

    // 127 * 128 + 124 is 16380, three below the 14-bit top of 16383, so only indexes 0 to 3 are
    // written.
    QTest::newRow("ascending from 16380 over A and B ends at 16383")
        << "AB" << RunOrder::Ascending << (127 * 128 + 124) << Span(0, 16380, 4);
    QTest::newRow("descending from 130 crosses a 7-bit boundary") << "A" << RunOrder::Descending << 130 << Span(0, 130, 6, -1);
    QTest::newRow("descending from 2 over C") << "C" << RunOrder::Descending << 2 << Span(12, 2, 3, -1);
    QTest::newRow("ascending over A and C skips B") << "AC" << RunOrder::Ascending << 1000 << Merge(Span(0, 1000, 6), Span(12, 1006, 6));
}

void TestQuorinRuns::orderRun14()
{
    QFETCH(QString, banks);
    QFETCH(RunOrder, order);
    QFETCH(int, start);
    QFETCH(Written, expected);
    Written got;
    quorin::OrderRun14(Banks(banks), 6, order, static_cast<short>(start), [&](int index, int v) { got.insert(index, v); });
    QCOMPARE(got, expected);
}

void TestQuorinRuns::scaleRun_data()
{
    QTest::addColumn<QString>("banks");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("start");
    QTest::addColumn<Written>("expected");

    const int major[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86};
    Written majorA;
    for (int i = 0; i < 16; ++i)
        majorA.insert(i, major[i]);
    QTest::newRow("Major from 60 on A") << "A" << 1 << 60 << majorA;
    Written majorAB = majorA;
    // B goes on from the step after 86: step 15 is pattern[15 % 7] = 2, giving 88, then 89, 91 and
    // so on up to 113.
    const int majorB[] = {88, 89, 91, 93, 95, 96, 98, 100, 101, 103, 105, 107, 108, 110, 112, 113};
    for (int i = 0; i < 16; ++i)
        majorAB.insert(16 + i, majorB[i]);
    QTest::newRow("Major from 60 on A and B goes on from 88") << "AB" << 1 << 60 << majorAB;
    QTest::newRow("Chromatic from 0 over A, B and C") << "ABC" << 0 << 0 << Span(0, 0, 48);
    QTest::newRow("Chromatic from 100 over A and B stops at 127")
        << "AB" << 0 << 100 << Merge(Span(0, 100, 16), Span(16, 116, 12));
    QTest::newRow("start 127 writes only the first pad") << "BC" << 0 << 127 << Written{{16, 127}};
    QTest::newRow("start above 127 writes nothing") << "ABC" << 0 << 128 << Written();
    Written minorC;
    // Steps count from the first pad written, not from pad 32, so C starts at step 0 of the Minor
    // pattern: 0, 2, 3, 5 and on to 26.
    const int minor[] = {0, 2, 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 20, 22, 24, 26};
    for (int i = 0; i < 16; ++i)
        minorC.insert(32 + i, minor[i]);
    QTest::newRow("Minor from 0 on C alone starts the steps afresh") << "C" << 2 << 0 << minorC;
}

void TestQuorinRuns::scaleRun()
{
    QFETCH(QString, banks);
    QFETCH(int, scale);
    QFETCH(int, start);
    QFETCH(Written, expected);
    Written got;
    quorin::ScaleRun(Banks(banks), scale, start, [&](int index, int v) { got.insert(index, v); });
    QCOMPARE(got, expected);
}

void TestQuorinRuns::scaleStepsMatchTheTable()
{
    // Each scale repeats its seven-step pattern (Chromatic: steps of 1) over all 47 steps.
    const QVector<QVector<int>> patterns = {
        {1}, {2, 2, 1, 2, 2, 2, 1}, {2, 1, 2, 2, 1, 2, 2}, {1, 2, 2, 2, 1, 2, 2}, {2, 1, 2, 2, 2, 2, 1},
        {2, 1, 2, 2, 1, 3, 1}, {2, 2, 1, 2, 2, 1, 2}, {2, 2, 2, 1, 2, 2, 1}, {2, 1, 2, 2, 2, 1, 2}, {1, 2, 2, 1, 2, 2, 2},
    };
    // 47 steps span the 48 pads of three 16-pad banks; k % size repeats each pattern, so for scale
    // 1, step 7 is again 2.
    for (int s = 0; s < patterns.size(); ++s) {
        for (int k = 0; k < 47; ++k)
            QCOMPARE(quorin::ScaleStep(s, k), patterns[s][k % patterns[s].size()]);
    }
}

void TestQuorinRuns::clampText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("expected");
    QTest::newRow("above the range") << "300" << 0 << 127 << 127;
    QTest::newRow("leading zeros") << "007" << 0 << 127 << 7;
    QTest::newRow("not a number") << "abc" << 0 << 127 << 0;
    QTest::newRow("empty") << "" << 0 << 127 << 0;
    QTest::newRow("14-bit top") << "20000" << 0 << 16383 << 16383;
    QTest::newRow("below the range") << "-5" << 0 << 255 << 0;
    // 99999999999 is beyond the range of int, yet it still clamps to hi.
    QTest::newRow("huge") << "99999999999" << 0 << 127 << 127;
}

void TestQuorinRuns::clampText()
{
    QFETCH(QString, text);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, expected);
    // ClampText takes a C string, so the QString becomes UTF-8 bytes that stay alive for the call.
    QCOMPARE(quorin::ClampText(text.toUtf8().constData(), lo, hi), expected);
}

QTEST_APPLESS_MAIN(TestQuorinRuns)
#include "tst_quorin_runs.moc"
