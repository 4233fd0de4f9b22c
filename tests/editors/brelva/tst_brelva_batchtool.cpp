// The Brelva batch-edit tool: its rows on first showing, the layouts by assign
// type and mode, the number fields, and what APPLY writes into the preset.
#include "editors/brelva/CBrelvaAutoPopulateToolDlg.h"

#include "BrelvaProtocolHelper.h"
#include "PopulateItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstddef>
#include <cstring>

#include "../BatchToolSteps.h"

namespace {

using namespace batch_test;

// Section indexes the dialog's accessors take (Row, SectionCheckBox, Shown, CheckedRows, Perform);
// Record and RecordCount map the same numbers onto the preset's arrays.
enum Section { Pads = 0, Transports = 1, Sliders = 2, Knobs = 3 };

// The singleton's preset, which APPLY writes; init restores it before each test, so no test sees
// another test's writes.
BrelvaPreset& Preset() { return BrelvaProtocolHelper::GetInstance().m_preset; }

// 48 pad records, 6 transport keys, and 8 for sliders or knobs. Any number other than Pads or
// Transports also gets 8. apply checks every Fields list against this count before indexing with
// it.
int RecordCount(int section) { return section == Pads ? 48 : section == Transports ? 6 : 8; }

// Gives the first byte of record i so that an offsetof value from a record type indexes the
// matching field byte. i is not checked, so callers keep it below RecordCount(section). Any
// section number that is not Pads, Transports or Sliders falls through to the knobs.
unsigned char* Record(BrelvaPreset& p, int section, int i)
{
    switch (section) {
    case Pads:
        return reinterpret_cast<unsigned char*>(&p.pad[i]);
    case Transports:
        return reinterpret_cast<unsigned char*>(&p.transportKey[i]);
    case Sliders:
        return reinterpret_cast<unsigned char*>(&p.slider[i]);
    default:
        return reinterpret_cast<unsigned char*>(&p.knob[i]);
    }
}

} // namespace

// Each test builds its own dialog on the stack. Only the helper's preset carries over from one
// test to the next, and init resets it.
class TestBrelvaBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and before every data row, so each run starts
    // from the helper's initial preset.
    void init() { BrelvaProtocolHelper::GetInstance().RestoreInitialState(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // The same constructor as the other tests, with a null main window; nullMainWindow also
        // shows that such a dialog has no parent.
        CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
        batch_test::CheckSectionsReachTheirHandlers(dlg);
    }

    // Each *_data slot fills the table its namesake reads with QFETCH; QtTest runs the namesake
    // once for each row.
    void firstShowing_data();
    void firstShowing();
    void layouts_data();
    void layouts();
    void reLaidRowsComeBackUnchecked();
    void sectionCheckBoxChecksShownRowsOnly();
    void numberFieldsClampWhenEditingEnds();
    void apply_data();
    void apply();
    void nothingCheckedChangesNothing();
    void nullMainWindow();
};

// Entry k of each list is the section's Row k+1: pads' Note Start is listed sixth and is Row(Pads,
// 6) in numberFieldsClampWhenEditingEnds. A line edit shows as ":" plus its text, and a combo box
// as "=" plus its current text; Note Start has both. "-" marks a row the layout leaves empty.
void TestBrelvaBatchTool::firstShowing_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("pads") << int(Pads)
                          << QStringList{"Assign Type=Note", "Mode Option=Momentary", "Midi Channel=1", "Color",
                                         "Scale=Chromatic", "Note Start:0=C-1", "-", "-"};
    QTest::newRow("transports") << int(Transports)
                                << QStringList{"Assign Type=Switched", "Mode Option=Momentary", "Midi Channel=1",
                                               "On Value:127", "Off Value:0", "Color", "Order=Ascending",
                                               "CC Number Start:0"};
    QTest::newRow("sliders") << int(Sliders)
                             << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Upper Value:127",
                                            "Lower Value:0", "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
    QTest::newRow("knobs") << int(Knobs)
                           << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Right Value:127",
                                          "Left Value:0", "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
}

// The window title and the fixed 1019x534 size are checked along with each section's first layout.
void TestBrelvaBatchTool::firstShowing()
{
    QFETCH(int, section);
    QFETCH(QStringList, rows);
    CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Batch Edit Tool"));
    QCOMPARE(dlg.size(), QSize(1019, 534));
    QCOMPARE(Shown(dlg, section), rows);
    // No row and no section check box starts checked, so an APPLY right after opening has nothing
    // to write.
    QCOMPARE(CheckedRows(dlg, section), 0);
    QVERIFY(!dlg.SectionCheckBox(section)->isChecked());
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btn_pad_apply")));
    QVERIFY(!dlg.ApplyButton()->isDefault());
    QVERIFY(dlg.ApplyButton()->autoDefault());
}

// A {List, row, index} step picks an entry of that row's combo box. On pads' row 1, index 1 is
// Patch Change, 2 is Switched and 3 is Off-Disabled, and index 0 is the Note of the first showing.
void TestBrelvaBatchTool::layouts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("pads Switched") << int(Pads) << Steps{{Step::List, 1, 2}}
                                   << QStringList{"Assign Type=Switched", "Mode Option=Momentary", "Midi Channel=1",
                                                  "Max:127", "Min:0", "Color", "Order=Ascending", "CC Number Start:0"};
    QTest::newRow("pads Patch Change") << int(Pads) << Steps{{Step::List, 1, 1}}
                                       << QStringList{"Assign Type=Patch Change", "LSB:0", "MSB:127", "Midi Channel=1",
                                                      "Color", "Order=Ascending", "Program Start:0", "-"};
    QTest::newRow("pads Off-Disabled") << int(Pads) << Steps{{Step::List, 1, 3}}
                                       << QStringList{"Assign Type=Off-Disabled", "Color", "-", "-", "-", "-", "-", "-"};
    // Going to MMC and back lays the Switched rows out again with the same values as the first
    // showing.
    QTest::newRow("transports MMC then Switched")
        << int(Transports) << Steps{{Step::List, 1, 1}, {Step::List, 1, 0}}
        << QStringList{"Assign Type=Switched", "Mode Option=Momentary", "Midi Channel=1", "On Value:127",
                       "Off Value:0", "Color", "Order=Ascending", "CC Number Start:0"};
    QTest::newRow("transports MMC") << int(Transports) << Steps{{Step::List, 1, 1}}
                                    << QStringList{"Assign Type=MMC", "MMC Command=Stop", "Color", "Order=Ascending",
                                                   "Device ID Start:0", "-", "-", "-"};
    QTest::newRow("knobs Relative2")
        << int(Knobs) << Steps{{Step::List, 2, 2}}
        << QStringList{"Assign Type=Continuous", "Mode Option=Relative2", "Midi Channel=1", "Order=Ascending",
                       "CC Number Start:0", "-", "-"};
    QTest::newRow("knobs Relative2 then Absolute")
        << int(Knobs) << Steps{{Step::List, 2, 2}, {Step::List, 2, 0}}
        << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Right Value:127", "Left Value:0",
                       "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
    // RPN shows no Order row and no start-number row, so the last two rows stay empty.
    QTest::newRow("sliders NRPN/RPN, RPN lays nothing")
        << int(Sliders) << Steps{{Step::List, 1, 1}, {Step::List, 2, 1}}
        << QStringList{"Assign Type=NRPN/RPN", "Mode Option=RPN", "MSB:127", "LSB:0", "Midi Channel=1", "-", "-"};
    QTest::newRow("sliders Off-Disabled") << int(Sliders) << Steps{{Step::List, 1, 2}}
                                          << QStringList{"Assign Type=Off-Disabled", "-", "-", "-", "-", "-", "-"};
}

// Perform runs the steps in order on the shown dialog, then the rows are compared as firstShowing
// compares them.
void TestBrelvaBatchTool::layouts()
{
    QFETCH(int, section);
    QFETCH(Steps, steps);
    QFETCH(QStringList, rows);
    CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Perform(dlg, section, steps);
    QCOMPARE(Shown(dlg, section), rows);
}

void TestBrelvaBatchTool::reLaidRowsComeBackUnchecked()
{
    CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // A checked, coloured pad Color row comes back unchecked with its first colour.
    Perform(dlg, Pads, {{Step::Check, 0, 2}, {Step::Color, 4}});
    // Five rows are checked before the re-lay; only one is left after it.
    QCOMPARE(CheckedRows(dlg, Pads), 5);
    Combo(dlg.Row(Pads, 1))->setCurrentIndex(3); // "Off-Disabled"
    // The assign-type row whose change caused the re-lay keeps its own check.
    QVERIFY(dlg.Row(Pads, 1)->GetCheckState());
    QCOMPARE(CheckedRows(dlg, Pads), 1);
    unsigned char r = 0, g = 0, b = 0;
    dlg.Row(Pads, 2)->GetColor(r, g, b);
    // The Color row is laid out again even though Off-Disabled keeps it, and so it loses the
    // colour the step picked.
    QCOMPARE(QColor(r, g, b), QColor(46, 127, 238));

    // A knob mode change re-lays the rows below it and keeps the mode row's check.
    Perform(dlg, Knobs, {{Step::Check, 0, 2}, {Step::List, 2, 1}});
    QVERIFY(dlg.Row(Knobs, 1)->GetCheckState());
    QVERIFY(dlg.Row(Knobs, 2)->GetCheckState());
    // Only the assign-type and mode rows stay checked.
    QCOMPARE(CheckedRows(dlg, Knobs), 2);
}

void TestBrelvaBatchTool::sectionCheckBoxChecksShownRowsOnly()
{
    CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.SectionCheckBox(Pads)->setChecked(true);
    // Five rows with a check box; the Note Start row and the hidden rows stay out.
    QCOMPARE(CheckedRows(dlg, Pads), 5);
    // Row 6 is Note Start, the row that the section box leaves out.
    QVERIFY(!dlg.Row(Pads, 6)->GetCheckState());
    dlg.Row(Knobs, 3)->SetCheckState(Qt::Checked);
    dlg.Row(Knobs, 5)->SetCheckState(Qt::Checked);
    // Checking rows by hand does not check the section box.
    QVERIFY(!dlg.SectionCheckBox(Knobs)->isChecked());
    // The handler is called directly, with no change to the box. Checked and then Unchecked clears
    // every knob row, including the two checked by hand.
    dlg.OnKnobCheckStateChanged(Qt::Checked);
    dlg.OnKnobCheckStateChanged(Qt::Unchecked);
    QCOMPARE(CheckedRows(dlg, Knobs), 0);
}

void TestBrelvaBatchTool::numberFieldsClampWhenEditingEnds()
{
    CBrelvaAutoPopulateToolDlg dlg(static_cast<CBrelvaMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Focus, and so hasFocus, only reaches widgets of the active window.
    QApplication::setActiveWindow(&dlg);

    QLineEdit* onValue = Edit(dlg.Row(Transports, 4));
    onValue->setFocus();
    QTRY_VERIFY(onValue->hasFocus());
    // Selecting all first makes the typed "200" replace the field's "127" instead of adding to it.
    onValue->selectAll();
    QTest::keyClicks(onValue, QStringLiteral("200"));
    // A press on the dialog's background ends the edit.
    QTest::mousePress(&dlg, Qt::LeftButton, {}, QPoint(900, 500));
    // 200 is over the field's 127 limit, so the field falls back to 127 once the edit ends.
    QCOMPARE(onValue->text(), QStringLiteral("127"));

    CPopulateItem* noteStart = dlg.Row(Pads, 6);
    Edit(noteStart)->setFocus();
    QTRY_VERIFY(Edit(noteStart)->hasFocus());
    Edit(noteStart)->selectAll();
    QTest::keyClicks(Edit(noteStart), QStringLiteral("60"));
    // Return ends this edit. Index 0 reads "C-1", so 60 is five octaves of 12 notes above it: C4.
    QTest::keyClick(Edit(noteStart), Qt::Key_Return);
    QCOMPARE(Combo(noteStart)->currentText(), QStringLiteral("C4"));
    // The link runs both ways: picking combo entry 127 writes 127 into the edit.
    Combo(noteStart)->setCurrentIndex(127);
    QCOMPARE(Edit(noteStart)->text(), QStringLiteral("127"));
}

// A {Check, row, 2} step checks a row (2 is Qt::Checked), and a {Number, row, 0, text} step types
// into it. Each Fields entry pairs a field offset with one value per record. In every Run the last
// two counts add up to the record count: for example, 28 + 20 = 48 pads, numbered 100 to 127.
void TestBrelvaBatchTool::apply_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<bool>("tookPart");

    QTest::newRow("pads Switched ascending from 100 stops after 127")
        << int(Pads) << Steps{{Step::List, 1, 2}, {Step::Check, 7, 2}, {Step::Number, 8, 0, "100"}}
        << Fields{{offsetof(BrelvaPad, CCNumber), Run(100, 28, 1, 20)}} << true;
    QTest::newRow("pads Note Chromatic from 36")
        << int(Pads) << Steps{{Step::Check, 5, 2}, {Step::Number, 6, 0, "36"}}
        << Fields{{offsetof(BrelvaPad, CCNumber), Run(36, 48, 1, 0)}} << true;
    QTest::newRow("pads only Color")
        << int(Pads) << Steps{{Step::Check, 4, 2}, {Step::Color, 4}}
        << Fields{{offsetof(BrelvaPad, R), Same(48, 255)}, {offsetof(BrelvaPad, G), Same(48, 0)},
                  {offsetof(BrelvaPad, B), Same(48, 0)}}
        << true;
    QTest::newRow("transports MMC descending from 3 numbers device ids")
        << int(Transports) << Steps{{Step::List, 1, 1}, {Step::Check, 4, 2}, {Step::List, 4, 1}, {Step::Number, 5, 0, "3"}}
        << Fields{{offsetof(BrelvaTransportKey, MMCID), Run(3, 4, -1, 2)}} << true;
    QTest::newRow("transports Switched ascending from 125 numbers CCs")
        << int(Transports) << Steps{{Step::Check, 7, 2}, {Step::Number, 8, 0, "125"}}
        << Fields{{offsetof(BrelvaTransportKey, CCNumber), Run(125, 3, 1, 3)}} << true;
    // MMC Command entry 11 is stored as the value 12.
    QTest::newRow("transports MMC Command Error Reset")
        << int(Transports) << Steps{{Step::List, 1, 1}, {Step::Check, 2, 2}, {Step::List, 2, 11}}
        << Fields{{offsetof(BrelvaTransportKey, MMCCommand), Same(6, 12)}} << true;
    // The edit is never ended; APPLY still stores the clamped 127.
    QTest::newRow("transports unfinished 200 in On Value stores 127")
        << int(Transports) << Steps{{Step::Check, 4, 2}, {Step::Number, 4, 0, "200"}}
        << Fields{{offsetof(BrelvaTransportKey, OnValue), Same(6, 127)}} << true;
    // Knob row 3 entry 16 is stored as MIDI channel 16. Descending from 2 numbers three knobs: 2,
    // 1 and 0.
    QTest::newRow("knobs Relative1, Global, descending from 2")
        << int(Knobs)
        << Steps{{Step::List, 2, 1}, {Step::Check, 3, 2}, {Step::List, 3, 16}, {Step::Check, 4, 2},
                 {Step::List, 4, 1}, {Step::Number, 5, 0, "2"}}
        << Fields{{offsetof(BrelvaKnob, MidiChannel), Same(8, 16)}, {offsetof(BrelvaKnob, CCNumber), Run(2, 3, -1, 5)}}
        << true;
    // Relative2 re-lays the checked Order row and its start row; nothing is written and neither
    // host callback runs.
    QTest::newRow("knob Order checked then hidden by Relative2 takes no part")
        << int(Knobs) << Steps{{Step::Check, 6, 2}, {Step::Number, 7, 0, "40"}, {Step::List, 2, 2}} << Fields{}
        << false;
    // Off-Disabled is stored as AssignType 0 in all 8 sliders.
    QTest::newRow("SLIDERS checked while Off-Disabled writes the assign type alone")
        << int(Sliders) << Steps{{Step::List, 1, 2}, {Step::Check, 0, 2}}
        << Fields{{offsetof(BrelvaSlider, AssignType), Same(8, 0)}} << true;
    // MSB lands in URValue and LSB in LLValue; the typed 300 is clamped to 127.
    QTest::newRow("sliders NRPN MSB and LSB")
        << int(Sliders)
        << Steps{{Step::List, 1, 1}, {Step::Check, 3, 2}, {Step::Number, 3, 0, "9"}, {Step::Check, 4, 2},
                 {Step::Number, 4, 0, "300"}}
        << Fields{{offsetof(BrelvaSlider, URValue), Same(8, 9)}, {offsetof(BrelvaSlider, LLValue), Same(8, 127)}}
        << true;
}

void TestBrelvaBatchTool::apply()
{
    QFETCH(int, section);
    QFETCH(Steps, steps);
    QFETCH(Fields, fields);
    QFETCH(bool, tookPart);

    int panelEnds = 0;
    int refreshes = 0;
    // The two host callbacks only count calls, so the test can check whether APPLY reported a
    // change.
    CBrelvaAutoPopulateToolDlg dlg(kit::BatchEditHost{[&] { ++panelEnds; }, [&] { ++refreshes; }}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Perform(dlg, section, steps);

    // Everything else in the preset must stay as it was.
    BrelvaPreset expected = Preset();
    for (const FieldValues& field : fields) {
        // A Fields list of the wrong length fails here, before Record could index past the
        // preset's arrays.
        QCOMPARE(field.values.size(), RecordCount(section));
        for (int i = 0; i < field.values.size(); ++i) {
            // A negative entry means that record keeps its current byte.
            if (field.values[i] >= 0)
                Record(expected, section, i)[field.offset] = static_cast<unsigned char>(field.values[i]);
        }
    }
    QTest::mousePress(dlg.ApplyButton(), Qt::LeftButton);
    QTest::mouseRelease(dlg.ApplyButton(), Qt::LeftButton);

    for (const FieldValues& field : fields) {
        QVector<int> got;
        for (int i = 0; i < RecordCount(section); ++i)
            got << (field.values[i] < 0 && Record(Preset(), section, i)[field.offset] == Record(expected, section, i)[field.offset]
                        ? -1
                        : Record(Preset(), section, i)[field.offset]);
        QCOMPARE(got, field.values);
    }
    // This whole-preset compare catches writes to any field or record that the Fields list does
    // not name.
    QVERIFY(std::memcmp(&expected, &Preset(), sizeof expected) == 0);
    // Both callbacks run exactly once when a section took part, and never otherwise.
    QCOMPARE(refreshes, tookPart ? 1 : 0);
    QCOMPARE(panelEnds, tookPart ? 1 : 0);
}

void TestBrelvaBatchTool::nothingCheckedChangesNothing()
{
    int refreshes = 0;
    // Only the refresh callback is counted; the panel-end callback is left empty.
    CBrelvaAutoPopulateToolDlg dlg(kit::BatchEditHost{{}, [&] { ++refreshes; }}, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const BrelvaPreset before = Preset();
    dlg.OnClickBtn_Apply();
    // Each section's apply step, called on its own, also reports that it wrote nothing.
    QVERIFY(!dlg._OnPadApply() && !dlg._OnTransportApply() && !dlg._OnSliderApply() && !dlg._OnKnobApply());
    QVERIFY(std::memcmp(&before, &Preset(), sizeof before) == 0);
    QCOMPARE(refreshes, 0);
}

void TestBrelvaBatchTool::nullMainWindow()
{
    auto* dlg = new CBrelvaAutoPopulateToolDlg(static_cast<CBrelvaMainWin*>(nullptr));
    // With no main window the dialog is a top-level window, and it does not quit the application
    // when closed.
    QVERIFY(!dlg->parent());
    QVERIFY(!dlg->testAttribute(Qt::WA_QuitOnClose));
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->Row(Sliders, 1)->SetCheckState(Qt::Checked);
    dlg->OnClickBtn_Apply();
    // Only the assign-type row is checked, so the default Continuous is written as 1 into all
    // sliders, the last one included.
    QCOMPARE(int(Preset().slider[7].AssignType), 1);
    // The test exercises deletion while the dialog is still visible.
    delete dlg; // while shown
}

QTEST_MAIN(TestBrelvaBatchTool)
#include "tst_brelva_batchtool.moc"
