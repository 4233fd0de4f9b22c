// The kit's batch edit: the run rules on plain records, the clamp of number
// fields, and a small two-section dialog built from a table (layouts by
// selector and mode, which rows take part, scenes, the host calls).
#include "kit/BatchEditDialog.h"
#include "kit/BatchRuns.h"
#include "kit/SharedControlTables.h"

#include "PopulateItem.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <cstring>

// Lets a QTest data column hold the scene choices as std::vector<bool>.
Q_DECLARE_METATYPE(std::vector<bool>)

namespace {

// Fill byte for records no run or apply has written; 0xEE is above 127, so no 7-bit value or
// 14-bit MSB can equal it.
constexpr unsigned char kUntouched = 0xEE;
// Four scenes of eight records make the 32 flat slots that Expect and runs() compare.
constexpr int kScenes = 4;
constexpr int kPerScene = 8;

// cc receives 7-bit and scale runs; msb and lsb receive the two halves of a 14-bit run.
struct RunRecord
{
    unsigned char cc;
    unsigned char msb;
    unsigned char lsb;
};

enum RunKind { Order, Order14, Scale };

// Values expected per record, scene after scene; -1 for a record left alone.
QVector<int> Expect(std::initializer_list<std::pair<int, QVector<int>>> runs)
{
    // Starts all 32 slots at -1, then writes each run's values from its flat start; {16, Count(18,
    // 8)} fills slots 16..23, the third scene, with 18..25.
    QVector<int> v(kScenes * kPerScene, -1);
    for (const auto& run : runs) {
        for (int i = 0; i < run.second.size(); ++i)
            v[run.first + i] = run.second[i];
    }
    return v;
}

// Count(5, 6, -1) gives 5, 4, 3, 2, 1, 0.
QVector<int> Count(int first, int count, int step = 1)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i)
        v << first + i * step;
    return v;
}

// A record of the fake dialog's sections.
struct FakeRecord
{
    unsigned char assign;
    unsigned char value;
    unsigned char channel;
    unsigned char cc;
    unsigned char mode;
};

// g_alpha has two scenes of four records; g_beta has four records with no scenes.
FakeRecord g_alpha[2][4];
FakeRecord g_beta[4];

// Beta's first mode list; its values 0 and 1 pick beta.mode's value 0 entry and its kAnyOtherValue
// entry.
const std::vector<kit::BatchItem> kAbsRel = {{"Abs", 0}, {"Rel", 1}};

// Section "alpha" has a selector and two scenes of records; section "beta"
// has a mode row re-laying the rows below it.
kit::BatchForm FakeForm()
{
    using T = CPopulateItem;
    using kit::BatchList;
    kit::BatchForm form{"FakeBatchDlg", QSize(700, 300), QRect(10, 5, 600, 20), {{"line", QRect(0, 30, 700, 10), false}},
                        {"btn_apply", "APPLY", QRect(300, 250, 100, 30)}, {}, {}, {}, {}};
    // The alpha selector is row id 1 with Plain = 1, Run = 2 and Off = 0; its four row tops are 26
    // pixels apart.
    kit::BatchSection alpha{"alpha_checkBox", "ALPHA", QRect(10, 40, 90, 19), "alpha_item_", 10, {70, 96, 122, 148},
                            {1, "Kind", T::eCheckCombo, BatchList::Items, {{"Plain", 1}, {"Run", 2}, {"Off", 0}}},
                            {}, {}, {}, {}};
    // Layouts are keyed by selector value: Plain shows Value (id 6) and Channel (id 4) in rows 2
    // and 3, Run shows Order (id 9), Channel and Start (id 2) in rows 2 to 4, and Off shows only
    // the selector. A row that a layout does not name is hidden, like row 4 under Plain.
    alpha.layouts = {
        {1, {{2, {6, "Value", T::eCheckEdit, BatchList::None, {}}}, {3, {4, "Channel", T::eCheckCombo, BatchList::Channel, {}}}}},
        {2, {{2, {9, "Order", T::eCheckCombo, BatchList::Order, {}}}, {3, {4, "Channel", T::eCheckCombo, BatchList::Channel, {}}},
             {4, {2, "Start", T::eEditCombo, BatchList::Note, {}}}}},
        {0, {}},
    };
    // Row 1 writes assign, row 6 writes value and row 4 writes channel, while row 9 runs an order
    // into cc from the number in row id 2.
    alpha.actions = {kit::SetFieldAction(1, offsetof(FakeRecord, assign)), kit::SetFieldAction(6, offsetof(FakeRecord, value)),
                     kit::SetFieldAction(4, offsetof(FakeRecord, channel)),
                     kit::OrderRunAction(9, offsetof(FakeRecord, cc), 2)};
    // Each chosen scene adds its four g_alpha records, so an order run carries on across scenes.
    alpha.records = [](const std::vector<bool>& scenes) {
        return kit::SceneRecords(scenes, 4, [](int scene, int i) { return reinterpret_cast<unsigned char*>(&g_alpha[scene][i]); });
    };

    // The beta selector is row id 103 with Continuous = 1 and Other = 2.
    kit::BatchSection beta{"beta_checkBox", "BETA", QRect(350, 40, 90, 19), "beta_item_", 350, {70, 96, 122, 148},
                           {103, "Type", T::eCheckCombo, BatchList::Items, {{"Continuous", 1}, {"Other", 2}}}, {}, {}, {}, {}};
    const kit::BatchRow upper{100, "Upper", T::eCheckEdit, BatchList::None, {}};
    const kit::BatchRow order{101, "Order", T::eCheckCombo, BatchList::Order, {}};
    const kit::BatchRow start{102, "Start", T::eEdit, BatchList::None, {}};
    // Both layouts put mode row 104 at row 2, with Abs/Rel under Continuous and X/Y under Other.
    beta.layouts = {
        {1, {{2, {104, "Mode", T::eCheckCombo, BatchList::Items, kAbsRel}}, {3, upper}, {4, order}}},
        {2, {{2, {104, "Mode", T::eCheckCombo, BatchList::Items, {{"X", 0}, {"Y", 1}}}}, {3, upper}}},
    };
    // Under Continuous, mode value 0 (Abs) lays Upper and Order in rows 3 and 4, and any other
    // value (Rel) lays Order and Start; the test shows that mode changes under Other lay nothing.
    beta.mode = {104, 2, 1, {{0, {{3, upper}, {4, order}}}, {kit::kAnyOtherValue, {{3, order}, {4, start}}}}};
    // Row 104 writes mode and row 100 writes value, while row 101 runs an order into cc from the
    // number in row 102.
    beta.actions = {kit::SetFieldAction(104, offsetof(FakeRecord, mode)), kit::SetFieldAction(100, offsetof(FakeRecord, value)),
                    kit::OrderRunAction(101, offsetof(FakeRecord, cc), 102)};
    // Beta ignores the scene choice and always yields all four g_beta records.
    beta.records = [](const std::vector<bool>&) { return kit::RecordsOf(g_beta, 4); };

    form.sections = {alpha, beta};
    // Number rows 6, 100, 102 and 2 are clamped to 0..127; the last flag is set only for 2, the
    // start row whose number follows a note list.
    form.numbers = {{6, 0, 127, false}, {100, 0, 127, false}, {102, 0, 127, false}, {2, 0, 127, true}};
    // Ticking the All box checks both scene toggles, as applyAcrossChosenScenes relies on.
    form.allScenes = {"apply_checkBox", "All", QRect(450, 250, 60, 19)};
    form.scenes = {{"btn_scene_1", "1", QRect(520, 250, 30, 26)}, {"btn_scene_2", "2", QRect(560, 250, 30, 26)}};
    return form;
}

// What each row of a section shows: caption, or "-" when hidden.
QStringList Shown(kit::CBatchEditDlg& dlg, int section)
{
    QStringList out;
    for (int r = 1; r <= dlg.RowCount(section); ++r) {
        CPopulateItem* row = dlg.Row(section, r);
        out << (row->isHidden() ? QStringLiteral("-") : row->findChild<QLabel*>(QStringLiteral("text"))->text());
    }
    return out;
}

// These helpers find a row's widgets by the object names CPopulateItem gives them.
QComboBox* Combo(CPopulateItem* row) { return row->findChild<QComboBox*>(QStringLiteral("comboBox")); }
QLineEdit* Edit(CPopulateItem* row) { return row->findChild<QLineEdit*>(QStringLiteral("edit")); }
QCheckBox* Check(CPopulateItem* row) { return row->findChild<QCheckBox*>(QStringLiteral("checkBox")); }

void ResetRecords()
{
    // memset fills every byte of each record, so every field starts at kUntouched.
    std::memset(g_alpha, kUntouched, sizeof g_alpha);
    std::memset(g_beta, kUntouched, sizeof g_beta);
}

// The same form with an APPLY of beta's own.
kit::BatchForm OwnApplyForm()
{
    kit::BatchForm form = FakeForm();
    form.ownApplies = {{{"btn_beta_apply", "APPLY", QRect(300, 200, 100, 30)}, {1}}};
    return form;
}

// A model's dialog in small: named handlers that note their call and forward
// to the kit, routed as the models route theirs.
class NamedFakeDlg : public kit::CBatchEditDlg
{
public:
    // Routes each section's signals through the named handlers below: alpha gets check, type and
    // apply handlers, beta adds a mode handler, and own APPLY 0 goes to OnClickBtn_BetaApply.
    NamedFakeDlg()
        : kit::CBatchEditDlg(OwnApplyForm(), {}, nullptr)
    {
        using Self = NamedFakeDlg;
        RouteSection(0, kit::NamedSection(this, &Self::OnAlphaCheckStateChanged, &Self::OnAlphaTypeChange,
                                          &Self::_OnAlphaApply));
        RouteSection(1, kit::NamedSection(this, &Self::OnBetaCheckStateChanged, &Self::OnBetaTypeChange,
                                          &Self::OnBetaModChange, &Self::_OnBetaApply));
        RouteOwnApply(0, [this] { OnClickBtn_BetaApply(); });
    }

    void OnAlphaCheckStateChanged(int state)
    {
        calls << QStringLiteral("alpha check %1").arg(state);
        OnSectionCheckStateChanged(0, state);
    }
    int OnAlphaTypeChange()
    {
        calls << QStringLiteral("alpha type");
        OnSelectorChange(0);
        return 0;
    }
    // Receives one flag per scene; with only scene 2 chosen the log reads "alpha apply 0 1".
    bool _OnAlphaApply(bool scene1, bool scene2)
    {
        calls << QStringLiteral("alpha apply %1 %2").arg(scene1).arg(scene2);
        return ApplySection(0, {scene1, scene2});
    }
    void OnBetaCheckStateChanged(int state)
    {
        calls << QStringLiteral("beta check %1").arg(state);
        OnSectionCheckStateChanged(1, state);
    }
    void OnBetaTypeChange()
    {
        calls << QStringLiteral("beta type");
        OnSelectorChange(1);
    }
    void OnBetaModChange()
    {
        calls << QStringLiteral("beta mode");
        OnModeChange(1);
    }
    bool _OnBetaApply()
    {
        calls << QStringLiteral("beta apply");
        return ApplySection(1);
    }
    // ApplyOwn(0) comes back through beta's routed apply, so one press logs "beta own apply" and
    // then "beta apply".
    void OnClickBtn_BetaApply()
    {
        calls << QStringLiteral("beta own apply");
        ApplyOwn(0);
    }

    QStringList calls;
};

// The UI step namedHandlersAreTheEntryPoints takes for each data row.
enum FormAction { AlphaCheckBox, BetaCheckBox, AlphaSelector, BetaModeRow, ApplyButton, BetaOwnApply };

} // namespace

class TestKitBatchEdit : public QObject
{
    Q_OBJECT
private slots:
    // Refills both record arrays with kUntouched before each test, so no test sees another's
    // writes.
    void init() { ResetRecords(); }

    void runs_data();
    void runs();
    void clampText_data();
    void clampText();

    void layoutsBySelectorAndMode();
    void onlyShownCheckedRowsTakePart();
    void applyAcrossChosenScenes();
    void applyClampsAnUnfinishedNumber();
    void numberFieldsTakePlainDigitsInAnyLocale_data();
    void numberFieldsTakePlainDigitsInAnyLocale();
    void deletedWhileShown();
    void sceneArrayRecordsFollowTheChosenScenes();
    void returnOnFocusedApplyApplies();
    void listPopupHeightFollowsItsRow();

    void namedHandlersAreTheEntryPoints_data();
    void namedHandlersAreTheEntryPoints();
};

void TestKitBatchEdit::runs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::vector<bool>>("scenes");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("start"); // scale runs: start note
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("stepTable");
    QTest::addColumn<QVector<int>>("expected");

    const std::vector<bool> first = {true, false, false, false};
    const std::vector<bool> oneAndThree = {true, false, true, false};
    // An ascending order from 124 writes 124..127 and stops, and a descending one from 5 writes
    // 5..0; a start outside 0..127 writes nothing. Over scenes 1 and 3, ascending from 10 fills
    // scene 1 with 10..17 and goes on with 18..25 in scene 3, skipping scene 2; descending from 10
    // ends at 2, 1, 0 in scene 3.
    QTest::newRow("ascending stops after 127") << int(Order) << first << false << 124 << 0 << 0 << Expect({{0, Count(124, 4)}});
    QTest::newRow("descending stops after 0") << int(Order) << first << true << 5 << 0 << 0 << Expect({{0, Count(5, 6, -1)}});
    QTest::newRow("ascending from above 127 writes nothing") << int(Order) << first << false << 128 << 0 << 0 << Expect({});
    QTest::newRow("descending from below 0 writes nothing") << int(Order) << first << true << -1 << 0 << 0 << Expect({});
    QTest::newRow("ascending runs on from scene 1 into scene 3")
        << int(Order) << oneAndThree << false << 10 << 0 << 0 << Expect({{0, Count(10, 8)}, {16, Count(18, 8)}});
    QTest::newRow("descending ends inside the second chosen scene")
        << int(Order) << oneAndThree << true << 10 << 0 << 0 << Expect({{0, Count(10, 8, -1)}, {16, Count(2, 3, -1)}});
    QTest::newRow("Chromatic numbers like ascending") << int(Scale) << first << false << 124 << 0 << 240 << Expect({{0, Count(124, 4)}});
    // The Major scale from 60 steps 2, 2, 1, 2, 2, 2, 1, giving 60..72 in scene 2 (slots 8..15)
    // and going on from 74 in scene 3.
    QTest::newRow("Major from 60 over two scenes")
        << int(Scale) << std::vector<bool>{false, true, true, false} << false << 60 << 1 << 240
        << Expect({{8, {60, 62, 64, 65, 67, 69, 71, 72}}, {16, {74, 76, 77, 79, 81, 83, 84, 86}}});
    QTest::newRow("scale from above 127 writes nothing") << int(Scale) << first << false << 128 << 0 << 240 << Expect({});
    // With step table 3, a run from 0 writes only three notes, while the same run with 240 would
    // go on through all eight records.
    QTest::newRow("scale ends with its step table") << int(Scale) << first << false << 0 << 0 << 3 << Expect({{0, Count(0, 3)}});
    QTest::newRow("14-bit ascending stops after 16383")
        << int(Order14) << first << false << 16381 << 0 << 0 << Expect({{0, Count(16381, 3)}});
    // Descending from 129 passes 128 to 127, where the MSB drops from 1 to 0 and the LSB wraps
    // from 0 to 127.
    QTest::newRow("14-bit descending crosses a 7-bit boundary")
        << int(Order14) << first << true << 129 << 0 << 0 << Expect({{0, Count(129, 8, -1)}});
}

void TestKitBatchEdit::runs()
{
    QFETCH(int, kind);
    QFETCH(std::vector<bool>, scenes);
    QFETCH(bool, descending);
    QFETCH(int, start);
    QFETCH(int, scale);
    QFETCH(int, stepTable);
    QFETCH(QVector<int>, expected);

    RunRecord records[kScenes][kPerScene];
    // Every byte starts at kUntouched, so a slot no run touched reads as -1 below.
    std::memset(records, kUntouched, sizeof records);
    const kit::RecordSequence sequence = kit::SceneRecords(
        scenes, kPerScene, [&](int scene, int i) { return reinterpret_cast<unsigned char*>(&records[scene][i]); });
    int written = 0;
    switch (kind) {
    case Order:
        written = kit::WriteOrderRun(sequence, offsetof(RunRecord, cc), descending, start);
        break;
    case Order14:
        written = kit::WriteOrderRun14(sequence, offsetof(RunRecord, msb), offsetof(RunRecord, lsb), descending, start);
        break;
    case Scale:
        written = kit::WriteScaleRun(sequence, offsetof(RunRecord, cc), scale, start, stepTable);
        break;
    }
    QVector<int> got;
    for (const auto& scene : records) {
        for (const RunRecord& r : scene) {
            // For 14-bit runs the MSB is the probe and the value is msb * 128 + lsb, for example 1
            // * 128 + 1 = 129.
            const unsigned char probe = kind == Order14 ? r.msb : r.cc;
            got << (probe == kUntouched ? -1 : kind == Order14 ? r.msb * 128 + r.lsb : r.cc);
        }
    }
    QCOMPARE(got, expected);
    // Each writer returns how many records it wrote, which must equal the slots that are not -1.
    QCOMPARE(written, int(expected.size() - expected.count(-1)));
}

void TestKitBatchEdit::clampText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("expected");
    // Unlike LeadingInt, trailing letters make the whole text 0; a value above hi clamps to hi, a
    // negative clamps to the low bound 0, and blanks around the digits are allowed.
    QTest::newRow("above the range") << "300" << 127 << 127;
    QTest::newRow("not a number") << "12a" << 127 << 0;
    QTest::newRow("blanks around") << " 64 " << 127 << 64;
    QTest::newRow("negative") << "-3" << 127 << 0;
    QTest::newRow("14-bit") << "20000" << 16383 << 16383;
}

void TestKitBatchEdit::clampText()
{
    QFETCH(QString, text);
    QFETCH(int, hi);
    QFETCH(int, expected);
    QCOMPARE(kit::ClampDecimalText(text.toUtf8().constData(), 0, hi), expected);
}

void TestKitBatchEdit::layoutsBySelectorAndMode()
{
    kit::CBatchEditDlg dlg(FakeForm(), {}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Batch Edit Tool"));
    QCOMPARE(dlg.size(), QSize(700, 300));
    // Under Plain the fourth row is hidden; beta under Continuous with Abs shows Mode, Upper and
    // Order.
    QCOMPARE(Shown(dlg, 0), (QStringList{"Kind", "Value", "Channel", "-"}));
    QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Upper", "Order"}));

    // The selector keeps its check; re-laid rows come back unchecked and reset.
    dlg.SectionCheckBox(0)->setChecked(true);
    Edit(dlg.Row(0, 2))->setText(QStringLiteral("99"));
    Combo(dlg.Row(0, 1))->setCurrentIndex(1); // "Run"
    QCOMPARE(Shown(dlg, 0), (QStringList{"Kind", "Order", "Channel", "Start"}));
    // The section box ticked every row, but only the selector keeps its tick through the re-lay;
    // the rows laid anew come back unticked.
    QVERIFY(dlg.Row(0, 1)->GetCheckState());
    QVERIFY(!dlg.Row(0, 2)->GetCheckState());
    QVERIFY(!dlg.Row(0, 3)->GetCheckState());
    QVERIFY(Check(dlg.Row(0, 4))->isHidden()); // a start row has no check box
    // The start row begins at 0, shown in the note list as "C-1".
    QCOMPARE(Edit(dlg.Row(0, 4))->text(), QStringLiteral("0"));
    QCOMPARE(Combo(dlg.Row(0, 4))->currentText(), QStringLiteral("C-1"));

    // The start row's note list and number follow each other.
    Combo(dlg.Row(0, 4))->setCurrentIndex(60);
    QCOMPARE(Edit(dlg.Row(0, 4))->text(), QStringLiteral("60"));
    Edit(dlg.Row(0, 4))->setText(QStringLiteral("200"));
    // Row id 2 is the start row's entry in form.numbers, so finishing the edit clamps 200 to 127
    // and moves the note list to "G9".
    dlg.OnEditFinished(2, dlg.Row(0, 4));
    QCOMPARE(Edit(dlg.Row(0, 4))->text(), QStringLiteral("127"));
    QCOMPARE(Combo(dlg.Row(0, 4))->currentText(), QStringLiteral("G9"));

    Combo(dlg.Row(0, 1))->setCurrentIndex(2); // "Off"
    QCOMPARE(Shown(dlg, 0), (QStringList{"Kind", "-", "-", "-"}));

    // The mode row re-lays the rows under it and keeps its own choice and check.
    dlg.Row(1, 2)->SetCheckState(Qt::Checked);
    Combo(dlg.Row(1, 2))->setCurrentIndex(1); // "Rel"
    // Rel picks the kAnyOtherValue layout, so row 3 now holds Order (id 101) and row 4 holds
    // Start.
    QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Order", "Start"}));
    QVERIFY(dlg.Row(1, 2)->GetCheckState());
    QCOMPARE(dlg.Row(1, 3)->GetRowId(), 101);
    // Another selector value lays its own mode list; its mode changes lay nothing.
    Combo(dlg.Row(1, 1))->setCurrentIndex(1); // "Other"
    // Other lays its own X/Y mode list and shows only Upper under it; beta.mode applies only under
    // Continuous, so changing the mode there re-lays nothing.
    QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Upper", "-"}));
    QCOMPARE(Combo(dlg.Row(1, 2))->currentText(), QStringLiteral("X"));
    Combo(dlg.Row(1, 2))->setCurrentIndex(1);
    QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Upper", "-"}));
    // Back: the nested mode switch and the selector agree on the first mode.
    Combo(dlg.Row(1, 1))->setCurrentIndex(0);
    // Going back resets the mode list to its first item, Abs, so the value 0 layout shows Upper
    // and Order again.
    QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Upper", "Order"}));
    QCOMPARE(Combo(dlg.Row(1, 2))->currentText(), QStringLiteral("Abs"));
}

void TestKitBatchEdit::onlyShownCheckedRowsTakePart()
{
    int panelEnds = 0;
    int refreshes = 0;
    // The host's first callback is counted as a panel end and its second as a refresh; neither is
    // called when an apply writes nothing.
    kit::CBatchEditDlg dlg(FakeForm(), {[&] { ++panelEnds; }, [&] { ++refreshes; }}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.SceneToggle(0)->setChecked(true);

    // Nothing checked: nothing written, the host is left alone.
    dlg.Apply();
    QCOMPARE(g_alpha[0][0].value, kUntouched);
    QCOMPARE(panelEnds, 0);
    QCOMPARE(refreshes, 0);

    // Checked, then hidden by a layout: no part in APPLY.
    dlg.Row(0, 2)->SetCheckState(Qt::Checked);
    dlg.Row(0, 3)->SetCheckState(Qt::Checked);
    // Off hides rows 2 and 3, so their ticks no longer count.
    Combo(dlg.Row(0, 1))->setCurrentIndex(2); // "Off"
    dlg.Apply();
    QCOMPARE(g_alpha[0][0].value, kUntouched);
    QCOMPARE(g_alpha[0][0].channel, kUntouched);
    QCOMPARE(refreshes, 0);

    // The selector alone writes its value, whatever the records held.
    dlg.Row(0, 1)->SetCheckState(Qt::Checked);
    // With the selector alone ticked, APPLY writes Off's value 0 into assign of all four records
    // of scene 1, leaving the other fields as they were.
    dlg.Apply();
    for (const FakeRecord& r : g_alpha[0]) {
        QCOMPARE(r.assign, 0);
        QCOMPARE(r.value, kUntouched);
        QCOMPARE(r.channel, kUntouched);
    }
    QCOMPARE(panelEnds, 1);
    QCOMPARE(refreshes, 1);
}

// A descending order from 5 over both scenes gives 5, 4, 3, 2 in scene 1 and 1, 0 in scene 2, and
// the last two records are left as they were; beta has no ticked row, so its records stay
// untouched.
void TestKitBatchEdit::applyAcrossChosenScenes()
{
    int refreshes = 0;
    kit::CBatchEditDlg dlg(FakeForm(), {{}, [&] { ++refreshes; }}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Combo(dlg.Row(0, 1))->setCurrentIndex(1); // "Run"
    dlg.Row(0, 2)->SetCheckState(Qt::Checked);
    Combo(dlg.Row(0, 2))->setCurrentIndex(1); // "Descending"
    Edit(dlg.Row(0, 4))->setText(QStringLiteral("5"));

    // No scene chosen: no section runs.
    dlg.Apply();
    QCOMPARE(g_alpha[0][0].cc, kUntouched);
    QCOMPARE(refreshes, 0);

    dlg.AllScenesCheckBox()->setChecked(true);
    QVERIFY(dlg.SceneToggle(0)->isChecked() && dlg.SceneToggle(1)->isChecked());
    dlg.Apply();
    const int expected[2][4] = {{5, 4, 3, 2}, {1, 0, -1, -1}};
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(g_alpha[s][i].cc), expected[s][i] < 0 ? int(kUntouched) : expected[s][i]);
    }
    QCOMPARE(g_beta[0].cc, kUntouched);
    QCOMPARE(refreshes, 1);
}

// "300" in alpha's Value row and "256" in beta's Upper row are still unfinished edits when APPLY
// runs; both are clamped to 127 before they are written.
void TestKitBatchEdit::applyClampsAnUnfinishedNumber()
{
    int panelEnds = 0;
    kit::CBatchEditDlg dlg(FakeForm(), {[&] {
                                           ++panelEnds;
                                           // The panel's edit is ended before any record is written.
                                           QCOMPARE(g_alpha[1][0].value, kUntouched);
                                       },
                                       {}},
                           nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.SceneToggle(1)->setChecked(true);
    dlg.Row(0, 2)->SetCheckState(Qt::Checked);
    dlg.Row(1, 3)->SetCheckState(Qt::Checked);
    Edit(dlg.Row(0, 2))->setText(QStringLiteral("300"));
    Edit(dlg.Row(1, 3))->setText(QStringLiteral("256"));
    dlg.Apply();
    QCOMPARE(panelEnds, 1);
    for (const FakeRecord& r : g_alpha[1])
        QCOMPARE(int(r.value), 127);
    QCOMPARE(g_alpha[0][0].value, kUntouched);
    for (const FakeRecord& r : g_beta)
        QCOMPARE(int(r.value), 127);
}

void TestKitBatchEdit::numberFieldsTakePlainDigitsInAnyLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Grouping separators are dropped as they are typed (1.000 and 1,000 become 1000), the
    // non-ASCII digits are refused and leave the field empty, and ASCII digits are taken under the
    // Arabic locale.
    QTest::newRow("German grouping") << QLocale(QLocale::German, QLocale::Germany) << "1.000" << "1000";
    QTest::newRow("English grouping") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,000" << "1000";
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("\u0666\u0664") << "";
    QTest::newRow("plain digits under Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "64" << "64";
}

void TestKitBatchEdit::numberFieldsTakePlainDigitsInAnyLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The default locale is changed only while the dialog is built, then restored, so the case
    // shows that the number fields take the locale in force when they are made.
    const QLocale before;
    QLocale::setDefault(locale);
    kit::CBatchEditDlg dlg(FakeForm(), {}, nullptr);
    QLocale::setDefault(before);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QLineEdit* edit = Edit(dlg.Row(0, 2));
    edit->clear();
    // Each character goes in with its own insert, so the edit checks every keystroke in turn.
    for (const QChar c : typed) // one key at a time, as typed
        edit->insert(QString(c));
    QCOMPARE(edit->text(), expected);
}

void TestKitBatchEdit::deletedWhileShown()
{
    QPointer<kit::CBatchEditDlg> dlg = new kit::CBatchEditDlg(FakeForm(), {}, nullptr);
    // The dialog must not quit the application when it closes.
    QVERIFY(!dlg->testAttribute(Qt::WA_QuitOnClose));
    auto* owner = new QObject;
    dlg->FollowOwner(owner);
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    // With a number field in the middle of an edit.
    QApplication::setActiveWindow(dlg);
    QLineEdit* edit = Edit(dlg->Row(0, 2));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("300"));
    // FollowOwner ties the dialog's life to the owner, so deleting the owner during a number edit
    // deletes the dialog and nulls the QPointer.
    delete owner;
    QTRY_VERIFY(dlg.isNull());
}

namespace {

// The three name bytes come before the knob array, so a scene's first record does not start at the
// scene's own address.
struct TwoKnobScene
{
    unsigned char name[3];
    RunRecord knob[2];
};

} // namespace

void TestKitBatchEdit::sceneArrayRecordsFollowTheChosenScenes()
{
    TwoKnobScene scenes[3] {};
    // A scene the model does not have adds nothing.
    const kit::RecordSource source = kit::SceneArrayRecords(
        [&scenes](int s) { return s < 3 ? &scenes[s] : nullptr; }, &TwoKnobScene::knob);
    // The source returns null from scene 3 on, so the flags {true, false, true, true} yield only
    // the knobs of scenes 0 and 2, four records in all.
    const kit::RecordSequence records = source({true, false, true, true});
    QCOMPARE(records.size(), std::size_t(4));
    QCOMPARE(records[0], reinterpret_cast<unsigned char*>(&scenes[0].knob[0]));
    QCOMPARE(records[1], reinterpret_cast<unsigned char*>(&scenes[0].knob[1]));
    QCOMPARE(records[2], reinterpret_cast<unsigned char*>(&scenes[2].knob[0]));
    QCOMPARE(records[3], reinterpret_cast<unsigned char*>(&scenes[2].knob[1]));
    // An order run carries on from one chosen scene to the next.
    kit::WriteOrderRun(records, offsetof(RunRecord, cc), false, 126);
    QCOMPARE(int(scenes[0].knob[1].cc), 127);
    // Ascending from 126 writes 126 and 127 and then stops, so this 0 is the zero the scene
    // started with.
    QCOMPARE(int(scenes[2].knob[0].cc), 0); // the run ended at 127
    // BatchRowYs uses the same 26-pixel step as RowTops: 80, 106, 132.
    QCOMPARE(kit::BatchRowYs(80, 3), (std::vector<int> {80, 106, 132}));
}

void TestKitBatchEdit::returnOnFocusedApplyApplies()
{
    kit::BatchForm form = FakeForm();
    // The first scene button gets autoDefault false so the test can check that each button keeps
    // its own setting.
    form.scenes[0].autoDefault = false;
    int refreshes = 0;
    kit::CBatchEditDlg dlg(form, {{}, [&] { ++refreshes; }}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QApplication::setActiveWindow(&dlg);

    // No button is the dialog's default; each keeps the auto-default its form gives it.
    QPushButton* apply = dlg.ApplyButton();
    for (QPushButton* button : {apply, dlg.SceneToggle(0), dlg.SceneToggle(1)})
        QVERIFY(!button->isDefault());
    QVERIFY(apply->autoDefault());
    QVERIFY(!dlg.SceneToggle(0)->autoDefault());
    QVERIFY(dlg.SceneToggle(1)->autoDefault());

    dlg.SceneToggle(1)->setChecked(true);
    dlg.Row(0, 2)->SetCheckState(Qt::Checked);
    Edit(dlg.Row(0, 2))->setText(QStringLiteral("42"));
    apply->setFocus();
    QTRY_VERIFY(apply->hasFocus());
    // Return on the focused APPLY applies once, writing 42 into scene 2's four records and none
    // into scene 1.
    QTest::keyClick(apply, Qt::Key_Return);
    QCOMPARE(refreshes, 1);
    for (const FakeRecord& r : g_alpha[1])
        QCOMPARE(int(r.value), 42);
    QCOMPARE(g_alpha[0][0].value, kUntouched);
}

void TestKitBatchEdit::listPopupHeightFollowsItsRow()
{
    kit::BatchForm form = FakeForm();
    // With fixedPopup off, alpha's selector list keeps Qt's unlimited height.
    form.sections[0].selector.fixedPopup = false;
    kit::CBatchEditDlg dlg(form, {}, nullptr);
    // Row 1 of alpha keeps the list's own height; row 1 of beta and the channel
    // row are fixed to their items plus half a row.
    const struct
    {
        int section;
        int row;
        int items; // 0: not fixed
    } cases[] = {{0, 1, 0}, {1, 1, 2}, {0, 3, 17}};
    for (const auto& c : cases) {
        QAbstractItemView* view = Combo(dlg.Row(c.section, c.row))->view();
        if (c.items == 0) {
            QCOMPARE(view->maximumHeight(), QWIDGETSIZE_MAX);
            QCOMPARE(view->minimumHeight(), 0);
        } else {
            const int h = view->sizeHintForRow(0);
            QVERIFY(h > 0);
            // A fixed list is its item count times one row plus half a row; at 20 pixels a row,
            // beta's two-item selector gets 2 * 20 + 10 = 50.
            QCOMPARE(view->maximumHeight(), c.items * h + h / 2);
        }
    }
}

void TestKitBatchEdit::namedHandlersAreTheEntryPoints_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("calls");
    // The 2 in the check entries is Qt::Checked.
    QTest::newRow("alpha's check box") << int(AlphaCheckBox) << QStringList{"alpha check 2"};
    QTest::newRow("beta's check box") << int(BetaCheckBox) << QStringList{"beta check 2"};
    QTest::newRow("alpha's selector") << int(AlphaSelector) << QStringList{"alpha type"};
    QTest::newRow("beta's mode row") << int(BetaModeRow) << QStringList{"beta mode"};
    QTest::newRow("APPLY with scene 2 chosen") << int(ApplyButton) << QStringList{"alpha apply 0 1"};
    QTest::newRow("beta's own APPLY") << int(BetaOwnApply) << QStringList{"beta own apply", "beta apply"};
}

void TestKitBatchEdit::namedHandlersAreTheEntryPoints()
{
    QFETCH(int, action);
    QFETCH(QStringList, calls);
    NamedFakeDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.SceneToggle(1)->setChecked(true);
    // Scene 2 is chosen, alpha's selector is ticked, and beta's Upper row is ticked and holds 42,
    // so either APPLY has something to write.
    dlg.Row(0, 1)->SetCheckState(Qt::Checked);
    dlg.Row(1, 3)->SetCheckState(Qt::Checked);
    Edit(dlg.Row(1, 3))->setText(QStringLiteral("42"));

    switch (action) {
    case AlphaCheckBox:
        // The selector is unticked first, so the section box is seen ticking it again.
        dlg.Row(0, 1)->SetCheckState(Qt::Unchecked);
        dlg.SectionCheckBox(0)->setCheckState(Qt::Checked);
        QCOMPARE(dlg.calls, calls);
        QVERIFY(dlg.Row(0, 1)->GetCheckState() && dlg.Row(0, 2)->GetCheckState());
        break;
    case BetaCheckBox:
        dlg.SectionCheckBox(1)->setCheckState(Qt::Checked);
        QCOMPARE(dlg.calls, calls);
        QVERIFY(dlg.Row(1, 1)->GetCheckState() && dlg.Row(1, 2)->GetCheckState());
        break;
    case AlphaSelector:
        Combo(dlg.Row(0, 1))->setCurrentIndex(1); // "Run"
        QCOMPARE(dlg.calls, calls);
        QCOMPARE(Shown(dlg, 0), (QStringList{"Kind", "Order", "Channel", "Start"}));
        break;
    case BetaModeRow:
        Combo(dlg.Row(1, 2))->setCurrentIndex(1); // "Rel"
        QCOMPARE(dlg.calls, calls);
        QCOMPARE(Shown(dlg, 1), (QStringList{"Type", "Mode", "Order", "Start"}));
        break;
    case ApplyButton:
        emit dlg.ApplyButton()->pressed();
        QCOMPARE(dlg.calls, calls);
        // Alpha's ticked selector writes Plain's value 1 into each scene 2 record, and scene 1
        // stays untouched.
        QCOMPARE(int(g_alpha[1][3].assign), 1);
        QCOMPARE(g_alpha[0][0].assign, kUntouched);
        QCOMPARE(g_beta[0].value, kUntouched); // beta has its own APPLY
        break;
    case BetaOwnApply:
        emit dlg.OwnApplyButton(0)->pressed();
        QCOMPARE(dlg.calls, calls);
        for (const FakeRecord& r : g_beta)
            QCOMPARE(int(r.value), 42);
        QCOMPARE(g_alpha[1][0].assign, kUntouched);
        break;
    }
}

QTEST_MAIN(TestKitBatchEdit)
#include "tst_kit_batchedit.moc"
