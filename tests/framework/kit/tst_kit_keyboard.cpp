// The kit's keyboard-family tables and the panel facilities they rest on:
// page kinds by a model's numbers and counts, the slider page of the models
// that have one, ordered option lists, rows taking names on every page, a list
// width for one row of one page, the pad-gain rows, and the Global page's
// name bytes and shifts as stored.
#include "kit/EditPanel.h"
#include "kit/KeyboardBatch.h"
#include "kit/KeyboardPanel.h"
#include "kit/KeyboardWindow.h"
#include "kit/PanelRow.h"

#include "KeyboardFamily.h"
#include "LableEx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kb = kit::keyboard;

class TestKitKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Sets PE_APP_DIR to the temporary directory, which lives as long as the test object, before
    // any test function runs.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void pageKindsFollowTheSpec();
    void sliderPageAndRepair();
    void orderedOptionList();
    void panelInputModesAndWidths();
    void calibrationRowsSaturate();
    void sectionsHaveTheirRowCounts();
    void mmcButtonSection();
    void countsFromThePreset();
    void globalShiftsReadAsTheConverters_data();
    void globalShiftsReadAsTheConverters();
    void globalNameBytes_data();
    void globalNameBytes();
    void calibrationRedrawDrawsItsCopy();

private:
    QTemporaryDir m_appDir;
};

namespace {

using Global = kbfamily::GlobalFields<16>;

// A panel with the Global page as kind 1 and the gains as kind 3.
struct GlobalPanel
{
    // A panel over the Global page (kind 1) and the gain page (kind 3), with globalSize taken from
    // sizeof(Global) so the page's record size matches the bytes Bytes passes in.
    explicit GlobalPanel(kit::NameEncoding encoding)
    {
        kb::PageSpec shape;
        shape.global = 1;
        shape.calibration = 3;
        shape.globalSize = int(sizeof(Global));
        shape.nameEncoding = encoding;
        // The panel is parented to window, so it is deleted with the window.
        panel = new kit::CEditPanelBase(kb::Geometry({QSize(160, 16), QSize(110, 16), QSize(140, 16), 0}),
                                        kb::PageKinds(shape), &window);
        window.resize(700, 200);
        panel->setGeometry(0, 0, 639, 167);
        window.show();
    }

    QWidget window;
    kit::CEditPanelBase* panel = nullptr;
};

// Views the struct as the raw record bytes ShowPage takes.
const unsigned char* Bytes(const Global& g) { return reinterpret_cast<const unsigned char*>(&g); }

} // namespace

// A kind of 0 means none, so the slider page is left out and three kinds remain; kinds[1] is the
// key page, whose lastIndex is keyCount - 1 (37 keys give 36), and the pad page records are 11
// bytes.
void TestKitKeyboard::pageKindsFollowTheSpec()
{
    kb::PageSpec shape;
    shape.global = 1;
    shape.key = 6;
    shape.slider = 0; // none
    shape.pad = 9;
    shape.keyCount = 37;
    shape.padCount = 16;
    shape.globalSize = 74;
    const std::vector<kit::PageKind> kinds = kb::PageKinds(shape);
    QCOMPARE(int(kinds.size()), 3);
    QCOMPARE(kinds[1].kind, 6);
    QCOMPARE(kinds[1].lastIndex, 36);
    QCOMPARE(kinds[2].kind, 9);
    QCOMPARE(kinds[2].recordSize, 11);
}

// CorrectControl turns the stored mode 9 into 3; SliderPage titles index 3 as "Slider 4". With
// mode 0 the absolute layout shows "Lower Value:" in row 3, reading 5, the byte at index 3.
void TestKitKeyboard::sliderPageAndRepair()
{
    unsigned char slider[6] = {1, 7, 100, 5, 9, 16}; // Continuous, mode 9
    kb::CorrectControl(slider);
    QCOMPARE(int(slider[4]), 3);
    const kit::PanelPage page = kb::SliderPage(3, slider);
    QCOMPARE(page.title, QStringLiteral("Slider 4"));
    QCOMPARE(page.rowCount, 4); // a relative mode shows no value rows
    slider[4] = 0;
    const kit::PanelPage absolute = kb::SliderPage(0, slider);
    QCOMPARE(QString::fromLatin1(absolute.rows[3].caption), QStringLiteral("Lower Value:"));
    QCOMPARE(kit::ShowRow(absolute.rows[3], slider, 6), QStringLiteral("5"));
}

// The list is shown in kOrder's order, not value order: values 0, 2, 1 appear as Off-Disabled,
// MMC, Switched, and storing "MMC" writes 2 although MMC is second in the list.
void TestKitKeyboard::orderedOptionList()
{
    static constexpr signed char kOrder[] = {0, 2, 1};
    const kit::PanelRow row = kit::rows::OrderedOption("Assign Type:", 0, kbfamily::ButtonTexts::ButtonAssignType2Str,
                                                       kbfamily::ButtonTexts::Str2ButtonAssignType, kOrder, 3);
    QCOMPARE(kit::ListItems(row), QStringList({"Off-Disabled", "MMC", "Switched"}));
    unsigned char record[1] = {0};
    kit::StoreRow(row, "MMC", record, 1, 23);
    QCOMPARE(int(record[0]), 2);
}

// Gain rows 1 to 8 drop non-digits as they are typed ("ab7" becomes "7"), while rows 9 to 16 keep
// text. After ResetInputStatus the working copy's byte 9, row 10, is still 0, so text left
// uncommitted is not stored.
void TestKitKeyboard::panelInputModesAndWidths()
{
    QWidget window;
    kb::PageSpec shape;
    shape.calibration = 3;
    shape.pad = 8;
    shape.padCount = 16;
    kit::CEditPanelBase panel(kb::Geometry({QSize(160, 16), QSize(110, 16), QSize(140, 16), 8}), kb::PageKinds(shape),
                              &window);
    window.resize(700, 200);
    panel.setGeometry(0, 0, 639, 167);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // All-zero gains for the first gain page.
    unsigned char gains[16] = {};
    QVERIFY(panel.ShowPage(3, 0, gains, nullptr, false));
    panel.OpenRow(2);
    QTest::keyClicks(panel.LineEdit(), QStringLiteral("ab7"));
    QCOMPARE(panel.LineEdit()->text(), QStringLiteral("7")); // whole numbers only
    panel.ResetInputStatus();
    panel.OpenRow(10);
    panel.LineEdit()->clear();
    QTest::keyClicks(panel.LineEdit(), QStringLiteral("ab7"));
    QCOMPARE(panel.LineEdit()->text(), QStringLiteral("ab7")); // rows 9-16 take names
    panel.ResetInputStatus();
    QCOMPARE(panel.WorkingCopy(3).at(9), char(0));

    // On the pad page only row 3 widens its list to 145; row 6 uses 100, and row 1 falls back to
    // the 110 list size and 140 edit size given to Geometry.
    unsigned char pad[11] = {3, 1, 0, 0, 0, 127, 0, 0, 0, 0, 1}; // Switched
    QVERIFY(panel.ShowPage(8, 0, pad, nullptr, false));
    panel.OpenRow(3);
    QCOMPARE(panel.ComboBox()->width(), 145); // only this row of this page
    panel.ResetInputStatus();
    panel.OpenRow(6);
    QCOMPARE(panel.ComboBox()->width(), 100);
    panel.ResetInputStatus();
    panel.OpenRow(1);
    QCOMPARE(panel.ComboBox()->width(), 110);
    QCOMPARE(panel.LineEdit()->width(), 140);
}

// StoreRow clamps and returns the text it stored: 300 becomes 255, "abc" becomes 0, and a 24-digit
// number also gives 255 instead of wrapping.
void TestKitKeyboard::calibrationRowsSaturate()
{
    const kit::PanelRow* rows = kit::CalibrationRows();
    QCOMPARE(QString::fromLatin1(rows[15].caption), QStringLiteral("Pad #16:"));
    unsigned char gains[16] = {};
    QCOMPARE(kit::StoreRow(rows[15], "300", gains, 16, 23), QStringLiteral("255"));
    QCOMPARE(int(gains[15]), 255);
    QCOMPARE(kit::StoreRow(rows[0], "abc", gains, 16, 23), QStringLiteral("0"));
    QCOMPARE(kit::StoreRow(rows[1], "123456789012345678901234", gains, 16, 23), QStringLiteral("255"));
    QCOMPARE(int(gains[1]), 255);
}

// RowTops steps 26 from its start (80, 106, 132). Each section's selector carries its own row id:
// pad 1, button 33, key 193, slider 135, and the slider mode row is 136.
void TestKitKeyboard::sectionsHaveTheirRowCounts()
{
    const kb::SectionPlace place{"c", "C", QRect(), "r_", 0, kit::RowTops(80, 8)};
    QCOMPARE(kit::RowTops(80, 3), (std::vector<int>{80, 106, 132}));
    QCOMPARE(kb::PadSection(place, {}).selector.id, 1);
    QCOMPARE(kb::ButtonSection(place, {}).selector.id, 33);
    QCOMPARE(kb::KeySection(place, {}).selector.id, 193);
    const kit::BatchSection sliders = kit::FaderSection(kit::kSliderFaders, kb::ControlFaderFields(), place, {});
    QCOMPARE(sliders.selector.id, 135);
    QCOMPARE(sliders.mode.modeRowId, 136);
}

// In the MMC button section MMC (value 2) is the selector's first item and first of its three
// layouts, whose rows, in slot order, have ids 43, 41, 40, 44.
void TestKitKeyboard::mmcButtonSection()
{
    const kb::SectionPlace place{"c", "C", QRect(), "r_", 0, kit::RowTops(340, 8)};
    const kit::BatchSection s = kb::MmcButtonSection(place, {});
    QCOMPARE(s.selector.id, 33);
    QCOMPARE(s.selector.items.front().value, 2); // MMC first: a new tool shows it
    QCOMPARE(int(s.layouts.size()), 3);
    QCOMPARE(s.layouts.front().value, 2);
    std::vector<int> ids;
    for (const auto& placed : s.layouts.front().rows)
        ids.push_back(placed.def.id);
    QCOMPARE(ids, (std::vector<int>{43, 41, 40, 44}));
    // The Order row fills CC numbers from id 34 or device ids from id 44,
    // each only from a shown start row.
    int orderRuns = 0;
    // Counts the Order-row (id 40) runs that need a shown start row, from id 34 or id 44; exactly
    // two must exist.
    for (const kit::BatchAction& a : s.actions)
        orderRuns += a.rowId == 40 && a.startMustBeShown && (a.startRowId == 34 || a.startRowId == 44);
    QCOMPARE(orderRuns, 2);
    bool deviceIdStartFollowsRules = false;
    // Device-id start row 44 must be capped at 127 by one of the number rules.
    for (const kit::BatchNumberRule& rule : kb::NumberRules())
        deviceIdStartFollowsRules |= rule.id == 44 && rule.max == 127;
    QVERIFY(deviceIdStartFollowsRules);
}

namespace {

// Two preset layouts for Counted: counts come from the array lengths, and a preset with no slider
// member yields sliderCount 0.
struct WithSliders
{
    kbfamily::GlobalFields<16> global;
    kbfamily::PitchNoModeFields pitch;
    kbfamily::KeyFields key[37];
    kbfamily::ControlFields knob[8];
    kbfamily::ControlFields slider[4];
    kbfamily::PadFields pad[16];
    kbfamily::PadFields button[5];
};

struct WithoutSliders
{
    kbfamily::GlobalFields<8> global;
    kbfamily::PitchFields pitch;
    kbfamily::KeyFields key[25];
    kbfamily::ControlFields knob[8];
    kbfamily::PadFields pad[8];
    kbfamily::PadFields button[3];
};

} // namespace

void TestKitKeyboard::countsFromThePreset()
{
    kb::PageSpec pages;
    pages.key = 6;
    // Counted keeps the page numbers already set (key stays 6) and fills in the counts;
    // calibrationCount follows the pad count, 16 here and 8 without sliders.
    const kb::PageSpec with = kb::Counted<WithSliders>(pages);
    QCOMPARE(with.key, 6);
    QCOMPARE(with.keyCount, 37);
    QCOMPARE(with.sliderCount, 4);
    QCOMPARE(with.padCount, 16);
    QCOMPARE(with.buttonCount, 5);
    QCOMPARE(with.pitchSize, 2);
    QCOMPARE(with.calibrationCount, 16);
    QCOMPARE(with.globalSize, int(sizeof(kbfamily::GlobalFields<16>)));
    const kb::PageSpec without = kb::Counted<WithoutSliders>(pages);
    QCOMPARE(without.sliderCount, 0);
    QCOMPARE(without.keyCount, 25);
    QCOMPARE(without.pitchSize, int(sizeof(kbfamily::PitchFields)));
    QCOMPARE(without.calibrationCount, 8);
}

void TestKitKeyboard::globalShiftsReadAsTheConverters_data()
{
    // Worked numbers: a stored transpose 0 to 24 shows stored - 12 (0 gives -12, 24 gives 12),
    // octave 0 to 8 shows stored - 4, and any stored value past the top shows "0".
    QTest::addColumn<int>("row"); // 2 Key Transpose, 3 Octave
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("transpose lowest") << 2 << 0 << "-12";
    QTest::newRow("transpose highest") << 2 << 24 << "12";
    QTest::newRow("transpose 25") << 2 << 25 << "0";
    QTest::newRow("transpose 30") << 2 << 30 << "0";
    QTest::newRow("transpose 255") << 2 << 255 << "0";
    QTest::newRow("octave lowest") << 3 << 0 << "-4";
    QTest::newRow("octave highest") << 3 << 8 << "4";
    QTest::newRow("octave 9") << 3 << 9 << "0";
    QTest::newRow("octave 10") << 3 << 10 << "0";
}

void TestKitKeyboard::globalShiftsReadAsTheConverters()
{
    QFETCH(int, row);
    QFETCH(int, stored);
    QFETCH(QString, shown);

    GlobalPanel p(kit::NameEncoding::Utf8);
    Global g {};
    (row == 2 ? g.KeyTranspose : g.octave) = static_cast<unsigned char>(stored);
    QVERIFY(p.panel->ShowPage(1, 0, Bytes(g), nullptr, false));
    QCOMPARE(p.panel->ValueLabel(row)->text(), shown);
    // The list opens on the shown number.
    p.panel->OpenRow(row);
    // The list opens on the entry whose text equals the shown value, so an out-of-range byte opens
    // on "0" too.
    QVERIFY(p.panel->ComboBox()->currentIndex() >= 0);
    QCOMPARE(p.panel->ComboBox()->currentText(), shown);
    // Closes the list OpenRow opened.
    p.panel->ComboBox()->hidePopup();
}

void TestKitKeyboard::globalNameBytes_data()
{
    QTest::addColumn<int>("encoding");
    // Filling the rest with 'T' shows which bytes a commit touches: "Bar" over "Caf\xC3\xA9\0"
    // writes "Bar" plus one terminator and leaves \xA9, \0 and the Ts as they were.
    QTest::addColumn<QByteArray>("stored"); // the name field's first bytes; the rest is 'T'
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written"); // the field's first bytes after the commit

    const int utf8 = int(kit::NameEncoding::Utf8);
    const int latin1 = int(kit::NameEncoding::Latin1);
    const QString cafe = QStringLiteral("Caf\u00E9");
    QTest::newRow("utf-8") << utf8 << QByteArray("Caf\xC3\xA9\0", 6) << cafe << "Bar" << QByteArray("Bar\0\xA9\0T", 7);
    QTest::newRow("latin-1, one character per byte")
        << latin1 << QByteArray("Caf\xE9\0", 5) << cafe << "Ba" << QByteArray("Ba\0\xE9\0T", 6);
    // With no terminator the 51 bytes are all shown; typing "X" writes only X and a terminator.
    QTest::newRow("latin-1, unterminated") << latin1 << QByteArray(51, '\xE9') << QString(51, QChar(0xE9)) << "X"
                                           << QByteArray("X\0\xE9", 3);
    // An empty name writes just a terminator at byte 0 and keeps "ame".
    QTest::newRow("empty name keeps the rest")
        << utf8 << QByteArray("Name\0", 5) << "Name" << "" << QByteArray("\0ame\0T", 6);
}

void TestKitKeyboard::globalNameBytes()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);

    GlobalPanel p(static_cast<kit::NameEncoding>(encoding));
    Global g {};
    std::memset(g.SceneName, 'T', sizeof g.SceneName);
    // The stored bytes are cut to the field's size.
    std::memcpy(g.SceneName, stored.constData(), std::min<size_t>(stored.size(), sizeof g.SceneName));
    QVERIFY(p.panel->ShowPage(1, 0, Bytes(g), nullptr, false));
    QCOMPARE(p.panel->ValueLabel(1)->text(), shown);
    QCOMPARE(p.panel->NameText(), shown);

    // The record sent with _OnRecordEdited is the signal's third argument; exactly one emission is
    // expected per Return.
    QSignalSpy spy(p.panel, &kit::CEditPanelBase::_OnRecordEdited);
    p.panel->OpenRow(1);
    p.panel->LineEdit()->setText(typed);
    QTest::keyClick(p.panel->LineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    const QByteArray sent = spy.at(0).at(2).toByteArray();
    // Expected field: the record's name bytes with the written prefix laid over them.
    QByteArray field = QByteArray(g.SceneName, sizeof g.SceneName);
    field.replace(0, written.size(), written);
    QCOMPARE(sent.left(int(sizeof g.SceneName)), field);
    QCOMPARE(p.panel->ValueLabel(1)->text(), typed);
}

// A second ShowPage with index 1, other data and true as its last argument is a redraw: row 12
// still shows gains[11] = 100, row 1 shows 64, and Index stays 0.
void TestKitKeyboard::calibrationRedrawDrawsItsCopy()
{
    GlobalPanel p(kit::NameEncoding::Utf8);
    unsigned char gains[16];
    std::fill(std::begin(gains), std::end(gains), 64);
    gains[11] = 100;
    QVERIFY(p.panel->ShowPage(3, 0, gains, nullptr, false));
    unsigned char other[16] = {};
    QVERIFY(p.panel->ShowPage(3, 1, other, nullptr, true));
    QCOMPARE(p.panel->ValueLabel(12)->text(), QStringLiteral("100"));
    QCOMPARE(p.panel->ValueLabel(1)->text(), QStringLiteral("64"));
    QCOMPARE(p.panel->Index(), 0);
}

QTEST_MAIN(TestKitKeyboard)
#include "tst_kit_keyboard.moc"
