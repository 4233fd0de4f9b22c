// The Ombrel editing panel: its pages by velocity curve, assign type and
// enable flag, edits reaching the preset through one signal carrying the whole
// record, the typing limit and the indexes it refuses.
#include "LableEx.h"
#include "OmbrelProtocolHelper.h"
#include "editors/ombrel/COmbrelViewWin.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The init connections write every emitted record back into this singleton preset.
OmbrelPreset& Preset() { return OmbrelProtocolHelper::GetInstance().m_preset; }

// Each value is truncated to one byte, so a record can be written field by field, such as {1, 0,
// 60, 127, 0, 3}.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Any kind other than kGlobal or kKey maps to the knob, and index is used only for keys.
unsigned char* Stored(int kind, int index)
{
    switch (kind) {
    case ombrel_panel::kGlobal: return reinterpret_cast<unsigned char*>(&Preset().global);
    case ombrel_panel::kKey: return reinterpret_cast<unsigned char*>(&Preset().key[index]);
    default: return reinterpret_cast<unsigned char*>(&Preset().knob);
    }
}

// Global and key records are 6 bytes, and the knob record is 5 bytes, matching the byte lists in
// the data tables.
int RecordSize(int kind)
{
    return kind == ombrel_panel::kGlobal ? 6 : kind == ombrel_panel::kKey ? 6 : 5;
}

QByteArray StoredRecord(int kind, int index)
{
    return QByteArray(reinterpret_cast<const char*>(Stored(kind, index)), RecordSize(kind));
}

} // namespace

class TestOmbrelPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }
    void init();
    void cleanup();

    void construction();
    void pages_data();
    void pages();
    void edits_data();
    void edits();
    void listsAndTheirWidths();
    void typingStopsAtTwelveCharacters();
    void emptiedNumberCommitsNothing();
    void indexBeyondRangeChangesNothing();

private:
    void Select(int kind, int index);
    void Open(int row);
    // Builds names such as "value_4" or "caption_1" from a stem and a row number.
    CLableEx* Label(const char* stem, int row) const
    {
        return m_view->findChild<CLableEx*>(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(row));
    }
    int VisibleRows() const;
    // Sums the three spies, so a test can require exactly one report from an edit and none from a
    // redraw.
    int SignalCount() const { return m_global->count() + m_key->count() + m_knob->count(); }

    QTemporaryDir m_appDir;
    std::unique_ptr<QWidget> m_window;
    COmbrelViewWin* m_view = nullptr;
    // One spy per update signal, created in init after the write-back connections.
    std::unique_ptr<QSignalSpy> m_global, m_key, m_knob;
};

void TestOmbrelPanel::init()
{
    OmbrelProtocolHelper::GetInstance().Reset();
    m_window.reset(new QWidget);
    // The window is sized before the view is placed inside it at 1080 by 230.
    m_window->resize(1123, 618);
    m_view = new COmbrelViewWin(m_window.get());
    m_view->setGeometry(20, 25, 1080, 230);
    // This first draw happens before the spies exist, so anything it emits is not counted.
    m_view->UpdateGlobal(0, Preset().global, false);
    // What the main window's slots do: store the record.
    QObject* ctx = m_window.get();
    connect(m_view, &COmbrelViewWin::_OnViewUpdate_Global, ctx, [](int, const OmbrelGlobal& g) { Preset().global = g; });
    connect(m_view, &COmbrelViewWin::_OnViewUpdate_KeyInfo, ctx,
            [](int i, const OmbrelKey& k) { Preset().key[i] = k; });
    connect(m_view, &COmbrelViewWin::_OnViewUpdate_KnobInfo, ctx, [](int, const OmbrelKnob& k) { Preset().knob = k; });
    m_global.reset(new QSignalSpy(m_view, &COmbrelViewWin::_OnViewUpdate_Global));
    m_key.reset(new QSignalSpy(m_view, &COmbrelViewWin::_OnViewUpdate_KeyInfo));
    m_knob.reset(new QSignalSpy(m_view, &COmbrelViewWin::_OnViewUpdate_KnobInfo));
    m_window->show();
    // Labels report isVisible only once the window is shown, and VisibleRows relies on that.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The spies watch the view, which the window owns as a child and deletes, so the spies are
// released first and m_view is cleared afterwards.
void TestOmbrelPanel::cleanup()
{
    m_global.reset();
    m_key.reset();
    m_knob.reset();
    m_window.reset();
    m_view = nullptr;
}

// Any open editor is closed first, then the page is redrawn from the stored preset for the given
// kind and index.
void TestOmbrelPanel::Select(int kind, int index)
{
    m_view->ResetInputStatus();
    switch (kind) {
    case ombrel_panel::kGlobal: m_view->UpdateGlobal(index, Preset().global, false); break;
    case ombrel_panel::kKey: m_view->UpdateKeyInfo(index, Preset().key[index], false); break;
    default: m_view->UpdateKnobInfo(index, Preset().knob, false); break;
    }
}

// Invokes the slot by name, so row 3 calls "OnClicked_VALUE_3". invokeMethod returns false,
// failing the test, if the row has no such slot.
void TestOmbrelPanel::Open(int row)
{
    QVERIFY(QMetaObject::invokeMethod(m_view, QStringLiteral("OnClicked_VALUE_%1").arg(row).toLatin1().constData()));
}

// A row counts only when both its caption and its value are visible. Rows 1 to 6 are the only
// rows, as there is no value_7.
int TestOmbrelPanel::VisibleRows() const
{
    int rows = 0;
    for (int n = 1; n <= 6; ++n)
        rows += Label("caption", n)->isVisible() && Label("value", n)->isVisible() ? 1 : 0;
    return rows;
}

// A view that was never updated starts at kind 0 and index -1, with a 12-character input limit and
// its placeholder texts.
void TestOmbrelPanel::construction()
{
    COmbrelViewWin fresh(m_window.get());
    QCOMPARE(fresh.Kind(), 0);
    QCOMPARE(fresh.Index(), -1);
    QCOMPARE(fresh.MaxInputLength(), 12);
    QCOMPARE(fresh.findChild<CLableEx*>("text_title")->text(), QStringLiteral("Pad 1"));
    QCOMPARE(fresh.findChild<CLableEx*>("caption_6")->text(), QStringLiteral("Color R:"));
    QCOMPARE(fresh.findChild<CLableEx*>("value_4")->text(), QStringLiteral("CHANNEL"));
    QVERIFY(!fresh.findChild<CLableEx*>("value_7"));
    QCOMPARE(fresh.findChild<CLableEx*>("value_1")->size(), QSize(100, 16));
    QCOMPARE(fresh.findChild<CLableEx*>("caption_1")->size(), QSize(130, 16));

    // Rows 1-3 read down the left column pair, rows 4-6 down the right one.
    Preset().global.VelocityCurve = 3;
    // Curve 3 (Const) is used so that row 5 is shown and can be compared with row 2.
    Select(ombrel_panel::kGlobal, 0);
    QCOMPARE(Label("value", 4)->geometry().top(), Label("value", 1)->geometry().top());
    QCOMPARE(Label("value", 5)->geometry().top(), Label("value", 2)->geometry().top());
    QVERIFY(Label("caption", 4)->geometry().left() > Label("value", 1)->geometry().right());
    QVERIFY(Label("value", 3)->geometry().top() > Label("value", 2)->geometry().top());
}

// The raw record is written into the preset, then the title and the visible captions and values
// are compared in row order.
void TestOmbrelPanel::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");

    // In {3, 16, 2, 12, 1, 100}, channel 3 is shown as "4" and transpose 12 as "0", since the
    // shown channel is the stored value plus one and the shown transpose is the stored value minus
    // 12. Curve 1 is "Normal". The second byte is not shown on this page.
    const QStringList global {"Global MIDI Ch:", "Pitch Bend Speed:", "Transpose:", "Velocity Curve:"};
    // Global: channel, CC# channel, pitch bend speed, transpose, curve, const velocity.
    QTest::newRow("global, normal curve") << int(ombrel_panel::kGlobal) << 0 << Bytes({3, 16, 2, 12, 1, 100})
                                          << "Global Config 1" << global << QStringList {"4", "2", "0", "Normal"};
    // Curve 3 adds a fifth row for the const velocity, 90. Here channel 15 shows "16" and
    // transpose 0 shows "-12".
    QTest::newRow("global, const curve adds its velocity") << int(ombrel_panel::kGlobal) << 0
        << Bytes({15, 16, 4, 0, 3, 90}) << "Global Config 1" << (global + QStringList {"Const Velocity:"})
        << QStringList {"16", "4", "-12", "Const", "90"};
    // The title numbers the index from 1, so index 1 gives "Global Config 2".
    QTest::newRow("global, second index numbers the title") << int(ombrel_panel::kGlobal) << 1
                                                          << Bytes({3, 16, 2, 12, 1, 100}) << "Global Config 2"
                                                          << global << QStringList {"4", "2", "0", "Normal"};
    // Out-of-list values as the table expects them: channel 16 shows "17", transpose 30 shows "0",
    // and curve 7 shows an empty value. For the key CC case that follows, {1, 0, 60, 120, 3, 16}
    // gives six rows in the order Assign Type, CC Number, ON, OFF, Behaviour, Channel rather than
    // record order, and channel 16 shows "Global".
    QTest::newRow("global, stored values outside the lists") << int(ombrel_panel::kGlobal) << 0
        << Bytes({16, 16, 0, 30, 7, 90}) << "Global Config 1" << global << QStringList {"17", "0", "0", ""};
    // Key: assign type, behaviour, number, on, off, channel.
    QTest::newRow("key control change") << int(ombrel_panel::kKey) << 6 << Bytes({1, 0, 60, 120, 3, 16}) << "Key 7"
        << QStringList {"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Key Behavior:", "MIDI Channel:"}
        << QStringList {"Control Change", "60", "120", "3", "Momentary", "Global"};
    // A Note key shows four rows: 60 is named C4, behaviour 1 is "Toggle", and channel 4 shows
    // "5". Index 24 is titled "Key 25".
    QTest::newRow("key note") << int(ombrel_panel::kKey) << 24 << Bytes({2, 1, 60, 120, 3, 4}) << "Key 25"
                              << QStringList {"Assign Type:", "Note Number:", "Key Behavior:", "MIDI Channel:"}
                              << QStringList {"Note", "C4", "Toggle", "5"};
    // Assign type 0 shows only the assign row, and type 3 shows it with an empty value.
    QTest::newRow("key no assign") << int(ombrel_panel::kKey) << 0 << Bytes({0, 1, 60, 120, 3, 4}) << "Key 1"
                                   << QStringList {"Assign Type:"} << QStringList {"No Assign"};
    QTest::newRow("key assign type 3") << int(ombrel_panel::kKey) << 0 << Bytes({3, 1, 60, 120, 3, 4}) << "Key 1"
                                       << QStringList {"Assign Type:"} << QStringList {""};
    // Note 200 has no name and shows empty, and channel 17 shows "Global".
    QTest::newRow("key note above 127") << int(ombrel_panel::kKey) << 1 << Bytes({2, 0, 200, 120, 3, 17}) << "Key 2"
                                        << QStringList {"Assign Type:", "Note Number:", "Key Behavior:", "MIDI Channel:"}
                                        << QStringList {"Note", "", "Momentary", "Global"};
    // Knob: enable, number, right, left, channel.
    QTest::newRow("knob enabled") << int(ombrel_panel::kKnob) << 0 << Bytes({1, 7, 100, 20, 3}) << "Knob"
        << QStringList {"Enable:", "CC Number:", "Right Value:", "Left Value:", "MIDI Channel:"}
        << QStringList {"Enable", "7", "100", "20", "4"};
    // An enabled knob, {1, 7, 100, 20, 3}, shows five rows with channel 3 as "4". A disabled knob
    // shows only the Enable row.
    QTest::newRow("knob disabled") << int(ombrel_panel::kKnob) << 0 << Bytes({0, 7, 100, 20, 3}) << "Knob"
                                   << QStringList {"Enable:"} << QStringList {"Disable"};
}

void TestOmbrelPanel::pages()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);

    // Only the record's own length is copied, which equals RecordSize for its kind.
    std::memcpy(Stored(kind, index), record.constData(), static_cast<size_t>(record.size()));
    Select(kind, index);
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), title);
    QCOMPARE(VisibleRows(), captions.size());
    for (int n = 1; n <= captions.size(); ++n) {
        QCOMPARE(Label("caption", n)->text(), captions[n - 1]);
        QCOMPARE(Label("value", n)->text(), values[n - 1]);
    }
    // Drawing changes nothing and reports nothing.
    QCOMPARE(StoredRecord(kind, index), record);
    // The view's working copy of the record must equal the stored bytes exactly.
    QCOMPARE(m_view->WorkingCopy(kind), record);
    QCOMPARE(SignalCount(), 0);
}

// row is the value row opened, typed chooses the line edit over the combo, shown is the value
// label afterwards, stored is the whole record afterwards, and rowsAfter is the visible row count
// afterwards.
void TestOmbrelPanel::edits_data()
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

    const int G = ombrel_panel::kGlobal;
    const int K = ombrel_panel::kKey;
    const int N = ombrel_panel::kKnob;
    const QByteArray global = Bytes({0, 16, 1, 12, 1, 100});
    // The shown channel is the stored value plus one, so "16" stores 15.
    QTest::newRow("global channel 16") << G << 0 << global << 1 << false << "16" << "16"
                                       << Bytes({15, 16, 1, 12, 1, 100}) << 4;
    QTest::newRow("pitch bend speed 4") << G << 0 << global << 2 << false << "4" << "4"
                                        << Bytes({0, 16, 4, 12, 1, 100}) << 4;
    // Transpose is stored as the shown value plus 12, so -12 stores 0 and 12 stores 24.
    QTest::newRow("transpose -12 stores 0") << G << 0 << global << 3 << false << "-12" << "-12"
                                            << Bytes({0, 16, 1, 0, 1, 100}) << 4;
    QTest::newRow("transpose 12 stores 24") << G << 0 << global << 3 << false << "12" << "12"
                                            << Bytes({0, 16, 1, 24, 1, 100}) << 4;
    // Const stores 3 and adds the velocity row (4 to 5 rows). Heavy stores 2 and removes it again.
    QTest::newRow("curve Const adds its row") << G << 0 << global << 4 << false << "Const" << "Const"
                                              << Bytes({0, 16, 1, 12, 3, 100}) << 5;
    QTest::newRow("curve Heavy removes it") << G << 0 << Bytes({0, 16, 1, 12, 3, 100}) << 4 << false << "Heavy"
                                            << "Heavy" << Bytes({0, 16, 1, 12, 2, 100}) << 4;
    // Typed numbers are clamped to 0..127 on Return: 300 becomes 127, and -5 becomes 0.
    QTest::newRow("const velocity 300") << G << 0 << Bytes({0, 16, 1, 12, 3, 100}) << 5 << true << "300" << "127"
                                        << Bytes({0, 16, 1, 12, 3, 127}) << 5;

    const QByteArray cc = Bytes({1, 0, 60, 127, 0, 3});
    QTest::newRow("CC number 300") << K << 7 << cc << 2 << true << "300" << "127" << Bytes({1, 0, 127, 127, 0, 3}) << 6;
    QTest::newRow("CC number -5") << K << 7 << cc << 2 << true << "-5" << "0" << Bytes({1, 0, 0, 127, 0, 3}) << 6;
    QTest::newRow("off value 9") << K << 7 << cc << 4 << true << "9" << "9" << Bytes({1, 0, 60, 127, 9, 3}) << 6;
    QTest::newRow("CC key behaviour") << K << 7 << cc << 5 << false << "Toggle" << "Toggle"
                                      << Bytes({1, 1, 60, 127, 0, 3}) << 6;
    QTest::newRow("CC key channel Global") << K << 7 << cc << 6 << false << "Global" << "Global"
                                           << Bytes({1, 0, 60, 127, 0, 16}) << 6;
    // Switching CC to Note keeps byte 2 at 60 and drops to four rows. The note row then names 60
    // as C4.
    QTest::newRow("CC 60 to Note") << K << 7 << cc << 1 << false << "Note" << "Note"
                                   << Bytes({2, 0, 60, 127, 0, 3}) << 4;
    const QByteArray note = Bytes({2, 0, 60, 127, 0, 16});
    // On the Note page, the channel is row 4, and "5" stores 4.
    QTest::newRow("note channel 5") << K << 0 << note << 4 << false << "5" << "5" << Bytes({2, 0, 60, 127, 0, 4}) << 4;
    // G9 is the last of the 128 note names and stores 127.
    QTest::newRow("note name G9") << K << 0 << note << 2 << false << "G9" << "G9" << Bytes({2, 0, 127, 127, 0, 16}) << 4;
    // No Assign leaves one row and changes only the first byte.
    QTest::newRow("note to No Assign") << K << 24 << note << 1 << false << "No Assign" << "No Assign"
                                       << Bytes({0, 0, 60, 127, 0, 16}) << 1;

    // Disable stores 0 and leaves only the Enable row.
    QTest::newRow("knob disabled") << N << 0 << Bytes({1, 7, 100, 20, 3}) << 1 << false << "Disable" << "Disable"
                                   << Bytes({0, 7, 100, 20, 3}) << 1;
    // The knob's left value is row 4 and byte 3, and 200 is clamped to 127.
    QTest::newRow("knob left value 200") << N << 0 << Bytes({1, 7, 100, 20, 3}) << 4 << true << "200" << "127"
                                         << Bytes({1, 7, 100, 127, 3}) << 5;
    QTest::newRow("knob channel Global") << N << 0 << Bytes({1, 7, 100, 20, 3}) << 5 << false << "Global" << "Global"
                                         << Bytes({1, 7, 100, 20, 16}) << 5;
}

void TestOmbrelPanel::edits()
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

    std::memcpy(Stored(kind, index), record.constData(), static_cast<size_t>(record.size()));
    Select(kind, index);
    Open(row);
    // Typed path: the field is cleared, the text is typed, and Return commits it.
    if (typed) {
        QLineEdit* edit = m_view->LineEdit();
        QVERIFY(edit->isVisible());
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        QComboBox* combo = m_view->ComboBox();
        QVERIFY(combo->isVisible());
        const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(text));
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    // Exactly one signal in total, on the spy for this kind, with the record's index as the first
    // argument.
    QCOMPARE(SignalCount(), 1);
    QSignalSpy* spy = kind == ombrel_panel::kGlobal ? m_global.get() : kind == ombrel_panel::kKey ? m_key.get()
                                                                                                   : m_knob.get();
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->last().at(0).toInt(), index);
    QCOMPARE(StoredRecord(kind, index), stored);
    QCOMPARE(Label("value", row)->text(), shown);
    QCOMPARE(VisibleRows(), rowsAfter);
    // EditRow -1 means the editor closed after committing.
    QCOMPARE(m_view->EditRow(), -1);
    if (kind == ombrel_panel::kKey && row == 1 && text == QLatin1String("Note"))
        QCOMPARE(Label("value", 2)->text(), QStringLiteral("C4")); // the CC number shown by its note name
}

void TestOmbrelPanel::listsAndTheirWidths()
{
    QComboBox* combo = m_view->ComboBox();
    // Global channel: 1..16 and no "Global"; a stored 16 shows 17 and opens on no item.
    Preset().global.MidiChannel = 16;
    Select(ombrel_panel::kGlobal, 0);
    Open(1);
    QCOMPARE(combo->count(), 16);
    QCOMPARE(combo->itemText(15), QStringLiteral("16"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->width(), 130); // row 1 overhangs its value to the left
    Open(2);
    // Pitch bend speed offers four items, and its combo takes the value label's width of 100.
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->width(), 100);
    Open(3);
    // Transpose lists 25 items, -12..12.
    QCOMPARE(combo->count(), 25);
    QCOMPARE(combo->itemText(0), QStringLiteral("-12"));
    QCOMPARE(combo->currentText(), QStringLiteral("0"));

    // Key 3 is a Note key, so row 1 lists three assign types and row 2 lists the 128 note names.
    Preset().key[3] = OmbrelKey {2, 0, 60, 127, 0, 16};
    Select(ombrel_panel::kKey, 3);
    Open(1);
    // h is one popup row's height. The popup is capped at whole rows plus half a row, so three
    // items give 3.5 rows and the 128 note names are cut to 38.5 rows.
    const int h = combo->view()->sizeHintForRow(0);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->view()->maximumHeight(), 3 * h + h / 2);
    Open(2);
    QCOMPARE(combo->count(), 128);
    QCOMPARE(combo->currentText(), QStringLiteral("C4"));
    QCOMPARE(combo->view()->maximumHeight(), 38 * h + h / 2);
    QCOMPARE(combo->width(), Label("value", 2)->width());
    // Closing the editor without a pick emits nothing.
    m_view->ResetInputStatus();
    QCOMPARE(SignalCount(), 0);
}

// The line edit stops at 12 characters: 17 typed characters leave twelve zeros. Backspace leaves
// 11, so of "59" only "5" fits. Home then Delete removes a leading zero, leaving 11 characters,
// and Return commits "00000000005" as 5.
void TestOmbrelPanel::typingStopsAtTwelveCharacters()
{
    Preset().knob = OmbrelKnob {1, 7, 100, 20, 3};
    Select(ombrel_panel::kKnob, 0);
    Open(2);
    QLineEdit* edit = m_view->LineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("00000000000000012"));
    QCOMPARE(edit->text(), QStringLiteral("000000000000"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("59"));
    QCOMPARE(edit->text(), QStringLiteral("000000000005"));
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text().size(), 11);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(int(Preset().knob.CCNumber), 5);
}

// Return on an empty field commits nothing and leaves the editor open on row 3. ResetInputStatus
// then closes it without a signal, and row 3 shows the unchanged 127 again.
void TestOmbrelPanel::emptiedNumberCommitsNothing()
{
    Preset().key[2] = OmbrelKey {1, 0, 60, 127, 0, 3};
    Select(ombrel_panel::kKey, 2);
    Open(3);
    QLineEdit* edit = m_view->LineEdit();
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(SignalCount(), 0);
    QVERIFY(edit->isVisible());
    QCOMPARE(m_view->EditRow(), 3);
    m_view->ResetInputStatus();
    QCOMPARE(SignalCount(), 0);
    QCOMPARE(int(Preset().key[2].OnValue), 127);
    QVERIFY(Label("value", 3)->isVisible());
    QCOMPARE(Label("value", 3)->text(), QStringLiteral("127"));
}

// Key indexes 25 and -1 and knob index 1 are all ignored. The view keeps key 4, titled "Key 5",
// with its working copy and its six CC rows.
void TestOmbrelPanel::indexBeyondRangeChangesNothing()
{
    Preset().key[4] = OmbrelKey {1, 0, 60, 127, 0, 3};
    Select(ombrel_panel::kKey, 4);
    const QByteArray copy = m_view->WorkingCopy(ombrel_panel::kKey);
    m_view->UpdateKeyInfo(25, OmbrelKey {0, 0, 0, 0, 0, 0}, false);
    m_view->UpdateKnobInfo(1, OmbrelKnob {0, 0, 0, 0, 0}, false);
    m_view->UpdateKeyInfo(-1, OmbrelKey {0, 0, 0, 0, 0, 0}, false);
    QCOMPARE(m_view->Kind(), int(ombrel_panel::kKey));
    QCOMPARE(m_view->Index(), 4);
    QCOMPARE(m_view->WorkingCopy(ombrel_panel::kKey), copy);
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), QStringLiteral("Key 5"));
    QCOMPARE(VisibleRows(), 6);
}

QTEST_MAIN(TestOmbrelPanel)
#include "tst_ombrel_panel.moc"
