// The Velnic editing panel: rows of each page by the record's fields, what a
// commit stores and shows, and the rows the page does not have.
#include "editors/velnic/CVelnicViewWin.h"

#include "LableEx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// The record is zero-initialised first, so fields not set here are 0. The stored numbers are raw
// values; the panel shows several of them differently.
VelnicGlobal Global(int keyCurve, int padCurve)
{
    VelnicGlobal g {};
    std::strcpy(g.SceneName, "Live");
    g.MidiChannel = 16;
    // This channel has no panel row. globalCommits checks that a commit still sends it unchanged.
    g.PianoKeyCCChannel = 9;
    g.PitchBendSpeed = 0;
    g.KeyTranspose = 30;
    // As globalRows_data shows, curve 0 reads Light, 1 Normal, 2 Heavy and 3 Const.
    g.KeyVelocityCurve = static_cast<unsigned char>(keyCurve);
    g.KeyConstVelocity = 90;
    g.PadVelocityCurve = static_cast<unsigned char>(padCurve);
    g.PadConstVelocity = 80;
    return g;
}

} // namespace

class TestVelnicPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { delete m_panel; }

    void globalRows_data();
    void globalRows();
    void globalCommits_data();
    void globalCommits();
    void pagesByType_data();
    void pagesByType();
    void padCommitsKeepHiddenFields();

private:
    // Captions and values of panel rows 1 to 9, with hidden rows as "-". Trailing "-" entries are
    // removed, so a hidden row in the middle still shows up as "-".
    QStringList Shown() const
    {
        QStringList out;
        for (int n = 1; n <= 9; ++n)
            out << (m_panel->CaptionLabel(n)->isVisibleTo(m_panel) ? m_panel->CaptionLabel(n)->text() + "="
                                                                         + m_panel->ValueLabel(n)->text()
                                                                   : QStringLiteral("-"));
        while (!out.isEmpty() && out.last() == "-")
            out.removeLast();
        return out;
    }
    void Commit(int row, const QString& text)
    {
        // Opening the row decides whether it edits through the combo box or the line edit.
        m_panel->OpenRow(row);
        if (m_panel->ComboMode()) {
            m_panel->ComboBox()->setCurrentText(text);
            // setCurrentText does not emit activated, which Qt sends only for user picks, so the
            // commit signal is emitted by hand.
            emit m_panel->ComboBox()->activated(m_panel->ComboBox()->currentIndex());
        } else {
            m_panel->LineEdit()->setText(text);
            // setText does not emit editingFinished either, so the commit is triggered here.
            emit m_panel->LineEdit()->editingFinished();
        }
    }

    QTemporaryDir m_appDir;
    CVelnicViewWin* m_panel = nullptr;
};

void TestVelnicPanel::initTestCase() { qputenv("PE_APP_DIR", m_appDir.path().toUtf8()); }

void TestVelnicPanel::init()
{
    m_panel = new CVelnicViewWin;
    m_panel->resize(706, 151);
    m_panel->show();
}

void TestVelnicPanel::globalRows_data()
{
    QTest::addColumn<int>("keyCurve");
    QTest::addColumn<int>("padCurve");
    QTest::addColumn<QStringList>("rows");
    // MIDI channel 16 as stored is shown as 17. Transpose 30 as stored is shown as 0.
    const QStringList common{"Scene Name:=Live", "Global MIDI Ch:=17", "Pitch Bend Speed:=0", "Key Transpose:=0"};
    QTest::newRow("no const curve") << 1 << 2
                                    << common + QStringList{"Key Velocity Curve:=Normal", "-", "Pad Velocity Curve:=Heavy"};
    QTest::newRow("key const") << 3 << 0
                               << common + QStringList{"Key Velocity Curve:=Const", "Key Const Velocity:=90",
                                                       "Pad Velocity Curve:=Light"};
    // With only the pad curve at Const, row 6 (key const velocity) stays hidden and the pad const
    // velocity appears in row 7.
    QTest::newRow("pad const keeps row 6 empty")
        << 0 << 3 << common + QStringList{"Key Velocity Curve:=Light", "-", "Pad Velocity Curve:=Const", "Pad Const Velocity:=80"};
}

void TestVelnicPanel::globalRows()
{
    QFETCH(int, keyCurve);
    QFETCH(int, padCurve);
    QFETCH(QStringList, rows);
    // Index 2 is shown as "Global Config 3"; titles count from 1.
    m_panel->UpdateGlobal(2, Global(keyCurve, padCurve), false);
    QCOMPARE(m_panel->TitleLabel()->text(), QString("Global Config 3"));
    QCOMPARE(Shown(), rows);
    // A row the page does not have opens nothing.
    m_panel->OpenRow(6);
    if (keyCurve != 3) {
        QCOMPARE(m_panel->EditRow(), -1);
        QVERIFY(m_panel->LineEdit()->isHidden());
    }
}

void TestVelnicPanel::globalCommits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");

    // Transpose is stored shifted by 12: -12 is stored as 0 and 12 as 24.
    QTest::newRow("transpose -12 stores 0") << 4 << "-12" << "-12" << int(offsetof(VelnicGlobal, KeyTranspose)) << 0;
    QTest::newRow("transpose 12 stores 24") << 4 << "12" << "12" << int(offsetof(VelnicGlobal, KeyTranspose)) << 24;
    QTest::newRow("bend speed 4") << 3 << "4" << "4" << int(offsetof(VelnicGlobal, PitchBendSpeed)) << 4;
    // Channels are stored one lower than shown, so 16 is stored as 15.
    QTest::newRow("channel 16 stores 15") << 2 << "16" << "16" << int(offsetof(VelnicGlobal, MidiChannel)) << 15;
    // Out-of-range velocities are clamped to 0 to 127, and the clamped value is both stored and
    // shown.
    QTest::newRow("const velocity 300 clamps") << 6 << "300" << "127" << int(offsetof(VelnicGlobal, KeyConstVelocity))
                                               << 127;
    QTest::newRow("const velocity -5 clamps") << 6 << "-5" << "0" << int(offsetof(VelnicGlobal, KeyConstVelocity)) << 0;
}

void TestVelnicPanel::globalCommits()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, offset);
    QFETCH(int, stored);
    // Key curve 3 (Const) makes row 6 the key const velocity row needed by the clamp cases.
    m_panel->UpdateGlobal(1, Global(3, 0), false);
    QSignalSpy spy(m_panel, &CVelnicViewWin::_OnViewUpdate_Global);
    Commit(row, text);
    QCOMPARE(spy.count(), 1);
    // The first signal argument is the index passed to UpdateGlobal.
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    const VelnicGlobal sent = spy.at(0).at(1).value<VelnicGlobal>();
    // Reads the single byte at the field's offset, so one data column serves every field under
    // test.
    QCOMPARE(int(reinterpret_cast<const unsigned char*>(&sent)[offset]), stored);
    QCOMPARE(int(sent.PianoKeyCCChannel), 9); // never shown, always carried
    QCOMPARE(m_panel->ValueLabel(row)->text(), shown);
}

void TestVelnicPanel::pagesByType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("captions");

    // Kind 2 is a key, 3 a knob, 4 a slider, and anything else a pad. Type 5 on a key is not a
    // listed assign type and shows only the type row.
    QTest::newRow("key control change") << 2 << 1
        << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Key Behavior:", "MIDI Channel:"};
    QTest::newRow("key note") << 2 << 2 << QStringList{"Assign Type:", "Note Number:", "Key Behavior:", "MIDI Channel:"};
    QTest::newRow("key other") << 2 << 5 << QStringList{"Assign Type:"};
    QTest::newRow("knob enabled") << 3 << 1
        << QStringList{"Enable:", "CC Number:", "Right Value:", "Left Value:", "MIDI Channel:"};
    QTest::newRow("slider enabled") << 4 << 1
        << QStringList{"Enable:", "CC Number:", "Upper Value:", "Lower Value:", "MIDI Channel:"};
    QTest::newRow("slider disabled") << 4 << 0 << QStringList{"Enable:"};
    QTest::newRow("pad no assign") << 5 << 0 << QStringList{"Assign Type:", "Color R:", "Color G:", "Color B:"};
    QTest::newRow("pad control change") << 5 << 1
        << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Pad Behavior:", "MIDI Channel:",
                       "Color R:", "Color G:", "Color B:"};
    QTest::newRow("pad note") << 5 << 2
        << QStringList{"Assign Type:", "Note Number:", "Pad Behavior:", "MIDI Channel:", "Color R:", "Color G:",
                       "Color B:"};
}

void TestVelnicPanel::pagesByType()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QStringList, captions);
    // One raw 9-byte record is reinterpreted as each control struct, with byte 0 holding the type
    // or enable value.
    unsigned char record[9] = {static_cast<unsigned char>(type), 60, 16, 1, 100, 0, 1, 2, 3};
    if (kind == 3 || kind == 4)
        record[4] = 16; // the channel of a knob or slider
    switch (kind) {
    case 2: m_panel->UpdateKeyInfo(3, *reinterpret_cast<VelnicKey*>(record), false); break;
    case 3: m_panel->UpdateKnobInfo(3, *reinterpret_cast<VelnicKnob*>(record), false); break;
    case 4: m_panel->UpdateSliderInfo(3, *reinterpret_cast<VelnicSlider*>(record), false); break;
    default: m_panel->UpdatePadInfo(3, *reinterpret_cast<VelnicPad*>(record), false); break;
    }
    QStringList shown;
    for (const QString& row : Shown())
        shown << row.section('=', 0, 0);
    QCOMPARE(shown, captions);
    // Out of range indexes change nothing.
    const QString title = m_panel->TitleLabel()->text();
    // Index 8 is past the eight pads and index 4 past the four knobs, so the title must stay the
    // same.
    m_panel->UpdatePadInfo(8, *reinterpret_cast<VelnicPad*>(record), false);
    m_panel->UpdateKnobInfo(4, *reinterpret_cast<VelnicKnob*>(record), false);
    QCOMPARE(m_panel->TitleLabel()->text(), title);
}

void TestVelnicPanel::padCommitsKeepHiddenFields()
{
    VelnicPad pad {};
    pad.AssignType = 1;
    pad.CCNumber = 60;
    pad.OnValue = 99;
    pad.OffValue = 7;
    // Channel 16 is the global setting, so row 6 shows "Global".
    pad.MidiChannel = 16;
    m_panel->UpdatePadInfo(4, pad, false);
    QCOMPARE(m_panel->ValueLabel(6)->text(), QString("Global"));
    QSignalSpy spy(m_panel, &CVelnicViewWin::_OnViewUpdate_PadInfo);
    // Switching to Note changes the layout: Color R moves to row 5, and row 2 shows CC number 60
    // as the note name C4.
    Commit(1, "Note");
    QCOMPARE(m_panel->CaptionLabel(5)->text(), QString("Color R:"));
    QCOMPARE(m_panel->ValueLabel(2)->text(), QString("C4"));
    // A colour of 300 is clamped to 255.
    Commit(5, "300");
    // Each commit emits once, so the second signal carries the colour edit.
    QCOMPARE(spy.count(), 2);
    const VelnicPad sent = spy.at(1).at(1).value<VelnicPad>();
    QCOMPARE(int(sent.AssignType), 2);
    QCOMPARE(int(sent.R), 255);
    // The On and Off values are hidden in the Note layout but still sent unchanged.
    QCOMPARE(int(sent.OnValue), 99);
    QCOMPARE(int(sent.OffValue), 7);
    // The index from UpdatePadInfo travels with every commit.
    QCOMPARE(spy.at(1).at(0).toInt(), 4);
}

QTEST_MAIN(TestVelnicPanel)
#include "tst_velnic_panel.moc"
