// Kit pieces the keyboard editors brought: calibration rows and their number
// reading, option lists in an order of their own, select-only control
// buttons, the shared knob/slider batch section and the standard menus.
#include "kit/BatchEditTables.h"
#include "kit/FaderSection.h"
#include "kit/KitMainWindow.h"
#include "kit/PanelRow.h"
#include "kit/RecordButton.h"

#include <QMimeData>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Maps 0, 1 and 2 to "Zero", "One" and "Two" and every other value, negatives included, to an
// empty string; the option rows below use it to turn a stored value into its list text.
const char* Word(signed char v)
{
    static const char* const kWords[] = {"Zero", "One", "Two"};
    return v >= 0 && v < 3 ? kWords[static_cast<int>(v)] : "";
}
// Reverses Word by trying each value 0..2 with strcmp; text that matches no name reads as 0, the
// same value as "Zero".
int WordValue(const char* text)
{
    for (int v = 0; v < 3; ++v) {
        if (std::strcmp(Word(static_cast<signed char>(v)), text) == 0)
            return v;
    }
    return 0;
}

} // namespace

class TestKitAdditions : public QObject
{
    Q_OBJECT
private slots:
    void calibrationCommit_data();
    void calibrationCommit();
    void calibrationCaptions();
    void orderedOptionList();
    void selectOnlyButton();
    void rangeSectionPages();
    void standardMenus();
};

// "leading" is what LeadingInt reads: it skips leading blanks, stops at the first non-digit ("
// 12abc" gives 12), gives 0 when no digit leads ("x9"), and saturates at the int limits
// ("2147483648" gives 2147483647, the long negative gives INT_MIN). "stored" is that number
// clamped into a byte: 300 gives 255 and -5 gives 0.
void TestKitAdditions::calibrationCommit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("leading");
    QTest::newRow("plain") << QByteArray("64") << 64 << 64;
    QTest::newRow("above a byte") << QByteArray("300") << 255 << 300;
    QTest::newRow("negative") << QByteArray("-5") << 0 << -5;
    QTest::newRow("letters") << QByteArray("x9") << 0 << 0;
    QTest::newRow("digits then letters") << QByteArray(" 12abc") << 12 << 12;
    QTest::newRow("int max") << QByteArray("2147483647") << 255 << 2147483647;
    QTest::newRow("past int max") << QByteArray("2147483648") << 255 << 2147483647;
    QTest::newRow("int min") << QByteArray("-2147483648") << 0 << int(-2147483647 - 1);
    QTest::newRow("far too long") << QByteArray("-99999999999999999999") << 0 << int(-2147483647 - 1);
}

void TestKitAdditions::calibrationCommit()
{
    QFETCH(QByteArray, text);
    QFETCH(int, stored);
    QFETCH(int, leading);
    QCOMPARE(kit::LeadingInt(text.constData()), leading);
    // Each byte starts at its index plus one, so a write that spills past index 5 shows up in a
    // neighbour.
    unsigned char values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const kit::PanelRow& row = kit::CalibrationRows()[5];
    // StoreRow returns the text of the byte it stored rather than the typed text, so "300" comes
    // back as "255".
    QCOMPARE(kit::StoreRow(row, text.constData(), values, 8, 23), QString::number(stored));
    QCOMPARE(int(values[5]), stored);
    // Only byte 5 changes: bytes 4 and 6 keep 5 and 7, so the row writes one byte at its own
    // offset.
    QCOMPARE(int(values[4]), 5);
    QCOMPARE(int(values[6]), 7);
    QCOMPARE(kit::ShowRow(row, values, 8), QString::number(stored));
    QVERIFY(!kit::IsListRow(row));
}

// Captions count pads from 1 while offsets count from 0, so the sixteenth row reads "Pad #16:" and
// writes byte 15.
void TestKitAdditions::calibrationCaptions()
{
    const kit::PanelRow* rows = kit::CalibrationRows();
    QCOMPARE(QString(rows[0].caption), QString("Pad #1:"));
    QCOMPARE(QString(rows[15].caption), QString("Pad #16:"));
    QCOMPARE(rows[15].offset, 15);
}

// OrderedOption lists its names in the order kOrder gives (0, 2, 1 becomes Zero, Two, One) but
// stores a name's value, not its list position.
void TestKitAdditions::orderedOptionList()
{
    static const signed char kOrder[] = {0, 2, 1};
    const kit::PanelRow row = kit::rows::OrderedOption("Assign:", 0, Word, WordValue, kOrder, 3, true);
    QCOMPARE(kit::ListItems(row), QStringList({"Zero", "Two", "One"}));
    unsigned char record[1] = {0};
    // "One" stores 1 even though it is third in the list, where position 2 would point at "Two".
    kit::StoreRow(row, "One", record, 1, 23);
    QCOMPARE(int(record[0]), 1);
    QCOMPARE(kit::ShowRow(row, record, 1), QString("One"));
    // The plain option keeps its numeric order.
    QCOMPARE(kit::ListItems(kit::rows::Option("o", 0, Word, WordValue, 3)), QStringList({"Zero", "One", "Two"}));
    // WithComboWidth returns the row with the given combo width set.
    QCOMPARE(kit::rows::WithComboWidth(row, 145).comboWidth, 145);
}

// A select-only binding carries no record: it takes no drops, its payload has no formats, and it
// refuses a real binding's payload, yet checking it still emits _OnSelected once.
void TestKitAdditions::selectOnlyButton()
{
    unsigned char records[2][3] = {{1, 2, 3}, {4, 5, 6}};
    QObject owner;
    CRecordButtonBase selectOnly(kit::SelectOnlyBinding(), nullptr);
    // The carrier's getter hands out records[i] for each of its two indexes, and it is bound below
    // at index 1.
    CRecordButtonBase carrier(kit::MakeBinding<unsigned char[3]>("ROW", "application/test", 2,
                                                                  [&records](int i) { return &records[i]; }),
                              nullptr);
    selectOnly.Bind(0, &owner);
    carrier.Bind(1, &owner);
    QVERIFY(!selectOnly.acceptDrops());
    QVERIFY(carrier.acceptDrops());
    std::unique_ptr<QMimeData> payload(carrier.MakePayload());
    QVERIFY(!selectOnly.TakeDrop(payload.get()));
    QVERIFY(std::unique_ptr<QMimeData>(selectOnly.MakePayload())->formats().isEmpty());
    QSignalSpy selected(&selectOnly, &CRecordButtonBase::_OnSelected);
    selectOnly.setChecked(true);
    QCOMPARE(selected.count(), 1);
}

// The upper and lower fields are set to 2 and 3 so the test can find which action writes field 2.
void TestKitAdditions::rangeSectionPages()
{
    kit::FaderFields fields;
    fields.upper = 2;
    fields.lower = 3;
    const kit::BatchSection s =
        kit::FaderSection(kit::kKnobFaders, fields, {"", "", QRect(), "", 0, kit::RowTops(80, 7)}, {});
    QCOMPARE(s.selector.id, 103);
    // Row tops step by 26 pixels from 80, so seven rows end at 80 + 6 * 26 = 236.
    QCOMPARE(s.rowY, std::vector<int>({80, 106, 132, 158, 184, 210, 236}));
    QCOMPARE(s.layouts.size(), size_t(3));
    QCOMPARE(s.layouts[0].value, 1); // Continuous lands on Absolute
    QCOMPARE(s.layouts[0].rows.size(), size_t(6));
    // Row id 100 is captioned "Right Value" in the first layout and "MSB" in the second, so the
    // same id can carry a different caption in each layout.
    QCOMPARE(s.layouts[0].rows[1].def.id, 100);
    QCOMPARE(QString(s.layouts[0].rows[1].def.caption), QString("Right Value"));
    QCOMPARE(s.layouts[1].rows[1].def.id, 100);
    QCOMPARE(QString(s.layouts[1].rows[1].def.caption), QString("MSB"));
    QCOMPARE(s.mode.modeRowId, 104);
    QCOMPARE(s.mode.layouts[1].rows.size(), size_t(3)); // Relative: channel, order, start
    bool upperWrites = false;
    // Looks for an action that writes row 100 into field 2, the upper field set above.
    for (const kit::BatchAction& a : s.actions)
        upperWrites = upperWrites || (a.rowId == 100 && a.field == 2);
    QVERIFY(upperWrites);
}

// With the scene actions the table has 18 entries, and the two extra ones come last.
void TestKitAdditions::standardMenus()
{
    const kit::MenuTable& menus = kit::StandardMenus(true);
    // Sixteen connected actions, then the form's two scene actions in no menu.
    QCOMPARE(menus.count, 18);
    QCOMPARE(QString(menus.actions[15].name), QString("Menu_SelectDeviceType"));
    QCOMPARE(QString(menus.actions[16].name), QString("Menu_ReadSceneData"));
    QCOMPARE(menus.actions[16].menu, -1);
    QCOMPARE(menus.actions[17].menu, -1);
    // The third menu's first entry is the object name as it stands in the table.
    QCOMPARE(QString(menus.menus[2][0]), QString("menuWindwos"));

    // Without them the form has the sixteen alone, and no action in no menu.
    const kit::MenuTable& plain = kit::StandardMenus(false);
    QCOMPARE(plain.count, 16);
    // Every action in the plain table has a menu, and its name matches the full table at the same
    // index, so the full table only appends the two scene actions after the sixteen.
    for (int i = 0; i < plain.count; ++i) {
        QVERIFY2(plain.actions[i].menu >= 0, plain.actions[i].name);
        QCOMPARE(QString(plain.actions[i].name), QString(menus.actions[i].name));
    }

    // The form's own first captions, before InitUI gives the final ones.
    QStringList formCaptions;
    // The form captions are read as UTF-8.
    for (int i = 0; i < plain.count; ++i)
        formCaptions << QString::fromUtf8(plain.actions[i].formCaption);
    QCOMPARE(formCaptions,
             QStringList({"New", "Open Preset", "Close Window", "Save", "Save as", "Load From Hardware",
                          "Send To Hardware", "MIDI Setup", "Quit", "Auto Populate Tool", "Send Multiple Presets",
                          "Minimize Window", "Bring All To Front", "Open User Guide", "About",
                          "Select Device Type"}));
}

QTEST_MAIN(TestKitAdditions)
#include "tst_kit_additions.moc"
