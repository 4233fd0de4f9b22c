// The Gormax window with its editing panel: pages by assign type, banked
// records the buttons, the panel and the edits address, the bank button, mode
// repairs while drawing, the pad-gain page, drag and drop between controls,
// which pages a batch edit redraws, the keys' look and which single controls
// take drops.
#include "../EditorTestDir.h"
#include "../KeyboardWindowSteps.h"
#include "../PanelTestSteps.h"
#include "editors/gormax/CGormaxAutoPopulateToolDlg.h"
#include "editors/gormax/CGormaxBankBtn.h"
#include "editors/gormax/CGormaxMainWin.h"
#include "editors/gormax/CGormaxViewWin.h"
#include "editors/gormax/GormaxModel.h"

#include "LableEx.h"
#include "../WindowTestSteps.h"
#include "editors/gormax/gormax_layout.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

using gormax::Preset;

using keyboard_test::Raw;

// The preset record a button name stands for in `bank`, and its size.
unsigned char* RecordOf(const QString& button, int bank, int* size)
{
    // The returned pointer points into the live preset singleton, so any write through it changes
    // what the window reads and redraws.
    GormaxPreset& p = Preset();
    // Records the byte size of whichever record type is matched, then hands back that record's
    // address as a byte pointer.
    auto at = [size](auto& rec) {
        *size = static_cast<int>(sizeof rec);
        return reinterpret_cast<unsigned char*>(&rec);
    };
    // The index is the run of digits after the last non-digit. For "btnKnob3" that is "3", so n is
    // 3. A name with no trailing digits, such as "btnPitch", gives an empty string, which converts
    // to 0.
    const int n = button.mid(button.lastIndexOf(QRegularExpression("\\D")) + 1).toInt();
    if (button == "btnPitch")
        return at(p.pitch);
    if (button == "btnMod")
        return at(p.mod);
    if (button == "btnSustainPedal")
        return at(p.sustainPedal);
    // There are two mod keys per bank. For example, "btnModkey1" in bank 1 gives modKey[1 * 2 + 1]
    // = modKey[3].
    if (button.startsWith("btnModkey"))
        return at(p.modKey[bank * 2 + n]);
    // Keys ignore the bank, so "btnKey4" reaches key[4] in both banks.
    if (button.startsWith("btnKey"))
        return at(p.key[n]);
    // There are eight knobs per bank. For example, "btnKnob3" in bank 1 gives knob[11], which the
    // panel titles "Knob 12".
    if (button.startsWith("btnKnob"))
        return at(p.knob[bank * 8 + n]);
    if (button.startsWith("btnSlider"))
        return at(p.slider[bank * 8 + n]);
    // Any name not matched above is treated as a pad. For example, "btnPad3" in bank 1 gives
    // pad[11], which is titled "Trigger Pad 12".
    return at(p.pad[bank * 8 + n]);
}

} // namespace

// Each slot builds a fresh main window over a reset preset. Checks go through the view's labels,
// the bank button and direct reads and writes of the preset bytes.
class TestGormaxWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOrderAndSceneActions();

    void startsOnGlobalPage();
    void pages_data();
    void pages();
    void editsLandInTheBankShown_data();
    void editsLandInTheBankShown();
    void bankButtonFlipsAndResets();
    void modeRepairLandsInPreset_data();
    void modeRepairLandsInPreset();
    void gainPage_data();
    void gainPage();
    void gainRedrawDrawsThePanelsCopy();
    void listWidths();
    void indexBeyondRangeChangesNothing();
    void dragAndDrop_data();
    void dragAndDrop();
    void batchEditRedrawsShownBank();
    void closingWithAnOpenEntryReachesNoHandler();
    void keyLookAndSingleControlDrops();

private:
    // All page checks read the labels of this one view, which the main window reuses for every
    // control.
    CGormaxViewWin* View() const { return m_window->View(); }
    QString Value(int row) const { return View()->ValueLabel(row)->text(); }
    int VisibleRows() const { return panel_test::VisibleRows(View()); }
    // Looks up a button by object name and clicks it. A failed lookup ends only this helper, not
    // the calling test.
    void Press(const QString& button);
    // Clicks the bank button at most once, since one click moves to the other of the two banks.
    // The scene is then compared so a wrong bank fails before any edit.
    void ShowBank(int bank);
    // The text is passed into the failure message so the failing entry can be seen. The typed flag
    // goes through to the panel helper unchanged.
    void Commit(int row, bool typed, const QString& text)
    {
        QVERIFY2(panel_test::Commit(View(), row, typed, text), qPrintable(text));
    }

    // Owned here so cleanup and the closing tests can destroy the window at a chosen moment.
    std::unique_ptr<CGormaxMainWin> m_window;
};

void TestGormaxWindow::initTestCase() { editor_test::AppDir(); }

void TestGormaxWindow::init()
{
    // The preset lives in a shared singleton and outlives each window, so it is reset before every
    // test to start from the defaults.
    GormaxProtocolHelper::GetInstance().RestoreInitialState();
    m_window.reset(new CGormaxMainWin(QString(), false, nullptr));
    // The window is shown and exposed before any check, because the tests read sizes, positions
    // and visibility, which depend on the layout.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Destroying the window after each test means the next init builds fresh widgets over the reset
// preset.
void TestGormaxWindow::cleanup() { m_window.reset(); }

void TestGormaxWindow::Press(const QString& button)
{
    auto* b = m_window->findChild<QAbstractButton*>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

void TestGormaxWindow::ShowBank(int bank)
{
    // If the window already shows the wanted bank, no click is made.
    if (m_window->CurrentScene() != bank)
        QTest::mouseClick(m_window->BankButton(), Qt::LeftButton);
    QCOMPARE(m_window->CurrentScene(), bank);
}

void TestGormaxWindow::startsOnGlobalPage()
{
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Gormax Editor Untitled ")));
    // The exact size is pinned, so a layout change in the form shows up here.
    QCOMPARE(m_window->size(), QSize(737, 625));
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Global Config"));
    QStringList captions;
    for (int n = 1; n <= VisibleRows(); ++n)
        captions << View()->CaptionLabel(n)->text();
    QCOMPARE(captions, QStringList({"Preset Name:", "Key Transpose:", "Global MIDI Ch:", "Pad Vel Curve:",
                                    "Knob Accel:", "Key Velocity Curve:"}));
    QVERIFY(m_window->findChild<QAbstractButton*>("btnGlobal")->isChecked());
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(m_window->findChild<QLabel*>("textConnectStatus")->text(), QStringLiteral("Disconnected"));
    // Transpose is shown signed; a stored byte past +12 reads 0; channel 16 reads 17.
    const struct
    {
        int transpose;
        int channel;
        const char* shownTranspose;
        const char* shownChannel;
    } cases[] = {{0, 0, "-12", "1"}, {24, 15, "12", "16"}, {30, 16, "0", "17"}};
    for (const auto& c : cases) {
        // The preset bytes are written directly, bypassing the panel, so nothing redraws until the
        // Global page is pressed again below.
        Preset().global.KeyTranspose = static_cast<unsigned char>(c.transpose);
        Preset().global.MidiChannel = static_cast<unsigned char>(c.channel);
        m_window->OnGlobalBtn_Pressed();
        QCOMPARE(Value(2), QString::fromLatin1(c.shownTranspose));
        QCOMPARE(Value(3), QString::fromLatin1(c.shownChannel));
    }
}

void TestGormaxWindow::pages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("bank");
    QTest::addColumn<QByteArray>("record"); // written into the control first; empty: as it is
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");

    // Bank 2 offsets the shown number by eight: knob index 0 in bank index 1 is knob 1 * 8 + 0 + 1
    // = 9.
    QTest::newRow("knob 1 of bank 2 is Knob 9")
        << "btnKnob0" << 1 << QByteArray("\x02\x14\x40\x20\x01\x00", 6) << "Knob 9"
        << QStringList{"Assign Type:", "Mode Option:", "LSB:", "MSB:", "MIDI Channel:"}
        << QStringList{"NRPN/RPN", "RPN", "32", "64", "1"};
    QTest::newRow("slider 8 of bank 2 is Slider 16")
        << "btnSlider7" << 1 << QByteArray("\x01\x07\x64\x05\x00\x10", 6) << "Slider 16"
        << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "Lower Value:", "Upper Value:", "MIDI Channel:"}
        << QStringList{"Continuous", "7", "Absolute", "5", "100", "Global"};
    // An Off assign type hides every row except the colour rows.
    QTest::newRow("pad 4 of bank 2 is Trigger Pad 12, off shows colours")
        << "btnPad3" << 1 << QByteArray("\x00\x00\x00\x00\x00\x00\x0a\x0b\x0c\x00\x00", 11) << "Trigger Pad 12"
        << QStringList{"Assign Type:", "Color R:", "Color G:", "Color B:"} << QStringList{"Off-Disabled", "10", "11", "12"};
    // Keys carry no bank, so key index 24 is titled "Key 25" whichever bank is shown.
    QTest::newRow("key 25") << "btnKey24" << 0 << QByteArray("\x02\x01\x7f\x00\x00\x0f", 6) << "Key 25"
                            << QStringList{"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"}
                            << QStringList{"Note", "G9", "Toggle", "16"};
    // A mod key is the only record here that fills all nine caption rows.
    QTest::newRow("octave- switched fills nine rows")
        << "btnModkey0" << 0 << QByteArray("\x01\x01\x10\x02\x64\x05\x01\x02\x03", 9) << "Octave-"
        << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Mode Option:", "MIDI Channel:",
                       "Color R:", "Color G:", "Color B:"}
        << QStringList{"Switched", "16", "100", "5", "Toggle", "3", "1", "2", "3"};
    QTest::newRow("octave+ note has an ON value")
        << "btnModkey1" << 1 << QByteArray("\x02\x00\x3c\x10\x50\x00\x04\x05\x06", 9) << "Octave+"
        << QStringList{"Assign Type:", "Note Number:", "ON Value:", "Mode Option:", "MIDI Channel:", "Color R:",
                       "Color G:", "Color B:"}
        << QStringList{"Note", "C4", "80", "Gate", "Global", "4", "5", "6"};
    QTest::newRow("octave assignment shows colours only")
        << "btnModkey1" << 0 << QByteArray("\x03\x00\x00\x00\x00\x00\x07\x08\x09", 9) << "Octave+"
        << QStringList{"Assign Type:", "Color R:", "Color G:", "Color B:"} << QStringList{"Octave", "7", "8", "9"};
    QTest::newRow("pitch bend shows its mode") << "btnPitch" << 0 << QByteArray("\x01\x00\x03\x01\x00\x00", 6) << "Pitch"
                                               << QStringList{"Assign Type:", "Mode Option:", "MIDI Channel:"}
                                               << QStringList{"Pitch Bend", "Hold", "4"};
    QTest::newRow("mod aftertouch has a mode and min/max")
        << "btnMod" << 0 << QByteArray("\x03\x00\x00\x01\x0a\x5a", 6) << "Mod"
        << QStringList{"Assign Type:", "Mode Option:", "Min:", "Max:", "MIDI Channel:"}
        << QStringList{"Aftertouch", "Hold", "10", "90", "1"};
    QTest::newRow("mod continuous absolute") << "btnMod" << 0 << QByteArray("\x01\x07\x00\x00\x01\x02", 6) << "Mod"
                                             << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "Min:", "Max:",
                                                            "MIDI Channel:"}
                                             << QStringList{"Continuous", "7", "Absolute", "1", "2", "1"};
    QTest::newRow("stored continuous pedal is drawn")
        << "btnSustainPedal" << 0 << QByteArray("\x03\x40\x00\x02\x00\x7f", 6) << "Sustain Pedal"
        << QStringList{"Assign Type:", "CC Number:", "Mode Option:", "MIDI Channel:"}
        << QStringList{"Continuous", "64", "Relative2", "1"};
}

void TestGormaxWindow::pages()
{
    QFETCH(QString, button);
    QFETCH(int, bank);
    QFETCH(QByteArray, record);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);

    ShowBank(bank);
    int size = 0;
    unsigned char* target = RecordOf(button, bank, &size);
    // Checks that the data row's length matches the record type, so the copy fills exactly one
    // record. On a mismatch the test stops before copying.
    QCOMPARE(record.size(), size);
    // The bytes are written before the press, so the page must draw what is stored, not what the
    // panel last held.
    std::memcpy(target, record.constData(), static_cast<size_t>(size));
    Press(button);
    // Pressing any control unchecks Global, which shows that the buttons act as one exclusive
    // group.
    QVERIFY(!m_window->findChild<QAbstractButton*>("btnGlobal")->isChecked());
    keyboard_test::ShowsPage(View(), VisibleRows(), title, captions, values);
}

void TestGormaxWindow::editsLandInTheBankShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("stored");

    // Defaults: knob and slider Continuous Absolute, pad Note, mod key Octave, key Note.
    QTest::newRow("knob 3 of bank 2: record 11") << "btnKnob3" << 1 << 2 << true << "200" << "127" << 1 << 127;
    QTest::newRow("knob 3 of bank 1: record 3") << "btnKnob3" << 0 << 2 << true << "21" << "21" << 1 << 21;
    // Choosing "Global" for the channel stores 16 at byte 5.
    QTest::newRow("slider 8 of bank 2: record 15") << "btnSlider7" << 1 << 6 << false << "Global" << "Global" << 5 << 16;
    // The colour byte holds up to 255, so 300 clamps to 255.
    QTest::newRow("pad 1 of bank 2: record 8") << "btnPad0" << 1 << 5 << true << "300" << "255" << 6 << 255;
    // A negative entry stores 0.
    QTest::newRow("mod key 2 of bank 2: record 3") << "btnModkey1" << 1 << 2 << true << "-5" << "0" << 6 << 0;
    // Picking channel "5" stores 4, which shows that channels are displayed one higher than they
    // are stored.
    QTest::newRow("key 5 is the same in bank 2") << "btnKey4" << 1 << 4 << false << "5" << "5" << 5 << 4;
}

void TestGormaxWindow::editsLandInTheBankShown()
{
    QFETCH(QString, button);
    QFETCH(int, bank);
    QFETCH(int, row);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, field);
    QFETCH(int, stored);

    GormaxPreset& p = Preset();
    p.modKey[1].R = p.modKey[3].R = 50; // Octave mod keys show their colour first
    // Snapshots the whole preset, so the comparison below catches a write into any other record,
    // including the same control in the other bank.
    const QByteArray before = Raw(&p, sizeof p);
    ShowBank(bank);
    Press(button);
    // Exactly one record-edited signal must come from one commit. A second signal would mean the
    // edit was reported twice.
    QSignalSpy edits(View(), &kit::CEditPanelBase::_OnRecordEdited);
    Commit(row, typed, text);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(Value(row), shown);

    int size = 0;
    unsigned char* record = RecordOf(button, bank, &size);
    QCOMPARE(int(record[field]), stored);
    // Exactly that byte of the preset changed: never the other bank's record.
    QByteArray expected = before;
    // The byte's offset within the preset is found by subtracting the preset's address from the
    // record byte's address. Only that one byte of the snapshot is patched to form the expected
    // preset.
    expected[static_cast<int>(record + field - reinterpret_cast<unsigned char*>(&p))] = static_cast<char>(stored);
    QCOMPARE(Raw(&p, sizeof p), expected);
}

void TestGormaxWindow::bankButtonFlipsAndResets()
{
    CGormaxBankBtn* bank = m_window->BankButton();
    QSignalSpy changes(bank, &CGormaxBankBtn::_OnBankStatusChange);
    Press("btnKnob3");
    // Three clicks go from bank 1 to 2, back to 1, then to 2. The spy sees each new group index in
    // turn: 1, 0, 1.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bank, Qt::LeftButton);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).toInt(), 1);
    QCOMPARE(changes.at(1).at(0).toInt(), 0);
    QCOMPARE(changes.at(2).at(0).toInt(), 1);
    QCOMPARE(bank->GetCurrentGroupIndex(), 1);
    // A bank change shows the Global page with the Global button checked.
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Global Config"));
    QVERIFY(m_window->findChild<QAbstractButton*>("btnGlobal")->isChecked());
    QVERIFY(!m_window->findChild<QAbstractButton*>("btnKnob3")->isChecked());
    Press("btnKnob3");
    // In bank 2, knob index 3 is titled 1 * 8 + 3 + 1 = 12.
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Knob 12"));

    // Reset (after an open or a load) goes back to bank 1 without a report.
    m_window->ResetInitUI();
    // The count staying at 3 shows that the reset moved the bank without emitting the bank-change
    // signal.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(bank->GetCurrentGroupIndex(), 0);
    QCOMPARE(m_window->CurrentScene(), 0);
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Global Config"));
}

void TestGormaxWindow::modeRepairLandsInPreset_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("assign");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeByte");
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");

    // Each row stores an assign type and an out-of-range mode byte. It then expects the page to
    // draw the option named in "shown" and the preset byte to hold "kept". For example, a
    // Continuous knob with mode 200 shows Relative3 and keeps 3.
    QTest::newRow("knob of bank 2, continuous 200") << "btnKnob2" << 1 << 200 << 4 << 3 << "Relative3" << 3;
    QTest::newRow("slider nrpn 5") << "btnSlider2" << 2 << 5 << 4 << 2 << "RPN" << 1;
    QTest::newRow("mod aftertouch 7") << "btnMod" << 3 << 7 << 3 << 2 << "Hold" << 1;
    QTest::newRow("switched pedal 5") << "btnSustainPedal" << 1 << 5 << 3 << 3 << "Toggle" << 1;
    QTest::newRow("continuous pedal 9") << "btnSustainPedal" << 3 << 9 << 3 << 3 << "Relative3" << 3;
    // Pitch expects no drawn option, and its out-of-range 5 is left as stored.
    QTest::newRow("pitch is not repaired") << "btnPitch" << 1 << 5 << 3 << 2 << "" << 5;
}

void TestGormaxWindow::modeRepairLandsInPreset()
{
    // Every data row runs in bank 2. The record lookup below is fixed to bank index 1 so it
    // matches the records the shown buttons address.
    ShowBank(1);
    keyboard_test::ModeRepairLandsInPreset(
        View(), [this](const QString& button) { Press(button); },
        [](const QString& button) {
            int size = 0;
            return RecordOf(button, 1, &size);
        });
}

void TestGormaxWindow::gainPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");

    QTest::newRow("200 as typed") << 1 << "200" << 200;
    // Gain bytes saturate at 255 instead of wrapping.
    QTest::newRow("300 saturates") << 2 << "300" << 255;
    QTest::newRow("-7 stores 0") << 8 << "-7" << 0;
}

void TestGormaxWindow::gainPage()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, stored);

    // Fills the eight gains first, so a change to any gain other than the edited one can be seen.
    const QByteArray nameBefore = keyboard_test::NumberGains(Preset(), 8);
    Press("btnCalibration");
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Pad Gain Calibration"));
    QCOMPARE(VisibleRows(), 8);
    // The calibration page uses the nine-row form with only eight pads, so the ninth value label
    // stays hidden.
    QVERIFY(!View()->ValueLabel(9)->isVisible());
    // The nine-row form: pads 6-8 beside pads 1-3.
    QVERIFY(View()->ValueLabel(6)->x() > View()->ValueLabel(1)->x());
    QCOMPARE(View()->ValueLabel(6)->y(), View()->ValueLabel(1)->y());

    // Gain commits come through their own calibration signal, and exactly one is expected per
    // commit.
    QSignalSpy gains(View(), &CGormaxViewWin::_OnViewUpdate_Calibration);
    Commit(row, true, text);
    QCOMPARE(gains.count(), 1);
    keyboard_test::GainLandsAlone(View(), Preset(), 8, row, stored, nameBefore);

    // A later Global edit writes the gains back as they now are.
    Press("btnGlobal");
    // Committing a Global field rewrites the global record. Reading padCalibration afterwards
    // shows that the record carried the edited gain, not a copy taken before the gain edit.
    Commit(4, false, "Full");
    QCOMPARE(int(Preset().global.padCalibration[row - 1]), stored);
}

void TestGormaxWindow::gainRedrawDrawsThePanelsCopy()
{
    keyboard_test::NumberGains(Preset(), 8);
    Press("btnCalibration");
    const unsigned char other[8] = {90, 91, 92, 93, 94, 95, 96, 97};
    // The array passed differs from the preset's gains, yet the labels below still show 1 to 8.
    // This shows that a redraw draws from the panel's own working copy and ignores this array.
    View()->UpdatePadCalibration(1, other, true);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(Value(n), QString::number(n));
    // The panel's index stays 0 even though index 1 was passed in.
    QCOMPARE(View()->Index(), 0);
    QCOMPARE(View()->WorkingCopy(gormax_panel::kCalibration), QByteArray("\1\2\3\4\5\6\7\10", 8));
}

void TestGormaxWindow::listWidths()
{
    const struct
    {
        const char* button;
        int row;
        int width;
    } cases[] = {{"btnPad1", 1, 130}, {"btnPad1", 3, 165}, {"btnKnob1", 3, 100}, {"btnKey1", 4, 100}};
    for (const auto& c : cases) {
        Press(c.button);
        // Opens a row's editor by calling the panel's slot by name, just as a click on the value
        // would.
        QVERIFY(QMetaObject::invokeMethod(View(), qPrintable(QStringLiteral("OnClicked_VALUE_%1").arg(c.row))));
        QCOMPARE(View()->ComboBox()->width(), c.width);
        // Closes the open editor, so the next case opens its own instead of reusing the previous
        // one.
        View()->ResetInputStatus();
    }
    Press("btnPad1");
    QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_5"));
    // Row 5 of the pad page is edited as typed text, so its line edit width is checked, not the
    // list's.
    QCOMPARE(View()->LineEdit()->width(), 170);
}

void TestGormaxWindow::indexBeyondRangeChangesNothing()
{
    Press("btnKey0");
    // Each index is just past the range the other tests use: 25 keys, 8 pads per bank, 2 mod keys
    // per bank. None of these calls may switch the panel away from Key 1.
    View()->UpdateKeyInfo(25, Preset().key[0], false);
    View()->UpdatePadInfo(8, Preset().pad[0], false);
    View()->UpdateModKey(2, Preset().modKey[0], false);
    View()->UpdatePadCalibration(2, Preset().global.padCalibration, false);
    QCOMPARE(View()->Kind(), int(gormax_panel::kKey));
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Key 1"));
    // A stray index from the panel stores nothing, in neither bank.
    const QByteArray before = Raw(&Preset(), sizeof(GormaxPreset));
    ShowBank(1);
    // Knob index 8, mod key index -1 and pad index 9 fall outside one bank's range. The
    // whole-preset comparison shows that none of them reached a record in either bank.
    m_window->OnViewUpdate_KnobInfo(8, GormaxKnob{});
    m_window->OnViewUpdate_ModKey(-1, GormaxModKey{});
    m_window->OnViewUpdate_PadInfo(9, GormaxPad{});
    QCOMPARE(Raw(&Preset(), sizeof(GormaxPreset)), before);
}

void TestGormaxWindow::dragAndDrop_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("taken");

    QTest::newRow("bank 1: pad 8 onto pad 1") << 0 << "btnPad7" << "btnPad0" << true;
    QTest::newRow("bank 2: pad 16 onto pad 9") << 1 << "btnPad7" << "btnPad0" << true;
    QTest::newRow("bank 2: mod key record 2 onto 3") << 1 << "btnModkey0" << "btnModkey1" << true;
    QTest::newRow("bank 2: key onto key") << 1 << "btnKey2" << "btnKey20" << true;
    QTest::newRow("knob onto key refused") << 0 << "btnKnob0" << "btnKey1" << false;
    QTest::newRow("key onto slider refused") << 1 << "btnKey0" << "btnSlider1" << false;
}

void TestGormaxWindow::dragAndDrop()
{
    QFETCH(int, bank);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, taken);

    ShowBank(bank);
    auto* source = m_window->findChild<CRecordButtonBase*>(from);
    auto* target = m_window->findChild<CRecordButtonBase*>(to);
    int srcSize = 0;
    int dstSize = 0;
    unsigned char* src = RecordOf(from, bank, &srcSize);
    unsigned char* dst = RecordOf(to, bank, &dstSize);
    // Bytes 1 and 2 of the source are set to 99, so a copied record can be told apart from the
    // target's defaults.
    std::memset(src + 1, 99, 2);
    const QByteArray sourceBefore = Raw(src, srcSize);
    const QByteArray targetBefore = Raw(dst, dstSize);
    // Snapshots the same control's record in the other bank. The snapshot call also rewrites
    // dstSize, which is harmless because both banks use the same record type.
    const QByteArray otherBank = Raw(RecordOf(to, 1 - bank, &dstSize), dstSize);
    // The target is selected first, so the panel shows it and its working copy can be compared
    // after the drop.
    target->click();
    std::unique_ptr<QMimeData> payload(source->MakePayload());
    // The payload carries the source record's raw bytes under the application's own type.
    QCOMPARE(payload->data("application/gormax"), sourceBefore);

    QCOMPARE(target->TakeDrop(payload.get()), taken);
    QCOMPARE(Raw(dst, dstSize), taken ? sourceBefore : targetBefore);
    // Key records are shared by both banks, so for keys the "other bank" record is the dropped-on
    // record itself and is not checked.
    if (!to.startsWith("btnKey"))
        QCOMPARE(Raw(RecordOf(to, 1 - bank, &dstSize), dstSize), otherBank);
    if (taken)
        QCOMPARE(View()->WorkingCopy(View()->Kind()), sourceBefore);
    // The wheels, the pedal and the calibration take no drop at all.
    for (const char* name : {"btnPitch", "btnMod", "btnSustainPedal", "btnCalibration"})
        QVERIFY(!m_window->findChild<CRecordButtonBase*>(name)->TakeDrop(payload.get()));
    // A payload of the right kind but another length is refused at the drop.
    QMimeData shortPayload;
    shortPayload.setText(payload->text());
    // The payload has the right type but two bytes too few, so a drop with a wrong length is
    // refused even when the source takes its own kind.
    shortPayload.setData("application/gormax", sourceBefore.left(srcSize - 2));
    QVERIFY(!source->TakeDrop(&shortPayload));
}

void TestGormaxWindow::batchEditRedrawsShownBank()
{
    ShowBank(1);
    Press("btnPad5");
    // pad[13] is pad index 5 of bank 2, and pad[5] is the same button in bank 1. Drawing 201 shows
    // the redraw read the bank on screen.
    Preset().pad[13].R = 201;
    Preset().pad[5].R = 7;
    m_window->OnUpdatePopulate();
    QCOMPARE(View()->TitleLabel()->text(), QStringLiteral("Trigger Pad 14"));
    QCOMPARE(Value(5), QStringLiteral("201"));
    // The pedal page is not redrawn by a batch edit.
    Press("btnSustainPedal");
    const QString pedalCc = Value(2);
    // The pedal's CC is written directly, bypassing the page. Because a batch edit does not redraw
    // this page, the label keeps its old text.
    Preset().sustainPedal.CCNumber = 3;
    m_window->OnUpdatePopulate();
    QCOMPARE(Value(2), pedalCc);
    // The tool goes with its window.
    QPointer<CGormaxAutoPopulateToolDlg> tool(m_window->BatchEditTool());
    m_window.reset();
    QVERIFY(!tool);
}

void TestGormaxWindow::closingWithAnOpenEntryReachesNoHandler()
{
    Press("btnKnob3");
    // Knob 3 of bank 1 is shown, and row 2 of its default page is the CC number.
    const int before = Preset().knob[3].CCNumber;
    QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_2"));
    View()->LineEdit()->setFocus();
    QTest::keyClicks(View()->LineEdit(), QStringLiteral("55"));
    // The field loses its focus while the window dies: its entry reaches no
    // handler of a window that is half gone.
    m_window.reset();
    // The typed 55 is never stored, so the byte keeps its value from before the edit.
    QCOMPARE(int(Preset().knob[3].CCNumber), before);
}

void TestGormaxWindow::keyLookAndSingleControlDrops()
{
    // The keys' colours on the style's own frame: no border or radius of their own.
    QCOMPARE(m_window->findChild<QWidget*>("btnKey3")->styleSheet(),
             QStringLiteral("QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
                            "QPushButton:checked { background-color:#225E92; border:none}"));
    // Only the named pedal and calibration buttons are passed to the shared single-control drop
    // checks.
    keyboard_test::SingleControlDrops(m_window.get(), {"btnSustainPedal", "btnCalibration"});
}

void TestGormaxWindow::formOrderAndSceneActions()
{
    // The list names the widgets expected from the layout in a fixed order. The helper compares
    // them with the form built by the window.
    editor_test::CheckFormOrder(*m_window, pe_layout::gormax::kLayout,
                                {"btnKnob0", "btnKnob7", "btnSlider0", "btnSlider7", "btnPad0", "btnPad7", "btnKey0",
                                 "btnKey2", "btnKey24", "btnKey1", "btnKey22", "btnPitch", "btnMod",
                                 "btnSustainPedal", "btnCalibration", "btnModkey0", "btnModkey1", "btnBank",
                                 "winView", "btnCheckConnectStatus", "textConnectStatus", "btnGlobal"});
    // The flag is passed unchanged into the shared scene-action checks.
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestGormaxWindow)
#include "tst_gormax_window.moc"
