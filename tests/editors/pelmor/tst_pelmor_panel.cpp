// The Pelmor editing panel: the rows each page shows by assign type or enable
// flag, indexes outside a page's range, and what a commit stores, shows and
// reports.
#include "editors/pelmor/CPelmorViewWin.h"

#include "LableEx.h"

#include "../EditorTestDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

using namespace pelmor_panel;

// Packs each int into one char, so a record can be written field by field in its struct order;
// values above 127 wrap to negative chars.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A Global record named `name` on channel byte `channel`.
QByteArray GlobalBytes(const char* name, int channel)
{
    // Zero-initialized, so every field other than the name and the two channels is zero; strncpy
    // with size minus one keeps the final terminator.
    PelmorGlobal g{};
    std::strncpy(g.SceneName, name, sizeof g.SceneName - 1);
    g.MidiChannel = static_cast<unsigned char>(channel);
    // A fixed non-zero value that lets `sceneNameIsCutAt25` check this field survives a commit.
    g.TransportChannel = 7;
    return QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
}

// Reads the bytes as a Record in place; the array must hold at least sizeof(Record) bytes and stay
// alive while the reference is in use.
template <class Record>
const Record& As(const QByteArray& bytes)
{
    return *reinterpret_cast<const Record*>(bytes.constData());
}

} // namespace

class TestPelmorPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { editor_test::AppDir(); }
    void init() { m_panel = new CPelmorViewWin(nullptr); }
    void cleanup() { delete m_panel; }

    void pages_data();
    void pages();
    void indexOutsideItsPageChangesNothing_data();
    void indexOutsideItsPageChangesNothing();
    void commits_data();
    void commits();
    void sceneNameIsCutAt25();

private:
    // Draws page `kind` as the main window does (the panel takes the record).
    bool Draw(int kind, int index, const QByteArray& record)
    {
        // Reports whether the panel's kind or index changed; `indexOutsideItsPageChangesNothing`
        // depends on a refused page leaving both as they were.
        const int before = m_panel->Kind();
        const int beforeIndex = m_panel->Index();
        switch (kind) {
        case kGlobal: m_panel->UpdateGlobal(index, As<PelmorGlobal>(record), false); break;
        case kModTrigger: m_panel->UpdateModkeyInfo(index, As<PelmorModkey>(record), false); break;
        case kTransportKey: m_panel->UpdateTransportkeyInfo(index, As<PelmorTransportkey>(record), false); break;
        case kPad: m_panel->UpdatePadInfo(index, As<PelmorPad>(record), false); break;
        // Any kind not listed above, in practice `kSlider`, draws the slider page.
        default: m_panel->UpdateSliderInfo(index, As<PelmorSlider>(record), false); break;
        }
        return m_panel->Kind() != before || m_panel->Index() != beforeIndex;
    }
    QStringList Shown() const
    {
        // Joins caption and value of each of rows 1 to 9 that is visible, skipping hidden rows;
        // for example "Assign Type:" and "Note" become "Assign Type:Note". The list index is
        // therefore the visible order, not the row number.
        QStringList out;
        for (int n = 1; n <= 9; ++n) {
            if (m_panel->CaptionLabel(n)->isVisibleTo(m_panel))
                out << m_panel->CaptionLabel(n)->text() + m_panel->ValueLabel(n)->text();
        }
        return out;
    }
    // Opens the row, then fills whichever editor it uses and emits the signal a user action would:
    // `activated` with the chosen index for a combo box, `editingFinished` for a line edit.
    void Commit(int row, const QString& text)
    {
        m_panel->OpenRow(row);
        if (m_panel->ComboMode()) {
            m_panel->ComboBox()->setCurrentText(text);
            emit m_panel->ComboBox()->activated(m_panel->ComboBox()->currentIndex());
        } else {
            m_panel->LineEdit()->setText(text);
            emit m_panel->LineEdit()->editingFinished();
        }
    }

    // Created in `init()` and deleted in `cleanup()`, so every test function and data row gets a
    // fresh panel.
    CPelmorViewWin* m_panel = nullptr;
};

void TestPelmorPanel::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    // Pads: AssignType, CCNumber, MidiChannel, Behavior, OnValue, OffValue, R, G, B.
    QTest::newRow("note pad: no ON or OFF") << int(kPad) << 11 << Bytes({2, 60, 16, 1, 100, 5, 1, 2, 3}) << "Pad 12"
                                            << QStringList{"Assign Type:Note", "Note Number:C4", "Pad Behavior:Toggle",
                                                           "MIDI Channel:Global", "Color R:1", "Color G:2",
                                                           "Color B:3"};
    // Assign type 1 shows all nine rows; channel byte 15 shows as 16, one more than the stored
    // byte.
    QTest::newRow("CC pad") << int(kPad) << 0 << Bytes({1, 60, 15, 0, 100, 5, 1, 2, 3}) << "Pad 1"
                            << QStringList{"Assign Type:Control Change", "CC Number:60", "ON Value:100",
                                           "OFF Value:5", "Pad Behavior:Momentary", "MIDI Channel:16", "Color R:1",
                                           "Color G:2", "Color B:3"};
    // An assign type of 3 leaves only the first row, with an empty value.
    QTest::newRow("unknown pad type: row 1 alone") << int(kPad) << 3 << Bytes({3, 60, 15, 0, 100, 5, 1, 2, 3})
                                                   << "Pad 4" << QStringList{"Assign Type:"};
    // Mod triggers: AssignType, Behavior, CCNumber, OnValue, OffValue, MidiChannel, R, G, B.
    QTest::newRow("note mod trigger: no OFF") << int(kModTrigger) << 1 << Bytes({2, 0, 130, 90, 4, 20, 7, 8, 9})
                                              << "Mod Trigger 2"
                                              << QStringList{"Assign Type:Note", "Note Number:", "ON Value:90",
                                                             "Button Behavior:Momentary", "MIDI Channel:Global",
                                                             "Color R:7", "Color G:8", "Color B:9"};
    // No Assign hides everything except the colours.
    QTest::newRow("no-assign mod trigger") << int(kModTrigger) << 0 << Bytes({0, 0, 1, 90, 4, 20, 7, 8, 9})
                                           << "Mod Trigger 1"
                                           << QStringList{"Assign Type:No Assign", "Color R:7", "Color G:8",
                                                          "Color B:9"};
    // Transport keys: AssignType, CCNumber, Behavior, MMCID, MMCCommand, On, Off, MidiChannel, R, G, B.
    QTest::newRow("MMC key REC, command 0") << int(kTransportKey) << 3 << Bytes({2, 44, 0, 9, 0, 1, 2, 3, 4, 5, 6})
                                            << "Transport-REC"
                                            << QStringList{"Assign Type:MMC", "MMC Device ID:9", "MMC Command:",
                                                           "Color R:4", "Color G:5", "Color B:6"};
    // Behaviour 1 reads Toggle, and channel byte 3 shows as 4.
    QTest::newRow("CC key PLAY") << int(kTransportKey) << 5 << Bytes({1, 44, 1, 9, 3, 100, 2, 3, 4, 5, 6})
                                 << "Transport-PLAY"
                                 << QStringList{"Assign Type:Control Change", "CC Number:44",
                                                "Button Behavior:Toggle", "ON Value:100", "OFF Value:2",
                                                "MIDI Channel:4", "Color R:4", "Color G:5", "Color B:6"};
    // Slider: EnableFlag, CCNumber, URValue, LLValue, MidiChannel.
    QTest::newRow("enabled slider") << int(kSlider) << 0 << Bytes({1, 3, 120, 4, 17}) << "Slider"
                                    << QStringList{"Enable:Enable", "CC Number:3", "Upper Value:120",
                                                   "Lower Value:4", "MIDI Channel:Global"};
    // A disabled slider shows only its Enable row.
    QTest::newRow("disabled slider") << int(kSlider) << 0 << Bytes({0, 3, 120, 4, 17}) << "Slider"
                                     << QStringList{"Enable:Disable"};
    // The Global page shows the channel plus 1 even above 15.
    QTest::newRow("global of scene 3") << int(kGlobal) << 2 << GlobalBytes("Verse", 17) << "Global Config 3"
                                       << QStringList{"Scene Name:Verse", "Global MIDI Ch:18"};
}

// Each page must be accepted before its title and visible rows are compared.
void TestPelmorPanel::pages()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    QVERIFY(Draw(kind, index, record));
    QCOMPARE(m_panel->TitleLabel()->text(), title);
    QCOMPARE(Shown(), rows);
}

// Each index lies one step outside its page's range (two mod triggers, six transport keys, twelve
// pads, four scenes), plus a negative pad index.
void TestPelmorPanel::indexOutsideItsPageChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("mod trigger 2") << int(kModTrigger) << 2 << Bytes({1, 0, 1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("transport key 6") << int(kTransportKey) << 6 << Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    QTest::newRow("pad 12") << int(kPad) << 12 << Bytes({1, 2, 3, 0, 5, 6, 7, 8, 9});
    QTest::newRow("scene 4") << int(kGlobal) << 4 << GlobalBytes("Far", 0);
    QTest::newRow("pad -1") << int(kPad) << -1 << Bytes({1, 2, 3, 0, 5, 6, 7, 8, 9});
}

void TestPelmorPanel::indexOutsideItsPageChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    // Puts the panel on Pad 5 first, so a refused draw has a known page that must stay as it was.
    QVERIFY(Draw(kPad, 4, Bytes({1, 60, 15, 0, 100, 5, 1, 2, 3})));
    const QStringList before = Shown();
    QVERIFY(!Draw(kind, index, record));
    QCOMPARE(m_panel->TitleLabel()->text(), QString("Pad 5"));
    QCOMPARE(Shown(), before);
}

void TestPelmorPanel::commits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("reportedIndex");

    // Field is the byte offset that changes in the record, stored is its expected new value, shown
    // is the row's label afterwards, and reportedIndex is the first argument of the signal.
    const QByteArray ccPad = Bytes({1, 60, 15, 0, 100, 5, 1, 2, 3});
    // Row 2 of a CC pad is CC Number (offset 1); 200 is stored and shown as 127.
    QTest::newRow("pad CC 200 clamps") << int(kPad) << 7 << ccPad << 2 << "200" << 1 << 127 << "127" << 7;
    // Row 4 is OFF Value (offset 5); -5 is raised to 0.
    QTest::newRow("pad OFF -5 becomes 0") << int(kPad) << 7 << ccPad << 4 << "-5" << 5 << 0 << "0" << 7;
    // Row 7 is Color R (offset 6); colours clamp at 255, not 127.
    QTest::newRow("pad colour 300 clamps") << int(kPad) << 7 << ccPad << 7 << "300" << 6 << 255 << "255" << 7;
    // The channel row takes "Global" as byte 16 and "16" as byte 15, one less than the number
    // shown.
    QTest::newRow("pad channel Global") << int(kPad) << 7 << ccPad << 6 << "Global" << 2 << 16 << "Global" << 7;
    QTest::newRow("pad channel 16") << int(kPad) << 7 << ccPad << 6 << "16" << 2 << 15 << "16" << 7;
    // Rows are numbered in the order they are shown, so on a no-assign pad row 2 is already Color
    // R.
    QTest::newRow("no-assign pad red") << int(kPad) << 0 << Bytes({0, 60, 15, 0, 100, 5, 1, 2, 3}) << 2 << "300" << 6
                                       << 255 << "255" << 0;
    // Switching to Note writes only the assign byte (2); the CC number 60 is kept.
    QTest::newRow("pad to Note keeps CC") << int(kPad) << 2 << ccPad << 1 << "Note" << 0 << 2 << "Note" << 2;
    // Row 2 of an MMC key is the Device ID (offset 3), clamped to 127.
    QTest::newRow("MMC device id 200") << int(kTransportKey) << 1 << Bytes({2, 44, 0, 9, 0, 1, 2, 3, 4, 5, 6}) << 2
                                       << "200" << 3 << 127 << "127" << 1;
    // Row 3 is the MMC Command combo box; this text is stored as byte 12 at offset 4.
    QTest::newRow("MMC command") << int(kTransportKey) << 4 << Bytes({2, 44, 0, 9, 0, 1, 2, 3, 4, 5, 6}) << 3
                                 << "Command Error Reset" << 4 << 12 << "Command Error Reset" << 4;
    // Row 3 of a note mod trigger is ON Value (offset 3), clamped to 127.
    QTest::newRow("mod note on value 300") << int(kModTrigger) << 1 << Bytes({2, 0, 60, 90, 4, 20, 7, 8, 9}) << 3
                                           << "300" << 3 << 127 << "127" << 1;
    // Upper Value is row 3 at offset 2; the signal reports index 0.
    QTest::newRow("slider upper 300, index 0") << int(kSlider) << 0 << Bytes({1, 3, 120, 4, 17}) << 3 << "300" << 2
                                               << 127 << "127" << 0;
    // A channel byte of 20 already shows Global, but committing "Global" still rewrites it as 16.
    QTest::newRow("slider channel already Global") << int(kSlider) << 0 << Bytes({1, 3, 120, 4, 20}) << 5 << "Global"
                                                   << 4 << 16 << "Global" << 0;
    // Global MIDI Ch "1" is stored as 0 in the `MidiChannel` field.
    QTest::newRow("global channel 1") << int(kGlobal) << 3 << GlobalBytes("A", 5) << 2 << "1"
                                      << int(offsetof(PelmorGlobal, MidiChannel)) << 0 << "1" << 3;
}

void TestPelmorPanel::commits()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, reportedIndex);

    // Registers the record types so QSignalSpy can record the signals' arguments.
    pelmor::RegisterMetaTypes();
    QSignalSpy global(m_panel, &CPelmorViewWin::_OnViewUpdate_Global);
    QSignalSpy pad(m_panel, &CPelmorViewWin::_OnViewUpdate_PadInfo);
    QSignalSpy mod(m_panel, &CPelmorViewWin::_OnViewUpdate_ModkeyInfo);
    QSignalSpy key(m_panel, &CPelmorViewWin::_OnViewUpdate_TransportkeyInfo);
    QSignalSpy slider(m_panel, &CPelmorViewWin::_OnViewUpdate_Slider);
    // Indexed by kind value, with entry 0 unused; the order relies on the kinds being 1 to 5 as
    // global, mod trigger, transport key, pad, slider.
    QSignalSpy* spies[] = {nullptr, &global, &mod, &key, &pad, &slider};

    QVERIFY(Draw(kind, index, record));
    Commit(row, text);
    QCOMPARE(m_panel->ValueLabel(row)->text(), shown);
    // Only the one byte may differ from the drawn record; a change to any other byte fails the
    // comparison.
    QByteArray expected = record;
    expected[field] = static_cast<char>(stored);
    QCOMPARE(m_panel->WorkingCopy(kind), expected);
    // The commit emits exactly one signal, of its own kind, and none of any other kind.
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(spies[k]->count(), k == kind ? 1 : 0);
    QCOMPARE(spies[kind]->at(0).at(0).toInt(), reportedIndex);
}

void TestPelmorPanel::sceneNameIsCutAt25()
{
    QVERIFY(Draw(kGlobal, 1, GlobalBytes("Old", 3)));
    // A 30-character name is cut to 25 both in the label and in the stored record.
    Commit(1, QString(30, QLatin1Char('n')));
    QCOMPARE(m_panel->ValueLabel(1)->text(), QString(25, QLatin1Char('n')));
    const auto& g = m_panel->WorkingRecord<PelmorGlobal>(kGlobal);
    QCOMPARE(QByteArray(g.SceneName), QByteArray(25, 'n'));
    // The commit writes the whole record back, so fields it did not edit must keep their drawn
    // values.
    QCOMPARE(int(g.TransportChannel), 7); // carried back untouched
}

QTEST_MAIN(TestPelmorPanel)
#include "tst_pelmor_panel.moc"
