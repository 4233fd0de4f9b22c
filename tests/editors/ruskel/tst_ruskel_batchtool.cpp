// The Ruskel batch-edit tool: its sections' rows by assign type and mode, and
// what APPLY writes into the pads, knobs, keys and buttons of the preset.
#include "../BatchToolSteps.h"
#include "../EditorTestDir.h"
#include "../KeyboardBatchSteps.h"
#include "editors/ruskel/CRuskelAutoPopulateToolDlg.h"
#include "editors/ruskel/RuskelModel.h"
#include "editors/ruskel/RuskelTables.h"

#include "PopulateItem.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

using ruskel::Preset;

using keyboard_test::Pick;
using keyboard_test::Tick;
using keyboard_test::Titles;
using keyboard_test::Type;

} // namespace

// Drives the batch-edit dialog through its section rows and APPLY handlers and checks what lands
// in the preset. Rows are addressed by section and a row number starting at 1, where row 1 is
// Assign Type and the rest follow the order of the titles. A test sets rows with Pick, Tick and
// Type, calls the section's _On...Apply handler, and reads the result back through Preset(), often
// against a copy taken before APPLY. cleanup destroys the dialog that init opens, so each test
// starts from the dialog's default rows.
class TestRuskelBatchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    void init();
    void cleanup() { m_dlg.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        batch_test::CheckSectionsReachTheirHandlers(*m_dlg);
    }

    void initialRows();
    void rowsByType_data();
    void rowsByType();
    void padRuns_data();
    void padRuns();
    void keyScaleAndOrder_data();
    void keyScaleAndOrder();
    void buttonsTickedAtStart();
    void knobRelativeKeepsModeTick();
    void nothingTickedWritesNothing();

private:
    // This pointer owns the dialog under test; init opens it and cleanup resets it.
    std::unique_ptr<CRuskelAutoPopulateToolDlg> m_dlg;
};

void TestRuskelBatchTool::init() { keyboard_test::OpenTool<CRuskelAutoPopulateToolDlg, RuskelProtocolHelper>(m_dlg); }

void TestRuskelBatchTool::initialRows()
{
    QCOMPARE(m_dlg->size(), QSize(1020, 561));
    QCOMPARE(Titles(*m_dlg, ruskel::kPadSection),
             QStringList({"Assign Type", "Mode Option", "Midi Channel", "Color", "Scale", "Note Start"}));
    QCOMPARE(Titles(*m_dlg, ruskel::kKnobSection), QStringList({"Assign Type", "Mode Option", "Right Value",
                                                                "Left Value", "Midi Channel", "Order",
                                                                "CC Number Start"}));
    QCOMPARE(Titles(*m_dlg, ruskel::kKeySection),
             QStringList({"Assign Type", "Mode Option", "Midi Channel", "Scale", "Note Start"}));
    QCOMPARE(Titles(*m_dlg, ruskel::kButtonSection), QStringList({"Assign Type", "Mode Option", "Min", "Max",
                                                                  "Midi Channel", "Color", "Order",
                                                                  "CC Number Start"}));
    // Every Assign Type drop-down is fixed to its items but the BUTTONS one.
    for (int section : {ruskel::kPadSection, ruskel::kKnobSection, ruskel::kKeySection, ruskel::kButtonSection}) {
        // The assign drop-down is the row's child named "comboBox"; a maximum height other than
        // QWIDGETSIZE_MAX marks its list as held to a set height.
        QComboBox* assign = m_dlg->Row(section, 1)->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QCOMPARE(assign->view()->maximumHeight() != QWIDGETSIZE_MAX, section != ruskel::kButtonSection);
    }
}

void TestRuskelBatchTool::rowsByType_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");

    // MMC drops Mode Option and Midi Channel from the pad section and adds Order and Device ID
    // Start, which the MMC run in padRuns fills.
    QTest::newRow("pads mmc") << int(ruskel::kPadSection) << 1
                              << QStringList{"Assign Type", "MMC Command", "Color", "Order", "Device ID Start"};
    QTest::newRow("pads patch change") << int(ruskel::kPadSection) << 2
                                       << QStringList{"Assign Type", "LSB", "MSB", "Midi Channel", "Color", "Order",
                                                      "Program Start"};
    QTest::newRow("pads off") << int(ruskel::kPadSection) << 0 << QStringList{"Assign Type", "Color"};
    QTest::newRow("knobs nrpn") << int(ruskel::kKnobSection) << 2
                                << QStringList{"Assign Type", "Mode Option", "MSB", "LSB", "Midi Channel"};
    QTest::newRow("keys switched") << int(ruskel::kKeySection) << 1
                                   << QStringList{"Assign Type", "Mode Option", "On Value", "Off Value",
                                                  "Midi Channel", "Order", "CC Number Start"};
    // Keys set to Off keep only the Assign Type row.
    QTest::newRow("keys off") << int(ruskel::kKeySection) << 0 << QStringList{"Assign Type"};
    QTest::newRow("buttons off") << int(ruskel::kButtonSection) << 0 << QStringList{"Assign Type", "Color"};
}

void TestRuskelBatchTool::rowsByType() { keyboard_test::RowsByType(*m_dlg); }

void TestRuskelBatchTool::padRuns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runRow");  // Order or Scale row
    QTest::addColumn<int>("direction"); // list value of the run row
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("field");   // byte of the pad record the run fills
    QTest::addColumn<QList<int>>("expected"); // pads 1.. in order; the rest keep their values

    // Counting up from 120 writes pads 1 to 8 with 120 to 127 and stops, so every later pad keeps
    // its byte.
    QTest::newRow("switched ascending from 120") << 3 << 7 << 0 << 8 << 120 << 1
                                                 << QList<int>{120, 121, 122, 123, 124, 125, 126, 127};
    // Patch change has Order at row 6 and Program Start at row 7, matching its titles in
    // rowsByType; direction 1 counts down, giving 5 to 0 on six pads.
    QTest::newRow("patch descending from 5") << 2 << 6 << 1 << 7 << 5 << 1 << QList<int>{5, 4, 3, 2, 1, 0};
    // The MMC run fills byte 9 instead of byte 1, and all sixteen values from 10 to 25 stay under
    // 127.
    QTest::newRow("mmc order numbers device ids") << 1 << 4 << 0 << 5 << 10 << 9
        << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Row 5 is Scale for note pads; chromatic from 127 has room for one pad only.
    QTest::newRow("note chromatic from 127") << 4 << 5 << 0 << 6 << 127 << 1 << QList<int>{127};
}

void TestRuskelBatchTool::padRuns()
{
    QFETCH(int, type);
    QFETCH(int, runRow);
    QFETCH(int, direction);
    QFETCH(int, startRow);
    QFETCH(int, start);
    QFETCH(int, field);
    QFETCH(QList<int>, expected);

    const int s = ruskel::kPadSection;
    // Switch away and back so that a section left on MMC before still counts.
    Pick(m_dlg->Row(s, 1), 3);
    Pick(m_dlg->Row(s, 1), type);
    Pick(m_dlg->Row(s, runRow), direction);
    Tick(m_dlg->Row(s, runRow));
    Type(m_dlg->Row(s, startRow), start);
    // The copy is taken before APPLY so that unwritten pads and the other field can be checked
    // against their old bytes.
    RuskelPreset before = Preset();
    QVERIFY(m_dlg->_OnPadApply());
    for (int pad = 0; pad < ruskel::kPadCount; ++pad) {
        // field is a byte offset into the pad record, so the record is read as raw bytes.
        const auto* now = reinterpret_cast<const unsigned char*>(&Preset().pad[pad]);
        const auto* was = reinterpret_cast<const unsigned char*>(&before.pad[pad]);
        // Pads past the expected list must keep their earlier byte, for example pads 9 onward in
        // the run from 120.
        const int want = pad < expected.size() ? expected[pad] : was[field];
        QCOMPARE(int(now[field]), want);
        // The other number field is untouched.
        const int other = field == 1 ? 9 : 1;
        QCOMPARE(now[other], was[other]);
    }
}

void TestRuskelBatchTool::keyScaleAndOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runRow");
    QTest::addColumn<int>("listValue");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("written"); // keys 1..written get start, start +- 1, ...
    QTest::addColumn<bool>("descending");

    // For note keys, Scale is row 4 and Note Start is row 5; from 100, the 25 keys get 100 to 124.
    QTest::newRow("note chromatic from 100") << 2 << 4 << 0 << 5 << 100 << 25 << false;
    // From 110 only 18 keys fit, from 110 up to 127.
    QTest::newRow("note chromatic from 110") << 2 << 4 << 0 << 5 << 110 << 18 << false;
    // Switched keys have Order at row 6 and CC Number Start at row 7; list value 1 counts down, so
    // 11 keys get 10 down to 0.
    QTest::newRow("switched descending from 10") << 1 << 6 << 1 << 7 << 10 << 11 << true;
}

void TestRuskelBatchTool::keyScaleAndOrder()
{
    QFETCH(int, type);
    QFETCH(int, runRow);
    QFETCH(int, listValue);
    QFETCH(int, startRow);
    QFETCH(int, start);
    QFETCH(int, written);
    QFETCH(bool, descending);

    const int s = ruskel::kKeySection;
    Pick(m_dlg->Row(s, 1), type);
    Pick(m_dlg->Row(s, runRow), listValue);
    Tick(m_dlg->Row(s, runRow));
    Type(m_dlg->Row(s, startRow), start);
    const RuskelPreset before = Preset();
    QVERIFY(m_dlg->_OnKeyApply());
    for (int key = 0; key < ruskel::kKeyCount; ++key) {
        // Both the note run and the switched run are read back from CCNumber, the field the run
        // writes in either case.
        const int want = key < written ? (descending ? start - key : start + key) : before.key[key].CCNumber;
        QCOMPARE(int(Preset().key[key].CCNumber), want);
    }
}

void TestRuskelBatchTool::buttonsTickedAtStart()
{
    // Only the section box is ticked, so every row goes in at its default.
    m_dlg->findChild<QCheckBox*>("button_checkBox")->setChecked(true);
    // Row 8, CC Number Start, has no check box of its own, yet the loop below shows its run
    // written.
    QVERIFY(!m_dlg->Row(ruskel::kButtonSection, 8)->GetCheckState()); // no check box
    keyboard_test::ApplyButtonsSection(*m_dlg, Preset());
    for (int i = 0; i < ruskel::kButtonCount; ++i) {
        const RuskelButton& b = Preset().button[i];
        QCOMPARE(int(b.AssignType), 1);
        QCOMPARE(int(b.ModeOption), 0);
        QCOMPARE(int(b.Min), 0);
        QCOMPARE(int(b.Max), 127);
        QCOMPARE(int(b.MidiChannel), 0);
        QCOMPARE(QColor(b.R, b.G, b.B), QColor(46, 127, 238));
        // The default Order counts up from 0, so button i gets CC number i.
        QCOMPARE(int(b.CCNumber), i);
    }
}

void TestRuskelBatchTool::knobRelativeKeepsModeTick()
{
    const int s = ruskel::kKnobSection;
    // The mode row is ticked before the pick, to check that the redraw hiding the value rows keeps
    // that tick.
    Tick(m_dlg->Row(s, 2));
    Pick(m_dlg->Row(s, 2), 2); // Relative2
    // Relative2 hides Right Value and Left Value, leaving five rows.
    QCOMPARE(Titles(*m_dlg, s), QStringList({"Assign Type", "Mode Option", "Midi Channel", "Order", "CC Number Start"}));
    QVERIFY(m_dlg->Row(s, 2)->GetCheckState());
    Pick(m_dlg->Row(s, 2), 0); // Absolute: the value rows come back with their defaults
    QCOMPARE(m_dlg->Row(s, 3)->GetEditIntValue(), 127);
    QCOMPARE(m_dlg->Row(s, 4)->GetEditIntValue(), 0);
    // Each knob gets mode 0, which shows the tick survived both redraws.
    QVERIFY(m_dlg->_OnKnobApply());
    for (const RuskelKnob& k : Preset().knob)
        QCOMPARE(int(k.ModeOption), 0);
}

void TestRuskelBatchTool::nothingTickedWritesNothing()
{
    const RuskelPreset before = Preset();
    // With no row ticked, each APPLY handler returns false, and a byte compare of the whole preset
    // shows nothing changed.
    QVERIFY(!m_dlg->_OnPadApply() && !m_dlg->_OnKnobApply() && !m_dlg->_OnKeyApply() && !m_dlg->_OnButtonApply());
    QCOMPARE(std::memcmp(&before, &Preset(), sizeof before), 0);
    // Row 4 of the buttons section is Max, a typed number row.
    keyboard_test::TypedNumberClamps(m_dlg->Row(ruskel::kButtonSection, 4));
}

QTEST_MAIN(TestRuskelBatchTool)
#include "tst_ruskel_batchtool.moc"
