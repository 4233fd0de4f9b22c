// The Fennix editing panel through its window: pages by assign type and mode,
// mode options mended while drawing, the calibration page's limits, the signed
// global rows, the list and text-field rules of rows 3 and 9, and the index
// checks at both ends. Every commit reaches the preset at once.
#include "FennixTestSupport.h"
#include "editors/fennix/CFennixMainWin.h"
#include "editors/fennix/CFennixViewWin.h"

#include "FennixProtocolHelper.h"
#include "LableEx.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using fennix::Preset;
using fennix_test::AppDir;


// Copies a record's raw bytes so that whole records can be compared byte for byte.
template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

} // namespace

class TestFennixPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppDir(); }
    void init()
    {
        FennixProtocolHelper::GetInstance().RestoreInitialState();
        // A fresh window per test over the reset singleton preset; m_view is the panel inside it.
        m_window = std::make_unique<CFennixMainWin>(QString(), false, nullptr);
        m_view = m_window->View();
    }
    void cleanup() { m_window.reset(); }

    void modeOptionsMendedWhileDrawing_data();
    void modeOptionsMendedWhileDrawing();
    void calibrationLimits_data();
    void calibrationLimits();
    void globalSignedRows_data();
    void globalSignedRows();
    void bankNameKeepsTheRestOfTheField_data();
    void bankNameKeepsTheRestOfTheField();
    void controlCommits_data();
    void controlCommits();
    void buttonAssignListOrder();
    void padRowThreeListIsWider();
    void rowNineTakesLettersEverywhere();
    void indexesOutsideTheKindChangeNothing_data();
    void indexesOutsideTheKindChangeNothing();
    void batchRedrawLeavesCalibrationPage();

private:
    QString Value(int row) const { return m_view->ValueLabel(row)->text(); }
    QString Caption(int row) const { return m_view->CaptionLabel(row)->text(); }
    // Opens row `row` of the shown page and commits `text` there.
    void Commit(int row, const char* text)
    {
        // A row must be opened before OnValueChange, because the commit goes to whichever row is
        // open.
        m_view->OpenRow(row);
        m_view->OnValueChange(text);
    }
    // Checking a control's button in the window switches the panel to that control's page.
    void Press(const char* name) { m_window->findChild<QAbstractButton*>(QLatin1String(name))->setChecked(true); }

    std::unique_ptr<CFennixMainWin> m_window;
    CFennixViewWin* m_view = nullptr;
};

// kind: 0 pedal, 1 mod, 2 knob, 3 slider.
void TestFennixPanel::modeOptionsMendedWhileDrawing_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("assignType");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<int>("mendedMode");
    QTest::addColumn<int>("modeRow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("row4Caption");
    // For example, a Switched pedal stored with mode 5 is shown as mode 1, "Toggle"; an Off pedal
    // keeps 9 and shows no mode row. A modeRow of 0 or an empty caption skips that check.
    QTest::newRow("switched pedal 5") << 0 << 1 << 5 << 1 << 3 << "Toggle" << "Min:";
    QTest::newRow("note pedal 2") << 0 << 2 << 2 << 1 << 3 << "Toggle" << "MIDI Channel:";
    QTest::newRow("off pedal keeps 9") << 0 << 0 << 9 << 9 << 0 << "" << "";
    QTest::newRow("continuous mod 9") << 1 << 1 << 9 << 3 << 3 << "Relative3" << "MIDI Channel:";
    QTest::newRow("nrpn mod 4") << 1 << 2 << 4 << 1 << 2 << "RPN" << "MSB:";
    QTest::newRow("aftertouch mod keeps 7") << 1 << 3 << 7 << 7 << 0 << "" << "MIDI Channel:";
    QTest::newRow("continuous knob 7") << 2 << 1 << 7 << 3 << 3 << "Relative3" << "MIDI Channel:";
    QTest::newRow("nrpn slider 2") << 3 << 2 << 2 << 1 << 2 << "RPN" << "MSB:";
}

void TestFennixPanel::modeOptionsMendedWhileDrawing()
{
    QFETCH(int, control);
    QFETCH(int, assignType);
    QFETCH(int, storedMode);
    QFETCH(int, mendedMode);
    QFETCH(int, modeRow);
    QFETCH(QString, shown);
    QFETCH(QString, row4Caption);
    unsigned char* assign = nullptr;
    unsigned char* mode = nullptr;
    const char* button = nullptr;
    switch (control) {
    case 0: assign = &Preset().sustainPedal.AssignType; mode = &Preset().sustainPedal.ModeOption; button = "btnSustainPedal"; break;
    case 1: assign = &Preset().mod.AssignType; mode = &Preset().mod.ModeOption; button = "btnMod"; break;
    case 2: assign = &Preset().knob[1].AssignType; mode = &Preset().knob[1].ModeOption; button = "btnKnob1"; break;
    default: assign = &Preset().slider[3].AssignType; mode = &Preset().slider[3].ModeOption; button = "btnSlider3"; break;
    }
    *assign = static_cast<unsigned char>(assignType);
    *mode = static_cast<unsigned char>(storedMode);
    // Mending a mode while a page is drawn must not count as an edit, so no _OnRecordEdited signal
    // may fire.
    QSignalSpy spy(m_view, &kit::CEditPanelBase::_OnRecordEdited);
    Press(button);
    QCOMPARE(int(*mode), mendedMode);
    QCOMPARE(spy.count(), 0);
    if (modeRow > 0)
        QCOMPARE(Value(modeRow), shown);
    if (!row4Caption.isEmpty())
        QCOMPARE(Caption(4), row4Caption);
}

void TestFennixPanel::calibrationLimits_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("stored");
    // Typed values are kept to 0..255: 300 and an overflowing number give 255, -5 gives 0, text
    // with no number gives 0, and leading digits are kept (12abc gives 12).
    QTest::newRow("in range") << QByteArray("100") << 100;
    QTest::newRow("above 255") << QByteArray("300") << 255;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("no number") << QByteArray("abc") << 0;
    QTest::newRow("too long for an int") << QByteArray("99999999999") << 255;
    QTest::newRow("leading digits") << QByteArray("12abc") << 12;
}

void TestFennixPanel::calibrationLimits()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, stored);
    const FennixGlobal before = Preset().global;
    QSignalSpy spy(m_view, &CFennixViewWin::_OnViewUpdate_Calibration);
    Press("btnCalibration");
    QCOMPARE(m_view->TitleLabel()->text(), QString("Pad Gain Calibration"));
    QCOMPARE(Caption(6), QString("Pad #6:"));
    // "Pad #6:" opens the right column pair, on the first grid row.
    auto* grid = qobject_cast<QGridLayout*>(m_view->layout());
    QVERIFY(grid);
    int gridRow = 0, gridColumn = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(m_view->CaptionLabel(6)), &gridRow, &gridColumn, &rowSpan, &columnSpan);
    QCOMPARE(gridRow, 1);
    QCOMPARE(gridColumn, 2);
    // Row 3 of the calibration page edits padCalibration[2], since row n maps to index n-1.
    Commit(3, typed.constData());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(Preset().global.padCalibration[2]), stored);
    QCOMPARE(Value(3), QString::number(stored));
    // Only the third value changed: the rest of the Global record is as it was.
    FennixGlobal expected = before;
    expected.padCalibration[2] = static_cast<unsigned char>(stored);
    // Only the edited byte may differ; the rest of the Global record must match the copy taken
    // before.
    QCOMPARE(Raw(Preset().global), Raw(expected));
    // The Global page then shows and sends the new value with the whole record.
    Press("btnGlobal");
    // A commit on the Global page sends the whole Global record, so the new calibration value must
    // come through it unchanged.
    Commit(1, "Calib_8");
    QCOMPARE(int(Preset().global.padCalibration[2]), stored);
}

void TestFennixPanel::globalSignedRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("picked");
    QTest::addColumn<int>("stored");
    // Signed values are stored with an offset: transpose -12..12 as 0..24, octave -4..4 as 0..8,
    // and channel 1 as 0; "Pad Velocity Curve" is display type 4.
    QTest::newRow("transpose -12") << 2 << QByteArray("-12") << 0;
    QTest::newRow("transpose 12") << 2 << QByteArray("12") << 24;
    QTest::newRow("octave -4") << 3 << QByteArray("-4") << 0;
    QTest::newRow("octave 4") << 3 << QByteArray("4") << 8;
    QTest::newRow("channel 1") << 4 << QByteArray("1") << 0;
    QTest::newRow("display type") << 7 << QByteArray("Pad Velocity Curve") << 4;
}

void TestFennixPanel::globalSignedRows()
{
    QFETCH(int, row);
    QFETCH(QByteArray, picked);
    QFETCH(int, stored);
    Commit(row, picked.constData());
    // Indexed by page row; the null entries are rows this test's data never uses.
    const unsigned char* fields[] = {nullptr, nullptr, &Preset().global.KeyTranspose, &Preset().global.octave,
                                     &Preset().global.MidiChannel, nullptr, nullptr, &Preset().global.displayType};
    QCOMPARE(int(*fields[row]), stored);
    QCOMPARE(Value(row), QString::fromUtf8(picked));
}

void TestFennixPanel::bankNameKeepsTheRestOfTheField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("head"); // the field's first bytes afterwards; the rest stays 'Q'
    QTest::addColumn<QString>("shown");
    // The stored name is cut to 23 characters and ends in a NUL; the bytes after that NUL keep
    // their 'Q' filler.
    QTest::newRow("short name") << QByteArray("Ab") << QByteArray("Ab\0", 3) << "Ab";
    QTest::newRow("empty name") << QByteArray("") << QByteArray(1, '\0') << "";
    QTest::newRow("30 characters cut to 23")
        << QByteArray(30, 'n') << QByteArray(23, 'n') + QByteArray(1, '\0') << QString(23, QLatin1Char('n'));
}

void TestFennixPanel::bankNameKeepsTheRestOfTheField()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, head);
    QFETCH(QString, shown);
    char* name = Preset().global.SceneName;
    // Fills the field with 'Q' and a final NUL, so any write past the new name's terminator would
    // show.
    std::memset(name, 'Q', sizeof Preset().global.SceneName - 1);
    name[sizeof Preset().global.SceneName - 1] = '\0';
    QByteArray expected(name, int(sizeof Preset().global.SceneName));
    expected.replace(0, head.size(), head);
    // Redraws the Global page from the filled record before editing row 1.
    m_view->UpdateGlobal(0, Preset().global, false);
    Commit(1, text.constData());
    QCOMPARE(QByteArray(name, int(sizeof Preset().global.SceneName)), expected);
    QCOMPARE(Value(1), shown);
}

void TestFennixPanel::controlCommits_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");
    // Default keys are Note keys, knobs Continuous Absolute, pads Note, buttons Switched.
    QTest::newRow("key note name") << "btnKey3" << 2 << QByteArray("C4") << "C4" << "Key 4";
    QTest::newRow("key channel global") << "btnKey3" << 4 << QByteArray("Global") << "Global" << "Key 4";
    // Knob CC values are clamped to 0..127 and pad colours to 0..255, and the shown text is the
    // clamped value.
    QTest::newRow("knob cc clamped") << "btnKnob2" << 2 << QByteArray("300") << "127" << "Knob 3";
    QTest::newRow("knob cc below 0") << "btnKnob2" << 2 << QByteArray("-5") << "0" << "Knob 3";
    QTest::newRow("pad colour clamped") << "btnPad4" << 5 << QByteArray("300") << "255" << "Trigger Pad 5";
    QTest::newRow("button min") << "btnButton1" << 4 << QByteArray("64") << "64" << "Button 2";
}

void TestFennixPanel::controlCommits()
{
    QFETCH(QString, button);
    QFETCH(int, row);
    QFETCH(QByteArray, typed);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    Press(button.toLatin1().constData());
    QCOMPARE(m_view->TitleLabel()->text(), title);
    QSignalSpy spy(m_view, &kit::CEditPanelBase::_OnRecordEdited);
    Commit(row, typed.constData());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Value(row), shown);
    // What the panel committed is what the preset holds now.
    const QByteArray sent = spy.at(0).at(2).toByteArray();
    const int index = spy.at(0).at(1).toInt();
    if (button.startsWith("btnKey"))
        QCOMPARE(Raw(Preset().key[index]), sent);
    else if (button.startsWith("btnKnob"))
        QCOMPARE(Raw(Preset().knob[index]), sent);
    else if (button.startsWith("btnPad"))
        QCOMPARE(Raw(Preset().pad[index]), sent);
    else
        QCOMPARE(Raw(Preset().button[index]), sent);
}

void TestFennixPanel::buttonAssignListOrder()
{
    Press("btnButton0");
    m_view->OpenRow(1);
    QComboBox* list = m_view->ComboBox();
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    // The list order differs from the stored values: MMC is stored as 2 and Switched as 1.
    QCOMPARE(items, QStringList({"Off-Disabled", "MMC", "Switched"}));
    m_view->OnValueChange("MMC");
    QCOMPARE(int(Preset().button[0].AssignType), 2);
    // Choosing MMC redraws the page at once, so row 2 becomes the MMC device id.
    QCOMPARE(Caption(2), QString("MMC Device ID:"));
    Commit(1, "Switched");
    QCOMPARE(int(Preset().button[0].AssignType), 1);
}

void TestFennixPanel::padRowThreeListIsWider()
{
    Press("btnPad0"); // Note: row 3 is the mode list
    m_view->OpenRow(3);
    // Row 3's list is 145 wide on a Note pad's mode row, 100 on a knob's mode row, and 110 for row
    // 1's assign list.
    QCOMPARE(m_view->ComboBox()->width(), 145);
    // Closes the open editor before the next page and row are opened.
    m_view->ResetInputStatus();
    Press("btnKnob0"); // Continuous: row 3 is the mode list
    m_view->OpenRow(3);
    QCOMPARE(m_view->ComboBox()->width(), 100);
    m_view->ResetInputStatus();
    m_view->OpenRow(1);
    QCOMPARE(m_view->ComboBox()->width(), 110);
}

void TestFennixPanel::rowNineTakesLettersEverywhere()
{
    // On Switched pads, row 9 is Color B, and its field accepts letters, underscore and minus as
    // well as digits.
    Preset().pad[2].AssignType = 3; // Switched: Color B on row 9
    Press("btnPad2");
    QCOMPARE(Caption(9), QString("Color B:"));
    m_view->OpenRow(9);
    int pos = 0;
    QString text = QStringLiteral("12ab_-");
    QCOMPARE(m_view->LineEdit()->validator()->validate(text, pos), QValidator::Acceptable);
    m_view->OnValueChange("12abc");
    // Only the leading digits are stored: "12abc" gives 12.
    QCOMPARE(int(Preset().pad[2].B), 12);
    m_view->OpenRow(2);
    text = QStringLiteral("ab");
    // Row 2's field keeps the digits-only rule, so letters are rejected.
    QVERIFY(m_view->LineEdit()->validator()->validate(text, pos) == QValidator::Invalid);
}

void TestFennixPanel::indexesOutsideTheKindChangeNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    // Page numbers: 1 Global, 3 calibration, 4 pitch, 6 key, 7 knob, 8 slider, 9 pad, and 10 (the
    // default) button. Each out-of-range index must leave the panel as it was.
    QTest::newRow("key 25") << 6 << 25 << false;
    QTest::newRow("key -1") << 6 << -1 << false;
    QTest::newRow("knob 4") << 7 << 4 << false;
    QTest::newRow("slider 4") << 8 << 4 << false;
    QTest::newRow("pad 8") << 9 << 8 << false;
    QTest::newRow("button 5") << 10 << 5 << false;
    QTest::newRow("pitch 1") << 4 << 1 << false;
    QTest::newRow("global 1") << 1 << 1 << true;
    QTest::newRow("global 2") << 1 << 2 << false;
    QTest::newRow("calibration 1") << 3 << 1 << true;
    QTest::newRow("calibration 2") << 3 << 2 << false;
}

void TestFennixPanel::indexesOutsideTheKindChangeNothing()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(bool, shown);
    // Starts on key 0, so a rejected update leaves Kind 6 and Index 0.
    Press("btnKey0");
    FennixPreset& p = Preset();
    switch (page) {
    case 1: m_view->UpdateGlobal(index, p.global, false); break;
    case 3: m_view->UpdatePadCalibration(index, p.global.padCalibration, false); break;
    case 4: m_view->UpdatePitch(index, p.pitch, false); break;
    case 6: m_view->UpdateKeyInfo(index, p.key[0], false); break;
    case 7: m_view->UpdateKnobInfo(index, p.knob[0], false); break;
    case 8: m_view->UpdateSliderInfo(index, p.slider[0], false); break;
    case 9: m_view->UpdatePadInfo(index, p.pad[0], false); break;
    default: m_view->UpdateButtonInfo(index, p.button[0], false); break;
    }
    // Only Global and calibration index 1 are accepted; every other row here keeps the key page.
    QCOMPARE(m_view->Kind(), shown ? page : 6);
    QCOMPARE(m_view->Index(), shown ? index : 0);
}

void TestFennixPanel::batchRedrawLeavesCalibrationPage()
{
    Press("btnCalibration");
    Preset().global.padCalibration[0] = 99; // behind the panel's back
    // A batch redraw leaves the calibration page's shown values as they were: row 1 still reads
    // 64, not the 99 written behind the panel.
    m_window->OnUpdatePopulate();
    QCOMPARE(Value(1), QString("64"));
    Press("btnKnob0");
    Preset().knob[0].CCNumber = 77;
    // On a control page the batch redraw does reread the preset, so the knob's CC shows 77.
    m_window->OnUpdatePopulate();
    QCOMPARE(Value(2), QString("77"));
}

QTEST_MAIN(TestFennixPanel)
#include "tst_fennix_panel.moc"
