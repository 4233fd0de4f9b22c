// The Harvin editing panel: its six pages by assign type or enable flag, the
// storing of every kind of row, and every commit reaching the window through
// one signal carrying the whole record.
#include "HarvinProtocolHelper.h"
#include "LableEx.h"
#include "editors/harvin/CHarvinViewWin.h"
#include "kit/RecordBytes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using namespace harvin_panel;

// Each value is truncated to a char, so a row can carry out-of-range bytes such as 200 to the
// panel.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Reads a record from raw bytes through kit::RecordFrom, so rows can describe records byte by
// byte.
template <class Record>
Record As(const QByteArray& bytes)
{
    return kit::RecordFrom<Record>(bytes);
}

// Draws the page of a record given as bytes, as the window does.
void Show(CHarvinViewWin& view, int kind, int index, const QByteArray& rec)
{
    // Any kind other than the five named ones falls through to the transport-key page, which
    // covers kTransportKey.
    switch (kind) {
    case kGlobal: view.UpdateGlobal(index, As<HarvinGlobal>(rec), false); break;
    case kModTrigger: view.UpdateModInfo(index, As<HarvinModkey>(rec), false); break;
    case kKnob: view.UpdateKnobInfo(index, As<HarvinKnob>(rec), false); break;
    case kSlider: view.UpdateSliderInfo(index, As<HarvinSlider>(rec), false); break;
    case kButton: view.UpdateButtonInfo(index, As<HarvinBtn>(rec), false); break;
    default: view.UpdateTransportkeyInfo(index, As<HarvinTransportkey>(rec), false); break;
    }
}

// Collects the texts of caption labels 1 to 9 that are visible within the view, in label order, so
// comparisons check both which rows show and their order.
QStringList VisibleCaptions(CHarvinViewWin& view)
{
    QStringList out;
    for (int n = 1; n <= 9; ++n) {
        if (view.CaptionLabel(n)->isVisibleTo(&view))
            out << view.CaptionLabel(n)->text();
    }
    return out;
}

// The record is zero-initialised and strncpy leaves the last byte alone, so the name is always
// terminated and the bytes behind it are zero. The channel byte is stored as given, and the panel
// shows it one higher.
QByteArray GlobalBytes(const char* name, int channel)
{
    HarvinGlobal g {};
    std::strncpy(g.SceneName, name, sizeof g.SceneName - 1);
    g.MidiChannel = static_cast<unsigned char>(channel);
    return QByteArray(reinterpret_cast<const char*>(&g), sizeof g);
}

// The note layout has no OFF Value row, and Button Behavior comes before MIDI Channel instead of
// after OFF Value.
const QStringList kSwitchCc = {"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Button Behavior:",
                               "MIDI Channel:", "Color R:", "Color G:", "Color B:"};
const QStringList kSwitchNote = {"Assign Type:", "Note Number:", "ON Value:", "Button Behavior:", "MIDI Channel:",
                                 "Color R:", "Color G:", "Color B:"};
// The layout for an assign type of 0 (no assign): only the assign row and the colour rows.
const QStringList kAssignAndColour = {"Assign Type:", "Color R:", "Color G:", "Color B:"};

} // namespace

class TestHarvinPanel : public QObject
{
    Q_OBJECT
private slots:
    // PE_APP_DIR points at the temporary directory before any view is built.
    void initTestCase() { qputenv("PE_APP_DIR", m_dir.path().toUtf8()); }

    void init()
    {
        m_view = std::make_unique<CHarvinViewWin>(nullptr);
        // 1080 by 230 is the panel's size inside the main window, as formGeometry in the window
        // test expects.
        m_view->resize(1080, 230);
        m_view->show();
    }

    void cleanup() { m_view.reset(); }

    void pages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("value2");

        // Channel byte 3 is shown as "4" on row 2, and scene index 2 is titled "Global Config 3".
        QTest::newRow("global of scene 3") << int(kGlobal) << 2 << GlobalBytes("Intro", 3) << "Global Config 3"
                                           << QStringList {"Scene Name:", "Global MIDI Ch:"} << "4";
        // With no assign the second row is Color R, read from the seventh byte (9).
        QTest::newRow("mod trigger, no assign") << int(kModTrigger) << 0 << Bytes({0, 0, 1, 127, 0, 16, 9, 8, 7})
                                                << "Mod Trigger 1" << kAssignAndColour << "9";
        QTest::newRow("mod trigger, control change") << int(kModTrigger) << 3 << Bytes({1, 0, 20, 127, 0, 16, 1, 2, 3})
                                                     << "Mod Trigger 4" << kSwitchCc << "20";
        // Note byte 60 is shown as C4; a note byte of 200, outside 0..127, shows an empty value.
        QTest::newRow("mod trigger, note 60") << int(kModTrigger) << 1 << Bytes({2, 1, 60, 127, 0, 16, 1, 2, 3})
                                              << "Mod Trigger 2" << kSwitchNote << "C4";
        QTest::newRow("mod trigger, note byte 200") << int(kModTrigger) << 1 << Bytes({2, 1, 200, 127, 0, 16, 1, 2, 3})
                                                    << "Mod Trigger 2" << kSwitchNote << "";
        // Button titles count from 1, so index 8 is Button 9. The second byte, 61, is shown as
        // C#4.
        QTest::newRow("button, note") << int(kButton) << 8 << Bytes({2, 61, 0, 127, 0, 5, 6, 16, 1, 2, 3})
                                      << "Button 9" << kSwitchNote << "C#4";
        // An assign type the panel does not know (7) leaves only the Assign Type row visible.
        QTest::newRow("button, unknown assign") << int(kButton) << 0 << Bytes({7, 61, 0, 127, 0, 5, 6, 16, 1, 2, 3})
                                                << "Button 1" << QStringList {"Assign Type:"} << "";
        // The first byte is the enable flag, and only the value 1 reveals the other rows; 0 and 2
        // both hide them.
        QTest::newRow("knob disabled") << int(kKnob) << 2 << Bytes({0, 16, 127, 0, 16}) << "Knob 3"
                                       << QStringList {"Enable:"} << "";
        QTest::newRow("knob flag 2 is not enabled") << int(kKnob) << 2 << Bytes({2, 16, 127, 0, 16}) << "Knob 3"
                                                    << QStringList {"Enable:"} << "";
        QTest::newRow("knob enabled") << int(kKnob) << 9 << Bytes({1, 16, 127, 0, 16}) << "Knob 10"
                                      << QStringList {"Enable:", "CC Number:", "Right Value:", "Left Value:",
                                                      "MIDI Channel:"}
                                      << "16";
        // Slider index 8 uses Upper and Lower captions, while index 9 uses Right and Left like the
        // knobs.
        QTest::newRow("ninth slider") << int(kSlider) << 8 << Bytes({1, 11, 127, 0, 3}) << "Slider 9"
                                      << QStringList {"Enable:", "CC Number:", "Upper Value:", "Lower Value:",
                                                      "MIDI Channel:"}
                                      << "11";
        QTest::newRow("tenth slider reads right and left") << int(kSlider) << 9 << Bytes({1, 12, 127, 0, 3})
                                                           << "Slider 10"
                                                           << QStringList {"Enable:", "CC Number:", "Right Value:",
                                                                           "Left Value:", "MIDI Channel:"}
                                                           << "12";
        // Transport index 0 is titled LOOP and index 5 is titled REC. Assign type 2 gives the MMC
        // rows.
        QTest::newRow("transport LOOP, mmc") << int(kTransportKey) << 0
                                             << Bytes({2, 49, 0, 127, 0, 127, 0, 16, 1, 2, 3}) << "Transport-LOOP"
                                             << QStringList {"Assign Type:", "MMC Device ID:", "MMC Command:",
                                                             "Color R:", "Color G:", "Color B:"}
                                             << "127";
        QTest::newRow("transport REC, control change") << int(kTransportKey) << 5
                                                       << Bytes({1, 44, 0, 127, 2, 127, 0, 16, 1, 2, 3})
                                                       << "Transport-REC"
                                                       << QStringList {"Assign Type:", "CC Number:", "Button Behavior:",
                                                                       "ON Value:", "OFF Value:", "MIDI Channel:",
                                                                       "Color R:", "Color G:", "Color B:"}
                                                       << "44";
    }

    void pages()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QByteArray, record);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, value2);
        Show(*m_view, kind, index, record);
        QCOMPARE(m_view->TitleLabel()->text(), title);
        QCOMPARE(VisibleCaptions(*m_view), captions);
        // A page with a single row has no second value to check.
        if (captions.size() > 1)
            QCOMPARE(m_view->ValueLabel(2)->text(), value2);
    }

    void indexOutsideItsKindChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("scene 4 is the last") << int(kGlobal) << 4;
        QTest::newRow("mod trigger 4") << int(kModTrigger) << 4;
        QTest::newRow("button 9") << int(kButton) << 9;
        QTest::newRow("transport key 6") << int(kTransportKey) << 6;
        QTest::newRow("negative knob") << int(kKnob) << -1;
    }

    // The out-of-range rows are scene 4 of 0..3, mod trigger 4 of 0..3, button 9 of 0..8,
    // transport key 6 of 0..5, and knob -1.
    void indexOutsideItsKindChangesNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        Show(*m_view, kKnob, 4, Bytes({1, 16, 127, 0, 16}));
        // 60 bytes cover every record kind, so only the bad index can decide the outcome; the knob
        // 5 page must stay as it was.
        Show(*m_view, kind, index, QByteArray(60, '\1'));
        QCOMPARE(m_view->TitleLabel()->text(), QStringLiteral("Knob 5"));
        QCOMPARE(m_view->Index(), 4);
        QCOMPARE(m_view->Kind(), int(kKnob));
    }

    // A committed text: what the record holds and the row shows afterwards.
    void commits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");

        // Byte 2 is the CC number, byte 5 the channel, and bytes 6 to 8 the colour. CC values
        // clamp to 0..127 and colour values to 0..255.
        const QByteArray cc = Bytes({1, 0, 20, 127, 0, 16, 1, 2, 3});
        QTest::newRow("cc 300 clamps to 127") << int(kModTrigger) << cc << 2 << "300"
                                              << Bytes({1, 0, 127, 127, 0, 16, 1, 2, 3}) << "127";
        QTest::newRow("cc -5 clamps to 0") << int(kModTrigger) << cc << 2 << "-5"
                                           << Bytes({1, 0, 0, 127, 0, 16, 1, 2, 3}) << "0";
        QTest::newRow("colour 300 clamps to 255") << int(kModTrigger) << cc << 7 << "300"
                                                  << Bytes({1, 0, 20, 127, 0, 16, 255, 2, 3}) << "255";
        // Channels are stored from 0, so "1" stores 0, and "Global" stores 16.
        QTest::newRow("channel Global") << int(kModTrigger) << Bytes({1, 0, 20, 127, 0, 3, 1, 2, 3}) << 6 << "Global"
                                        << cc << "Global";
        QTest::newRow("channel 1") << int(kModTrigger) << cc << 6 << "1" << Bytes({1, 0, 20, 127, 0, 0, 1, 2, 3})
                                   << "1";
        // Toggle stores 1 in the second byte, the behavior byte of a mod trigger.
        QTest::newRow("behavior Toggle") << int(kModTrigger) << cc << 5 << "Toggle"
                                         << Bytes({1, 1, 20, 127, 0, 16, 1, 2, 3}) << "Toggle";
        // A button's Attack and Release bytes travel unchanged with every commit.
        QTest::newRow("button note C#4") << int(kButton) << Bytes({2, 60, 0, 127, 0, 33, 44, 16, 1, 2, 3}) << 2
                                         << "C#4" << Bytes({2, 61, 0, 127, 0, 33, 44, 16, 1, 2, 3}) << "C#4";
        // Global channel 16 is stored as 15.
        QTest::newRow("global channel 16") << int(kGlobal) << GlobalBytes("A", 3) << 2 << "16" << GlobalBytes("A", 15)
                                           << "16";
        // A 30-character name is cut to its first 25 characters, both in the record and on the
        // row.
        QTest::newRow("scene name cut to 25") << int(kGlobal) << GlobalBytes("A", 3) << 1
                                              << "abcdefghijklmnopqrstuvwxyz0123"
                                              << GlobalBytes("abcdefghijklmnopqrstuvwxy", 3)
                                              << "abcdefghijklmnopqrstuvwxy";
        // A name is written with its terminator over the old one; the bytes behind stay.
        QByteArray emptied = GlobalBytes("Old", 3);
        emptied[0] = '\0';
        QTest::newRow("empty scene name") << int(kGlobal) << GlobalBytes("Old", 3) << 1 << "" << emptied << "";
        // Pause stores 9 in the fifth byte, the MMC command.
        QTest::newRow("mmc command Pause") << int(kTransportKey) << Bytes({2, 49, 0, 127, 0, 127, 0, 16, 1, 2, 3})
                                           << 3 << "Pause" << Bytes({2, 49, 0, 127, 9, 127, 0, 16, 1, 2, 3})
                                           << "Pause";
        // Enabling a knob stores flag 1 and reveals all five of its rows.
        QTest::newRow("knob enabled shows its rows") << int(kKnob) << Bytes({0, 16, 127, 0, 16}) << 1 << "Enable"
                                                     << Bytes({1, 16, 127, 0, 16}) << "Enable";
    }

    void commits()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, record);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        // Every row is shown at index 1, so the signal must carry index 1 and the row's kind.
        Show(*m_view, kind, 1, record);
        // The base-class signal carries kind, index and the whole record as bytes, whatever the
        // page.
        QSignalSpy spy(m_view.get(), &kit::CEditPanelBase::_OnRecordEdited);
        m_view->OpenRow(row);
        // OpenRow selects the row being edited, and OnValueChange commits the text to that row.
        m_view->OnValueChange(text.toUtf8().constData());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), kind);
        QCOMPARE(spy.at(0).at(1).toInt(), 1);
        QCOMPARE(spy.at(0).at(2).toByteArray(), stored);
        QCOMPARE(m_view->ValueLabel(row)->text(), shown);
        if (text == "Enable")
            QCOMPARE(VisibleCaptions(*m_view).size(), 5);
    }

    void buttonSignalCarriesTheWholeRecord()
    {
        // Attack 33 and Release 44 must survive a commit to another row.
        const HarvinBtn button {1, 30, 0, 127, 0, 33, 44, 16, 1, 2, 3};
        m_view->UpdateButtonInfo(4, button, false);
        QSignalSpy spy(m_view.get(), &CHarvinViewWin::_OnViewUpdate_ButtonInfo);
        // Row 3 of a button with assign type 1 is ON Value, so "99" lands in OnValue.
        m_view->OpenRow(3);
        m_view->OnValueChange("99");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        const auto emitted = spy.at(0).at(1).value<HarvinBtn>();
        QCOMPARE(int(emitted.OnValue), 99);
        QCOMPARE(int(emitted.AttackValue), 33);
        QCOMPARE(int(emitted.ReleaseValue), 44);
    }

    void pendingValueCommitsForTheRowItWasTypedIn()
    {
        m_view->UpdateModInfo(0, HarvinModkey {{1, 0, 20, 127, 0, 16, 1, 2, 3}}, false);
        QSignalSpy spy(m_view.get(), &CHarvinViewWin::_OnViewUpdate_ModInfo);
        // Text typed into the line edit is not stored until another row opens.
        m_view->OpenRow(2);
        m_view->LineEdit()->setText(QStringLiteral("45"));
        m_view->OpenRow(3); // the next click first commits 45 for row 2
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(spy.at(0).at(1).value<HarvinModkey>().CCNumber), 45);
        // After committing row 2, the panel is editing row 3.
        QCOMPARE(m_view->EditRow(), 3);
        // On the Global page a typed name is committed when the channel row
        // opens. The window ends the edit before another page.
        m_view->ResetInputStatus();
        m_view->UpdateGlobal(0, As<HarvinGlobal>(GlobalBytes("A", 0)), false);
        QSignalSpy global(m_view.get(), &CHarvinViewWin::_OnViewUpdate_Global);
        m_view->OpenRow(1);
        m_view->LineEdit()->setText(QStringLiteral("123"));
        m_view->OpenRow(2);
        QCOMPARE(global.count(), 1);
        QCOMPARE(QString::fromLatin1(global.at(0).at(1).value<HarvinGlobal>().SceneName), QStringLiteral("123"));
        // A typed name is judged by its own row, not by the channel row that
        // opens next, so letters are kept too.
        m_view->OpenRow(1);
        m_view->LineEdit()->setText(QStringLiteral("abc"));
        m_view->OpenRow(2);
        QCOMPARE(global.count(), 2);
        QCOMPARE(m_view->ValueLabel(1)->text(), QStringLiteral("abc"));
    }

    void listsOpenOverTheirRow()
    {
        // Assign type 2 makes row 2 a note row, and row 5 the channel row.
        m_view->UpdateModInfo(0, HarvinModkey {{2, 0, 60, 127, 0, 16, 1, 2, 3}}, false);
        m_view->OpenRow(2);
        // Note and channel rows open a combo box over the row instead of the line edit.
        QVERIFY(m_view->ComboMode());
        // The note list holds all 128 notes, starting at the stored note.
        QCOMPARE(m_view->ComboBox()->count(), 128);
        QCOMPARE(m_view->ComboBox()->currentText(), QStringLiteral("C4"));
        m_view->OpenRow(5);
        // The channel list holds 17 entries, channels 1 to 16 plus Global, and stored byte 16
        // selects Global.
        QCOMPARE(m_view->ComboBox()->count(), 17);
        QCOMPARE(m_view->ComboBox()->currentText(), QStringLiteral("Global"));
        // The box's width depends on the row: 160 on the channel row, 130 on the assign row.
        QCOMPARE(m_view->ComboBox()->width(), 160);
        m_view->OpenRow(1);
        QCOMPARE(m_view->ComboBox()->width(), 130);
    }

private:
    // The directory lives as long as the test object, so PE_APP_DIR stays valid for every test.
    QTemporaryDir m_dir;
    std::unique_ptr<CHarvinViewWin> m_view;
};

QTEST_MAIN(TestHarvinPanel)
#include "tst_harvin_panel.moc"
