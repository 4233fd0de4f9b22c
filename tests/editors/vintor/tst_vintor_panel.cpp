// The Vintor editing panel inside its window: pages by Assign Type and Mode
// Option, the mending of out-of-range modes while drawing, and every edit
// reaching the preset through exactly one signal carrying the whole record.
#include "editors/vintor/CVintorMainWin.h"
#include "editors/vintor/CVintorViewWin.h"

#include "LableEx.h"
#include "VintorProtocolHelper.h"

#include "../EditorTestDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using namespace vintor_panel;

using editor_test::AppDir;

VintorPreset& Preset() { return VintorProtocolHelper::GetInstance().m_preset; }

// Each int is cut to one char, so the records can be spelled out field by field in struct order.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Starts from a zeroed struct and copies at most size - 1 characters, so the name always keeps a
// terminating zero. The bytes compare as a whole struct in Store and Stored.
QByteArray GlobalBytes(const char* name, int slot, int channel)
{
    VintorGlobal g {};
    std::strncpy(g.PresetName, name, sizeof g.PresetName - 1);
    g.preset = static_cast<unsigned char>(slot);
    g.MidiChannel = static_cast<unsigned char>(channel);
    return QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
}

// The preset's record of a control, as bytes.
unsigned char* StoredAt(int kind, int index, int* size)
{
    // Any kind other than global, button or knob is taken as a slider, and index is not checked;
    // size is set to the record's struct size.
    switch (kind) {
    case kGlobal: *size = sizeof(VintorGlobal); return reinterpret_cast<unsigned char*>(&Preset().global);
    case kButton: *size = sizeof(VintorBtn); return reinterpret_cast<unsigned char*>(&Preset().button[index]);
    case kKnob: *size = sizeof(VintorKnob); return reinterpret_cast<unsigned char*>(&Preset().knob[index]);
    default: *size = sizeof(VintorSlider); return reinterpret_cast<unsigned char*>(&Preset().slider[index]);
    }
}

// Returns a copy, so it can be compared with the record after the view has mended or edited the
// preset.
QByteArray Stored(int kind, int index)
{
    int size = 0;
    const unsigned char* at = StoredAt(kind, index, &size);
    return QByteArray(reinterpret_cast<const char*>(at), size);
}

// On a size mismatch QCOMPARE fails the test and returns from Store before the copy.
void Store(int kind, int index, const QByteArray& bytes)
{
    int size = 0;
    unsigned char* at = StoredAt(kind, index, &size);
    QCOMPARE(bytes.size(), size);
    std::memcpy(at, bytes.constData(), static_cast<size_t>(size));
}

} // namespace

// init builds a fresh main window for every test and spies on the view's four update signals;
// edits and pages count them to prove that exactly one, or none, was emitted.
class TestVintorPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppDir(); }

    void init()
    {
        VintorProtocolHelper::GetInstance().RestoreInitialState();
        m_window = std::make_unique<CVintorMainWin>(QString(), false, nullptr);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_view = m_window->View();
        m_spies.clear();
        // edits indexes this vector by kind - 1, so the spies are kept in the order global,
        // button, knob, slider to match the kind values.
        m_spies.emplace_back(new QSignalSpy(m_view, &CVintorViewWin::_OnViewUpdate_Global));
        m_spies.emplace_back(new QSignalSpy(m_view, &CVintorViewWin::_OnViewUpdate_BtnInfo));
        m_spies.emplace_back(new QSignalSpy(m_view, &CVintorViewWin::_OnViewUpdate_KnobInfo));
        m_spies.emplace_back(new QSignalSpy(m_view, &CVintorViewWin::_OnViewUpdate_SliderInfo));
    }

    void cleanup()
    {
        // The spies are destroyed first, while the view they watch still exists.
        m_spies.clear();
        m_window.reset();
    }

    // The window opens on the Global Config page with two rows, the second showing 10.
    void firstPageAndGrid()
    {
        QCOMPARE(m_view->geometry(), QRect(41, 10, 756, 172));
        QCOMPARE(m_view->TitleLabel()->text(), QStringLiteral("Global Config"));
        QCOMPARE(VisibleRows(), QStringList({"Preset Name:|" + VintorProtocolHelper::GetInstance().GetPresetName(),
                                             "Global MIDI Ch:|10"}));
        // Rows 6 to 9 stand beside rows 1 to 4.
        Select(kButton, 0);
        QCOMPARE(m_view->ValueLabel(6)->y(), m_view->ValueLabel(1)->y());
        QCOMPARE(m_view->ValueLabel(9)->y(), m_view->ValueLabel(4)->y());
        QVERIFY(m_view->CaptionLabel(6)->x() > m_view->ValueLabel(1)->x());
        QVERIFY(m_view->ValueLabel(5)->y() > m_view->ValueLabel(4)->y());
    }

    // Button records here read: type, mode, number, MMC device id, MMC command, Min, Max, channel,
    // then R, G, B. Knob and slider records read: type, mode, CC, low, high, channel. So type 3 is
    // Switched, 4 Note, 2 Patch Change and 1 MMC for buttons, and 1 Continuous, 2 NRPN/RPN, 3
    // Aftertouch and 0 Off for knobs.
    void pages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("storedAfter"); // empty: unchanged

        const QStringList rgb = {"Color R:|1", "Color G:|2", "Color B:|3"};
        // For Switched, Max (120) shows as ON and Min (10) as OFF; channel byte 2 shows as 3.
        QTest::newRow("switched button: on is Max, off is Min")
            << int(kButton) << 3 << Bytes({3, 0, 5, 0, 0, 10, 120, 2, 1, 2, 3}) << "Button 4"
            << (QStringList{"Assign Type:|Switched", "CC Number:|5", "Mode Option:|Gate", "ON Value:|120",
                            "OFF Value:|10", "MIDI Channel:|3"} + rgb)
            << QByteArray();
        QTest::newRow("note button has no off value")
            << int(kButton) << 0 << Bytes({4, 1, 60, 0, 0, 10, 120, 2, 1, 2, 3}) << "Button 1"
            << (QStringList{"Assign Type:|Note", "Note Number:|C4", "ON Value:|120", "Mode Option:|Toggle",
                            "MIDI Channel:|3"} + rgb)
            << QByteArray();
        // Note 200 has no name, so the value shows empty and the record is kept.
        QTest::newRow("note 200 has no name")
            << int(kButton) << 25 << Bytes({4, 0, 200, 0, 0, 0, 0, 0, 1, 2, 3}) << "Button 26"
            << (QStringList{"Assign Type:|Note", "Note Number:|", "ON Value:|0", "Mode Option:|Gate",
                            "MIDI Channel:|1"} + rgb)
            << QByteArray();
        // Channel byte 16 shows as Global on a button page.
        QTest::newRow("patch change on the global channel")
            << int(kButton) << 1 << Bytes({2, 0, 9, 0, 0, 4, 5, 16, 1, 2, 3}) << "Button 2"
            << (QStringList{"Assign Type:|Patch Change", "Program Number:|9", "LSB:|4", "MSB:|5",
                            "MIDI Channel:|Global"} + rgb)
            << QByteArray();
        QTest::newRow("MMC") << int(kButton) << 2 << Bytes({1, 0, 0, 7, 12, 0, 0, 0, 1, 2, 3}) << "Button 3"
                             << (QStringList{"Assign Type:|MMC", "MMC Device ID:|7", "MMC Command:|Command Error Reset"}
                                 + rgb)
                             << QByteArray();
        // An unknown mode shows as an empty value, but the record is not mended for buttons.
        QTest::newRow("switched mode 5 shown empty, kept")
            << int(kButton) << 4 << Bytes({3, 5, 5, 0, 0, 10, 120, 2, 1, 2, 3}) << "Button 5"
            << (QStringList{"Assign Type:|Switched", "CC Number:|5", "Mode Option:|", "ON Value:|120",
                            "OFF Value:|10", "MIDI Channel:|3"} + rgb)
            << QByteArray();
        // An unknown assign type 7 leaves only the Assign row, with an empty value.
        QTest::newRow("button type 7: assign row alone")
            << int(kButton) << 5 << Bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) << "Button 6"
            << QStringList{"Assign Type:|"} << QByteArray();
        QTest::newRow("knob absolute") << int(kKnob) << 8 << Bytes({1, 0, 20, 5, 100, 3}) << "Knob 9"
                                       << QStringList{"Assign Type:|Continuous", "CC Number:|20",
                                                      "Mode Option:|Absolute", "Left Value:|5", "Right Value:|100",
                                                      "MIDI Channel:|4"}
                                       << QByteArray();
        // Mode 9 is out of range for Continuous and is rewritten as 3 (Relative3) in the preset;
        // Relative3 shows no range rows.
        QTest::newRow("knob continuous mode 9 becomes Relative3")
            << int(kKnob) << 23 << Bytes({1, 9, 20, 5, 100, 16}) << "Knob 24"
            << QStringList{"Assign Type:|Continuous", "CC Number:|20", "Mode Option:|Relative3",
                           "MIDI Channel:|Global"}
            << Bytes({1, 3, 20, 5, 100, 16});
        // Mode 5 is out of range for NRPN/RPN and is rewritten as 1 (RPN).
        QTest::newRow("knob NRPN/RPN mode 5 becomes RPN")
            << int(kKnob) << 1 << Bytes({2, 5, 20, 5, 100, 0}) << "Knob 2"
            << QStringList{"Assign Type:|NRPN/RPN", "Mode Option:|RPN", "LSB:|5", "MSB:|100", "MIDI Channel:|1"}
            << Bytes({2, 1, 20, 5, 100, 0});
        // Aftertouch shows no mode row, so mode 9 is kept.
        QTest::newRow("knob aftertouch keeps mode 9")
            << int(kKnob) << 2 << Bytes({3, 9, 20, 5, 100, 0}) << "Knob 3"
            << QStringList{"Assign Type:|Aftertouch", "Min:|5", "Max:|100", "MIDI Channel:|1"} << QByteArray();
        QTest::newRow("knob off") << int(kKnob) << 3 << Bytes({0, 9, 20, 5, 100, 0}) << "Knob 4"
                                  << QStringList{"Assign Type:|Off-Disabled"} << QByteArray();
        QTest::newRow("slider absolute") << int(kSlider) << 8 << Bytes({1, 0, 20, 5, 100, 16}) << "Slider 9"
                                         << QStringList{"Assign Type:|Continuous", "CC Number:|20",
                                                        "Mode Option:|Absolute", "Lower Value:|5",
                                                        "Upper Value:|100", "MIDI Channel:|Global"}
                                         << QByteArray();
        QTest::newRow("slider continuous mode 7 becomes Relative3")
            << int(kSlider) << 0 << Bytes({1, 7, 20, 5, 100, 0}) << "Slider 1"
            << QStringList{"Assign Type:|Continuous", "CC Number:|20", "Mode Option:|Relative3", "MIDI Channel:|1"}
            << Bytes({1, 3, 20, 5, 100, 0});
        // The global channel shows one higher than stored, so 16 shows 17, while a button's 16
        // shows Global.
        QTest::newRow("global channel 16 shows 17")
            << int(kGlobal) << 0 << GlobalBytes("Hello", 4, 16) << "Global Config"
            << QStringList{"Preset Name:|Hello", "Global MIDI Ch:|17"} << QByteArray();
    }

    // Drawing a page may mend the record, but it must not emit a signal; storedAfter is the mended
    // form, or empty when the bytes must stay as stored.
    void pages()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, storedAfter);

        Store(kind, index, record);
        Select(kind, index);
        QCOMPARE(m_view->TitleLabel()->text(), title);
        QCOMPARE(VisibleRows(), rows);
        // Drawing mends the preset's own record, and nothing is emitted.
        QCOMPARE(Stored(kind, index), storedAfter.isEmpty() ? record : storedAfter);
        QCOMPARE(SignalCount(), 0);
    }

    // typed picks the line edit, otherwise the list. shown is the value text after the edit,
    // stored is the whole record after it, and rowsAfter is the number of visible rows.
    void edits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("rowsAfter");

        const QByteArray off = Bytes({0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9});
        // An Off button shows Assign plus R, G, B, so row 2 is R (byte 8) and row 4 is B (byte
        // 10). Typed values clamp to 0 to 255.
        QTest::newRow("colour 300 clamps to 255") << int(kButton) << 7 << off << 2 << true << "300" << "255"
                                                  << Bytes({0, 0, 0, 0, 0, 0, 0, 0, 255, 9, 9}) << 4;
        QTest::newRow("colour -5 clamps to 0") << int(kButton) << 7 << off << 4 << true << "-5" << "0"
                                               << Bytes({0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 0}) << 4;
        const QByteArray patch = Bytes({2, 0, 9, 0, 0, 4, 5, 3, 1, 2, 3});
        // Program numbers clamp to 127.
        QTest::newRow("program number 200 clamps to 127") << int(kButton) << 0 << patch << 2 << true << "200"
                                                          << "127" << Bytes({2, 0, 127, 0, 0, 4, 5, 3, 1, 2, 3}) << 8;
        const QByteArray switched = Bytes({3, 0, 5, 0, 0, 10, 120, 2, 1, 2, 3});
        QTest::newRow("switched on value is Max") << int(kButton) << 12 << switched << 4 << true << "100" << "100"
                                                  << Bytes({3, 0, 5, 0, 0, 10, 100, 2, 1, 2, 3}) << 9;
        QTest::newRow("switched off value is Min") << int(kButton) << 12 << switched << 5 << true << "5" << "5"
                                                   << Bytes({3, 0, 5, 0, 0, 5, 120, 2, 1, 2, 3}) << 9;
        // Channel names are stored one below what they show: "16" stores 15, and "Global" stores
        // 16.
        QTest::newRow("button channel Global stores 16") << int(kButton) << 12 << switched << 6 << false
                                                         << "Global" << "Global"
                                                         << Bytes({3, 0, 5, 0, 0, 10, 120, 16, 1, 2, 3}) << 9;
        QTest::newRow("button channel 16 stores 15") << int(kButton) << 12 << switched << 6 << false << "16" << "16"
                                                     << Bytes({3, 0, 5, 0, 0, 10, 120, 15, 1, 2, 3}) << 9;
        // Changing Switched to Note rewrites only the type byte, 3 to 4; the number 5 and every
        // other byte stay. The page goes from 9 rows to 8.
        QTest::newRow("switched to note keeps the number") << int(kButton) << 12 << switched << 1 << false << "Note"
                                                           << "Note" << Bytes({4, 0, 5, 0, 0, 10, 120, 2, 1, 2, 3})
                                                           << 8;
        // "Eject" stores command 10, picked by its name in the list.
        QTest::newRow("MMC command by name") << int(kButton) << 3 << Bytes({1, 0, 0, 7, 1, 0, 0, 0, 1, 2, 3}) << 3
                                             << false << "Eject" << "Eject"
                                             << Bytes({1, 0, 0, 7, 10, 0, 0, 0, 1, 2, 3}) << 6;
        QTest::newRow("note by name") << int(kButton) << 3 << Bytes({4, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}) << 2 << false
                                      << "A0" << "A0" << Bytes({4, 0, 21, 0, 0, 0, 0, 0, 1, 2, 3}) << 8;
        // When the type changes to NRPN/RPN, mode 3 would be out of range and is stored as 1
        // (RPN).
        QTest::newRow("relative3 knob made NRPN/RPN sends RPN")
            << int(kKnob) << 5 << Bytes({1, 3, 20, 5, 100, 0}) << 1 << false << "NRPN/RPN" << "NRPN/RPN"
            << Bytes({2, 1, 20, 5, 100, 0}) << 5;
        // Relative2 hides the range rows but keeps bytes 5 and 100 in the record.
        QTest::newRow("absolute knob made Relative2 loses its range")
            << int(kKnob) << 5 << Bytes({1, 0, 20, 5, 100, 0}) << 3 << false << "Relative2" << "Relative2"
            << Bytes({1, 2, 20, 5, 100, 0}) << 4;
        QTest::newRow("knob channel Global") << int(kKnob) << 5 << Bytes({1, 0, 20, 5, 100, 0}) << 6 << false
                                             << "Global" << "Global" << Bytes({1, 0, 20, 5, 100, 16}) << 6;
        QTest::newRow("slider lower value") << int(kSlider) << 4 << Bytes({1, 0, 20, 5, 100, 0}) << 4 << true << "77"
                                            << "77" << Bytes({1, 0, 20, 77, 100, 0}) << 6;
        // Typed values above 127 clamp to 127.
        QTest::newRow("slider aftertouch max") << int(kSlider) << 4 << Bytes({3, 0, 20, 5, 100, 0}) << 3 << true
                                               << "130" << "127" << Bytes({3, 0, 20, 5, 127, 0}) << 4;
        QTest::newRow("global channel 16 stores 15") << int(kGlobal) << 0 << GlobalBytes("Name", 4, 0) << 2 << false
                                                     << "16" << "16" << GlobalBytes("Name", 4, 15) << 2;
        QTest::newRow("global name") << int(kGlobal) << 0 << GlobalBytes("Name", 4, 0) << 1 << true << "My_Set-2"
                                     << "My_Set-2" << GlobalBytes("My_Set-2", 4, 0) << 2;
    }

    // Opens the row, enters the value through the editor the row opens, then checks the single
    // signal, the stored record, the shown text and that the editor has closed.
    void edits()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QByteArray, record);
        QFETCH(int, row);
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        QFETCH(int, rowsAfter);

        Store(kind, index, record);
        Select(kind, index);
        m_view->OpenRow(row);
        if (typed) {
            QLineEdit* edit = m_view->LineEdit();
            QVERIFY(edit->isVisible() && !m_view->ComboMode());
            edit->clear();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QComboBox* combo = m_view->ComboBox();
            QVERIFY(combo->isVisible() && m_view->ComboMode());
            const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY2(i >= 0, qPrintable(text));
            // setCurrentIndex alone does not emit activated, which Qt sends only for user choices,
            // so the test emits it to stand in for the user's pick.
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        }

        // One signal, of the page's kind, whose record the window stored.
        QCOMPARE(SignalCount(), 1);
        QCOMPARE(m_spies[static_cast<size_t>(kind - 1)]->count(), 1);
        // The signal's first argument must be the index of the record that was edited.
        QCOMPARE(m_spies[static_cast<size_t>(kind - 1)]->at(0).at(0).toInt(), index);
        QCOMPARE(Stored(kind, index), stored);
        QCOMPARE(m_view->ValueLabel(row)->text(), shown);
        QCOMPARE(VisibleRows().size(), rowsAfter);
        // After a commit no row is open and both editors are hidden.
        QCOMPARE(m_view->EditRow(), -1);
        QVERIFY(!m_view->LineEdit()->isVisible() && !m_view->ComboBox()->isVisible());
    }

    void editorWidthsByRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("width");
        QTest::newRow("row 1: as wide as the captions") << 1 << 130;
        QTest::newRow("row 6: the list's own width") << 6 << 100;
        QTest::newRow("row 7: as wide as the values") << 7 << 170;
    }

    // The list width is set per row, even when the row opens the line edit: 130 for row 1, 100 for
    // row 6 and 170 for row 7. The editor's right edge lies one pixel inside the value label's.
    void editorWidthsByRow()
    {
        QFETCH(int, row);
        QFETCH(int, width);
        // Each row gives the list its own width, whichever editor it opens.
        Store(kButton, 0, Bytes({3, 0, 5, 0, 0, 10, 120, 2, 1, 2, 3}));
        Select(kButton, 0);
        m_view->OpenRow(row);
        QCOMPARE(m_view->ComboBox()->width(), width);
        // The open editor stands one pixel left of right-aligned with the value.
        QWidget* editor = m_view->ComboMode() ? static_cast<QWidget*>(m_view->ComboBox()) : m_view->LineEdit();
        QVERIFY(editor->isVisible());
        const QRect label = m_view->ValueLabel(row)->geometry();
        QCOMPARE(editor->x(), label.x() + label.width() - editor->width() - 1);
        QCOMPARE(editor->y(), label.y());
        // Closes the open editor so cleanup does not tear down the window with an edit pending.
        m_view->ResetInputStatus();
    }

    // Typing 26 letters leaves 23, up to W. Pressing a knob commits the typed name to the preset
    // before the knob page is drawn.
    void nameIsBoundedAndKeptOnSelection()
    {
        Select(kGlobal, 0);
        m_view->OpenRow(1);
        QLineEdit* edit = m_view->LineEdit();
        edit->clear();
        QTest::keyClicks(edit, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QCOMPARE(edit->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
        // Selecting a knob ends the edit first: the typed name is kept.
        m_window->OnKnobBtn_Pressed(3);
        QCOMPARE(VintorProtocolHelper::GetInstance().GetPresetName(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"));
        QCOMPARE(m_view->TitleLabel()->text(), QStringLiteral("Knob 4"));
    }

    // Opening row 3 while 44 is typed in row 2 first commits 44 to the CC byte with one signal.
    // Row 3 then opens the list, since it is the mode row on a Switched page.
    void openRowCommitsTheTypedNumberFirst()
    {
        Store(kButton, 9, Bytes({3, 0, 5, 0, 0, 10, 120, 2, 1, 2, 3}));
        Select(kButton, 9);
        m_view->OpenRow(2);
        m_view->LineEdit()->clear();
        QTest::keyClicks(m_view->LineEdit(), "44");
        m_view->OpenRow(3);
        QCOMPARE(int(Preset().button[9].CCNumber), 44);
        QCOMPARE(SignalCount(), 1);
        QVERIFY(m_view->ComboBox()->isVisible());
        m_view->ResetInputStatus();
    }

    // Each index is one past the last control of its kind: 26 buttons, 24 knobs, 9 sliders.
    void indexBeyondRangeChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("button 26") << int(kButton) << 26;
        QTest::newRow("knob 24") << int(kKnob) << 24;
        QTest::newRow("slider 9") << int(kSlider) << 9;
    }

    // An update for an index out of range must leave the view on knob 2 with the same rows.
    void indexBeyondRangeChangesNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        Select(kKnob, 2);
        const QStringList before = VisibleRows();
        VintorBtn btn {};
        VintorKnob knob {};
        VintorSlider slider {};
        if (kind == kButton)
            m_view->UpdateBtnInfo(index, btn, false);
        else if (kind == kKnob)
            m_view->UpdateKnobInfo(index, knob, false);
        else
            m_view->UpdateSliderInfo(index, slider, false);
        QCOMPARE(m_view->Kind(), int(kKnob));
        QCOMPARE(m_view->Index(), 2);
        QCOMPARE(VisibleRows(), before);
    }

private:
    // Goes through the window's press handlers, the same path a click on a control takes to the
    // view.
    void Select(int kind, int index)
    {
        switch (kind) {
        case kGlobal: m_window->OnGlobalBtn_Pressed(); break;
        case kButton: m_window->OnButtonBtn_Pressed(index); break;
        case kKnob: m_window->OnKnobBtn_Pressed(index); break;
        default: m_window->OnSliderBtn_Pressed(index); break;
        }
    }

    // Reads rows 1 to 9 and keeps only those whose caption is visible, as "caption|value".
    QStringList VisibleRows() const
    {
        QStringList rows;
        for (int n = 1; n <= 9; ++n) {
            if (m_view->CaptionLabel(n)->isVisible())
                rows << m_view->CaptionLabel(n)->text() + QLatin1Char('|') + m_view->ValueLabel(n)->text();
        }
        return rows;
    }

    // Total emissions across all four spies, so a signal of the wrong kind still counts.
    int SignalCount() const
    {
        int n = 0;
        for (const auto& spy : m_spies)
            n += spy->count();
        return n;
    }

    // Rebuilt in init and destroyed in cleanup; it owns the view that m_view points to.
    std::unique_ptr<CVintorMainWin> m_window;
    // Taken from the window in init, and only valid while m_window exists.
    CVintorViewWin* m_view = nullptr;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

QTEST_MAIN(TestVintorPanel)
#include "tst_vintor_panel.moc"
