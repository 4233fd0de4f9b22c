// The Pelmor batch-edit tool: the rows each section shows for its selector,
// and APPLY over the chosen banks with order and scale runs that go on from
// one chosen bank to the next, writing one field and nothing else.
#include "editors/pelmor/CPelmorAutoPopulateToolDlg.h"
#include "editors/pelmor/PelmorBatchTables.h"
#include "editors/pelmor/PelmorModel.h"

#include "PopulateItem.h"

#include "../BatchToolSteps.h"
#include "../EditorTestDir.h"

#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <memory>

namespace {

using namespace pelmor_batch;
using batch_test::Run;
using batch_test::Same;

// Every record of a section, bank 1 first, as bytes.
QVector<QByteArray> Records(int section)
{
    // Collects the section's records for every bank in turn, so indexes run bank by bank: with 12
    // pads a bank, pad records 12 to 23 belong to bank 2.
    QVector<QByteArray> out;
    for (int bank = 0; bank < pelmor::kSceneCount; ++bank) {
        PelmorScene& s = *pelmor::Scene(bank);
        // Copies exactly sizeof rec bytes, so the record's own struct size decides each entry's
        // length.
        auto add = [&out](const auto& rec) { out << QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec); };
        switch (section) {
        case kPads: for (const auto& r : s.pad) add(r); break;
        case kModTriggers: for (const auto& r : s.modkey) add(r); break;
        case kSlider: add(s.slider); break;
        // Any section other than the first three is read as the transport keys.
        default: for (const auto& r : s.transportKey) add(r); break;
        }
    }
    return out;
}

// Joins expected pieces, such as one bank's run and another's untouched records, into one list for
// the whole section.
QVector<int> Concat(std::initializer_list<QVector<int>> parts)
{
    QVector<int> out;
    for (const QVector<int>& p : parts)
        out += p;
    return out;
}

} // namespace

class TestPelmorBatchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    void init();
    void cleanup() { m_tool.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        batch_test::CheckSectionsReachTheirHandlers(*m_tool);
    }

    void layouts_data();
    void layouts();
    void runsAcrossBanks_data();
    void runsAcrossBanks();
    void numberStillBeingTypedIsClampedOnApply();
    void nothingChosenOrTickedWritesNothing_data();
    void nothingChosenOrTickedWritesNothing();

private:
    // Digits 1 to 4 in `banks` tick bank toggles 0 to 3, and every other toggle is cleared: "24"
    // ticks toggles 1 and 3, while an empty string ticks none.
    void ChooseBanks(const QString& banks)
    {
        for (int b = 0; b < 4; ++b)
            m_tool->SceneToggle(b)->setChecked(banks.contains(QString::number(b + 1)));
    }

    std::unique_ptr<CPelmorAutoPopulateToolDlg> m_tool;
};

void TestPelmorBatchTool::init()
{
    // Every test starts from the initial preset, so `before` snapshots do not depend on test
    // order.
    PelmorProtocolHelper::GetInstance().RestoreInitialState();
    m_tool = std::make_unique<CPelmorAutoPopulateToolDlg>(nullptr);
    // A row takes part only while its check box is visible.
    m_tool->show();
    // Waiting for exposure makes sure isVisible answers for real in the layout checks.
    QVERIFY(QTest::qWaitForWindowExposed(m_tool.get()));
}

void TestPelmorBatchTool::layouts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QList<int>>("ids"); // ids of the shown rows, top to bottom

    // Rows are listed in display order, not by id: in Note mode pad row 2 sits below row 8.
    QTest::newRow("pads Note: no On Value") << int(kPads) << "Note" << QList<int>{1, 3, 4, 5, 8, 2};
    QTest::newRow("pads Control Change") << int(kPads) << "Control Change" << QList<int>{1, 3, 4, 6, 7, 5, 9, 2};
    QTest::newRow("pads No Assign") << int(kPads) << "No Assign" << QList<int>{1, 5};
    QTest::newRow("mod triggers Note") << int(kModTriggers) << "Note" << QList<int>{65, 67, 68, 69, 73, 71, 66};
    QTest::newRow("mod triggers Control Change")
        << int(kModTriggers) << "Control Change" << QList<int>{65, 67, 68, 69, 70, 73, 72, 66};
    QTest::newRow("slider Enable") << int(kSlider) << "Enable" << QList<int>{129, 130, 132, 131, 133, 134};
    QTest::newRow("slider Disable") << int(kSlider) << "Disable" << QList<int>{129};
    QTest::newRow("transports Control Change")
        << int(kTransports) << "Control Change" << QList<int>{161, 163, 164, 165, 166, 168, 167, 162};
    QTest::newRow("transports MMC") << int(kTransports) << "MMC" << QList<int>{161, 169, 168, 167, 162};
    QTest::newRow("transports No Assign") << int(kTransports) << "No Assign" << QList<int>{161, 168};
}

void TestPelmorBatchTool::layouts()
{
    QFETCH(int, section);
    QFETCH(QString, selector);
    QFETCH(QList<int>, ids);
    // Through another layout first, so every row is re-laid.
    m_tool->Row(section, 1)->SetCommboBoxIndex(section == kSlider ? "Disable" : "No Assign");
    // SetCommboBoxIndex takes the choice as a C string, so the QString is converted to UTF-8
    // first.
    m_tool->Row(section, 1)->SetCommboBoxIndex(selector.toUtf8().constData());
    QList<int> shown;
    // Rows are numbered from 1 up to RowCount, with row 1 as the section's selector.
    for (int r = 1; r <= m_tool->RowCount(section); ++r) {
        if (m_tool->Row(section, r)->isVisible())
            shown << m_tool->Row(section, r)->GetRowId();
    }
    QCOMPARE(shown, ids);
}

void TestPelmorBatchTool::runsAcrossBanks_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("runRow");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("banks");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVector<int>>("expected"); // every record of the section, bank 1 first; -1 kept

    // The field offset is used as a byte index into the record, since each expected value replaces
    // a single byte.
    const int padNumber = offsetof(PelmorPad, CCNumber);
    QTest::newRow("pads from 0 go on in bank 2") << int(kPads) << "Control Change" << 7 << "Ascending" << 8 << 0
                                                 << "12" << padNumber << Run(0, 24, 1, 24);
    // Banks 1 and 3 are chosen: the values 120 to 127 fill bank 1's first 8 pads, and the other 40
    // pad records keep their bytes instead of wrapping past 127.
    QTest::newRow("pads from 120 stop after 127 in bank 1") << int(kPads) << "Control Change" << 7 << "Ascending"
                                                            << 8 << 120 << "13" << padNumber << Run(120, 8, 1, 40);
    QTest::newRow("pads descending from 0 write one") << int(kPads) << "Control Change" << 7 << "Descending" << 8 << 0
                                                      << "1234" << padNumber << Run(0, 1, -1, 47);
    // The descending run 5, 4, 3, 2, 1, 0 covers six of bank 2's pads and stops at 0, so bank 4
    // stays untouched even though it was chosen.
    QTest::newRow("pads descending from 5 over banks 2 and 4")
        << int(kPads) << "Control Change" << 7 << "Descending" << 8 << 5 << "24" << padNumber
        << Concat({Same(12, -1), Run(5, 6, -1, 6), Same(24, -1)});
    // The major steps 2, 2, 1, 2, 2, 2, 1 carry on from bank 1's last pad, 79, to 81 on bank 2's
    // first pad.
    QTest::newRow("pads major from 60 over banks 1 and 2")
        << int(kPads) << "Note" << 5 << "Major" << 6 << 60 << "12" << padNumber
        << Concat({{60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79},
                   {81, 83, 84, 86, 88, 89, 91, 93, 95, 96, 98, 100},
                   Same(24, -1)});
    // With one slider per bank, the values 1 and 0 land in banks 1 and 2, and the run stops there.
    QTest::newRow("slider descending from 1 over all banks") << int(kSlider) << "Enable" << 5 << "Descending" << 6
                                                             << 1 << "1234" << int(offsetof(PelmorSlider, CCNumber))
                                                             << QVector<int>{1, 0, -1, -1};
    QTest::newRow("slider ascending from 126 over all banks") << int(kSlider) << "Enable" << 5 << "Ascending" << 6
                                                              << 126 << "1234" << int(offsetof(PelmorSlider, CCNumber))
                                                              << QVector<int>{126, 127, -1, -1};
    QTest::newRow("mod triggers from 0 over all banks") << int(kModTriggers) << "Control Change" << 7 << "Ascending"
                                                        << 8 << 0 << "1234" << int(offsetof(PelmorModkey, CCNumber))
                                                        << Run(0, 8, 1, 0);
    QTest::newRow("mod triggers chromatic from 126") << int(kModTriggers) << "Note" << 6 << "Chromatic" << 7 << 126
                                                     << "1234" << int(offsetof(PelmorModkey, CCNumber))
                                                     << Run(126, 2, 1, 6);
    // With six transport keys a bank, bank 2 takes 10 to 15 and bank 4 carries on from 16 to 21;
    // banks 1 and 3 are skipped.
    QTest::newRow("transport CC from 10 over banks 2 and 4")
        << int(kTransports) << "Control Change" << 7 << "Ascending" << 8 << 10 << "24"
        << int(offsetof(PelmorTransportkey, CCNumber))
        << Concat({Same(6, -1), Run(10, 6, 1, 6), Run(16, 6, 1, 0)});
    QTest::newRow("transport MMC device ids over banks 1 and 2")
        << int(kTransports) << "MMC" << 4 << "Ascending" << 5 << 0 << "12" << int(offsetof(PelmorTransportkey, MMCID))
        << Run(0, 12, 1, 12);
}

void TestPelmorBatchTool::runsAcrossBanks()
{
    QFETCH(int, section);
    QFETCH(QString, selector);
    QFETCH(int, runRow);
    QFETCH(QString, choice);
    QFETCH(int, startRow);
    QFETCH(int, start);
    QFETCH(QString, banks);
    QFETCH(int, field);
    QFETCH(QVector<int>, expected);

    const QVector<QByteArray> before = Records(section);
    // Sets the selector first so that the run and start rows belong to the chosen layout, then
    // ticks the run and types its start.
    m_tool->Row(section, 1)->SetCommboBoxIndex(selector.toUtf8().constData());
    m_tool->Row(section, runRow)->SetCommboBoxIndex(choice.toUtf8().constData());
    m_tool->Row(section, runRow)->SetCheckState(Qt::Checked);
    m_tool->Row(section, startRow)->SetEditIntValue(start);
    ChooseBanks(banks);
    m_tool->OnClickBtn_Apply();

    const QVector<QByteArray> after = Records(section);
    QCOMPARE(after.size(), expected.size());
    for (int i = 0; i < after.size(); ++i) {
        // Each record must equal its old bytes except at `field`; an expected -1 means the whole
        // record stays as it was.
        QByteArray want = before[i];
        if (expected[i] >= 0)
            want[field] = static_cast<char>(expected[i]);
        QVERIFY2(after[i] == want, qPrintable(QStringLiteral("record %1").arg(i)));
    }
}

void TestPelmorBatchTool::numberStillBeingTypedIsClampedOnApply()
{
    // Scene indexes are zero-based, so these are banks 2 and 3; only bank 3 is chosen below.
    for (int bank : {1, 2}) {
        for (PelmorPad& pad : pelmor::Scene(bank)->pad)
            pad.OnValue = 5;
    }
    // PADS "Control Change": row 4 "On Value" ticked, 300 typed but not finished.
    m_tool->Row(kPads, 1)->SetCommboBoxIndex("Control Change");
    m_tool->Row(kPads, 4)->SetCheckState(Qt::Checked);
    batch_test::Edit(m_tool->Row(kPads, 4))->setText("300");
    ChooseBanks("3");
    m_tool->OnClickBtn_Apply();
    for (const PelmorPad& pad : pelmor::Scene(2)->pad)
        QCOMPARE(int(pad.OnValue), 127); // not the low byte of 300, 44
    // Bank 2 (Scene 1) was not chosen and keeps its 5.
    QCOMPARE(int(pelmor::Scene(1)->pad[0].OnValue), 5);
}

void TestPelmorBatchTool::nothingChosenOrTickedWritesNothing_data()
{
    QTest::addColumn<QString>("banks");
    QTest::addColumn<bool>("hideTickedRow");
    QTest::newRow("no bank chosen") << "" << false;
    // The only ticked row is hidden, and a hidden row takes no part in APPLY.
    QTest::newRow("only a hidden row ticked") << "1234" << true;
}

void TestPelmorBatchTool::nothingChosenOrTickedWritesNothing()
{
    QFETCH(QString, banks);
    QFETCH(bool, hideTickedRow);
    QVector<QByteArray> before;
    for (int section : {kPads, kModTriggers, kSlider, kTransports})
        before += Records(section);
    // PADS "Control Change": row 7 "Order" ticked.
    m_tool->Row(kPads, 1)->SetCommboBoxIndex("Control Change");
    m_tool->Row(kPads, 7)->SetCheckState(Qt::Checked);
    if (hideTickedRow)
        m_tool->Row(kPads, 7)->hide();
    ChooseBanks(banks);
    // The pad apply handler itself reports false when nothing visible is ticked.
    if (hideTickedRow)
        QVERIFY(!m_tool->_OnPadApply(true, true, true, true));
    // Every section is compared after APPLY, so a write in any section would fail the test, not
    // only in pads.
    m_tool->OnClickBtn_Apply();
    QVector<QByteArray> after;
    for (int section : {kPads, kModTriggers, kSlider, kTransports})
        after += Records(section);
    QCOMPARE(after, before);
}

QTEST_MAIN(TestPelmorBatchTool)
#include "tst_pelmor_batchtool.moc"
