// The Fennix batch-edit tool: the first pages of its five sections, the pages
// an Assign Type brings, and APPLY's writes, order and scale runs, reported to
// the host only when a row took part.
#include "FennixTestSupport.h"
#include "editors/fennix/CFennixAutoPopulateToolDlg.h"
#include "editors/fennix/FennixBatchTables.h"
#include "editors/fennix/FennixModel.h"

#include "PopulateItem.h"

#include <QAbstractItemView>
#include "../BatchToolSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using fennix::Preset;
using fennix_test::AppDir;


} // namespace

// Each test gets a fresh batch dialog and a zeroed refresh count from init(), so one test's ticks
// and picks never carry into the next.
class TestFennixBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // The private application directory is set up here, before init() builds the first dialog that
    // reads it.
    void initTestCase() { AppDir(); }
    void init()
    {
        // The preset is a shared singleton, so it is reset to its defaults before every test; the
        // "before" copies and the untouched-field checks depend on this.
        FennixProtocolHelper::GetInstance().RestoreInitialState();
        m_refreshes = 0;
        kit::BatchEditHost host;
        // The host's refresh only counts calls, so tests can assert that APPLY reports once when
        // rows took part and not at all when none did.
        host.refresh = [this] { ++m_refreshes; };
        m_tool = std::make_unique<CFennixAutoPopulateToolDlg>(host, nullptr);
        // Rows are counted as taking part only while their check box is visible, so the dialog
        // must be shown before any Tick or Apply.
        m_tool->show(); // a row takes part only while its check box is shown
    }
    void cleanup() { m_tool.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        batch_test::CheckSectionsReachTheirHandlers(*m_tool);
    }

    void firstPages_data();
    void firstPages();
    void runsAndFields_data();
    void runsAndFields();
    void noTickedRowWritesNothing();

private:
    // Row numbers are 1-based within a section, matching the 1..RowCount loop in firstPages.
    CPopulateItem* Row(int section, int row) const { return m_tool->Row(section, row); }
    // Picks the list item with this text in a row.
    void Pick(int section, int row, const char* text)
    {
        // Takes the first combo box in the row; if no item has this text, findText gives -1 and
        // setCurrentIndex(-1) leaves the combo with no current item.
        auto* combo = Row(section, row)->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
    }
    void Tick(int section, int row) { Row(section, row)->SetCheckState(Qt::Checked); }
    void Type(int section, int row, int value) { Row(section, row)->SetEditIntValue(value); }

    // Owned here and destroyed in cleanup(), so each test's dialog is gone before the next init()
    // builds a new one.
    std::unique_ptr<CFennixAutoPopulateToolDlg> m_tool;
    int m_refreshes = 0;
};

void TestFennixBatchTool::firstPages_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<int>>("ids"); // shown rows' ids, top down
    // True when row 1's drop-down view has a maximum height other than QWIDGETSIZE_MAX; of the
    // five sections, only the buttons row has no fixed height.
    QTest::addColumn<bool>("fixedAssignList"); // row 1's drop-down fixed to its items
    using namespace fennix_batch;
    QTest::newRow("pads: Note") << int(kPads) << QList<int>({1, 10, 4, 5, 8, 2}) << true;
    QTest::newRow("knobs: Continuous Absolute") << int(kKnobs) << QList<int>({103, 104, 100, 99, 98, 101, 102}) << true;
    QTest::newRow("sliders") << int(kSliders) << QList<int>({135, 136, 132, 131, 130, 133, 134}) << true;
    QTest::newRow("keys: Note") << int(kKeys) << QList<int>({193, 201, 196, 199, 194}) << true;
    QTest::newRow("buttons: Switched") << int(kButtons) << QList<int>({33, 42, 38, 37, 36, 41, 40, 34}) << false;
}

void TestFennixBatchTool::firstPages()
{
    QFETCH(int, section);
    QFETCH(QList<int>, ids);
    QFETCH(bool, fixedAssignList);
    QList<int> shown;
    // Only rows the current page shows are collected; rows hidden by the page stay in the section
    // but are skipped.
    for (int r = 1; r <= m_tool->RowCount(section); ++r) {
        if (!Row(section, r)->isHidden())
            shown << Row(section, r)->GetRowId();
    }
    QCOMPARE(shown, ids);
    QComboBox* assign = Row(section, 1)->findChild<QComboBox*>(QStringLiteral("comboBox"));
    QCOMPARE(assign->view()->maximumHeight() != QWIDGETSIZE_MAX, fixedAssignList);
}

void TestFennixBatchTool::runsAndFields_data()
{
    // The number picks one branch of the switch in runsAndFields; rows 0 to 4 each have their own
    // case, and 5 falls to the default.
    QTest::addColumn<int>("example");
    QTest::newRow("knobs ascending from 125") << 0;
    QTest::newRow("pads MMC device ids from 10") << 1;
    QTest::newRow("pads switched descending from 5") << 2;
    QTest::newRow("keys chromatic from 120") << 3;
    QTest::newRow("buttons MMC command and order") << 4;
    QTest::newRow("sliders only, channel Global") << 5;
}

void TestFennixBatchTool::runsAndFields()
{
    QFETCH(int, example);
    using namespace fennix_batch;
    // A copy taken before any edit, used to prove which fields APPLY left alone.
    const FennixPreset before = Preset();
    switch (example) {
    case 0:
        // Ticking the order row (Ascending by default) with a start of 125 gives knob 0 = 125,
        // knob 1 = 126, knob 2 = 127; knob 3 would be 128, so the run stops there and knob 3 keeps
        // its old CC.
        Tick(kKnobs, 6); // Order, Ascending
        Type(kKnobs, 7, 125);
        m_tool->Apply();
        QCOMPARE(int(Preset().knob[0].CCNumber), 125);
        QCOMPARE(int(Preset().knob[2].CCNumber), 127);
        QCOMPARE(int(Preset().knob[3].CCNumber), int(before.knob[3].CCNumber));
        break;
    case 1:
        Pick(kPads, 1, "MMC");
        // Switching pads to MMC swaps the page: row 5 becomes id 12, the device-id start, and the
        // order row starts unticked.
        QCOMPARE(Row(kPads, 5)->GetRowId(), 12);
        QVERIFY(!Row(kPads, 4)->GetCheckState());
        Tick(kPads, 4); // Order
        Type(kPads, 5, 10);
        m_tool->Apply();
        // MMC device ids run 10 through 17 across the eight pads, while their CC numbers stay as
        // they were.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(int(Preset().pad[i].MMCID), 10 + i);
            QCOMPARE(int(Preset().pad[i].CCNumber), int(before.pad[i].CCNumber));
        }
        break;
    case 2:
        // Descending from 5 on Switched pads gives pad 0 = 5 down to pad 5 = 0; pad 6 would go
        // below 0, so it is left unchanged, as are the MMC ids.
        Pick(kPads, 1, "Switched");
        Tick(kPads, 7); // Order
        Pick(kPads, 7, "Descending");
        Type(kPads, 8, 5);
        m_tool->Apply();
        QCOMPARE(int(Preset().pad[0].CCNumber), 5);
        QCOMPARE(int(Preset().pad[5].CCNumber), 0);
        QCOMPARE(int(Preset().pad[6].CCNumber), int(before.pad[6].CCNumber));
        QCOMPARE(int(Preset().pad[0].MMCID), int(before.pad[0].MMCID));
        break;
    case 3:
        Tick(kKeys, 4); // Scale, Chromatic
        Type(kKeys, 5, 120);
        // Finishing the edit on row id 194 shows the typed number as a note name: 120 appears as
        // C9.
        m_tool->OnEditFinished(194, Row(kKeys, 5));
        QCOMPARE(Row(kKeys, 5)->findChild<QComboBox*>()->currentText(), QString("C9"));
        m_tool->Apply();
        // A chromatic scale from 120 fills keys 0 to 7 with 120..127; key 8 would be 128, so it
        // keeps its old value.
        QCOMPARE(int(Preset().key[0].CCNumber), 120);
        QCOMPARE(int(Preset().key[7].CCNumber), 127);
        QCOMPARE(int(Preset().key[8].CCNumber), int(before.key[8].CCNumber));
        break;
    case 4:
        // Assign type MMC (stored 2), command "Command Error Reset" (stored 12) and an order run
        // starting at 3 give buttons 0 to 4 MMC ids 3 to 7; their CC numbers are untouched.
        Pick(kButtons, 1, "MMC");
        Tick(kButtons, 1);
        Tick(kButtons, 2);
        Pick(kButtons, 2, "Command Error Reset");
        Tick(kButtons, 4);
        Type(kButtons, 5, 3);
        m_tool->Apply();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(Preset().button[i].AssignType), 2);
            QCOMPARE(int(Preset().button[i].MMCCommand), 12);
            QCOMPARE(int(Preset().button[i].MMCID), 3 + i);
            QCOMPARE(int(Preset().button[i].CCNumber), int(before.button[i].CCNumber));
        }
        break;
    default:
        // The "Global" channel entry is stored as 16 for every slider, and knob channels are not
        // touched.
        Tick(kSliders, 5);
        Pick(kSliders, 5, "Global");
        m_tool->Apply();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(int(Preset().slider[i].MidiChannel), 16);
            QCOMPARE(int(Preset().knob[i].MidiChannel), int(before.knob[i].MidiChannel));
        }
        break;
    }
    // Every example must report to the host exactly once, however many fields its APPLY wrote.
    QCOMPARE(m_refreshes, 1);
}

void TestFennixBatchTool::noTickedRowWritesNothing()
{
    // A row hidden by a page change never takes part, even ticked before.
    Tick(fennix_batch::kPads, 5); // Note page: Scale
    // Leaving the Note page hides the ticked Scale row, so it no longer takes part in APPLY.
    Pick(fennix_batch::kPads, 1, "Off-Disabled");
    const FennixPreset before = Preset();
    m_tool->Apply();
    // The whole preset is compared byte for byte, so any stray write would fail the test.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset()), sizeof(FennixPreset)),
             QByteArray(reinterpret_cast<const char*>(&before), sizeof(FennixPreset)));
    // With no row taking part, APPLY must not call the host's refresh.
    QCOMPARE(m_refreshes, 0);
}

QTEST_MAIN(TestFennixBatchTool)
#include "tst_fennix_batchtool.moc"
