// The Calvex editing panel: pad, button and transport-key pages by assign type,
// the mending of a pad's mode while drawing, every edit reaching the preset
// through one signal carrying the whole record, and indexes beyond a kind.
#include "CalvexProtocolHelper.h"
#include "LableEx.h"
#include "editors/calvex/CCalvexViewWin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

namespace P = calvex_panel;

// The shared helper whose preset receives the panel's signals, through the handlers connected in
// init.
CalvexProtocolHelper& Helper() { return CalvexProtocolHelper::GetInstance(); }
CalvexPreset& Preset() { return Helper().m_preset; }

// Copies a record's bytes as they lie in memory, for comparison with the byte fixtures below.
template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Each value keeps only its low byte; all fixtures stay within 0 to 255.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Finds the record of a kind at an index in the shared preset and reports its size through size.
// Any kind other than global, pad or button is treated as a transport key, and the index is not
// checked.
unsigned char* StoredRecord(int kind, int index, int* size)
{
    switch (kind) {
    case P::kGlobal: *size = sizeof(CalvexGlobal); return reinterpret_cast<unsigned char*>(&Preset().global);
    case P::kPad: *size = sizeof(CalvexPad); return reinterpret_cast<unsigned char*>(&Preset().pad[index]);
    case P::kButton: *size = sizeof(CalvexButton); return reinterpret_cast<unsigned char*>(&Preset().button[index]);
    default:
        *size = sizeof(CalvexTransportKey);
        return reinterpret_cast<unsigned char*>(&Preset().transportKey[index]);
    }
}

QByteArray Stored(int kind, int index)
{
    int size = 0;
    const unsigned char* rec = StoredRecord(kind, index, &size);
    return QByteArray(reinterpret_cast<const char*>(rec), size);
}

// On a size mismatch QCOMPARE returns from this helper, so a fixture of the wrong length fails the
// test without being copied.
void Store(int kind, int index, const QByteArray& bytes)
{
    int size = 0;
    unsigned char* rec = StoredRecord(kind, index, &size);
    QCOMPARE(bytes.size(), size);
    std::memcpy(rec, bytes.constData(), static_cast<size_t>(size));
}

// The record is zero-filled and at most size-1 name bytes are copied, so the name always ends in a
// terminator inside the field. Channel and slot are stored raw, so channel 9 is shown as "10".
CalvexGlobal GlobalRecord(const char* name, int channel, int slot)
{
    CalvexGlobal g {};
    std::strncpy(g.SceneName, name, sizeof g.SceneName - 1);
    g.MidiChannel = static_cast<unsigned char>(channel);
    g.preset = static_cast<unsigned char>(slot);
    return g;
}

// Pad bytes: type, number, channel, mode, off, on, R, G, B.
QByteArray Pad(int type, int number, int channel, int mode, int off = 4, int on = 5, int g = 20)
{
    // Unless given, Off is 4, On is 5 and G is 20, with R fixed at 10 and B at 30. Many expected
    // values below come from these defaults.
    return Bytes({type, number, channel, mode, off, on, 10, g, 30});
}

// Button bytes: type, CC, mode, min, max, channel, R, G, B.
QByteArray Button(int type, int cc, int mode, int min, int max, int channel)
{
    // Colours are always 1, 2 and 3.
    return Bytes({type, cc, mode, min, max, channel, 1, 2, 3});
}

} // namespace

class TestCalvexPanel : public QObject
{
    Q_OBJECT
private slots:
    // Set before any view is built, so the application directory is a temporary one for the whole
    // run.
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void edits_data();
    void edits();
    void noteListSelectsTheShownName();
    void indexBeyondRangeChangesNothing_data();
    void indexBeyondRangeChangesNothing();

private:
    // Closes any open editor first, then draws the preset's current record at the index, as
    // choosing that control would.
    void Select(int kind, int index);
    // Counts the shown value labels among value_1 to value_9; hidden rows do not count.
    int VisibleRows() const;
    // Sums the spies stored under indexes 1 to 4, one for each kind.
    int SignalCount() const;
    QString Value(int row) const
    {
        return m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(row))->text();
    }

    QTemporaryDir m_appDir;
    std::unique_ptr<QWidget> m_window;
    CCalvexViewWin* m_view = nullptr;
    // Indexed by kind; init fills the entries for the four kinds.
    std::unique_ptr<QSignalSpy> m_spy[5];
};

void TestCalvexPanel::init()
{
    Helper().RestoreInitialState();
    m_window.reset(new QWidget);
    m_window->resize(960, 600);
    m_view = new CCalvexViewWin(m_window.get());
    // The same rectangle the main window gives its panel.
    m_view->setGeometry(589, 18, 353, 565);
    // Every test starts from the global page.
    m_view->UpdateGlobal(0, Preset().global, false);

    // What the main window's handlers do: store the record at its index.
    QObject* ctx = m_window.get();
    // Each handler copies the emitted record into the shared preset at its index, so Stored reads
    // back exactly what the panel committed.
    connect(m_view, &CCalvexViewWin::_OnViewUpdate_Global, ctx, [](int, const CalvexGlobal& g) { Preset().global = g; });
    connect(m_view, &CCalvexViewWin::_OnViewUpdate_PadInfo, ctx, [](int i, const CalvexPad& p) { Preset().pad[i] = p; });
    connect(m_view, &CCalvexViewWin::_OnViewUpdate_ButtonInfo, ctx,
            [](int i, const CalvexButton& b) { Preset().button[i] = b; });
    connect(m_view, &CCalvexViewWin::_OnViewUpdate_TransportKeytInfo, ctx,
            [](int i, const CalvexTransportKey& t) { Preset().transportKey[i] = t; });
    m_spy[P::kGlobal].reset(new QSignalSpy(m_view, &CCalvexViewWin::_OnViewUpdate_Global));
    m_spy[P::kPad].reset(new QSignalSpy(m_view, &CCalvexViewWin::_OnViewUpdate_PadInfo));
    m_spy[P::kButton].reset(new QSignalSpy(m_view, &CCalvexViewWin::_OnViewUpdate_ButtonInfo));
    m_spy[P::kTransportKey].reset(new QSignalSpy(m_view, &CCalvexViewWin::_OnViewUpdate_TransportKeytInfo));
    m_window->show();
    // isVisible is only true for widgets of a shown window, and VisibleRows and the edit checks
    // rely on it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCalvexPanel::cleanup()
{
    // The spies are reset before the window, which owns and deletes the view they watch.
    for (auto& spy : m_spy)
        spy.reset();
    m_window.reset();
    m_view = nullptr;
}

void TestCalvexPanel::Select(int kind, int index)
{
    m_view->ResetInputStatus();
    switch (kind) {
    case P::kGlobal: m_view->UpdateGlobal(index, Preset().global, false); break;
    case P::kPad: m_view->UpdatePadInfo(index, Preset().pad[index], false); break;
    case P::kButton: m_view->UpdateButtonInfo(index, Preset().button[index], false); break;
    default: m_view->UpdateTransportKeyInfo(index, Preset().transportKey[index], false); break;
    }
}

int TestCalvexPanel::VisibleRows() const
{
    int rows = 0;
    for (int n = 1; n <= 9; ++n)
        rows += m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(n))->isVisible() ? 1 : 0;
    return rows;
}

int TestCalvexPanel::SignalCount() const
{
    int count = 0;
    for (int k = 1; k <= 4; ++k)
        count += m_spy[k]->count();
    return count;
}

void TestCalvexPanel::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("storedAfter");

    const QStringList colours {"Color R:", "Color G:", "Color B:"};
    // Channel byte 9 is shown one-based as "10", and the global record is stored back unchanged.
    QTest::newRow("global") << int(P::kGlobal) << 0 << Raw(GlobalRecord("My_Set", 9, 4)) << "Global Config"
                            << QStringList {"Preset Name:", "Global MIDI Ch:"} << QStringList {"My_Set", "10"}
                            << Raw(GlobalRecord("My_Set", 9, 4));
    // Index 63 is titled "Pad 64". Mode 5 is shown as Toggle and written back as 1, and channel 16
    // is shown as "Global". Max shows the On byte 5 and Min shows the Off byte 4.
    QTest::newRow("pad 64 switched, mode 5 shown and kept as Toggle") << int(P::kPad) << 63 << Pad(2, 7, 16, 5)
        << "Pad 64"
        << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "Max:", "Min:", "MIDI Channel:"} + colours)
        << QStringList {"Switched", "7", "Toggle", "5", "4", "Global", "10", "20", "30"} << Pad(2, 7, 16, 1);
    // Note 60 is named "C4", and channel 0 is shown as "1".
    QTest::newRow("pad note 60") << int(P::kPad) << 9 << Pad(3, 60, 0, 0) << "Pad 10"
        << (QStringList {"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"} + colours)
        << QStringList {"Note", "C4", "Momentary", "1", "10", "20", "30"} << Pad(3, 60, 0, 0);
    // A note number above 127 has no name, so the value is empty and the byte stays 200.
    QTest::newRow("pad note above 127 shows no name") << int(P::kPad) << 1 << Pad(3, 200, 0, 0) << "Pad 2"
        << (QStringList {"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"} + colours)
        << QStringList {"Note", "", "Momentary", "1", "10", "20", "30"} << Pad(3, 200, 0, 0);
    // On the Patch Change page LSB and MSB show the Off and On bytes, and mode 5 is left as it is.
    // Channel 3 is shown as "4".
    QTest::newRow("pad patch change keeps mode 5") << int(P::kPad) << 0 << Pad(1, 60, 3, 5) << "Pad 1"
        << (QStringList {"Assign Type:", "Program Number:", "LSB:", "MSB:", "MIDI Channel:"} + colours)
        << QStringList {"Patch Change", "60", "4", "5", "4", "10", "20", "30"} << Pad(1, 60, 3, 5);
    // Min 3 and max 120 are shown as the OFF and ON values.
    QTest::newRow("button switched") << int(P::kButton) << 7 << Button(1, 20, 1, 3, 120, 16) << "Button 8"
        << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "OFF Value:", "ON Value:", "MIDI Channel:"}
            + colours)
        << QStringList {"Switched", "20", "Toggle", "3", "120", "Global", "1", "2", "3"}
        << Button(1, 20, 1, 3, 120, 16);
    // Type 0 leaves only the assign type row and the colour rows.
    QTest::newRow("button off") << int(P::kButton) << 0 << Button(0, 20, 0, 3, 120, 2) << "Button 1"
                                << (QStringList {"Assign Type:"} + colours)
                                << QStringList {"Off-Disabled", "1", "2", "3"} << Button(0, 20, 0, 3, 120, 2);
    // Type 4 shows only an empty assign type row and no colours.
    QTest::newRow("button type 4") << int(P::kButton) << 1 << Button(4, 20, 0, 3, 120, 2) << "Button 2"
                                   << QStringList {"Assign Type:"} << QStringList {""} << Button(4, 20, 0, 3, 120, 2);
    // Command byte 0 has no name, so its value is empty.
    QTest::newRow("transport REC, MMC command 0") << int(P::kTransportKey) << 3
        << Bytes({2, 1, 0, 127, 0, 127, 0, 0, 1, 2, 3}) << "Transport-REC"
        << (QStringList {"Assign Type:", "MMC Device ID:", "MMC Command:"} + colours)
        << QStringList {"MMC", "127", "", "1", "2", "3"} << Bytes({2, 1, 0, 127, 0, 127, 0, 0, 1, 2, 3});
    // Unlike the button page, ON Value comes before OFF Value here, showing 120 and then 3.
    QTest::newRow("transport FF switched") << int(P::kTransportKey) << 1 << Bytes({1, 9, 1, 127, 5, 120, 3, 4, 1, 2, 3})
        << "Transport-FF"
        << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "ON Value:", "OFF Value:", "MIDI Channel:"}
            + colours)
        << QStringList {"Switched", "9", "Toggle", "120", "3", "5", "1", "2", "3"}
        << Bytes({1, 9, 1, 127, 5, 120, 3, 4, 1, 2, 3});
}

void TestCalvexPanel::pages()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, storedAfter);

    // Store writes straight into the preset without signals, so only the panel's drawing can
    // change the record afterwards.
    Store(kind, index, record);
    Select(kind, index);
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), title);
    QCOMPARE(VisibleRows(), captions.size());
    for (int n = 1; n <= captions.size(); ++n) {
        QCOMPARE(m_view->findChild<CLableEx*>(QStringLiteral("caption_%1").arg(n))->text(), captions[n - 1]);
        QCOMPARE(Value(n), values[n - 1]);
    }
    // Drawing may mend the preset's own record, silently.
    QCOMPARE(Stored(kind, index), storedAfter);
    // The view's working copy for the kind holds the same, possibly mended, bytes.
    QCOMPARE(m_view->WorkingCopy(kind), storedAfter);
    QCOMPARE(SignalCount(), 0);
}

void TestCalvexPanel::edits_data()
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

    // MSB is clamped to 127 and lands in the On byte; the Patch Change page has 8 rows.
    QTest::newRow("pad MSB 200") << int(P::kPad) << 4 << Pad(1, 7, 0, 0) << 4 << true << "200" << "127"
                                 << Pad(1, 7, 0, 0, 4, 127) << 8;
    // Colour values clamp to 255.
    QTest::newRow("pad Color G 300") << int(P::kPad) << 4 << Pad(1, 7, 0, 0) << 7 << true << "300" << "255"
                                     << Pad(1, 7, 0, 0, 4, 5, 255) << 8;
    // Changing the type keeps number 61, channel 7 and mode 1.
    QTest::newRow("pad Note to Patch Change keeps number and channel") << int(P::kPad) << 0 << Pad(3, 61, 7, 1) << 1
        << false << "Patch Change" << "Patch Change" << Pad(1, 61, 7, 1) << 8;
    // G9 stores note 127; the note page has 7 rows.
    QTest::newRow("pad note name") << int(P::kPad) << 0 << Pad(3, 61, 0, 1) << 2 << false << "G9" << "G9"
                                   << Pad(3, 127, 0, 1) << 7;
    // Choosing Global stores channel 16.
    QTest::newRow("button channel Global") << int(P::kButton) << 2 << Button(1, 20, 0, 0, 127, 3) << 6 << false
                                           << "Global" << "Global" << Button(1, 20, 0, 0, 127, 16) << 9;
    // 128 clamps to 127.
    QTest::newRow("button ON Value 128") << int(P::kButton) << 2 << Button(1, 20, 0, 0, 100, 3) << 5 << true << "128"
                                         << "127" << Button(1, 20, 0, 0, 127, 3) << 9;
    // Expects the value and the record to stay as they were, with no signal sent.
    QTest::newRow("button OFF Value text without digits") << int(P::kButton) << 2 << Button(1, 20, 0, 9, 100, 3) << 4
        << true << "-" << "" << Button(1, 20, 0, 9, 100, 3) << 9;
    QTest::newRow("button mode Toggle") << int(P::kButton) << 2 << Button(1, 20, 0, 9, 100, 3) << 3 << false
                                        << "Toggle" << "Toggle" << Button(1, 20, 1, 9, 100, 3) << 9;
    // Off-Disabled leaves 4 rows: the assign type and three colours.
    QTest::newRow("button Switched to Off-Disabled") << int(P::kButton) << 2 << Button(1, 20, 0, 9, 100, 3) << 1
        << false << "Off-Disabled" << "Off-Disabled" << Button(0, 20, 0, 9, 100, 3) << 4;
    // MMC Reset stores command 13 in the fifth byte; the MMC page has 6 rows.
    QTest::newRow("transport MMC Reset") << int(P::kTransportKey) << 5 << Bytes({2, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3})
        << 3 << false << "MMC Reset" << "MMC Reset" << Bytes({2, 1, 0, 127, 13, 127, 0, 0, 1, 2, 3}) << 6;
    // "16" is stored zero-based as 15.
    QTest::newRow("global channel 16") << int(P::kGlobal) << 0 << Raw(GlobalRecord("Preset01", 0, 6)) << 2 << false
                                       << "16" << "16" << Raw(GlobalRecord("Preset01", 15, 6)) << 2;
    // Typing "Ab" writes only the new name and its terminator, so the expected field is
    // "LongerName" overwritten at the front by "Ab" and a zero.
    CalvexGlobal renamed = GlobalRecord("LongerName", 0, 6);
    std::memcpy(renamed.SceneName, "Ab", 3); // the bytes behind the new terminator stay
    QTest::newRow("global name keeps the rest of the field") << int(P::kGlobal) << 0
        << Raw(GlobalRecord("LongerName", 0, 6)) << 1 << true << "Ab" << "Ab" << Raw(renamed) << 2;
    // Row 9 takes name characters on every page; its number is read from the
    // text's leading digits, 0 when there are none.
    QTest::newRow("pad Color B letters store 0") << int(P::kPad) << 4 << Pad(2, 7, 0, 0) << 9 << true << "abc"
                                                 << "0" << Bytes({2, 7, 0, 0, 4, 5, 10, 20, 0}) << 9;
    QTest::newRow("pad Color B digits then letters") << int(P::kPad) << 4 << Pad(2, 7, 0, 0) << 9 << true << "42ab"
                                                     << "42" << Bytes({2, 7, 0, 0, 4, 5, 10, 20, 42}) << 9;
    QTest::newRow("button Color B letters store 0") << int(P::kButton) << 2 << Button(1, 20, 0, 0, 127, 3) << 9
        << true << "x_y" << "0" << Bytes({1, 20, 0, 0, 127, 3, 1, 2, 0}) << 9;
    // The leading 300 clamps to 255.
    QTest::newRow("transport Color B 300x clamps") << int(P::kTransportKey) << 1
        << Bytes({1, 9, 1, 127, 5, 120, 3, 4, 1, 2, 3}) << 9 << true << "300x" << "255"
        << Bytes({1, 9, 1, 127, 5, 120, 3, 4, 1, 2, 255}) << 9;
}

void TestCalvexPanel::edits()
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
    // Kept to check that a rejected entry leaves the shown value as it was.
    const QString before = Value(row);
    // Calls the value row's click slot by name, which opens that row's editor.
    QVERIFY(QMetaObject::invokeMethod(m_view, QStringLiteral("OnClicked_VALUE_%1").arg(row).toLatin1().constData()));
    if (typed) {
        // Typed rows open the line edit; the other rows open the combo box.
        QLineEdit* edit = m_view->LineEdit();
        QVERIFY(edit->isVisible());
        edit->clear();
        QTest::keyClicks(edit, text);
        // Return commits the typed text.
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        QComboBox* combo = m_view->ComboBox();
        QVERIFY(combo->isVisible());
        const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(text));
        combo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand to commit the choice.
        emit combo->activated(i);
    }
    // Closes the editor before the labels and the record are checked.
    m_view->ResetInputStatus();

    if (shown.isEmpty()) {
        // The entry does not pass the number rule: nothing is committed.
        QCOMPARE(SignalCount(), 0);
        QCOMPARE(Value(row), before);
    } else {
        QCOMPARE(SignalCount(), 1);
        QCOMPARE(m_spy[kind]->count(), 1);
        // The signal's first argument is the index of the edited control.
        QCOMPARE(m_spy[kind]->last().at(0).toInt(), index);
        QCOMPARE(Value(row), shown);
    }
    QCOMPARE(Stored(kind, index), stored);
    // A type change redraws the page, so the row count can differ from before.
    QCOMPARE(VisibleRows(), rowsAfter);
}

void TestCalvexPanel::noteListSelectsTheShownName()
{
    Store(P::kPad, 9, Pad(3, 60, 0, 0));
    Select(P::kPad, 9);
    QVERIFY(QMetaObject::invokeMethod(m_view, "OnClicked_VALUE_2"));
    QComboBox* combo = m_view->ComboBox();
    // The note list holds 128 names and opens on the name of the stored number.
    QCOMPARE(combo->count(), 128);
    QCOMPARE(combo->currentText(), QStringLiteral("C4"));
    m_view->ResetInputStatus();
    // Closing without a choice commits nothing.
    QCOMPARE(SignalCount(), 0);
}

void TestCalvexPanel::indexBeyondRangeChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    // Each index is one past the last of its kind (64 pads, 8 buttons, 6 transport keys), or
    // negative.
    QTest::newRow("pad 64") << int(P::kPad) << 64;
    QTest::newRow("button 8") << int(P::kButton) << 8;
    QTest::newRow("transport key 6") << int(P::kTransportKey) << 6;
    QTest::newRow("pad -1") << int(P::kPad) << -1;
}

void TestCalvexPanel::indexBeyondRangeChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    // Button 3 is drawn first so the test can show that nothing of its page changes.
    Store(P::kButton, 3, Button(1, 20, 0, 0, 127, 3));
    Select(P::kButton, 3);
    const QByteArray copy = m_view->WorkingCopy(P::kButton);
    // A pad with a mode to mend: drawing it would change it.
    CalvexPad pad {};
    pad.AssignType = 2;
    pad.ModeOption = 9;
    CalvexButton button {};
    CalvexTransportKey key {};
    key.AssignType = 2;
    switch (kind) {
    case P::kPad: m_view->UpdatePadInfo(index, pad, false); break;
    case P::kButton: m_view->UpdateButtonInfo(index, button, false); break;
    default: m_view->UpdateTransportKeyInfo(index, key, false); break;
    }
    // The panel keeps its previous kind, index, working copy and title, and all 9 rows stay shown.
    QCOMPARE(m_view->Kind(), int(P::kButton));
    QCOMPARE(m_view->Index(), 3);
    QCOMPARE(m_view->WorkingCopy(P::kButton), copy);
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), QStringLiteral("Button 4"));
    QCOMPARE(VisibleRows(), 9);
    // The caller's pad record still holds mode 9.
    QCOMPARE(int(pad.ModeOption), 9);
}

QTEST_MAIN(TestCalvexPanel)
#include "tst_calvex_panel.moc"
