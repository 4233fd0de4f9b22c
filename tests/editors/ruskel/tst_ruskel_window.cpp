// The Ruskel window with its editing panel: pages by assign type, edits that
// land in the preset, mode repairs while drawing, the pad-gain page, drag and
// drop between controls, which pages a batch edit redraws, the panel's frame,
// which single controls take drops and the background picture.
#include "../EditorTestDir.h"
#include "../KeyboardWindowSteps.h"
#include "editors/ruskel/CRuskelAutoPopulateToolDlg.h"
#include "editors/ruskel/CRuskelButtonBtn.h"
#include "editors/ruskel/CRuskelMainWin.h"
#include "editors/ruskel/CRuskelPadBtn.h"
#include "editors/ruskel/CRuskelViewWin.h"
#include "editors/ruskel/RuskelModel.h"
#include "editors/ruskel/RuskelTables.h"

#include "LableEx.h"
#include "kit/KitMainWindow.h"
#include "../WindowTestSteps.h"
#include "editors/ruskel/ruskel_layout.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using ruskel::Preset;
using keyboard_test::Raw;

} // namespace

// Opens the main window before each test and drives its control buttons, view panel and menus,
// mostly through steps inherited from WindowSteps with this model's window and protocol types.
// Those steps take their rows from the _data functions here. These list, per control button, the
// record written first, the page title, captions and values shown, what an edit stores at which
// record byte, and which stored modes are repaired. The tests written out in full check what is
// particular to this model: indexes past each control range, the background picture file and the
// form order of the layout. cleanup drops m_window, so init opens a new window for every test.
class TestRuskelWindow : public QObject, keyboard_test::WindowSteps<CRuskelMainWin, RuskelProtocolHelper>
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
    void backgroundPicture();
};

void TestRuskelWindow::initTestCase() { editor_test::AppDir(); }

void TestRuskelWindow::init() { OpenWindow(); }

// m_window comes from WindowSteps; resetting it destroys the window that init opened.
void TestRuskelWindow::cleanup() { m_window.reset(); }

// The window opens on the Global page, titled Ruskel, at 684 by 625.
void TestRuskelWindow::startsOnGlobalPage() { StartsOnGlobalPage(QStringLiteral("Ruskel"), QSize(684, 625)); }

void TestRuskelWindow::menus() { Menus(); }

void TestRuskelWindow::pages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("record"); // written into the control first; empty: defaults
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");

    // With an empty record the key keeps its defaults: Note on C3, Gate mode, Global channel.
    QTest::newRow("key 1 note") << "btnKey0" << QByteArray() << "Key 1"
                                << QStringList{"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"}
                                << QStringList{"Note", "C3", "Gate", "Global"};
    QTest::newRow("key 25 switched") << "btnKey24" << QByteArray("\x01\x01\x10\x64\x05\x11", 6) << "Key 25"
                                     << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:",
                                                    "Mode Option:", "MIDI Channel:"}
                                     << QStringList{"Switched", "16", "100", "5", "Toggle", "Global"};
    // A switched pad shows nine rows, and each caption and value is compared in order.
    QTest::newRow("pad 16 switched fills nine rows")
        << "btnPad15" << QByteArray("\x03\x07\x0f\x01\x02\x7f\x01\x02\x03\x00\x00", 11) << "Trigger Pad 16"
        << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "Min:", "Max:", "MIDI Channel:", "Color R:",
                       "Color G:", "Color B:"}
        << QStringList{"Switched", "7", "Toggle", "2", "127", "16", "1", "2", "3"};
    // An MMC pad has no Mode Option or MIDI Channel row; it shows a device id and a command
    // instead.
    QTest::newRow("pad mmc has no channel") << "btnPad0" << QByteArray("\x01\x00\x00\x00\x00\x00\x09\x08\x07\x05\x0c", 11)
                                            << "Trigger Pad 1"
                                            << QStringList{"Assign Type:", "MMC Device ID:", "MMC Command:",
                                                           "Color R:", "Color G:", "Color B:"}
                                            << QStringList{"MMC", "5", "Command Error Reset", "9", "8", "7"};
    // Pitch Bend has no Mode Option row.
    QTest::newRow("pitch shows no mode") << "btnPitch" << QByteArray("\x01\x03\x01", 3) << "Pitch"
                                         << QStringList{"Assign Type:", "MIDI Channel:"}
                                         << QStringList{"Pitch Bend", "4"};
    QTest::newRow("mod aftertouch") << "btnMod" << QByteArray("\x03\x01\x00\x00\x0a\x5a", 6) << "Mod"
                                    << QStringList{"Assign Type:", "Lower Value:", "Upper Value:", "MIDI Channel:"}
                                    << QStringList{"Aftertouch", "10", "90", "1"};
    // For NRPN/RPN the page shows LSB before MSB, and the mode row reads RPN.
    QTest::newRow("knob nrpn") << "btnKnob7" << QByteArray("\x02\x14\x40\x20\x01\x00", 6) << "Knob 8"
                               << QStringList{"Assign Type:", "Mode Option:", "LSB:", "MSB:", "MIDI Channel:"}
                               << QStringList{"NRPN/RPN", "RPN", "32", "64", "1"};
    QTest::newRow("knob relative") << "btnKnob0" << QByteArray("\x01\x14\x40\x20\x02\x00", 6) << "Knob 1"
                                   << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "MIDI Channel:"}
                                   << QStringList{"Continuous", "20", "Relative2", "1"};
    // An Off-Disabled button keeps only its colour rows.
    QTest::newRow("button 5 off") << "btnButton4" << QByteArray("\x00\x00\x00\x00\x00\x00\x0a\x0b\x0c\x00\x00", 11)
                                  << "Button 5" << QStringList{"Assign Type:", "Color R:", "Color G:", "Color B:"}
                                  << QStringList{"Off-Disabled", "10", "11", "12"};
    QTest::newRow("pedal note") << "btnSustainPedal" << QByteArray("\x02\x3c\x00\x01\x00\x7f", 6) << "Sustain Pedal"
                                << QStringList{"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"}
                                << QStringList{"Note", "C4", "Toggle", "1"};
}

void TestRuskelWindow::pages() { Pages(); }

void TestRuskelWindow::edits_data()
{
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
    // Channel 5 as shown is stored as 4 at byte 5, one below the number on the page.
    QTest::newRow("key channel 5") << "btnKey3" << 4 << false << "5" << "5" << 5 << 4 << 4;
    // Switching the assign type redraws the page, taking the key from 4 rows to 6.
    QTest::newRow("key to switched redraws") << "btnKey3" << 1 << false << "Switched" << "Switched" << 0 << 1 << 6;
    // Typed colour text clamps to 0..255: 300 shows and stores 255, and on the next row -5 stores
    // 0.
    QTest::newRow("pad colour 300 clamps") << "btnPad2" << 5 << true << "300" << "255" << 6 << 255 << 7;
    QTest::newRow("pad colour -5 stores 0") << "btnPad2" << 5 << true << "-5" << "0" << 6 << 0 << 7;
    // The same MMC caption stores 1 for a pad but 2 for a button, so the two assign lists map
    // captions to different codes.
    QTest::newRow("pad to mmc keeps others") << "btnPad2" << 1 << false << "MMC" << "MMC" << 0 << 1 << 6;
    // Relative2 hides the value rows, leaving 4, and stores 2 at byte 4.
    QTest::newRow("knob relative2 hides values") << "btnKnob1" << 3 << false << "Relative2" << "Relative2" << 4 << 2
                                                 << 4;
    // Knob values clamp at 127, where colours clamp at 255.
    QTest::newRow("knob left value 300") << "btnKnob1" << 4 << true << "300" << "127" << 3 << 127 << 6;
    QTest::newRow("button mmc stores 2") << "btnButton0" << 1 << false << "MMC" << "MMC" << 0 << 2 << 6;
    QTest::newRow("button off-disabled stores 0") << "btnButton0" << 1 << false << "Off-Disabled" << "Off-Disabled"
                                                  << 0 << 0 << 4;
    QTest::newRow("mod relative1 hides values") << "btnMod" << 3 << false << "Relative1" << "Relative1" << 3 << 1
                                                << 4;
}

void TestRuskelWindow::edits()
{
    using V = CRuskelViewWin;
    Edits(&V::_OnViewUpdate_PadInfo,
          &V::_OnViewUpdate_KeyInfo,
          &V::_OnViewUpdate_KnobInfo,
          &V::_OnViewUpdate_ButtonInfo,
          &V::_OnViewUpdate_Mod);
}

void TestRuskelWindow::modeRepairLandsInPreset_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("assign");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeByte");
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");

    // Stored mode 7 lies past the continuous list, so it shows as Relative3 and 3 is written back
    // to byte 4.
    QTest::newRow("continuous knob 7") << "btnKnob2" << 1 << 7 << 4 << 3 << "Relative3" << 3;
    // For NRPN, the stored 5 becomes RPN, and 1 is written back.
    QTest::newRow("nrpn knob 5") << "btnKnob2" << 2 << 5 << 4 << 2 << "RPN" << 1;
    QTest::newRow("continuous mod 9") << "btnMod" << 1 << 9 << 3 << 3 << "Relative3" << 3;
    // The pedal's switched mode 3 is repaired to Toggle, stored as 1.
    QTest::newRow("switched pedal 3") << "btnSustainPedal" << 1 << 3 << 3 << 3 << "Toggle" << 1;
    // An Off pedal and a pad are left alone: their mode bytes 5 and 2 stay as stored.
    QTest::newRow("off pedal keeps 5") << "btnSustainPedal" << 0 << 5 << 3 << 0 << "" << 5;
    QTest::newRow("pad is not repaired") << "btnPad4" << 3 << 2 << 3 << 3 << "" << 2;
}

void TestRuskelWindow::modeRepairLandsInPreset() { ModeRepairLandsInPreset(); }

void TestRuskelWindow::nameKeepsFieldTail() { NameKeepsFieldTail(&CRuskelViewWin::_OnViewUpdate_Global); }

void TestRuskelWindow::globalPageShows_data()
{
    GlobalPageShowsColumns();

    // The name is read as UTF-8.
    QTest::newRow("utf-8 name, shifts in range")
        << QByteArray("Caf\xC3\xA9\0", 6) << 24 << 0 << QStringLiteral("Caf\u00E9") << "12" << "-4";
    // In the row above, transpose 24 shows as 12 and octave 0 as -4; here bytes 30 and 9, and
    // below 255 and 10, all show 0.
    QTest::newRow("transpose 30, octave 9") << QByteArray("A\0", 2) << 30 << 9 << "A" << "0" << "0";
    QTest::newRow("transpose 255, octave 10") << QByteArray("A\0", 2) << 255 << 10 << "A" << "0" << "0";
}

void TestRuskelWindow::globalPageShows() { GlobalPageShows(); }

void TestRuskelWindow::gainPage_data() { GainPageData(); }

void TestRuskelWindow::gainPage() { GainPage(); }

void TestRuskelWindow::buttonAssignListOrder() { ButtonAssignListOrder(110); }

void TestRuskelWindow::indexBeyondRangeChangesNothing()
{
    // The key 1 page is shown first, so the checks below can see that it did not change.
    Press("btnKey0");
    // Each index is one past the last control of its kind: Key 25 is index 24, Trigger Pad 16 is
    // index 15 and Button 5 is index 4.
    View()->UpdateKeyInfo(25, Preset().key[0], false);
    View()->UpdatePadInfo(16, Preset().pad[0], false);
    View()->UpdateButtonInfo(5, Preset().button[0], false);
    View()->UpdateMod(1, Preset().mod, false);
    View()->UpdatePadCalibration(2, Preset().global.padCalibration, false);
    // All five updates are ignored, and the page still shows key 0 under the title Key 1.
    QCOMPARE(View()->Kind(), int(ruskel::kKey));
    QCOMPARE(View()->Index(), 0);
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Key 1"));
}

void TestRuskelWindow::dragAndDrop_data() { DragAndDropData(); }

// Drags carry this model's own mime type.
void TestRuskelWindow::dragAndDrop() { DragAndDrop("application/ruskel"); }

void TestRuskelWindow::functionButtonFaces() { FunctionButtonFaces<CRuskelButtonBtn>(); }

void TestRuskelWindow::batchEditRedrawsOnlyControlPages() { BatchEditRedrawsOnlyControlPages(); }

void TestRuskelWindow::panelFrame() { PanelFrame(QMargins(10, 0, 20, 20), false); }

void TestRuskelWindow::singleControlDrops()
{
    // Only the sustain pedal and calibration buttons are checked as single controls.
    keyboard_test::SingleControlDrops(m_window.get(), {"btnSustainPedal", "btnCalibration"});
}

void TestRuskelWindow::backgroundPicture()
{
    // Without the picture the form's embedded one stays behind the central widget.
    QCOMPARE(m_window->styleSheet(), QString::fromLatin1(kit::kEmbeddedBackgroundStyle));
    QVERIFY(m_window->centralWidget()->styleSheet().isEmpty());
    // No labelBk child is made; the picture comes through the style sheet instead.
    QVERIFY(!m_window->findChild<QLabel*>(QStringLiteral("labelBk")));

    // With it, the central widget shows it from just under the menu bar.
    QVERIFY(QDir().mkpath(editor_test::AppFile(QStringLiteral("image/ruskel"))));
    const QString path = editor_test::AppFile(QStringLiteral("image/ruskel/bk.jpg"));
    QImage picture(684, 604, QImage::Format_RGB32);
    // A flat fill lets any pixel be checked against 20, 120, 40.
    picture.fill(QColor(20, 120, 40));
    // Quality 100 keeps the JPEG error small, inside the tolerance of 8 per channel checked below.
    QVERIFY(picture.save(path, "JPG", 100));
    // The style sheet reads the picture when it paints; the other tests go without it.
    const auto removePicture = qScopeGuard([&path] { QFile::remove(path); });
    // The window is built after the file exists, since its style sheet is checked right after
    // construction; the window from init was opened without the picture.
    CRuskelMainWin window(QString(), false, nullptr);
    // The #centralwidget id selector applies the background only to the widget with that object
    // name, so child controls don't take it.
    QVERIFY(window.centralWidget()->styleSheet().startsWith(QStringLiteral("#centralwidget {")));
    QVERIFY(window.centralWidget()->styleSheet().contains(QStringLiteral("background-image: url(%1);").arg(path)));
    window.show();
    // The grab below needs the window exposed so the style sheet has painted.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const int top = window.centralWidget()->geometry().top();
    // QRect::bottom is the last row inside the menu bar, so the central widget starts on the very
    // next row.
    QCOMPARE(top, window.menuBar()->geometry().bottom() + 1);
    // Rows at the top, one below it and 300 down, near the right edge, must all show the fill, so
    // the picture begins right under the menu bar.
    for (int y : {top, top + 1, top + 300}) {
        const QColor c = shot.pixelColor(window.width() - 3, y);
        QVERIFY2(qAbs(c.red() - 20) < 8 && qAbs(c.green() - 120) < 8 && qAbs(c.blue() - 40) < 8,
                 qPrintable(QStringLiteral("y %1: %2").arg(y).arg(c.name())));
    }
}

void TestRuskelWindow::formOrderAndSceneActions()
{
    editor_test::CheckFormOrder(*m_window, pe_layout::ruskel::kLayout,
                                {"btnKey0", "btnKey24", "btnPad0", "btnPad15", "btnKnob0", "btnKnob7", "winView",
                                 "btnPitch", "btnMod", "btnSustainPedal", "btnCalibration", "btnButton0",
                                 "btnButton4", "btnCheckConnectStatus", "textConnectStatus", "btnGlobal"});
    editor_test::CheckSceneActions(*m_window, true);
}

QTEST_MAIN(TestRuskelWindow)
#include "tst_ruskel_window.moc"
