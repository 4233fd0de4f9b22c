// The Gormax batch-edit tool: its bank toggles, runs that go on from bank 1
// into bank 2, the KEYS section's own APPLY, and when the window is redrawn.
#include "../BatchToolSteps.h"
#include "../EditorTestDir.h"
#include "editors/gormax/CGormaxAutoPopulateToolDlg.h"
#include "editors/gormax/GormaxBatchTables.h"
#include "editors/gormax/GormaxModel.h"

#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <memory>

using namespace batch_test;
using namespace gormax_batch;

namespace {

using gormax::Preset;

// The byte at `offset` of the 16 banked records of `section` (bank 1 first).
QVector<int> BankedField(int section, std::size_t offset)
{
    // Reads the shared preset, which the dialog's APPLY writes into.
    GormaxPreset& p = Preset();
    QVector<int> out;
    for (int i = 0; i < 16; ++i) {
        // Any section other than kPads or kKnobs reads the slider records, so a kKeys argument
        // would also read sliders.
        const unsigned char* r = section == kPads    ? reinterpret_cast<unsigned char*>(&p.pad[i])
                                 : section == kKnobs ? reinterpret_cast<unsigned char*>(&p.knob[i])
                                                     : reinterpret_cast<unsigned char*>(&p.slider[i]);
        // Reads one unsigned byte per record: records 0 to 7 are bank 1 and 8 to 15 are bank 2.
        out << r[offset];
    }
    return out;
}

// Expected values over the 16 records: -1 keeps what was there before.
QVector<int> Merge(const QVector<int>& before, const QVector<int>& expected)
{
    // Starts from the old values and overwrites only where the expected entry is 0 or more; for
    // example, before {40, 41} with expected {-1, 100} gives {40, 100}. Extra entries in either
    // vector are ignored.
    QVector<int> out = before;
    for (int i = 0; i < out.size() && i < expected.size(); ++i)
        if (expected[i] >= 0)
            out[i] = expected[i];
    return out;
}

// A run of -1 entries, which Merge treats as "keep the old value"; Untouched(8) covers one whole
// bank.
QVector<int> Untouched(int count) { return QVector<int>(count, -1); }

} // namespace

// The tool is rebuilt for each test with host callbacks that count redraws and panel-edit ends;
// the tests check these counts after each APPLY.
class TestGormaxBatchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    void init();
    void cleanup() { m_tool.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // Shared check that each section's check box, selector and mode row reach that section's
        // handlers.
        batch_test::CheckSectionsReachTheirHandlers(*m_tool);
    }

    void initialRowsAndToggles();
    void runsAcrossBanks_data();
    void runsAcrossBanks();
    void keysHaveTheirOwnApply();
    void noBankWritesNothing();

private:
    // Toggle 0 is bank 1 and toggle 1 is bank 2; "12" checks both, "2" only bank 2, and "" clears
    // both.
    void ChooseBanks(const QString& banks)
    {
        for (int b = 0; b < 2; ++b)
            m_tool->SceneToggle(b)->setChecked(banks.contains(QString::number(b + 1)));
    }

    // The dialog under test, destroyed in cleanup() before the next init() builds a new one.
    std::unique_ptr<CGormaxAutoPopulateToolDlg> m_tool;
    // The number of times the tool asked the host to redraw.
    int m_refreshes = 0;
    // The number of times the tool called the host's endPanelEdit.
    int m_panelEnds = 0;
};

void TestGormaxBatchTool::init()
{
    // The shared preset is reset first, so every run starts from the same records.
    GormaxProtocolHelper::GetInstance().RestoreInitialState();
    m_refreshes = 0;
    m_panelEnds = 0;
    // The host is set up here, with callbacks that only count; the counters are zeroed just
    // before, so each test counts from zero.
    kit::BatchEditHost host;
    host.refresh = [this] { ++m_refreshes; };
    host.endPanelEdit = [this] { ++m_panelEnds; };
    m_tool.reset(new CGormaxAutoPopulateToolDlg(host, nullptr));
    // The tool is shown and the test waits until the window is exposed before any test works its
    // controls.
    m_tool->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tool.get()));
}

void TestGormaxBatchTool::initialRowsAndToggles()
{
    QCOMPARE(m_tool->size(), QSize(1026, 586));
    // Shown lists each row of a section as displayed; "-" marks rows with nothing shown.
    QCOMPARE(Shown(*m_tool, kPads), (QStringList{"Assign Type=Note", "Mode Option=Gate", "Midi Channel=1", "Color",
                                                 "Scale=Chromatic", "Note Start:0=C-1", "-", "-"}));
    QCOMPARE(Shown(*m_tool, kSliders),
             (QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Upper Value:127", "Lower Value:0",
                          "Midi Channel=1", "Order=Ascending", "CC Number Start:0"}));
    QCOMPARE(Shown(*m_tool, kKeys), (QStringList{"Assign Type=Note", "Mode Option=Gate", "Midi Channel=1",
                                                 "Scale=Chromatic", "Note Start:0=C-1", "-", "-"}));
    // The KEYS section has its own APPLY button, with a fixed object name and rectangle.
    QVERIFY(m_tool->OwnApplyButton(kKeysApply));
    QCOMPARE(m_tool->OwnApplyButton(kKeysApply)->objectName(), QStringLiteral("btn_keys_apply"));
    QCOMPARE(m_tool->OwnApplyButton(kKeysApply)->geometry(), QRect(120, 530, 100, 30));
    // No default button; Return presses both APPLY buttons and bank toggle 2.
    QVERIFY(!m_tool->SceneToggle(0)->autoDefault() && m_tool->SceneToggle(1)->autoDefault());
    QVERIFY(m_tool->ApplyButton()->autoDefault() && m_tool->OwnApplyButton(kKeysApply)->autoDefault());
    QVERIFY(!m_tool->ApplyButton()->isDefault());

    // "Apply To Banks" sets both toggles; the link goes one way only.
    QVERIFY(!m_tool->SceneToggle(0)->isChecked() && !m_tool->SceneToggle(1)->isChecked());
    // Checking "Apply To Banks" checks both toggles; unchecking a toggle afterwards leaves the box
    // checked, and unchecking the box clears both toggles.
    m_tool->AllScenesCheckBox()->setCheckState(Qt::Checked);
    QVERIFY(m_tool->SceneToggle(0)->isChecked() && m_tool->SceneToggle(1)->isChecked());
    m_tool->SceneToggle(1)->setChecked(false);
    QCOMPARE(m_tool->AllScenesCheckBox()->checkState(), Qt::Checked);
    m_tool->AllScenesCheckBox()->setCheckState(Qt::Unchecked);
    QVERIFY(!m_tool->SceneToggle(0)->isChecked() && !m_tool->SceneToggle(1)->isChecked());
}

// Each row gives the steps done in one section, the banks chosen, the byte offset to read in each
// record, and the 16 expected values.
void TestGormaxBatchTool::runsAcrossBanks_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("banks");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVector<int>>("expected"); // the 16 records, bank 1 first; -1: as before

    // The offsets come from the record structs; knobCc is also used for the slider row, so that
    // row relies on the slider's CC number sitting at the same offset.
    const int cc = static_cast<int>(offsetof(GormaxPad, CCNumber));
    const int knobCc = static_cast<int>(offsetof(GormaxKnob, CCNumber));
    // Pads: Note layout, Scale row 5 from Note Start row 6.
    const Steps chromatic100 = {{Step::Check, 5, 2}, {Step::Number, 6, 0, "100"}};
    QTest::newRow("pad scale from 100 over both banks")
        << int(kPads) << chromatic100 << "12" << cc << Run(100, 16, 1, 0);
    QTest::newRow("pad scale from 124 ends in bank 1")
        << int(kPads) << Steps{{Step::Check, 5, 2}, {Step::Number, 6, 0, "124"}} << "12" << cc << Run(124, 4, 1, 12);
    QTest::newRow("pad scale from 100 into bank 2 only")
        << int(kPads) << chromatic100 << "2" << cc << Untouched(8) + Run(100, 8, 1, 0);
    // List 1 on row 5 picks a non-chromatic scale, and the bank 1 row shows the steps 2, 2, 1, 2,
    // 2, 2, 1 from 60.
    const Steps major60 = {{Step::List, 5, 1}, {Step::Check, 5, 2}, {Step::Number, 6, 0, "60"}};
    QTest::newRow("pad major from C4, bank 1") << int(kPads) << major60 << "1" << cc
                                               << QVector<int>{60, 62, 64, 65, 67, 69, 71, 72} + Untouched(8);
    // With both banks chosen, the same scale goes on from 72 into records 8 to 15: 74, 76, 77 and
    // on to 86.
    QTest::newRow("pad major from C4 goes on in bank 2")
        << int(kPads) << major60 << "12" << cc
        << QVector<int>{60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86};
    // MMC layout: Order row 4 from Device ID Start row 5, into the device ids.
    QTest::newRow("pad mmc device ids 5-20")
        << int(kPads) << Steps{{Step::List, 1, 1}, {Step::Check, 4, 2}, {Step::Number, 5, 0, "5"}} << "12"
        << int(offsetof(GormaxPad, MMCID)) << Run(5, 16, 1, 0);
    // Switched layout: Order row 7 from CC Number Start row 8, descending.
    QTest::newRow("pad switched descending from 3")
        << int(kPads) << Steps{{Step::List, 1, 3}, {Step::List, 7, 1}, {Step::Check, 7, 2}, {Step::Number, 8, 0, "3"}}
        << "12" << cc << Run(3, 4, -1, 12);
    // Knobs and sliders: Order row 6 from CC Number Start row 7.
    QTest::newRow("knob descending from 10 into bank 2")
        << int(kKnobs) << Steps{{Step::List, 6, 1}, {Step::Check, 6, 2}, {Step::Number, 7, 0, "10"}} << "12" << knobCc
        << Run(10, 11, -1, 5);
    QTest::newRow("slider ascending from 100, bank 2 only")
        << int(kSliders) << Steps{{Step::Check, 6, 2}, {Step::Number, 7, 0, "100"}} << "2" << knobCc
        << Untouched(8) + Run(100, 8, 1, 0);
    // Selecting list entry 16 on the channel row writes 16 into the MidiChannel byte of the 8 bank
    // 1 knobs, and bank 2 stays as it was.
    QTest::newRow("knob channel into bank 1 only")
        << int(kKnobs) << Steps{{Step::List, 5, 16}, {Step::Check, 5, 2}} << "1"
        << int(offsetof(GormaxKnob, MidiChannel)) << QVector<int>(8, 16) + Untouched(8);
}

void TestGormaxBatchTool::runsAcrossBanks()
{
    QFETCH(int, section);
    QFETCH(Steps, steps);
    QFETCH(QString, banks);
    QFETCH(int, field);
    QFETCH(QVector<int>, expected);

    // Distinct values, so an untouched record shows.
    for (int i = 0; i < 16; ++i) {
        // Records get distinct values from 40 to 55, so a record that the run leaves alone keeps a
        // value unlike any the run writes.
        Preset().pad[i].CCNumber = Preset().pad[i].MMCID = static_cast<unsigned char>(40 + i);
        Preset().knob[i].CCNumber = Preset().slider[i].CCNumber = static_cast<unsigned char>(40 + i);
    }
    // The chosen field is captured before the run, along with the key records, so the test can
    // prove that APPLY never touches keys.
    const QVector<int> before = BankedField(section, static_cast<std::size_t>(field));
    const QByteArray keysBefore(reinterpret_cast<const char*>(Preset().key), sizeof Preset().key);
    // The section's settings are made first and the banks chosen second; APPLY is fired through
    // its pressed() signal.
    Perform(*m_tool, section, steps);
    ChooseBanks(banks);
    emit m_tool->ApplyButton()->pressed();

    QCOMPARE(BankedField(section, static_cast<std::size_t>(field)), Merge(before, expected));
    // One APPLY that writes records asks the host for exactly one redraw.
    QCOMPARE(m_refreshes, 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Preset().key), sizeof Preset().key), keysBefore);
}

void TestGormaxBatchTool::keysHaveTheirOwnApply()
{
    // Keys: Note layout, channel row 3 and a Major run from Note Start 48.
    Perform(*m_tool, kKeys, {{Step::List, 3, 4}, {Step::Check, 3, 2}, {Step::List, 4, 1}, {Step::Check, 4, 2},
                             {Step::Number, 5, 0, "48"}});
    const QByteArray keysBefore(reinterpret_cast<const char*>(Preset().key), sizeof Preset().key);

    // The main APPLY never changes a key, even with both banks chosen.
    ChooseBanks("12");
    // Only the KEYS rows are ticked, so the main APPLY writes nothing, and it does not redraw
    // either.
    emit m_tool->ApplyButton()->pressed();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Preset().key), sizeof Preset().key), keysBefore);
    QCOMPARE(m_refreshes, 0);

    // The KEYS APPLY needs no bank.
    ChooseBanks("");
    const QByteArray padsBefore(reinterpret_cast<const char*>(Preset().pad), sizeof Preset().pad);
    // With no bank chosen, the KEYS APPLY still writes all 25 keys.
    emit m_tool->OwnApplyButton(kKeysApply)->pressed();
    // The key loop walks the steps 2, 2, 1, 2, 2, 2, 1: keys 0 to 7 get 48, 50, 52, 53, 55, 57, 59
    // and 60, and each key's CCNumber byte holds its note.
    const int major[] = {2, 2, 1, 2, 2, 2, 1};
    int note = 48;
    for (int k = 0; k < 25; ++k) {
        QCOMPARE(int(Preset().key[k].MidiChannel), 4);
        QCOMPARE(int(Preset().key[k].CCNumber), note);
        note += major[k % 7];
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(Preset().pad), sizeof Preset().pad), padsBefore);
    // A KEYS APPLY redraws once and ends the panel edit once, while the pad records stay as they
    // were.
    QCOMPARE(m_refreshes, 1);
    QCOMPARE(m_panelEnds, 1);
}

void TestGormaxBatchTool::noBankWritesNothing()
{
    // Only the knob channel row is ticked, with entry 3 selected.
    Perform(*m_tool, kKnobs, {{Step::List, 5, 3}, {Step::Check, 5, 2}});
    const QByteArray before(reinterpret_cast<const char*>(&Preset()), sizeof(GormaxPreset));
    // With no bank chosen, the main APPLY leaves the whole preset byte-identical and does not
    // redraw.
    ChooseBanks("");
    emit m_tool->ApplyButton()->pressed();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Preset()), sizeof(GormaxPreset)), before);
    QCOMPARE(m_refreshes, 0);
    // With nothing ticked, neither APPLY redraws.
    Perform(*m_tool, kKnobs, {{Step::Check, 5, 0}});
    ChooseBanks("12");
    // The channel row has now been unticked, so with both banks chosen neither APPLY redraws or
    // ends a panel edit.
    emit m_tool->ApplyButton()->pressed();
    emit m_tool->OwnApplyButton(kKeysApply)->pressed();
    QCOMPARE(m_refreshes, 0);
    QCOMPARE(m_panelEnds, 0);
}

QTEST_MAIN(TestGormaxBatchTool)
#include "tst_gormax_batchtool.moc"
