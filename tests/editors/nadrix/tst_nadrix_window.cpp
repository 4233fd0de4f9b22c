// The Nadrix window with its editing panel: pages by assign type, edits that
// land in the preset, mode repairs while drawing, the pad-gain page, drag and
// drop between controls, which pages a batch edit redraws, the panel's frame
// and the single controls that take no drops.
#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"
#include "../KeyboardWindowSteps.h"
#include "editors/nadrix/CNadrixAutoPopulateToolDlg.h"
#include "editors/nadrix/CNadrixButtonBtn.h"
#include "editors/nadrix/CNadrixMainWin.h"
#include "editors/nadrix/CNadrixPadBtn.h"
#include "editors/nadrix/CNadrixViewWin.h"
#include "editors/nadrix/NadrixModel.h"
#include "editors/nadrix/NadrixTables.h"

#include "LableEx.h"
#include "../WindowTestSteps.h"
#include "editors/nadrix/nadrix_layout.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using nadrix::Preset;
using keyboard_test::Raw;

} // namespace

// Most slots hand Nadrix-specific rows, widget names and view update handlers to the shared
// WindowSteps steps. Those steps also supply m_window, OpenWindow, Press and View.
class TestNadrixWindow : public QObject, keyboard_test::WindowSteps<CNadrixMainWin, NadrixProtocolHelper>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOrderAndSceneActions();

    void startsOnGlobalPage();
    void menus();
    void pages_data();
    void pages();
    void edits_data();
    void edits();
    void modeRepairLandsInPreset_data();
    void modeRepairLandsInPreset();
    void nameKeepsFieldTail();
    void globalPageShows_data();
    void globalPageShows();
    void gainPage_data();
    void gainPage();
    void buttonAssignListOrder();
    void indexBeyondRangeChangesNothing();
    void dragAndDrop_data();
    void dragAndDrop();
    void functionButtonFaces();
    void batchEditRedrawsOnlyControlPages();
    void panelFrame();
    void singleControlDrops();

    void connectionCheckResult_data();
    void connectionCheckResult();
    void resetInitUiReturnsToGlobalPage();
};

void TestNadrixWindow::initTestCase() { editor_test::AppDir(); }

// A new main window is opened before each test and dropped in cleanup, so page state never carries
// over between tests.
void TestNadrixWindow::init() { OpenWindow(); }

void TestNadrixWindow::cleanup() { m_window.reset(); }

void TestNadrixWindow::startsOnGlobalPage() { StartsOnGlobalPage(QStringLiteral("Nadrix"), QSize(880, 625)); }

void TestNadrixWindow::menus() { Menus(); }

void TestNadrixWindow::pages_data()
{
    // Each row first writes `record` into the control and then presses `button`. It then expects
    // the page title and the visible captions with their values, in the same order.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("record"); // written into the control first; empty: defaults
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("key 1 note") << "btnKey0" << QByteArray() << "Key 1"
                                << QStringList{"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"}
                                << QStringList{"Note", "C2", "Gate", "Global"};
    QTest::newRow("key 37 switched") << "btnKey36" << QByteArray("\x01\x01\x10\x64\x05\x11", 6) << "Key 37"
                                     << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:",
                                                    "Mode Option:", "MIDI Channel:"}
                                     << QStringList{"Switched", "16", "100", "5", "Toggle", "Global"};
    // Pad and button records here are 11 bytes long; key, knob, slider, mod and pedal records are
    // 6 bytes, and pitch is 2. A switched pad shows all nine rows. An MMC pad drops the MIDI
    // Channel row and shows its command by name.
    QTest::newRow("pad 16 switched fills nine rows")
        << "btnPad15" << QByteArray("\x03\x07\x0f\x01\x02\x7f\x01\x02\x03\x00\x00", 11) << "Trigger Pad 16"
        << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "Min:", "Max:", "MIDI Channel:", "Color R:",
                       "Color G:", "Color B:"}
        << QStringList{"Switched", "7", "Toggle", "2", "127", "16", "1", "2", "3"};
    QTest::newRow("pad mmc has no channel") << "btnPad0" << QByteArray("\x01\x00\x00\x00\x00\x00\x09\x08\x07\x05\x0c", 11)
                                            << "Trigger Pad 1"
                                            << QStringList{"Assign Type:", "MMC Device ID:", "MMC Command:",
                                                           "Color R:", "Color G:", "Color B:"}
                                            << QStringList{"MMC", "5", "Command Error Reset", "9", "8", "7"};
    QTest::newRow("pitch bend") << "btnPitch" << QByteArray("\x01\x03", 2) << "Pitch"
                                         << QStringList{"Assign Type:", "MIDI Channel:"}
                                         << QStringList{"Pitch Bend", "4"};
    QTest::newRow("mod aftertouch") << "btnMod" << QByteArray("\x03\x01\x00\x00\x0a\x5a", 6) << "Mod"
                                    << QStringList{"Assign Type:", "Lower Value:", "Upper Value:", "MIDI Channel:"}
                                    << QStringList{"Aftertouch", "10", "90", "1"};
    QTest::newRow("knob nrpn") << "btnKnob7" << QByteArray("\x02\x14\x40\x20\x01\x00", 6) << "Knob 8"
                               << QStringList{"Assign Type:", "Mode Option:", "LSB:", "MSB:", "MIDI Channel:"}
                               << QStringList{"NRPN/RPN", "RPN", "32", "64", "1"};
    QTest::newRow("slider 4 absolute") << "btnSlider3" << QByteArray("\x01\x07\x64\x0a\x00\x02", 6) << "Slider 4"
                                       << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "Lower Value:",
                                                      "Upper Value:", "MIDI Channel:"}
                                       << QStringList{"Continuous", "7", "Absolute", "10", "100", "3"};
    // The NRPN slider shows its channel as Global, while the NRPN knob above shows 1. The channel
    // text therefore depends on the stored byte, not on the control kind.
    QTest::newRow("slider nrpn") << "btnSlider0" << QByteArray("\x02\x14\x40\x20\x00\x10", 6) << "Slider 1"
                                 << QStringList{"Assign Type:", "Mode Option:", "LSB:", "MSB:", "MIDI Channel:"}
                                 << QStringList{"NRPN/RPN", "NRPN", "32", "64", "Global"};
    QTest::newRow("knob relative") << "btnKnob0" << QByteArray("\x01\x14\x40\x20\x02\x00", 6) << "Knob 1"
                                   << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "MIDI Channel:"}
                                   << QStringList{"Continuous", "20", "Relative2", "1"};
    QTest::newRow("button 5 off") << "btnButton4" << QByteArray("\x00\x00\x00\x00\x00\x00\x0a\x0b\x0c\x00\x00", 11)
                                  << "Button 5" << QStringList{"Assign Type:", "Color R:", "Color G:", "Color B:"}
                                  << QStringList{"Off-Disabled", "10", "11", "12"};
    QTest::newRow("pedal note") << "btnSustainPedal" << QByteArray("\x02\x3c\x00\x01\x00\x7f", 6) << "Sustain Pedal"
                                << QStringList{"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"}
                                << QStringList{"Note", "C4", "Toggle", "1"};
}

void TestNadrixWindow::pages() { Pages(); }

void TestNadrixWindow::edits_data()
{
    // Each row presses `button`, then picks `text` in row `row`, or types it if `typed` is set. It
    // expects `shown` on screen, `stored` in record byte `field`, and `rowsAfter` visible rows.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("field"); // byte of the record checked afterwards
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("rowsAfter");

    // Default key: Note; pad: Note; knob: Continuous Absolute; mod: Continuous Absolute.
    QTest::newRow("key note pick") << "btnKey3" << 2 << false << "C4" << "C4" << 2 << 60 << 4;
    // Channels are stored one below what is shown: picking 5 stores 4, and picking 9 for pitch
    // stores 8. A note pick of C4 stores 60.
    QTest::newRow("key channel 5") << "btnKey3" << 4 << false << "5" << "5" << 5 << 4 << 4;
    QTest::newRow("key to switched redraws") << "btnKey3" << 1 << false << "Switched" << "Switched" << 0 << 1 << 6;
    // Typed values clamp on screen and in the stored byte. A pad colour clamps to 0..255, so 300
    // becomes 255 and -5 becomes 0, while knob and slider values stop at 127.
    QTest::newRow("pad colour 300 clamps") << "btnPad2" << 5 << true << "300" << "255" << 6 << 255 << 7;
    QTest::newRow("pad colour -5 stores 0") << "btnPad2" << 5 << true << "-5" << "0" << 6 << 0 << 7;
    QTest::newRow("pad to mmc keeps others") << "btnPad2" << 1 << false << "MMC" << "MMC" << 0 << 1 << 6;
    QTest::newRow("knob relative2 hides values") << "btnKnob1" << 3 << false << "Relative2" << "Relative2" << 4 << 2
                                                 << 4;
    QTest::newRow("knob left value 300") << "btnKnob1" << 4 << true << "300" << "127" << 3 << 127 << 6;
    // Buttons store MMC as 2 where pads store it as 1, so assign-type bytes cannot be compared
    // across control kinds.
    QTest::newRow("button mmc stores 2") << "btnButton0" << 1 << false << "MMC" << "MMC" << 0 << 2 << 6;
    QTest::newRow("button off-disabled stores 0") << "btnButton0" << 1 << false << "Off-Disabled" << "Off-Disabled"
                                                  << 0 << 0 << 4;
    QTest::newRow("slider lower value 300") << "btnSlider2" << 4 << true << "300" << "127" << 3 << 127 << 6;
    // An Off-Disabled slider keeps only its Assign Type row, while an Off-Disabled button keeps
    // four rows.
    QTest::newRow("slider to off-disabled") << "btnSlider2" << 1 << false << "Off-Disabled" << "Off-Disabled" << 0 << 0
                                            << 1;
    QTest::newRow("pitch channel 9") << "btnPitch" << 2 << false << "9" << "9" << 1 << 8 << 2;
    QTest::newRow("mod relative1 hides values") << "btnMod" << 3 << false << "Relative1" << "Relative1" << 3 << 1
                                                << 4;
}

void TestNadrixWindow::edits()
{
    using V = CNadrixViewWin;
    Edits(&V::_OnViewUpdate_PadInfo,
          &V::_OnViewUpdate_KeyInfo,
          &V::_OnViewUpdate_KnobInfo,
          &V::_OnViewUpdate_SliderInfo,
          &V::_OnViewUpdate_ButtonInfo,
          &V::_OnViewUpdate_Mod,
          &V::_OnViewUpdate_Pitch);
}

void TestNadrixWindow::modeRepairLandsInPreset_data()
{
    // Each row writes assign type `assign` and mode byte `mode` into the control, then draws its
    // page. It expects row `modeRow` to show `shown` (0 and empty where no mode is shown), and the
    // preset's byte `modeByte` to hold `kept`.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("assign");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeByte");
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");

    // Examples: a continuous knob drawn with mode 7 shows Relative3 and its byte becomes 3. An
    // NRPN knob with mode 5 shows RPN and stores 1. An off pedal and a pad keep their bytes 5 and
    // 2 unchanged.
    QTest::newRow("continuous knob 7") << "btnKnob2" << 1 << 7 << 4 << 3 << "Relative3" << 3;
    QTest::newRow("nrpn knob 5") << "btnKnob2" << 2 << 5 << 4 << 2 << "RPN" << 1;
    QTest::newRow("continuous slider 6") << "btnSlider1" << 1 << 6 << 4 << 3 << "Relative3" << 3;
    QTest::newRow("continuous mod 9") << "btnMod" << 1 << 9 << 3 << 3 << "Relative3" << 3;
    QTest::newRow("switched pedal 3") << "btnSustainPedal" << 1 << 3 << 3 << 3 << "Toggle" << 1;
    QTest::newRow("off pedal keeps 5") << "btnSustainPedal" << 0 << 5 << 3 << 0 << "" << 5;
    QTest::newRow("pad is not repaired") << "btnPad4" << 3 << 2 << 3 << 3 << "" << 2;
}

void TestNadrixWindow::modeRepairLandsInPreset() { ModeRepairLandsInPreset(); }

void TestNadrixWindow::nameKeepsFieldTail() { NameKeepsFieldTail(&CNadrixViewWin::_OnViewUpdate_Global); }

void TestNadrixWindow::globalPageShows_data()
{
    GlobalPageShowsColumns();

    // The name is read one character per byte.
    QTest::newRow("latin-1 name, shifts in range")
        << QByteArray("Caf\xE9\0", 5) << 0 << 8 << QStringLiteral("Caf\u00E9") << "-12" << "4";
    QTest::newRow("utf-8 bytes read as two characters")
        << QByteArray("Caf\xC3\xA9\0", 6) << 12 << 4 << QStringLiteral("Caf\u00C3\u00A9") << "0" << "0";
    // Transpose shows as the stored value minus 12 and octave as the stored value minus 4. So 0
    // and 8 show -12 and 4, and 12 and 4 show 0 and 0. Transpose 25 or 30 with octave 9 or 10
    // displays 0 for both.
    QTest::newRow("transpose 30, octave 9") << QByteArray("A\0", 2) << 30 << 9 << "A" << "0" << "0";
    QTest::newRow("transpose 25, octave 10") << QByteArray("A\0", 2) << 25 << 10 << "A" << "0" << "0";
}

void TestNadrixWindow::globalPageShows() { GlobalPageShows(); }

void TestNadrixWindow::gainPage_data() { GainPageData(); }

void TestNadrixWindow::gainPage() { GainPage(); }

void TestNadrixWindow::buttonAssignListOrder() { ButtonAssignListOrder(130); }

void TestNadrixWindow::indexBeyondRangeChangesNothing()
{
    Press("btnKey0");
    // Each update below uses an index the page does not have: key 37 is index 36, slider 4 is 3,
    // pad 16 is 15 and button 5 is 4. None of them may move the view off Key 1.
    View()->UpdateKeyInfo(37, Preset().key[0], false);
    View()->UpdateSliderInfo(4, Preset().slider[0], false);
    View()->UpdatePadInfo(16, Preset().pad[0], false);
    View()->UpdateButtonInfo(5, Preset().button[0], false);
    View()->UpdateMod(1, Preset().mod, false);
    View()->UpdatePadCalibration(2, Preset().global.padCalibration, false);
    // Kind, index and title are all checked, so any of the calls above that changed the page would
    // fail here.
    QCOMPARE(View()->Kind(), int(nadrix::kKey));
    QCOMPARE(View()->Index(), 0);
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Key 1"));
}

void TestNadrixWindow::dragAndDrop_data()
{
    // The shared rows come first. These add same-kind drops, which are accepted, and a knob
    // dropped on a slider, which is refused.
    DragAndDropData();
    QTest::newRow("slider onto slider") << "btnSlider0" << "btnSlider3" << true;
    QTest::newRow("knob onto slider refused") << "btnKnob0" << "btnSlider1" << false;
    QTest::newRow("key onto key 37") << "btnKey0" << "btnKey36" << true;
}

void TestNadrixWindow::dragAndDrop() { DragAndDrop("application/nadrix"); }

void TestNadrixWindow::functionButtonFaces() { FunctionButtonFaces<CNadrixButtonBtn>(); }

void TestNadrixWindow::batchEditRedrawsOnlyControlPages() { BatchEditRedrawsOnlyControlPages(); }

void TestNadrixWindow::panelFrame() { PanelFrame(QMargins(10, 10, 20, 20), true); }

void TestNadrixWindow::singleControlDrops() { keyboard_test::SingleControlDrops(m_window.get(), {}); }

void TestNadrixWindow::formOrderAndSceneActions()
{
    // The names are given in the order expected in the layout. Groups of controls appear by their
    // first and last members, such as btnKnob0 and btnKnob7 for knobs 1 to 8, with the key row
    // last.
    editor_test::CheckFormOrder(*m_window, pe_layout::nadrix::kLayout,
                                {"winView", "btnKnob0", "btnKnob7", "btnPad0", "btnPad15", "btnSlider0", "btnSlider3",
                                 "btnButton0", "btnButton4", "btnPitch", "btnMod", "btnSustainPedal",
                                 "btnCalibration", "btnCheckConnectStatus", "textConnectStatus", "btnGlobal",
                                 "btnKey0", "btnKey36"});
    editor_test::CheckSceneActions(*m_window, false);
}

void TestNadrixWindow::connectionCheckResult_data() { editor_test::AddConnectionCheckRows(); }

void TestNadrixWindow::connectionCheckResult()
{
    QTest::qWait(350); // the shown window's first timer tick has checked, long enough ago
    editor_test::CheckConnectionResult(*m_window, nadrix::kDeviceType, nadrix::kProductCode);
}

void TestNadrixWindow::resetInitUiReturnsToGlobalPage()
{
    // Opening Key 1 first gives ResetInitUI a page to leave. It must return 0 and put the view
    // back on the global page.
    Press("btnKey0");
    QCOMPARE(View()->Kind(), int(nadrix::kKey));
    QCOMPARE(m_window->ResetInitUI(), 0);
    QCOMPARE(View()->Kind(), int(nadrix::kGlobal));
}

QTEST_MAIN(TestNadrixWindow)
#include "tst_nadrix_window.moc"
