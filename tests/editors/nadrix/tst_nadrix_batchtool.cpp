// The Nadrix batch-edit tool: its sections' rows by assign type and mode, and
// what APPLY writes into the pads, knobs, sliders, keys and buttons of the
// preset.
#include "../BatchToolSteps.h"
#include "../EditorTestDir.h"
#include "../KeyboardBatchSteps.h"
#include "editors/nadrix/CNadrixAutoPopulateToolDlg.h"
#include "editors/nadrix/NadrixModel.h"
#include "editors/nadrix/NadrixTables.h"

#include "PopulateItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

using nadrix::Preset;

using keyboard_test::Pick;
using keyboard_test::Tick;
using keyboard_test::Titles;
using keyboard_test::Type;

// Record `index` of a section's controls, as bytes.
unsigned char* RecordBytes(int section, int index)
{
    // Takes the address of record `index` in the live preset's array for that section. Any section
    // other than pad, knob, slider or key falls to the button array. `index` is not checked, so
    // callers keep it below ControlCount(section).
    switch (section) {
    case nadrix::kPadSection: return reinterpret_cast<unsigned char*>(&Preset().pad[index]);
    case nadrix::kKnobSection: return reinterpret_cast<unsigned char*>(&Preset().knob[index]);
    case nadrix::kSliderSection: return reinterpret_cast<unsigned char*>(&Preset().slider[index]);
    case nadrix::kKeySection: return reinterpret_cast<unsigned char*>(&Preset().key[index]);
    default: return reinterpret_cast<unsigned char*>(&Preset().button[index]);
    }
}

int ControlCount(int section)
{
    // The array is indexed by the section value itself, so `section` must be one of the five
    // section constants, taken to run 0 to 4 in pad, knob, slider, key, button order.
    const int counts[] = {nadrix::kPadCount, nadrix::kKnobCount, nadrix::kSliderCount, nadrix::kKeyCount,
                          nadrix::kButtonCount};
    return counts[section];
}

} // namespace

class TestNadrixBatchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    // A new dialog goes into m_dlg before every test and cleanup destroys it, so no test sees rows
    // ticked, picked or typed by another.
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
    void runs_data();
    void runs();
    void buttonsTickedAtStart();
    void sliderRelativeKeepsModeTick();
    void nothingTickedWritesNothing();

private:
    std::unique_ptr<CNadrixAutoPopulateToolDlg> m_dlg;
};

void TestNadrixBatchTool::init() { keyboard_test::OpenTool<CNadrixAutoPopulateToolDlg, NadrixProtocolHelper>(m_dlg); }

void TestNadrixBatchTool::initialRows()
{
    // Sizes and positions are compared to the pixel. Row numbers are 1-based in title order, so
    // slider row 6 is Order and button row 1 is Assign Type; the later tests pick rows by these
    // same numbers.
    QCOMPARE(m_dlg->size(), QSize(1020, 561));
    QCOMPARE(Titles(*m_dlg, nadrix::kSliderSection), QStringList({"Assign Type", "Mode Option", "Upper Value",
                                                                  "Lower Value", "Midi Channel", "Order",
                                                                  "CC Number Start"}));
    QCOMPARE(m_dlg->Row(nadrix::kSliderSection, 6)->y(), 210);
    QCOMPARE(Titles(*m_dlg, nadrix::kButtonSection),
             QStringList({"Assign Type", "MMC Command", "Color", "Order", "Device ID Start"}));
    QCOMPARE(m_dlg->Row(nadrix::kButtonSection, 1)->pos(), QPoint(360, 340));
    QCOMPARE(m_dlg->ApplyButton()->geometry(), QRect(790, 420, 100, 30));
    for (const char* box : {"pad_checkBox", "knob_checkBox", "slider_checkBox", "key_checkBox", "button_checkBox"})
        QVERIFY(!m_dlg->findChild<QCheckBox*>(box)->isChecked());
}

void TestNadrixBatchTool::rowsByType_data()
{
    // Each row picks `type` in the section's Assign Type row and expects exactly `titles` to stay
    // visible, in order. Type 0 leaves sliders with Assign Type alone, but buttons still keep
    // Color.
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("sliders nrpn") << int(nadrix::kSliderSection) << 2
                                  << QStringList{"Assign Type", "Mode Option", "MSB", "LSB", "Midi Channel"};
    QTest::newRow("sliders off") << int(nadrix::kSliderSection) << 0 << QStringList{"Assign Type"};
    QTest::newRow("buttons switched") << int(nadrix::kButtonSection) << 1
                                      << QStringList{"Assign Type", "Mode Option", "Min", "Max", "Midi Channel",
                                                     "Color", "Order", "CC Number Start"};
    QTest::newRow("buttons off") << int(nadrix::kButtonSection) << 0 << QStringList{"Assign Type", "Color"};
    QTest::newRow("keys switched") << int(nadrix::kKeySection) << 1
                                   << QStringList{"Assign Type", "Mode Option", "On Value", "Off Value",
                                                  "Midi Channel", "Order", "CC Number Start"};
}

void TestNadrixBatchTool::rowsByType() { keyboard_test::RowsByType(*m_dlg); }

void TestNadrixBatchTool::runs_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("via");      // assign type chosen first
    QTest::addColumn<int>("type");     // then this one
    QTest::addColumn<int>("runRow");   // Order or Scale row
    QTest::addColumn<int>("listValue"); // its list value
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("field");    // byte of the record the run fills
    QTest::addColumn<int>("untouched"); // byte that must keep its value
    QTest::addColumn<QList<int>>("expected"); // controls 1.. in order; the rest keep their values

    const int sliders = nadrix::kSliderSection;
    const int buttons = nadrix::kButtonSection;
    // Worked case: sliders stay on type 1, Order (row 6) gets list value 1 and start row 7 gets 3.
    // Byte 1 of sliders 1 to 4 then reads 3, 2, 1, 0, and byte 2 of every slider keeps its value.
    QTest::newRow("sliders descending from 3") << sliders << 1 << 1 << 6 << 1 << 7 << 3 << 1 << 2
                                               << QList<int>{3, 2, 1, 0};
    // Ascending from 126 yields only 126 and 127 for sliders 1 and 2; every later slider keeps its
    // old byte 1.
    QTest::newRow("sliders ascending from 126") << sliders << 1 << 1 << 6 << 0 << 7 << 126 << 1 << 2
                                                << QList<int>{126, 127};
    QTest::newRow("buttons mmc descending from 3") << buttons << 2 << 2 << 4 << 1 << 5 << 3 << 9 << 1
                                                   << QList<int>{3, 2, 1, 0};
    QTest::newRow("buttons mmc ascending from 126") << buttons << 2 << 2 << 4 << 0 << 5 << 126 << 9 << 1
                                                    << QList<int>{126, 127};
    // Switched buttons have eight rows, so Order moves to row 7 and CC Number Start to row 8. Byte
    // 1 of the first five buttons takes 60 to 64, and byte 9 stays as it was.
    QTest::newRow("buttons switched from 60") << buttons << 2 << 1 << 7 << 0 << 8 << 60 << 1 << 9
                                              << QList<int>{60, 61, 62, 63, 64};
    // Row 8 keeps id 34 while hidden: the run must still start from the device id.
    QTest::newRow("buttons mmc after switched") << buttons << 1 << 2 << 4 << 0 << 5 << 20 << 9 << 1
                                                << QList<int>{20, 21, 22, 23, 24};
    // Type 2 keys run from row 4 with the start in row 5. Ascending from 100 fills byte 2 of keys
    // 1 to 28 with 100 to 127, and the remaining keys keep their value.
    QTest::newRow("37 keys chromatic from 100") << int(nadrix::kKeySection) << 2 << 2 << 4 << 0 << 5 << 100 << 2 << 1
                                                << QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                                              110, 111, 112, 113, 114, 115, 116, 117, 118, 119,
                                                              120, 121, 122, 123, 124, 125, 126, 127};
}

void TestNadrixBatchTool::runs()
{
    QFETCH(int, section);
    QFETCH(int, via);
    QFETCH(int, type);
    QFETCH(int, runRow);
    QFETCH(int, listValue);
    QFETCH(int, startRow);
    QFETCH(int, start);
    QFETCH(int, field);
    QFETCH(int, untouched);
    QFETCH(QList<int>, expected);

    // Picking `via` before `type` makes the dialog reach `type` from another assign type; when
    // both are equal, the second pick repeats the first.
    Pick(m_dlg->Row(section, 1), via);
    Pick(m_dlg->Row(section, 1), type);
    if (section == nadrix::kButtonSection && via == 1)
        Type(m_dlg->Row(section, 8), 99); // the hidden CC start must not count
    Pick(m_dlg->Row(section, runRow), listValue);
    Tick(m_dlg->Row(section, runRow));
    Type(m_dlg->Row(section, startRow), start);
    const NadrixPreset before = Preset();
    QVERIFY(m_dlg->ApplySection(section));
    // A record's offset from the live preset is applied to the copy to find the same record's old
    // bytes. This needs both to be NadrixPreset objects of the same layout.
    const auto* was = reinterpret_cast<const unsigned char*>(&before);
    const auto* now = reinterpret_cast<const unsigned char*>(&Preset());
    for (int i = 0; i < ControlCount(section); ++i) {
        const unsigned char* record = RecordBytes(section, i);
        const unsigned char* old = was + (record - now);
        // Controls at positions below expected.size() must hold the run value in `field`; every
        // later control must still hold its old value there.
        QCOMPARE(int(record[field]), i < expected.size() ? expected[i] : int(old[field]));
        QCOMPARE(record[untouched], old[untouched]);
    }
}

void TestNadrixBatchTool::buttonsTickedAtStart()
{
    m_dlg->findChild<QCheckBox*>("button_checkBox")->setChecked(true);
    QVERIFY(!m_dlg->Row(nadrix::kButtonSection, 5)->GetCheckState()); // Device ID Start has no check box
    Pick(m_dlg->Row(nadrix::kButtonSection, 2), 12);                  // Command Error Reset
    // Only the section box is ticked and the command is picked. Every button must then be MMC (2)
    // with command 12, colour 46,127,238, and an MMCID equal to its index, so the device IDs count
    // up from 0.
    keyboard_test::ApplyButtonsSection(*m_dlg, Preset());
    for (int i = 0; i < nadrix::kButtonCount; ++i) {
        const NadrixButton& b = Preset().button[i];
        QCOMPARE(int(b.AssignType), 2);
        QCOMPARE(int(b.MMCCommand), 12);
        QCOMPARE(QColor(b.R, b.G, b.B), QColor(46, 127, 238));
        QCOMPARE(int(b.MMCID), i);
    }
}

void TestNadrixBatchTool::sliderRelativeKeepsModeTick()
{
    const int s = nadrix::kSliderSection;
    // The mode row is ticked before Relative1 is picked. The pick drops the value rows, leaving
    // five titles, but the tick must survive that redraw.
    Tick(m_dlg->Row(s, 2));
    Pick(m_dlg->Row(s, 2), 1); // Relative1
    QCOMPARE(Titles(*m_dlg, s), QStringList({"Assign Type", "Mode Option", "Midi Channel", "Order", "CC Number Start"}));
    QVERIFY(m_dlg->Row(s, 2)->GetCheckState());
    QVERIFY(m_dlg->_OnSliderApply());
    for (const NadrixSlider& slider : Preset().slider)
        QCOMPARE(int(slider.ModeOption), 1);
    // Knobs must stay at 0, showing that the slider handler writes only slider records.
    for (const NadrixKnob& knob : Preset().knob)
        QCOMPARE(int(knob.ModeOption), 0);
}

void TestNadrixBatchTool::nothingTickedWritesNothing()
{
    const NadrixPreset before = Preset();
    // With nothing ticked, each handler must return false. && stops at the first true, but QVERIFY
    // fails in that case anyway.
    QVERIFY(!m_dlg->_OnPadApply() && !m_dlg->_OnKnobApply() && !m_dlg->_OnSliderApply() && !m_dlg->_OnKeyApply() &&
            !m_dlg->_OnButtonApply());
    // memcmp over the whole preset checks every byte, not just the fields the handlers write.
    QCOMPARE(std::memcmp(&before, &Preset(), sizeof before), 0);
    // Slider row 3 is Upper Value in the default slider layout.
    keyboard_test::TypedNumberClamps(m_dlg->Row(nadrix::kSliderSection, 3));
}

QTEST_MAIN(TestNadrixBatchTool)
#include "tst_nadrix_batchtool.moc"
