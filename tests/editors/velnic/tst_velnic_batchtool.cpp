// The Velnic batch-edit tool: rows and layouts, and APPLY across the chosen
// scenes, with Order and Scale runs counting on from one scene into the next.
#include "editors/velnic/CVelnicAutoPopulateToolDlg.h"
#include "editors/velnic/VelnicBatchTables.h"
#include "editors/velnic/VelnicModel.h"

#include "PopulateItem.h"

#include "../BatchToolSteps.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace velnic_batch;

namespace {

// CCNumber of control `index` of a section's kind in scene `scene`.
int Number(int section, int scene, int index)
{
    VelnicScene& s = velnic::Scene(scene);
    // Any section other than kPads, kKnobs or kSliders reads the key array, so kKeys is handled by
    // the default branch.
    switch (section) {
    case kPads: return s.pad[index].CCNumber;
    case kKnobs: return s.knob[index].CCNumber;
    case kSliders: return s.slider[index].CCNumber;
    default: return s.key[index].CCNumber;
    }
}

int CountOf(int section)
{
    // The table is indexed directly by the section value, so section must be 0 to 3 in the order
    // pads, knobs, sliders, keys. This matches Row(0, …) meaning pads and Row(1, …) meaning knobs
    // in the window test.
    static const int counts[] = {velnic::kPadCount, velnic::kKnobCount, velnic::kSliderCount, velnic::kKeyCount};
    return counts[section];
}

// Every CCNumber of the kind set to 200, a value no run writes.
void Mark(int section)
{
    // Every scene is marked, not only the chosen ones. A scene that is left out of a run, or that
    // a run stops before reaching, therefore still reads 200 afterwards.
    for (int s = 0; s < velnic::kSceneCount; ++s) {
        for (int i = 0; i < CountOf(section); ++i) {
            VelnicScene& sc = velnic::Scene(s);
            // The pointer is picked with the same section-to-array mapping as Number, so both
            // helpers always touch the same field.
            unsigned char* cc = section == kPads ? &sc.pad[i].CCNumber
                                : section == kKnobs ? &sc.knob[i].CCNumber
                                : section == kSliders ? &sc.slider[i].CCNumber
                                                      : &sc.key[i].CCNumber;
            *cc = 200;
        }
    }
}

// A list of `count` entries of -1. In runsAcrossScenes, -1 means the control keeps its marked
// value of 200, so Kept(8) stands for a whole pad scene left unchanged.
QList<int> Kept(int count) { return QVector<int>(count, -1).toList(); }

} // namespace

class TestVelnicBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // Points the app directory at a temporary folder that lives as long as the test object, so
    // files the dialog writes stay out of any real install.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void init();
    // Destroying the dialog here means every test function gets a freshly built one from init.
    void cleanup() { m_tool.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // The check is shared with other editors' batch tools and runs against this dialog's rows.
        batch_test::CheckSectionsReachTheirHandlers(*m_tool);
    }

    void layouts_data();
    void layouts();
    void applyToBanksSetsAllToggles();
    void runsAcrossScenes_data();
    void runsAcrossScenes();
    void plainRowsWriteChosenScenesOnly();
    void noSceneOrNoRowWritesNothing();

private:
    // Lays the section out for `selector` and ticks the run row `runRow`
    // with list item `choice`, the Start row `startRow` holding `start`.
    void PrepareRun(int section, const char* selector, int runRow, const char* choice, int startRow, int start);
    // Checks toggle s when the string contains the digit s+1, and unchecks it otherwise. For
    // example, "13" checks toggles 0 and 2, and "" clears all four.
    void ChooseScenes(const QString& scenes)
    {
        for (int s = 0; s < 4; ++s)
            m_tool->SceneToggle(s)->setChecked(scenes.contains(QString::number(s + 1)));
    }

    QTemporaryDir m_appDir;
    std::unique_ptr<CVelnicAutoPopulateToolDlg> m_tool;
    // Counts calls to the host's refresh hook. init resets it to zero, and a successful APPLY is
    // expected to raise it to exactly 1.
    int m_refreshes = 0;
};

void TestVelnicBatchTool::init()
{
    // The model is reset before the dialog is built, so every test function starts from the same
    // scene data.
    velnic::Helper().RestoreInitialState();
    m_refreshes = 0;
    kit::BatchEditHost host;
    // The lambda captures this. That is valid because m_tool, which holds the host, is destroyed
    // in cleanup before the test object goes away.
    host.refresh = [this] { ++m_refreshes; };
    m_tool = std::make_unique<CVelnicAutoPopulateToolDlg>(host, nullptr);
    m_tool->show();
    // Waiting for exposure makes the isVisible checks in layouts reflect the real layout.
    QVERIFY(QTest::qWaitForWindowExposed(m_tool.get()));
}

void TestVelnicBatchTool::PrepareRun(int section, const char* selector, int runRow, const char* choice, int startRow,
                                     int start)
{
    // Row 1 is the layout selector. It is set first, so the run row and the Start row are chosen
    // in the layout they belong to.
    m_tool->Row(section, 1)->SetCommboBoxIndex(selector);
    m_tool->Row(section, runRow)->SetCommboBoxIndex(choice);
    // 2 is Qt::Checked, so this ticks the run row.
    m_tool->Row(section, runRow)->SetCheckState(2);
    m_tool->Row(section, startRow)->SetEditIntValue(start);
}

void TestVelnicBatchTool::layouts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QList<int>>("ids"); // ids of the shown rows, top to bottom

    // Row ids are not row positions: knobs start at 97, sliders at 129 and keys at 193. The shown
    // order is not id order either; for example, pad row 2 is listed last in every pad layout that
    // shows it.
    QTest::newRow("pads Note") << int(kPads) << "Note" << QList<int>{1, 3, 4, 5, 8, 2};
    QTest::newRow("pads Control Change") << int(kPads) << "Control Change" << QList<int>{1, 3, 4, 6, 7, 5, 9, 2};
    QTest::newRow("pads No Assign") << int(kPads) << "No Assign" << QList<int>{1, 5};
    QTest::newRow("knobs Enable") << int(kKnobs) << "Enable" << QList<int>{97, 98, 99, 100, 101, 102};
    QTest::newRow("knobs Disable") << int(kKnobs) << "Disable" << QList<int>{97};
    QTest::newRow("sliders Enable") << int(kSliders) << "Enable" << QList<int>{129, 130, 132, 131, 133, 134};
    QTest::newRow("keys Note") << int(kKeys) << "Note" << QList<int>{193, 195, 199, 196, 194};
    QTest::newRow("keys Control Change") << int(kKeys) << "Control Change"
                                         << QList<int>{193, 195, 197, 196, 198, 200, 194};
    QTest::newRow("keys No Assign") << int(kKeys) << "No Assign" << QList<int>{193};
}

void TestVelnicBatchTool::layouts()
{
    QFETCH(int, section);
    QFETCH(QString, selector);
    QFETCH(QList<int>, ids);
    // Through another layout first, so every row is re-laid.
    m_tool->Row(section, 1)->SetCommboBoxIndex(section == kKnobs || section == kSliders ? "Disable" : "No Assign");
    m_tool->Row(section, 1)->SetCommboBoxIndex(selector.toUtf8().constData());
    QList<int> shown;
    // Rows are numbered from 1 up to and including RowCount.
    for (int r = 1; r <= m_tool->RowCount(section); ++r) {
        if (m_tool->Row(section, r)->isVisible())
            shown << m_tool->Row(section, r)->GetRowId();
    }
    QCOMPARE(shown, ids);
}

void TestVelnicBatchTool::applyToBanksSetsAllToggles()
{
    // No default button; Return presses APPLY and the toggles but the first.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(m_tool->SceneToggle(s)->autoDefault(), s != 0);
    QVERIFY(m_tool->ApplyButton()->autoDefault() && !m_tool->ApplyButton()->isDefault());
    m_tool->SceneToggle(2)->setChecked(true);
    m_tool->AllScenesCheckBox()->setChecked(true);
    for (int s = 0; s < 4; ++s)
        QVERIFY(m_tool->SceneToggle(s)->isChecked());
    m_tool->AllScenesCheckBox()->setChecked(false);
    for (int s = 0; s < 4; ++s)
        QVERIFY(!m_tool->SceneToggle(s)->isChecked());
}

void TestVelnicBatchTool::runsAcrossScenes_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("runRow");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("scenes");
    // Expected CCNumbers, scene by scene ("1:" ...), of every control; -1: kept.
    QTest::addColumn<QList<QList<int>>>("expected");

    // keep8 suits pads, which have eight controls per scene; keep4 suits knobs and sliders, which
    // have four.
    const QList<int> keep8 = Kept(8);
    const QList<int> keep4 = Kept(4);
    // Only chosen scenes take numbers. Scene 1 gets 10 to 17, the unchosen scene 2 is skipped, and
    // scene 3 carries on from 18 to 25.
    QTest::newRow("pads ascending from 10 over 1 and 3")
        << int(kPads) << "Control Change" << 7 << "Ascending" << 8 << 10 << "13"
        << QList<QList<int>>{{10, 11, 12, 13, 14, 15, 16, 17}, keep8, {18, 19, 20, 21, 22, 23, 24, 25}, keep8};
    // The run writes 125, 126 and 127, then stops. The rest of scene 1 and all of scene 2 keep
    // 200.
    QTest::newRow("pads ascending from 125 over 1 and 2 stops after 127")
        << int(kPads) << "Control Change" << 7 << "Ascending" << 8 << 125 << "12"
        << QList<QList<int>>{{125, 126, 127, -1, -1, -1, -1, -1}, keep8, keep8, keep8};
    // Counting down crosses the scene boundary: 5, 4, 3, 2 go into scene 1, then 1 and 0 into
    // scene 2, and nothing more after 0.
    QTest::newRow("knobs descending from 5 over 1 and 2 stops after 0")
        << int(kKnobs) << "Enable" << 5 << "Descending" << 6 << 5 << "12"
        << QList<QList<int>>{{5, 4, 3, 2}, {1, 0, -1, -1}, keep4, keep4};
    // Scene 2 is the first chosen scene, so its slider 1 gets 127 and the run ends. Scene 4 is
    // chosen but receives nothing.
    QTest::newRow("sliders ascending from 127 writes one")
        << int(kSliders) << "Enable" << 5 << "Ascending" << 6 << 127 << "24"
        << QList<QList<int>>{keep4, {127, -1, -1, -1}, keep4, keep4};
    // Major steps of 2, 2, 1, 2, 2, 2, 1 from 60 give 60 to 72 in scene 1. Scene 2 continues the
    // scale at 74 and reaches 86.
    QTest::newRow("pads major from C4 over 1 and 2")
        << int(kPads) << "Note" << 5 << "Major" << 6 << 60 << "12"
        << QList<QList<int>>{{60, 62, 64, 65, 67, 69, 71, 72}, {74, 76, 77, 79, 81, 83, 84, 86}, keep8, keep8};
    // Minor steps of 2, 1, 2, 2, 1, 2, 2 from 48 fill scene 2. Scene 4 continues from 62, skipping
    // the unchosen scene 3.
    QTest::newRow("pads minor from 48 over 2 and 4")
        << int(kPads) << "Note" << 5 << "Minor" << 6 << 48 << "24"
        << QList<QList<int>>{keep8, {48, 50, 51, 53, 55, 56, 58, 60}, keep8, {62, 63, 65, 67, 68, 70, 72, 74}};

    // Keys have 25 controls per scene. Only the first eight of scene 1 get 120 to 127 before the
    // run stops.
    QList<int> keys120 = Kept(25);
    for (int i = 0; i < 8; ++i)
        keys120[i] = 120 + i;
    const QList<int> keep25 = Kept(25);
    QTest::newRow("keys chromatic from 120 over all stops after 127")
        << int(kKeys) << "Note" << 3 << "Chromatic" << 5 << 120 << "1234"
        << QList<QList<int>>{keys120, keep25, keep25, keep25};
    // Scene s key i expects 25*s+i, so values run from 0 to 99 over the four scenes. The highest
    // is below 127, so no stop happens.
    QList<QList<int>> keysAll;
    for (int s = 0; s < 4; ++s) {
        QList<int> scene;
        for (int i = 0; i < 25; ++i)
            scene << 25 * s + i;
        keysAll << scene;
    }
    QTest::newRow("keys ascending from 0 over all four") << int(kKeys) << "Control Change" << 6 << "Ascending" << 7
                                                         << 0 << "1234" << keysAll;
}

void TestVelnicBatchTool::runsAcrossScenes()
{
    QFETCH(int, section);
    QFETCH(QString, selector);
    QFETCH(int, runRow);
    QFETCH(QString, choice);
    QFETCH(int, startRow);
    QFETCH(int, start);
    QFETCH(QString, scenes);
    QFETCH(QList<QList<int>>, expected);

    // Marking comes first so that any control the run does not write still reads 200.
    Mark(section);
    PrepareRun(section, selector.toUtf8().constData(), runRow, choice.toUtf8().constData(), startRow, start);
    ChooseScenes(scenes);
    m_tool->OnClickBtn_Apply();
    // One APPLY over several scenes still refreshes the host only once.
    QCOMPARE(m_refreshes, 1);
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < CountOf(section); ++i) {
            const int want = expected[s][i] < 0 ? 200 : expected[s][i];
            // QFAIL is used here so the failure message names the scene and control, both counted
            // from 1.
            if (Number(section, s, i) != want)
                QFAIL(qPrintable(QStringLiteral("scene %1 control %2: %3, expected %4")
                                     .arg(s + 1).arg(i + 1).arg(Number(section, s, i)).arg(want)));
        }
    }
}

void TestVelnicBatchTool::plainRowsWriteChosenScenesOnly()
{
    // Pads, No Assign layout: Color alone; keys: Behavior whatever the key's type.
    m_tool->Row(kPads, 1)->SetCommboBoxIndex("No Assign");
    // In the No Assign layout, pad row 2 is the Color row and the only one ticked.
    m_tool->Row(kPads, 2)->SetCheckState(2);
    m_tool->Row(kKeys, 2)->SetCommboBoxIndex("Toggle");
    m_tool->Row(kKeys, 2)->SetCheckState(2);
    // Scene 2 key 4 is given assign type 1 and both scenes get behavior 0, so the Toggle write is
    // visible and the scene it lands in can be told apart.
    velnic::Scene(1).key[3].AssignType = 1;
    velnic::Scene(0).key[3].KeyBehavior = 0;
    velnic::Scene(1).key[3].KeyBehavior = 0;
    ChooseScenes("2");
    // The pad and key handlers are expected to report a write, since each has a ticked row. The
    // knob handler has none and is expected to return false.
    QVERIFY(m_tool->_OnPadApply(false, true, false, false));
    QVERIFY(m_tool->_OnKeyApply(false, true, false, false));
    QVERIFY(!m_tool->_OnKnobApply(false, true, false, false));
    unsigned char r = 0, g = 0, b = 0;
    // The row's colour is read back and compared on R and B in each pad of scene 2.
    m_tool->Row(kPads, 2)->GetColor(r, g, b);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(int(velnic::Scene(1).pad[i].R), int(r));
        QCOMPARE(int(velnic::Scene(1).pad[i].B), int(b));
        QCOMPARE(int(velnic::Scene(1).pad[i].AssignType), 2); // the type row was not checked
    }
    QCOMPARE(int(velnic::Scene(1).key[3].KeyBehavior), 1);
    QCOMPARE(int(velnic::Scene(1).key[3].AssignType), 1);
    // Scene 1 was not chosen, so its key 4 keeps behavior 0.
    QCOMPARE(int(velnic::Scene(0).key[3].KeyBehavior), 0);
    // Scene 3 was not chosen, so its pad 0 must differ from the written colour in R or B.
    QVERIFY(velnic::Scene(2).pad[0].R != r || velnic::Scene(2).pad[0].B != b);
}

void TestVelnicBatchTool::noSceneOrNoRowWritesNothing()
{
    Mark(kPads);
    // A complete Ascending run from 0 is set up, so only the empty scene choice can stop it.
    PrepareRun(kPads, "Control Change", 7, "Ascending", 8, 0);
    ChooseScenes("");
    m_tool->OnClickBtn_Apply();
    // Writing nothing means the host is not refreshed either.
    QCOMPARE(m_refreshes, 0);
    QCOMPARE(Number(kPads, 0, 0), 200);

    // With the run row unticked and every scene chosen, there is still no row to write.
    m_tool->Row(kPads, 7)->SetCheckState(0);
    ChooseScenes("1234");
    m_tool->OnClickBtn_Apply();
    QCOMPARE(m_refreshes, 0);
    QCOMPARE(Number(kPads, 0, 0), 200);
}

QTEST_MAIN(TestVelnicBatchTool)
#include "tst_velnic_batchtool.moc"
