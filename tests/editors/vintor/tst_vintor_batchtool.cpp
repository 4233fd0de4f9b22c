// The Vintor batch-edit tool: its rows by assign type and mode, the number
// fields, and what APPLY writes into the buttons, knobs and sliders.
#include "editors/vintor/CVintorAutoPopulateToolDlg.h"

#include "VintorProtocolHelper.h"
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

// Section values name the dialog's three columns; they are the section argument to Row,
// SectionCheckBox, Perform and Shown, and RecordCount and Record map them onto the preset's
// button, knob and slider arrays.
enum Section { Buttons = 0, Knobs = 1, Sliders = 2 };

// Returns a reference to the preset held by the shared helper, so bytes written by APPLY are read
// back here; init restores it before every test function and data row.
VintorPreset& Preset() { return VintorProtocolHelper::GetInstance().m_preset; }

// Records per section: 26 buttons, 24 knobs, 9 sliders. apply requires every expected value list
// to have exactly this many entries.
int RecordCount(int section) { return section == Buttons ? 26 : section == Knobs ? 24 : 9; }

// Gives the raw bytes of record i so that a field can be read or set by its offsetof inside the
// record struct. Any section other than Buttons or Knobs falls to the sliders, and i is not
// checked, so callers keep it below RecordCount(section).
unsigned char* Record(VintorPreset& p, int section, int i)
{
    switch (section) {
    case Buttons: return reinterpret_cast<unsigned char*>(&p.button[i]);
    case Knobs: return reinterpret_cast<unsigned char*>(&p.knob[i]);
    default: return reinterpret_cast<unsigned char*>(&p.slider[i]);
    }
}

// Step builders for Perform: On checks a row's box, Pick chooses an item by position in a row's
// list, and Type enters text in a row's number field. In sectionCheckBoxChecksShownRowsOnly, On(0)
// is followed by the section check box and the shown rows being checked.
Step On(int row) { return {Step::Check, row, Qt::Checked}; }
Step Pick(int row, int item) { return {Step::List, row, item}; }
Step Type(int row, const char* text) { return {Step::Number, row, 0, QString::fromLatin1(text)}; }

// Assign list positions.
enum { BtnNote = 0, BtnMmc = 1, BtnPatch = 2, BtnSwitched = 3, BtnOff = 4 };
// Assign list positions for knobs and sliders; the mode list is picked by its own raw positions,
// as Pick(2, 2) for Relative2.
enum { FaderContinuous = 0, FaderNrpn = 1, FaderAftertouch = 2, FaderOff = 3 };

// Offset of the CC byte in a button record. The scale, chromatic, switched and patch-change rows
// of apply_data all expect their numbers in this one byte, program numbers included.
constexpr std::size_t kCC = offsetof(VintorBtn, CCNumber);

} // namespace

// Each private slot is a test function run by QTEST_MAIN. The functions with a _data twin run once
// per data row, and init runs before each of those runs.
class TestVintorBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // Restoring the shared preset here keeps one case's APPLY from changing the bytes the next
    // case starts with.
    void init() { VintorProtocolHelper::GetInstance().RestoreInitialState(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // No parent and never shown: the check needs only the dialog's connections, not a drawn
        // window.
        CVintorAutoPopulateToolDlg dlg(nullptr);
        batch_test::CheckSectionsReachTheirHandlers(dlg);
    }

    // Each expected list has one entry per row place, eight for buttons and seven for knobs and
    // sliders, with "-" in the places the chosen type and mode leave empty.
    void layouts_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("buttons start as Note")
            << int(Buttons) << Steps{}
            << QStringList{"Assign Type=Note", "Mode Option=Gate", "On Value:127", "Midi Channel=1", "Color",
                           "Scale=Chromatic", "Note Start:0=C-1", "-"};
        QTest::newRow("buttons MMC") << int(Buttons) << Steps{Pick(1, BtnMmc)}
                                     << QStringList{"Assign Type=MMC", "MMC Command=Stop", "Color", "Order=Ascending",
                                                    "Device ID Start:0", "-", "-", "-"};
        QTest::newRow("buttons Patch Change")
            << int(Buttons) << Steps{Pick(1, BtnPatch)}
            << QStringList{"Assign Type=Patch Change", "LSB:0", "MSB:127", "Midi Channel=1", "Color",
                           "Order=Ascending", "Program Start:0", "-"};
        QTest::newRow("buttons Switched")
            << int(Buttons) << Steps{Pick(1, BtnSwitched)}
            << QStringList{"Assign Type=Switched", "Mode Option=Gate", "Off Value:0", "On Value:127",
                           "Midi Channel=1", "Color", "Order=Ascending", "CC Number Start:0"};
        QTest::newRow("buttons Off-Disabled") << int(Buttons) << Steps{Pick(1, BtnOff)}
                                              << QStringList{"Assign Type=Off-Disabled", "Color", "-", "-", "-", "-",
                                                             "-", "-"};
        QTest::newRow("knobs start as Continuous Absolute")
            << int(Knobs) << Steps{}
            << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Right Value:127", "Left Value:0",
                           "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
        // Picking mode item 2 removes the Right and Left Value rows, so channel, order and CC
        // start move up two places and the last two places become "-".
        QTest::newRow("knobs Relative2 lose their range")
            << int(Knobs) << Steps{Pick(2, 2)}
            << QStringList{"Assign Type=Continuous", "Mode Option=Relative2", "Midi Channel=1", "Order=Ascending",
                           "CC Number Start:0", "-", "-"};
        QTest::newRow("knobs NRPN/RPN") << int(Knobs) << Steps{Pick(1, FaderNrpn)}
                                        << QStringList{"Assign Type=NRPN/RPN", "Mode Option=NRPN", "MSB:127", "LSB:0",
                                                       "Midi Channel=1", "-", "-"};
        QTest::newRow("knobs Aftertouch") << int(Knobs) << Steps{Pick(1, FaderAftertouch)}
                                          << QStringList{"Assign Type=Aftertouch", "Max:127", "Min:0",
                                                         "Midi Channel=1", "-", "-", "-"};
        QTest::newRow("knobs Off-Disabled") << int(Knobs) << Steps{Pick(1, FaderOff)}
                                            << QStringList{"Assign Type=Off-Disabled", "-", "-", "-", "-", "-", "-"};
        // NRPN/RPN, then mode item 1 in that list, then back to Continuous: the mode row shows
        // Absolute again instead of keeping item 1 from the NRPN list.
        QTest::newRow("knobs back from RPN come up Absolute")
            << int(Knobs) << Steps{Pick(1, FaderNrpn), Pick(2, 1), Pick(1, FaderContinuous)}
            << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Right Value:127", "Left Value:0",
                           "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
        QTest::newRow("sliders start as Continuous Absolute")
            << int(Sliders) << Steps{}
            << QStringList{"Assign Type=Continuous", "Mode Option=Absolute", "Upper Value:127", "Lower Value:0",
                           "Midi Channel=1", "Order=Ascending", "CC Number Start:0"};
    }

    // The dialog is shown and exposed before the steps run, so the visibility that Shown reports
    // comes from a laid-out window.
    void layouts()
    {
        QFETCH(int, section);
        QFETCH(Steps, steps);
        QFETCH(QStringList, rows);
        CVintorAutoPopulateToolDlg dlg(nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Perform(dlg, section, steps);
        QCOMPARE(Shown(dlg, section), rows);
    }

    // Fixes the window size and the row places: the columns start at x 30, 360 and 690 and are
    // each 300 wide; slider rows 5 and 6 are 30 pixels apart; the row ids are 33 for button row 1,
    // 103 for knob row 1 and 136 for slider row 2.
    void formAndRowPlaces()
    {
        CVintorAutoPopulateToolDlg dlg(nullptr);
        QCOMPARE(dlg.size(), QSize(1026, 370));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Batch Edit Tool"));
        QCOMPARE(dlg.Row(Buttons, 8)->geometry(), QRect(30, 262, 300, 22));
        QCOMPARE(dlg.Row(Knobs, 1)->geometry(), QRect(360, 80, 300, 22));
        QCOMPARE(dlg.Row(Sliders, 5)->geometry(), QRect(690, 180, 300, 22));
        QCOMPARE(dlg.Row(Sliders, 6)->geometry(), QRect(690, 210, 300, 22));
        QCOMPARE(dlg.ApplyButton()->geometry(), QRect(450, 320, 100, 30));
        QCOMPARE(dlg.Row(Buttons, 1)->GetRowId(), 33);
        QCOMPARE(dlg.Row(Knobs, 1)->GetRowId(), 103);
        QCOMPARE(dlg.Row(Sliders, 2)->GetRowId(), 136);
    }

    // Off-Disabled shows only Assign and Color, so On(0) checks rows 1 and 2. After switching to
    // Switched, eight rows are shown but only row 1 stays checked, even though row 2 was checked
    // before. The section box itself stays checked.
    void sectionCheckBoxChecksShownRowsOnly()
    {
        CVintorAutoPopulateToolDlg dlg(nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Perform(dlg, Buttons, {Pick(1, BtnOff), On(0)});
        QVERIFY(dlg.Row(Buttons, 1)->GetCheckState() && dlg.Row(Buttons, 2)->GetCheckState());
        Perform(dlg, Buttons, {Pick(1, BtnSwitched)});
        QVERIFY(dlg.Row(Buttons, 1)->GetCheckState());
        for (int r = 2; r <= 8; ++r)
            QVERIFY2(!dlg.Row(Buttons, r)->GetCheckState(), qPrintable(QString::number(r)));
        QVERIFY(dlg.SectionCheckBox(Buttons)->isChecked());
    }

    // Each number field clamps to 127 once editing ends, whether by Return or by a press on the
    // background.
    void numberFieldsClampWhenEditingEnds()
    {
        CVintorAutoPopulateToolDlg dlg(nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CPopulateItem* onValue = dlg.Row(Buttons, 3);
        Edit(onValue)->setFocus();
        QTest::keyClicks(Edit(onValue), "300");
        QTest::keyClick(Edit(onValue), Qt::Key_Return);
        QCOMPARE(Edit(onValue)->text(), QStringLiteral("127"));

        // The Note Start field and its note list follow each other both ways: typing 60 selects
        // C4, and choosing A0 writes 21.
        CPopulateItem* noteStart = dlg.Row(Buttons, 7);
        Edit(noteStart)->setFocus();
        Edit(noteStart)->clear();
        QTest::keyClicks(Edit(noteStart), "60");
        QTest::keyClick(Edit(noteStart), Qt::Key_Return);
        QCOMPARE(Combo(noteStart)->currentText(), QStringLiteral("C4"));
        Combo(noteStart)->setCurrentText(QStringLiteral("A0"));
        QCOMPARE(Edit(noteStart)->text(), QStringLiteral("21"));

        Perform(dlg, Buttons, {Pick(1, BtnMmc)});
        CPopulateItem* deviceId = dlg.Row(Buttons, 5);
        Edit(deviceId)->setFocus();
        QTest::keyClicks(Edit(deviceId), "300");
        // A press on the dialog's background ends the edit as Return does.
        QTest::mouseClick(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(5, 300));
        QCOMPARE(Edit(deviceId)->text(), QStringLiteral("127"));
    }

    // In each Fields entry, a byte offset in the record comes with one value per record; -1 means
    // that record's byte must keep the value it had before APPLY.
    void apply_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Fields>("fields");
        const std::size_t assign = offsetof(VintorBtn, AssignType);

        // Only Assign and Color are checked in the Off layout. All 26 buttons get assign type 0
        // and colour 255, 0, 0.
        QTest::newRow("off layout: type and colour")
            << int(Buttons) << Steps{Pick(1, BtnOff), On(1), On(2), {Step::Color, 2}}
            << Fields{{assign, Same(26, 0)}, {offsetof(VintorBtn, R), Same(26, 255)},
                      {offsetof(VintorBtn, G), Same(26, 0)}, {offsetof(VintorBtn, B), Same(26, 0)}};
        // Major-scale steps of 2, 2, 1, 2, 2, 2, 1 semitones from 60 give 60, 62, 64, 65, 67, 69,
        // 71, 72 and so on, one note per button up to 103 on the 26th.
        QTest::newRow("major scale from 60")
            << int(Buttons) << Steps{On(6), Pick(6, 1), Type(7, "60")}
            << Fields{{kCC, {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96,
                             98, 100, 101, 103}}};
        // From 120 the scale gives 120, 122, 124, 125, 127. The next note would be 129, so no more
        // notes are written and the other 21 buttons stay as they were.
        QTest::newRow("major scale from 120 stops below 128")
            << int(Buttons) << Steps{On(6), Pick(6, 1), Type(7, "120")}
            << Fields{{kCC, QVector<int>{120, 122, 124, 125, 127} + QVector<int>(21, -1)}};
        // Chromatic from 110 gives 110 through 127, which is 18 buttons; the remaining 8 of the 26
        // are expected unchanged.
        QTest::newRow("chromatic from 110") << int(Buttons) << Steps{On(6), Type(7, "110")}
                                            << Fields{{kCC, Run(110, 18, 1, 8)}};
        // Harmonic-minor steps are 2, 1, 2, 2, 1, 3, 1, so from 57 the notes are 57, 59, 60, 62,
        // 64, 65, 68, 69, and the pattern repeats up to 100.
        QTest::newRow("harmonic minor from 57")
            << int(Buttons) << Steps{On(6), Pick(6, 5), Type(7, "57")}
            << Fields{{kCC, {57, 59, 60, 62, 64, 65, 68, 69, 71, 72, 74, 76, 77, 80, 81, 83, 84, 86, 88, 89, 92, 93,
                             95, 96, 98, 100}}};
        // Ascending from 120 fills 120 to 127 on the first 8 buttons and stops; the 18 others stay
        // as they were.
        QTest::newRow("switched ascending from 120")
            << int(Buttons) << Steps{Pick(1, BtnSwitched), On(7), Type(8, "120")} << Fields{{kCC, Run(120, 8, 1, 18)}};
        // Descending from 5 gives 5, 4, 3, 2, 1, 0 on six buttons and stops below zero; 20 stay as
        // they were.
        QTest::newRow("switched descending from 5")
            << int(Buttons) << Steps{Pick(1, BtnSwitched), On(7), Pick(7, 1), Type(8, "5")}
            << Fields{{kCC, Run(5, 6, -1, 20)}};
        // Program numbers 3 through 28 all fit, so every one of the 26 buttons gets one, in the CC
        // byte.
        QTest::newRow("patch change programs from 3")
            << int(Buttons) << Steps{Pick(1, BtnPatch), On(6), Type(7, "3")} << Fields{{kCC, Run(3, 26, 1, 0)}};
        // The CC start of 50, typed while Switched, sits in a row that MMC hides. Only the device
        // ids may change, and the whole-preset comparison in apply shows that the CC byte keeps
        // its old value.
        QTest::newRow("MMC device ids, a hidden CC start left from Switched")
            << int(Buttons)
            << Steps{Pick(1, BtnSwitched), Type(8, "50"), Pick(1, BtnMmc), On(4), Type(5, "0")}
            << Fields{{offsetof(VintorBtn, MMCID), Run(0, 26, 1, 0)}};
        // MMC command list position 11 is stored as 12.
        QTest::newRow("MMC command Command Error Reset")
            << int(Buttons) << Steps{Pick(1, BtnMmc), On(2), Pick(2, 11)}
            << Fields{{offsetof(VintorBtn, MMCCommand), Same(26, 12)}};
        // In Patch Change, LSB is stored in Min and MSB in Max.
        QTest::newRow("patch change LSB and MSB")
            << int(Buttons) << Steps{Pick(1, BtnPatch), On(2), Type(2, "5"), On(3), Type(3, "9")}
            << Fields{{offsetof(VintorBtn, Min), Same(26, 5)}, {offsetof(VintorBtn, Max), Same(26, 9)}};
        // Mode item 1 (Toggle) stores 1, the Off Value goes to Min, the On Value to Max, and
        // channel list item 16 stores 16.
        QTest::newRow("switched on and off values, Toggle, Global")
            << int(Buttons)
            << Steps{Pick(1, BtnSwitched), On(2), Pick(2, 1), On(3), Type(3, "10"), On(4), Type(4, "100"), On(5),
                     Pick(5, 16)}
            << Fields{{offsetof(VintorBtn, ModeOption), Same(26, 1)}, {offsetof(VintorBtn, Min), Same(26, 10)},
                      {offsetof(VintorBtn, Max), Same(26, 100)}, {offsetof(VintorBtn, MidiChannel), Same(26, 16)}};

        QTest::newRow("knobs off") << int(Knobs) << Steps{Pick(1, FaderOff), On(1)}
                                   << Fields{{offsetof(VintorKnob, AssignType), Same(24, 0)}};
        // For knob aftertouch, Max is stored in RightValue and Min in LeftValue; channel item 16
        // stores 16 as for buttons.
        QTest::newRow("knobs aftertouch range and Global")
            << int(Knobs)
            << Steps{Pick(1, FaderAftertouch), On(2), Type(2, "100"), On(3), Type(3, "20"), On(4), Pick(4, 16)}
            << Fields{{offsetof(VintorKnob, RightValue), Same(24, 100)}, {offsetof(VintorKnob, LeftValue), Same(24, 20)},
                      {offsetof(VintorKnob, MidiChannel), Same(24, 16)}};
        // Relative2 hides the range rows, so order is row 4 and CC start is row 5. From 100, all
        // 24 knobs fit: 100 to 123.
        QTest::newRow("knobs relative order from 100")
            << int(Knobs) << Steps{Pick(2, 2), On(4), Type(5, "100")}
            << Fields{{offsetof(VintorKnob, CCNumber), Run(100, 24, 1, 0)}};
        // Ascending from 120 reaches 127 after 8 knobs, leaving 16 unchanged.
        QTest::newRow("knobs ascending from 120") << int(Knobs) << Steps{On(6), Type(7, "120")}
                                                  << Fields{{offsetof(VintorKnob, CCNumber), Run(120, 8, 1, 16)}};
        // Descending from 10 reaches 0 after 11 knobs, leaving 13 unchanged.
        QTest::newRow("knobs descending from 10") << int(Knobs) << Steps{On(6), Pick(6, 1), Type(7, "10")}
                                                  << Fields{{offsetof(VintorKnob, CCNumber), Run(10, 11, -1, 13)}};
        // RPN is position 1 in the NRPN/RPN mode list and is stored as mode 1.
        QTest::newRow("knobs RPN keeps the layout")
            << int(Knobs) << Steps{Pick(1, FaderNrpn), On(2), Pick(2, 1)}
            << Fields{{offsetof(VintorKnob, ModeOption), Same(24, 1)}};
        QTest::newRow("sliders ascending from 0") << int(Sliders) << Steps{On(6), Type(7, "0")}
                                                  << Fields{{offsetof(VintorSlider, CCNumber), Run(0, 9, 1, 0)}};
        // Slider Upper Value is stored in Max and Lower Value in Min.
        QTest::newRow("sliders absolute range")
            << int(Sliders) << Steps{On(3), Type(3, "90"), On(4), Type(4, "7")}
            << Fields{{offsetof(VintorSlider, Max), Same(9, 90)}, {offsetof(VintorSlider, Min), Same(9, 7)}};
    }

    // Builds the expected preset from a copy taken before APPLY, then clicks APPLY and compares
    // both the listed bytes and the whole preset.
    void apply()
    {
        QFETCH(int, section);
        QFETCH(Steps, steps);
        QFETCH(Fields, fields);

        CVintorAutoPopulateToolDlg dlg(nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Perform(dlg, section, steps);

        // Everything else in the preset must stay as it was.
        VintorPreset expected = Preset();
        // A length other than RecordCount fails at once. A -1 entry is skipped, so the expected
        // copy keeps that byte's value from before APPLY.
        for (const FieldValues& field : fields) {
            QCOMPARE(field.values.size(), RecordCount(section));
            for (int i = 0; i < field.values.size(); ++i) {
                if (field.values[i] >= 0)
                    Record(expected, section, i)[field.offset] = static_cast<unsigned char>(field.values[i]);
            }
        }
        QTest::mousePress(dlg.ApplyButton(), Qt::LeftButton);
        QTest::mouseRelease(dlg.ApplyButton(), Qt::LeftButton);

        for (const FieldValues& field : fields) {
            QVector<int> got;
            for (int i = 0; i < RecordCount(section); ++i) {
                const unsigned char now = Record(Preset(), section, i)[field.offset];
                // A -1 entry is reported back as -1 only if the byte is unchanged. A changed byte
                // shows its real value, so a failed QCOMPARE names the record that was touched.
                got << (field.values[i] < 0 && now == Record(expected, section, i)[field.offset] ? -1 : int(now));
            }
            QCOMPARE(got, field.values);
        }
        // The whole-struct comparison catches writes to any field not listed, including the other
        // sections and the global record.
        QVERIFY(std::memcmp(&expected, &Preset(), sizeof expected) == 0);
    }

    // With no row checked, APPLY must report no change for each of the three sections and leave
    // every preset byte as it was. The dialog is not even shown.
    void nothingCheckedChangesNothing()
    {
        CVintorAutoPopulateToolDlg dlg(nullptr);
        const VintorPreset before = Preset();
        dlg.OnClickBtn_Apply();
        QVERIFY(!dlg._OnBtnApply() && !dlg._OnKnobApply() && !dlg._OnSliderApply());
        QVERIFY(std::memcmp(&before, &Preset(), sizeof before) == 0);
    }
};

QTEST_MAIN(TestVintorBatchTool)
#include "tst_vintor_batchtool.moc"
