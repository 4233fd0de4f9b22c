// The Calvex batch-edit tool: its form and rows on first showing, the button
// layouts, and what APPLY writes into the pads, transport keys and buttons.
#include "editors/calvex/CCalvexAutoPopulateToolDlg.h"
#include "editors/calvex/CCalvexMainWin.h"
#include "editors/calvex/CCalvexViewWin.h"

#include "CalvexProtocolHelper.h"
#include "LableEx.h"
#include "PopulateItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

#include "../BatchToolSteps.h"

namespace {

using namespace batch_test;

// Section numbers are the indices that the dialog's accessors and Perform take. On screen the
// order differs: pads sit at x=10, buttons at 340 and transport keys at 670.
enum Section { Pads = 0, Transports = 1, Buttons = 2 };

CalvexPreset& Preset() { return CalvexProtocolHelper::GetInstance().m_preset; }

// 64 pads, 6 transport keys and 8 buttons; apply() requires every expected field list to be
// exactly this long.
int RecordCount(int section) { return section == Pads ? 64 : section == Transports ? 6 : 8; }

// Returns record i of a section as raw bytes, so a field's offsetof can be patched one byte at a
// time. Any section other than Pads or Transports is treated as Buttons.
unsigned char* Record(CalvexPreset& p, int section, int i)
{
    switch (section) {
    case Pads: return reinterpret_cast<unsigned char*>(&p.pad[i]);
    case Transports: return reinterpret_cast<unsigned char*>(&p.transportKey[i]);
    default: return reinterpret_cast<unsigned char*>(&p.button[i]);
    }
}

} // namespace

class TestCalvexBatchTool : public QObject
{
    Q_OBJECT
private slots:
    // The temporary directory lives as long as the test object, so every test uses the same empty
    // application directory.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void init() { CalvexProtocolHelper::GetInstance().RestoreInitialState(); }

    // Each section's check box, selector and mode row reach that section's own handlers.
    void sectionsReachTheirNamedHandlers()
    {
        // The cast selects the constructor that takes a main window, here with no window at all.
        CCalvexAutoPopulateToolDlg dlg(static_cast<CCalvexMainWin*>(nullptr));
        batch_test::CheckSectionsReachTheirHandlers(dlg);
    }

    void form();
    void layouts_data();
    void layouts();
    void apply_data();
    void apply();
    void applyRedrawsTheSelectedControl();

private:
    QTemporaryDir m_appDir;
};

void TestCalvexBatchTool::form()
{
    CCalvexAutoPopulateToolDlg dlg(static_cast<CCalvexMainWin*>(nullptr));
    // The dialog fills its rows when first shown, so it must be exposed before any row is read.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.objectName(), QStringLiteral("CCalvexAutoPopulateToolDlg"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Batch Edit Tool"));
    QCOMPARE(dlg.size(), QSize(1019, 375));
    QCOMPARE(dlg.SectionCount(), 3);
    const QList<QPair<QString, QRect>> widgets = {
        {"pad_checkBox", QRect(10, 50, 91, 19)},       {"btn_checkBox", QRect(340, 50, 81, 19)},
        {"transport_checkBox", QRect(670, 50, 111, 19)}, {"pad_item_8", QRect(30, 262, 300, 22)},
        {"btn_item_1", QRect(350, 80, 300, 22)},       {"transport_item_3", QRect(690, 132, 300, 22)},
        {"btn_bank_apply", QRect(430, 320, 121, 31)},
    };
    for (const auto& w : widgets) {
        auto* widget = dlg.findChild<QWidget*>(w.first);
        QVERIFY2(widget, qPrintable(w.first));
        QCOMPARE(widget->geometry(), w.second);
    }
    QCOMPARE(dlg.SectionCheckBox(Pads)->text(), QStringLiteral("PADS"));
    QCOMPARE(dlg.SectionCheckBox(Buttons)->text(), QStringLiteral("BUTTONS"));
    QCOMPARE(dlg.ApplyButton()->text(), QStringLiteral("APPLY"));
    // Shown gives every section eight rows; rows with nothing to show read "-".
    QCOMPARE(Shown(dlg, Pads), (QStringList{"Assign Type=Note", "Mode Option=Momentary", "Midi Channel=1", "Color",
                                            "Scale=Chromatic", "Note Start:0=C-1", "-", "-"}));
    QCOMPARE(Shown(dlg, Buttons), (QStringList{"Assign Type=Switched", "Mode Option=Momentary", "On Value:127",
                                               "Off Value:0", "Midi Channel=1", "Color", "Order=Ascending",
                                               "CC Number Start:0"}));
}

void TestCalvexBatchTool::layouts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("rows");
    // In a step, row 0 is the section's check box and rows 1 to 8 are the eight shown rows. Here
    // row 1, Assign Type, gets list entry 1, which leaves two of its eight rows in use.
    QTest::newRow("buttons Off-Disabled") << int(Buttons) << Steps{{Step::List, 1, 1}}
                                          << QStringList{"Assign Type=Off-Disabled", "Color", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("buttons back to Switched") << int(Buttons) << Steps{{Step::List, 1, 1}, {Step::List, 1, 0}}
        << QStringList{"Assign Type=Switched", "Mode Option=Momentary", "On Value:127", "Off Value:0",
                       "Midi Channel=1", "Color", "Order=Ascending", "CC Number Start:0"};
    QTest::newRow("transports MMC") << int(Transports) << Steps{{Step::List, 1, 1}}
                                    << QStringList{"Assign Type=MMC", "MMC Command=Stop", "Color", "Order=Ascending",
                                                   "Device ID Start:0", "-", "-", "-"};
}

void TestCalvexBatchTool::layouts()
{
    QFETCH(int, section);
    QFETCH(Steps, steps);
    QFETCH(QStringList, rows);
    CCalvexAutoPopulateToolDlg dlg(static_cast<CCalvexMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Perform(dlg, section, steps);
    QCOMPARE(Shown(dlg, section), rows);
}

void TestCalvexBatchTool::apply_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Fields>("fields");

    // Check state 2 is Qt::Checked, and row 7 is Order, row 8 the start number. 28 + 36 = 64 pads:
    // numbering from 100, the 28th pad reaches 127 and the other 36 are expected unchanged.
    QTest::newRow("pads Switched ascending from 100")
        << int(Pads) << Steps{{Step::List, 1, 2}, {Step::Check, 7, 2}, {Step::Number, 8, 0, "100"}}
        << Fields{{offsetof(CalvexPad, CCNumber), Run(100, 28, 1, 36)}};
    // Counting down from 5 gives 5 to 0 on six pads; the other 58 keep their values.
    QTest::newRow("pads Patch Change descending from 5")
        << int(Pads) << Steps{{Step::List, 1, 1}, {Step::Check, 6, 2}, {Step::List, 6, 1}, {Step::Number, 7, 0, "5"}}
        << Fields{{offsetof(CalvexPad, CCNumber), Run(5, 6, -1, 58)}};
    QTest::newRow("pads Note Chromatic from 0")
        << int(Pads) << Steps{{Step::Check, 5, 2}} << Fields{{offsetof(CalvexPad, CCNumber), Run(0, 64, 1, 0)}};
    QTest::newRow("transports MMC ascending from 10 numbers device ids")
        << int(Transports) << Steps{{Step::List, 1, 1}, {Step::Check, 4, 2}, {Step::Number, 5, 0, "10"}}
        << Fields{{offsetof(CalvexTransportKey, MMCID), Run(10, 6, 1, 0)}};
    QTest::newRow("transports Switched ascending from 10 numbers CCs")
        << int(Transports) << Steps{{Step::Check, 7, 2}, {Step::Number, 8, 0, "10"}}
        << Fields{{offsetof(CalvexTransportKey, CCNumber), Run(10, 6, 1, 0)}};
    QTest::newRow("transports Command Error Reset")
        << int(Transports) << Steps{{Step::List, 1, 1}, {Step::Check, 2, 2}, {Step::List, 2, 11}}
        << Fields{{offsetof(CalvexTransportKey, MMCCommand), Same(6, 12)}};
    QTest::newRow("buttons ascending from 125")
        << int(Buttons) << Steps{{Step::Check, 7, 2}, {Step::Number, 8, 0, "125"}}
        << Fields{{offsetof(CalvexButton, CCNumber), Run(125, 3, 1, 5)}};
    // Row 4's "300" is outside the MIDI range, and the Off Value field is expected to hold 127.
    QTest::newRow("buttons Global, on, off, mode, colour")
        << int(Buttons)
        << Steps{{Step::Check, 5, 2}, {Step::List, 5, 16}, {Step::Check, 3, 2}, {Step::Number, 3, 0, "90"},
                 {Step::Check, 4, 2}, {Step::Number, 4, 0, "300"}, {Step::Check, 2, 2}, {Step::List, 2, 1},
                 {Step::Check, 6, 2}, {Step::Color, 6}}
        << Fields{{offsetof(CalvexButton, MidiChannel), Same(8, 16)}, {offsetof(CalvexButton, Max), Same(8, 90)},
                  {offsetof(CalvexButton, Min), Same(8, 127)}, {offsetof(CalvexButton, ModeOption), Same(8, 1)},
                  {offsetof(CalvexButton, R), Same(8, 255)}, {offsetof(CalvexButton, G), Same(8, 0)},
                  {offsetof(CalvexButton, B), Same(8, 0)}};
    // Only the section box is checked while Assign Type is Off-Disabled, yet APPLY writes the
    // assign type and the colour bytes to all eight buttons.
    QTest::newRow("BUTTONS checked while Off-Disabled writes the assign type and colour")
        << int(Buttons) << Steps{{Step::List, 1, 1}, {Step::Check, 0, 2}}
        << Fields{{offsetof(CalvexButton, AssignType), Same(8, 0)}, {offsetof(CalvexButton, R), Same(8, 46)},
                  {offsetof(CalvexButton, G), Same(8, 127)}, {offsetof(CalvexButton, B), Same(8, 238)}};
    // Without its row's check box, a typed start number is ignored. The empty field list means the
    // preset must come through APPLY unchanged.
    QTest::newRow("a start number alone writes nothing")
        << int(Buttons) << Steps{{Step::Number, 8, 0, "40"}} << Fields{};
}

void TestCalvexBatchTool::apply()
{
    QFETCH(int, section);
    QFETCH(Steps, steps);
    QFETCH(Fields, fields);

    CCalvexAutoPopulateToolDlg dlg(static_cast<CCalvexMainWin*>(nullptr));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Perform(dlg, section, steps);

    // Everything else in the preset must stay as it was.
    CalvexPreset expected = Preset();
    // A negative expected value marks a record that APPLY must leave alone, so only values of 0
    // and above are patched into the copy.
    for (const FieldValues& field : fields) {
        QCOMPARE(field.values.size(), RecordCount(section));
        for (int i = 0; i < field.values.size(); ++i) {
            if (field.values[i] >= 0)
                Record(expected, section, i)[field.offset] = static_cast<unsigned char>(field.values[i]);
        }
    }
    // A real press and release drive the APPLY button's click path.
    QTest::mousePress(dlg.ApplyButton(), Qt::LeftButton);
    QTest::mouseRelease(dlg.ApplyButton(), Qt::LeftButton);
    // The whole preset is compared, so a byte changed outside the listed fields fails the test.
    QVERIFY(std::memcmp(&expected, &Preset(), sizeof expected) == 0);
}

void TestCalvexBatchTool::applyRedrawsTheSelectedControl()
{
    CCalvexMainWin window(QString(), false, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // btnButton2 selects the third button, whose page shows CC 20 before the tool runs.
    window.findChild<QAbstractButton*>(QStringLiteral("btnButton2"))->click();
    auto* value2 = window.View()->findChild<CLableEx*>(QStringLiteral("value_2"));
    QCOMPARE(value2->text(), QStringLiteral("20"));

    CCalvexAutoPopulateToolDlg* tool = window.BatchEditTool();
    window.OnMenu_AutoPopulateTool();
    // Counting up from 100 gives button index 2 the value 100 + 2 = 102.
    Perform(*tool, Buttons, {{Step::Check, 7, 2}, {Step::Number, 8, 0, "100"}});
    // Calling the handler directly applies to the window that owns the tool, and the page already
    // open must update with it.
    tool->OnClickBtn_Apply();
    // Button 3 got 102 and its page shows it; the Global page is not redrawn.
    QCOMPARE(int(Preset().button[2].CCNumber), 102);
    QCOMPARE(value2->text(), QStringLiteral("102"));
}

QTEST_MAIN(TestCalvexBatchTool)
#include "tst_calvex_batchtool.moc"
