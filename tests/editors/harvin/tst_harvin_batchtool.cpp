// The Harvin batch-edit tool: its rows as built and as each selector re-lays
// them, the section check boxes, and APPLY over the chosen scenes with order
// and scale runs that carry on from one chosen scene to the next.
#include "editors/harvin/CHarvinAutoPopulateToolDlg.h"
#include "editors/harvin/CHarvinButton.h"
#include "editors/harvin/CHarvinMainWin.h"
#include "editors/harvin/CHarvinViewWin.h"
#include "editors/harvin/HarvinBatchTables.h"

#include "LableEx.h"
#include "PopulateItem.h"

#include "../BatchToolSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <memory>

namespace {

using namespace harvin_batch;

// Returns a reference into the singleton, so reads see whatever APPLY wrote and writes bypass the
// dialog.
HarvinScene& Scene(int s) { return HarvinProtocolHelper::GetInstance().m_scene[s]; }

// Controls per scene for each section, indexed by the section constants. For example, 9 buttons
// across 4 scenes give 36 entries from FieldValues.
constexpr int kPerScene[] = {9, 4, 6, 10, 10};

// Byte `field` of control `index` of scene `scene` in a section's records.
int FieldOf(int section, int scene, int index, std::size_t field)
{
    HarvinScene& s = Scene(scene);
    const unsigned char* record = nullptr;
    switch (section) {
    // Each branch reads the chosen control's record as raw bytes, so any field can be read through
    // its offsetof.
    case kButtons: record = reinterpret_cast<const unsigned char*>(&s.btn[index]); break;
    case kModTriggers: record = reinterpret_cast<const unsigned char*>(&s.modkey[index]); break;
    case kTransports: record = reinterpret_cast<const unsigned char*>(&s.transportKey[index]); break;
    case kSliders: record = reinterpret_cast<const unsigned char*>(&s.slider[index]); break;
    // Knobs and any section value not matched above fall through to the knob records.
    default: record = reinterpret_cast<const unsigned char*>(&s.knob[index]); break;
    }
    return record[field];
}

// The field of every control of the section, scene 1 first.
QVector<int> FieldValues(int section, std::size_t field)
{
    // Entries are laid out scene after scene, so control i of scene s sits at s * count + i. For
    // example, slider 0 of scene 3 is at 2 * 10 = 20.
    QVector<int> out;
    for (int scene = 0; scene < 4; ++scene) {
        for (int i = 0; i < kPerScene[section]; ++i)
            out << FieldOf(section, scene, i, field);
    }
    return out;
}

// A row's list is found by its child object name, not by position.
QComboBox* Combo(CPopulateItem* row) { return row->findChild<QComboBox*>(QStringLiteral("comboBox")); }

int VisibleRows(kit::CBatchEditDlg& dialog, int section)
{
    int n = 0;
    for (int r = 1; r <= dialog.RowCount(section); ++r)
        n += dialog.Row(section, r)->isVisibleTo(&dialog);
    return n;
}

} // namespace

class TestHarvinBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // Points the application directory at a temporary directory that lives as long as the test
    // object.
    void initTestCase() { qputenv("PE_APP_DIR", m_dir.path().toUtf8()); }

    void init()
    {
        // The scene data is a singleton, so it is reset before each test, and APPLY results in one
        // test cannot leak into the next.
        HarvinProtocolHelper::GetInstance().RestoreInitialState();
        m_dialog = std::make_unique<CHarvinAutoPopulateToolDlg>(nullptr);
        // A row takes part only while its check box is visible.
        m_dialog->show();
    }

    void cleanup() { m_dialog.reset(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        batch_test::CheckSectionsReachTheirHandlers(*m_dialog);
    }

    void rowsAsBuilt()
    {
        QCOMPARE(m_dialog->size(), QSize(1019, 521));
        // The expected count of visible rows for each section when the dialog is first built, in
        // section order.
        const int visible[] = {7, 7, 8, 6, 6};
        for (int s = 0; s < 5; ++s)
            QCOMPARE(VisibleRows(*m_dialog, s), visible[s]);
        QCOMPARE(m_dialog->Row(kButtons, 8)->GetRowId(), 0);
        QCOMPARE(m_dialog->Row(kButtons, 7)->GetRowId(), 34);
        QCOMPARE(Combo(m_dialog->Row(kTransports, 1))->currentText(), QStringLiteral("Control Change"));
        QCOMPARE(m_dialog->Row(kKnobs, 3)->GetEditIntValue(), 127); // Right Value
        for (int t = 0; t < 4; ++t)
            QVERIFY(m_dialog->SceneToggle(t)->isCheckable() && !m_dialog->SceneToggle(t)->isChecked());
        // No default button; Return presses APPLY and the toggles but the first.
        for (int t = 0; t < 4; ++t)
            QCOMPARE(m_dialog->SceneToggle(t)->autoDefault(), t != 0);
        QVERIFY(m_dialog->ApplyButton()->autoDefault() && !m_dialog->ApplyButton()->isDefault());
    }

    void selectorsReLayTheirSections_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("selectorIndex");
        QTest::addColumn<QStringList>("titles"); // visible rows below the selector
        QTest::newRow("buttons, no assign") << int(kButtons) << 2 << QStringList {"Color"};
        QTest::newRow("mod triggers, control change")
            << int(kModTriggers) << 1
            << QStringList {"Behavior", "Midi Channel", "On Value", "Off Value", "Color", "Order", "CC Number Start"};
        QTest::newRow("transports, mmc") << int(kTransports) << 1
                                         << QStringList {"MMC Command", "Color", "Order", "Device ID Start"};
        QTest::newRow("sliders, disable") << int(kSliders) << 1 << QStringList {};
    }

    void selectorsReLayTheirSections()
    {
        QFETCH(int, section);
        QFETCH(int, selectorIndex);
        QFETCH(QStringList, titles);
        // Changing the selector re-lays only that section's rows. Titles are read from row 2 on,
        // because row 1 is the selector itself.
        Combo(m_dialog->Row(section, 1))->setCurrentIndex(selectorIndex);
        QStringList shown;
        for (int r = 2; r <= m_dialog->RowCount(section); ++r) {
            CPopulateItem* row = m_dialog->Row(section, r);
            if (row->isVisibleTo(m_dialog.get()))
                shown << row->findChild<CLableEx*>(QStringLiteral("text"))->text();
        }
        QCOMPARE(shown, titles);
    }

    void sectionCheckBoxNeverTicksStartRows()
    {
        Combo(m_dialog->Row(kButtons, 1))->setCurrentIndex(1); // Control Change: start in row 8
        // Ticking the section box ticks each visible row except the start row.
        m_dialog->SectionCheckBox(kButtons)->setChecked(true);
        for (int r = 1; r <= 7; ++r)
            QVERIFY2(m_dialog->Row(kButtons, r)->GetCheckState(), qPrintable(QString::number(r)));
        QVERIFY(!m_dialog->Row(kButtons, 8)->GetCheckState());
        m_dialog->SectionCheckBox(kModTriggers)->setChecked(true); // Note: start in row 7
        QVERIFY(m_dialog->Row(kModTriggers, 6)->GetCheckState());
        QVERIFY(!m_dialog->Row(kModTriggers, 7)->GetCheckState());
        QVERIFY(!m_dialog->Row(kModTriggers, 8)->GetCheckState()); // hidden
    }

    void editsAreClampedAndNoteStartFollows()
    {
        CPopulateItem* on = m_dialog->Row(kButtons, 4);
        on->SetEditIntValue(300);
        // Clamping happens only when the edit is finished, so 300 becomes 127 at this point.
        m_dialog->OnEditFinished(on->GetRowId(), on);
        QCOMPARE(on->GetEditIntValue(), 127);
        CPopulateItem* start = m_dialog->Row(kModTriggers, 7);
        start->SetEditIntValue(60);
        m_dialog->OnEditFinished(start->GetRowId(), start);
        // A typed start of 60 is mirrored into the row's list as the note name C4.
        QCOMPARE(Combo(start)->currentText(), QStringLiteral("C4"));
        Combo(start)->setCurrentIndex(127);
        // The link also works the other way: choosing list item 127 sets the edit value to 127.
        QCOMPARE(start->GetEditIntValue(), 127);
    }

    // One run row ticked; the field of every control of the section afterwards.
    void runs_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("selectorIndex");
        QTest::addColumn<int>("runRow");
        QTest::addColumn<int>("runItem");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("start");
        QTest::addColumn<QVector<bool>>("scenes");
        QTest::addColumn<int>("field");
        QTest::addColumn<QVector<int>>("expected");

        // Data functions run before init, so the data is reset here for the expected values to
        // start from the defaults.
        HarvinProtocolHelper::GetInstance().RestoreInitialState();
        const int btnCc = offsetof(HarvinBtn, CCNumber);
        const QVector<int> buttons = FieldValues(kButtons, btnCc);
        const QVector<bool> all {true, true, true, true};

        QVector<int> v = buttons;
        // Ascending from 0 over all four scenes carries on across scenes, giving 0 to 35 for 9
        // buttons × 4 scenes instead of restarting at 0 in each scene.
        for (int i = 0; i < 36; ++i)
            v[i] = i;
        QTest::newRow("buttons ascending from 0, all scenes") << int(kButtons) << 1 << 7 << 0 << 8 << 0 << all
                                                              << btnCc << v;
        v = buttons;
        // From 120 the run writes 120 to 127 into the first 8 buttons, then stops. The ninth
        // button of scene 1 and all of scene 2 keep their defaults.
        for (int i = 0; i < 8; ++i)
            v[i] = 120 + i;
        QTest::newRow("buttons ascending from 120 stop after 127")
            << int(kButtons) << 1 << 7 << 0 << 8 << 120 << QVector<bool> {true, true, false, false} << btnCc << v;
        v = buttons;
        v[0] = 0;
        QTest::newRow("buttons descending from 0 write one") << int(kButtons) << 1 << 7 << 1 << 8 << 0 << all
                                                             << btnCc << v;
        v = buttons;
        v[0] = 127;
        QTest::newRow("buttons ascending from 127 write one") << int(kButtons) << 1 << 7 << 0 << 8 << 127 << all
                                                              << btnCc << v;
        v = buttons;
        // Three chromatic steps from 125 reach 127, and the run stops there.
        v[0] = 125, v[1] = 126, v[2] = 127;
        QTest::newRow("buttons chromatic from 125") << int(kButtons) << 0 << 6 << 0 << 7 << 125
                                                    << QVector<bool> {true, false, false, false} << btnCc << v;

        const int modCc = offsetof(HarvinModkey, CCNumber);
        v = FieldValues(kModTriggers, modCc);
        // With 4 mod triggers per scene, scene 1 takes 60, 62, 64, 65 and scene 2 carries on with
        // 67, 69, 71, 72.
        const int major[] = {60, 62, 64, 65, 67, 69, 71, 72};
        for (int i = 0; i < 8; ++i)
            v[i] = major[i];
        QTest::newRow("mod triggers major from 60, scenes 1 and 2")
            << int(kModTriggers) << 0 << 6 << 1 << 7 << 60 << QVector<bool> {true, true, false, false} << modCc << v;

        const int knobCc = offsetof(HarvinKnob, CCNumber);
        v = FieldValues(kKnobs, knobCc);
        // Descending from 5 fills six knobs of scene 1 and ends at 0, so scene 3 gets nothing even
        // though it was chosen.
        for (int i = 0; i < 6; ++i)
            v[i] = 5 - i;
        QTest::newRow("knobs descending from 5, scenes 1 and 3")
            << int(kKnobs) << 0 << 5 << 1 << 6 << 5 << QVector<bool> {true, false, true, false} << knobCc << v;

        const int sliderCc = offsetof(HarvinSlider, CCNumber);
        v = FieldValues(kSliders, sliderCc);
        // Scene 3 alone is chosen, so the run starts at its first slider, at entry 2 * 10 = 20.
        for (int i = 0; i < 10; ++i)
            v[20 + i] = 10 + i;
        QTest::newRow("sliders ascending from 10, scene 3 only")
            << int(kSliders) << 0 << 5 << 0 << 6 << 10 << QVector<bool> {false, false, true, false} << sliderCc << v;

        const int keyCc = offsetof(HarvinTransportkey, CCNumber);
        const int keyId = offsetof(HarvinTransportkey, MMCID);
        v = FieldValues(kTransports, keyCc);
        for (int i = 0; i < 6; ++i)
            v[i] = 40 + i;
        QTest::newRow("transport keys, control change: into the CC number")
            << int(kTransports) << 0 << 7 << 0 << 8 << 40 << QVector<bool> {true, false, false, false} << keyCc << v;
        v = FieldValues(kTransports, keyId);
        // In MMC mode the run writes the device ID, starting at entry 3 * 6 = 18 for scene 4.
        for (int i = 0; i < 6; ++i)
            v[18 + i] = 7 + i;
        QTest::newRow("transport keys, mmc: into the device id")
            << int(kTransports) << 1 << 4 << 0 << 5 << 7 << QVector<bool> {false, false, false, true} << keyId << v;
        QTest::newRow("transport keys, mmc: the CC number untouched")
            << int(kTransports) << 1 << 4 << 0 << 5 << 7 << QVector<bool> {false, false, false, true} << keyCc
            << FieldValues(kTransports, keyCc);
    }

    void runs()
    {
        QFETCH(int, section);
        QFETCH(int, selectorIndex);
        QFETCH(int, runRow);
        QFETCH(int, runItem);
        QFETCH(int, startRow);
        QFETCH(int, start);
        QFETCH(QVector<bool>, scenes);
        QFETCH(int, field);
        QFETCH(QVector<int>, expected);

        // The selector is set first, because it re-lays which rows exist and what each run list
        // offers.
        Combo(m_dialog->Row(section, 1))->setCurrentIndex(selectorIndex);
        CPopulateItem* run = m_dialog->Row(section, runRow);
        Combo(run)->setCurrentIndex(runItem);
        run->SetCheckState(Qt::Checked);
        m_dialog->Row(section, startRow)->SetEditIntValue(start);
        for (int t = 0; t < 4; ++t)
            m_dialog->SceneToggle(t)->setChecked(scenes[t]);
        // APPLY writes into the live scenes, and the field is then read back across all four
        // scenes.
        m_dialog->Apply();
        QCOMPARE(FieldValues(section, static_cast<std::size_t>(field)), expected);
    }

    void fixedValuesAndColoursFillEveryChosenScene()
    {
        // Checking "all scenes" chooses every scene, then scene 2 is dropped, leaving scenes 1, 3
        // and 4.
        m_dialog->AllScenesCheckBox()->setChecked(true);
        m_dialog->SceneToggle(1)->setChecked(false); // scenes 1, 3 and 4
        Combo(m_dialog->Row(kTransports, 1))->setCurrentIndex(1); // MMC
        Combo(m_dialog->Row(kTransports, 2))->setCurrentIndex(11); // "Command Error Reset"
        m_dialog->Row(kTransports, 2)->SetCheckState(Qt::Checked);
        m_dialog->Row(kTransports, 3)->SetCheckState(Qt::Checked); // Color at its default
        // The transport apply reports true when a ticked row wrote into the chosen scenes. The
        // button apply reports false because no button row is ticked.
        QVERIFY(m_dialog->_OnTransportApply(true, false, true, true));
        QVERIFY(!m_dialog->_OnButtonApply(true, true, true, true));
        for (int s = 0; s < 4; ++s) {
            for (int k = 0; k < 6; ++k) {
                const HarvinTransportkey& key = Scene(s).transportKey[k];
                // Scene 2 keeps its default command and colour. The chosen scenes get command 12,
                // from list item 11, and colour 238.
                QCOMPARE(int(key.MMCCommand), s == 1 ? 2 : 12);
                QCOMPARE(int(key.B), s == 1 ? 127 : 238);
                QCOMPARE(int(key.AssignType), 1); // the selector row was not ticked
            }
        }
    }

    void applyRedrawsOnlyWhenARowTookPart()
    {
        CHarvinMainWin window(QString(), false, nullptr);
        CHarvinAutoPopulateToolDlg* tool = window.BatchEditTool();
        // Opening the tool from the menu connects it to the window, so APPLY can redraw the page.
        window.OnMenu_AutoPopulateTool();
        // Checking button 0 shows its page. Its CC label, row 2, starts at 23.
        window.findChild<CHarvinButton*>(QStringLiteral("btnButton0"))->setChecked(true);
        QLabel* cc = window.View()->ValueLabel(2);
        QCOMPARE(cc->text(), QStringLiteral("23"));
        Scene(0).btn[0].CCNumber = 55; // behind the page's back
        tool->Row(kButtons, 4)->SetCheckState(Qt::Checked);
        // With no scene chosen, APPLY does not redraw, so the label keeps 23 although the data now
        // holds 55.
        tool->Apply(); // no scene chosen
        QCOMPARE(cc->text(), QStringLiteral("23"));
        tool->Row(kButtons, 4)->SetCheckState(Qt::Unchecked);
        tool->SceneToggle(0)->setChecked(true);
        // With a scene chosen but no row ticked, there is still no redraw.
        tool->Apply(); // no row ticked
        QCOMPARE(cc->text(), QStringLiteral("23"));
        tool->Row(kButtons, 4)->SetCheckState(Qt::Checked);
        tool->Apply();
        // When a scene is chosen and a row ticked, the page redraws from the scene data, which
        // also shows the CC of 55 written directly earlier.
        QCOMPARE(cc->text(), QStringLiteral("55"));
        QCOMPARE(window.View()->ValueLabel(3)->text(), QStringLiteral("127"));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CHarvinAutoPopulateToolDlg> m_dialog;
};

QTEST_MAIN(TestHarvinBatchTool)
#include "tst_harvin_batchtool.moc"
