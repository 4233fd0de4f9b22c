// The Brelva editing panel: its pages by Assign Type and Mode Option, the
// mending of out-of-range modes while drawing, and every edit reaching the
// preset through exactly one signal carrying the whole record.
#include "BrelvaProtocolHelper.h"
#include "LableEx.h"
#include "editors/brelva/CBrelvaViewWin.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using Kind = brelva_panel::Kind;

// Every test reads and writes this one shared helper, so init calls RestoreInitialState before
// each test function to keep earlier tests from leaking state.
BrelvaProtocolHelper& Helper() { return BrelvaProtocolHelper::GetInstance(); }
// The preset is where the panel's signals land through the lambdas connected in init, and where
// Select reads the record it draws from.
BrelvaPreset& Preset() { return Helper().m_preset; }

// Turns a record into its bytes so records of any kind can be compared with QCOMPARE and stored in
// data columns; two records match only when all sizeof bytes agree.
template <class Record>
QByteArray Raw(const Record& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Builds a record prefix one byte per value, in field order; for example Bytes({1, 7}) gives the
// two bytes 0x01 0x07 for type and CC number.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The helper's record of a control, as bytes.
QByteArray StoredRecord(int kind, int index)
{
    // The default branch covers the transport keys. The index is used as given, so callers pass
    // only indices inside each array.
    switch (kind) {
    case brelva_panel::kGlobal: return Raw(Preset().global);
    case brelva_panel::kPad: return Raw(Preset().pad[index]);
    case brelva_panel::kKnob: return Raw(Preset().knob[index]);
    case brelva_panel::kSlider: return Raw(Preset().slider[index]);
    default: return Raw(Preset().transportKey[index]);
    }
}

// Copies the bytes over the start of the chosen record; a shorter array leaves the record's
// remaining bytes as they were.
void SetStoredRecord(int kind, int index, const QByteArray& bytes)
{
    void* target = nullptr;
    size_t size = 0;
    switch (kind) {
    case brelva_panel::kGlobal: target = &Preset().global; size = sizeof(BrelvaGlobal); break;
    case brelva_panel::kPad: target = &Preset().pad[index]; size = sizeof(BrelvaPad); break;
    case brelva_panel::kKnob: target = &Preset().knob[index]; size = sizeof(BrelvaKnob); break;
    case brelva_panel::kSlider: target = &Preset().slider[index]; size = sizeof(BrelvaSlider); break;
    default: target = &Preset().transportKey[index]; size = sizeof(BrelvaTransportKey); break;
    }
    // Guards the memcpy below against writing past the record; a failed QVERIFY here records the
    // failure and returns from this helper only.
    QVERIFY(static_cast<size_t>(bytes.size()) <= size);
    std::memcpy(target, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The record is value-initialised and strncpy copies at most the field size less one, so the name
// stays terminated. The channel is zero-based: GlobalRecord("My_Set", 15, 4) is shown as channel
// "16".
BrelvaGlobal GlobalRecord(const char* name, int channel, int slot)
{
    BrelvaGlobal g {};
    std::strncpy(g.SceneName, name, sizeof g.SceneName - 1);
    g.MidiChannel = static_cast<unsigned char>(channel);
    g.preset = static_cast<unsigned char>(slot);
    return g;
}

} // namespace

// QtTest runs init, then one test function or data row, then cleanup, so every row starts from a
// freshly built panel on the Global Config page.
class TestBrelvaPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void pages_data();
    void pages();
    void edits_data();
    void edits();
    void listsOfTheGlobalAndPadRows();
    void presetName();
    void typedNameSurvivesClickOnChannel();
    void sentSlotSurvivesNextGlobalEdit();
    void indexBeyondRangeChangesNothing_data();
    void indexBeyondRangeChangesNothing();

private:
    // Shows a control's page the way the main window does: from the helper's record.
    void Select(int kind, int index);
    // Opens the editor of value row 1 to 9, as a click on that value would.
    void Open(int row);
    // Counts rows whose caption and value are both visible, which is how the tests measure the
    // length of a page.
    int VisibleRows() const;
    int SignalCount() const;
    // Returns the record carried by the newest emission of that kind and writes its index through
    // the pointer; call it only after an emission.
    QByteArray LastSignalled(int kind, int* index) const;

    // Exported as PE_APP_DIR in initTestCase; the construction test expects the combo box style
    // sheet to point at an image below this directory.
    QTemporaryDir m_appDir;
    // Owns the view through Qt parenting, so resetting it in cleanup deletes the panel too.
    std::unique_ptr<QWidget> m_window;
    // Not owned here; it dies with m_window.
    CBrelvaViewWin* m_view = nullptr;
    // Indexed by the brelva_panel kind constants. SignalCount reads slots 1 to 5 and expects a spy
    // in each of them.
    std::unique_ptr<QSignalSpy> m_spy[6];
};

// Runs once, before any panel is built, so every view constructed later sees the temporary
// application directory.
void TestBrelvaPanel::initTestCase()
{
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
}

void TestBrelvaPanel::init()
{
    // The helper is reset before the panel draws, so the first page shows the initial global
    // record.
    Helper().RestoreInitialState();
    m_window.reset(new QWidget);
    m_window->resize(960, 600);
    // Created as a child of the window so that showing the window shows the panel and its labels
    // report isVisible as true.
    m_view = new CBrelvaViewWin(m_window.get());
    m_view->setObjectName(QStringLiteral("winView"));
    m_view->setGeometry(589, 18, 353, 565);
    // No main window is attached; the lambdas below take over storing the records that the panel
    // signals.
    m_view->SetMainWin(nullptr);
    // Draws the Global Config page first, so every test begins there with Kind and Index set.
    m_view->UpdateGlobal(0, Preset().global, false);

    // What the main window's slots do: store the record at its index.
    QObject* ctx = m_window.get();
    // Using the window as context drops these connections when cleanup deletes the window.
    connect(m_view, &CBrelvaViewWin::_OnViewUpdate_Global, ctx, [](int, const BrelvaGlobal& g) { Preset().global = g; });
    connect(m_view, &CBrelvaViewWin::_OnViewUpdate_PadInfo, ctx,
            [](int i, const BrelvaPad& p) { Preset().pad[i] = p; });
    connect(m_view, &CBrelvaViewWin::_OnViewUpdate_KnobInfo, ctx,
            [](int i, const BrelvaKnob& k) { Preset().knob[i] = k; });
    connect(m_view, &CBrelvaViewWin::_OnViewUpdate_SliderInfo, ctx,
            [](int i, const BrelvaSlider& s) { Preset().slider[i] = s; });
    connect(m_view, &CBrelvaViewWin::_OnViewUpdate_TransportKeytInfo, ctx,
            [](int i, const BrelvaTransportKey& t) { Preset().transportKey[i] = t; });
    // One spy per signal, stored at its kind's slot, so tests can check both the total and the
    // kind of each emission.
    m_spy[brelva_panel::kGlobal].reset(new QSignalSpy(m_view, &CBrelvaViewWin::_OnViewUpdate_Global));
    m_spy[brelva_panel::kPad].reset(new QSignalSpy(m_view, &CBrelvaViewWin::_OnViewUpdate_PadInfo));
    m_spy[brelva_panel::kKnob].reset(new QSignalSpy(m_view, &CBrelvaViewWin::_OnViewUpdate_KnobInfo));
    m_spy[brelva_panel::kSlider].reset(new QSignalSpy(m_view, &CBrelvaViewWin::_OnViewUpdate_SliderInfo));
    m_spy[brelva_panel::kTransportKey].reset(
        new QSignalSpy(m_view, &CBrelvaViewWin::_OnViewUpdate_TransportKeytInfo));

    // Labels report isVisible only once the window is shown, and the mouse clicks in
    // typedNameSurvivesClickOnChannel need an active window.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Spies go first, then the window, which deletes the panel as its child; m_view is cleared so no
// test can reach the deleted panel.
void TestBrelvaPanel::cleanup()
{
    for (auto& spy : m_spy)
        spy.reset();
    m_window.reset();
    m_view = nullptr;
}

// Closes any open editor first, then draws from the helper's current record, so a record written
// with SetStoredRecord appears on the page.
void TestBrelvaPanel::Select(int kind, int index)
{
    m_view->ResetInputStatus();
    switch (kind) {
    case brelva_panel::kGlobal: m_view->UpdateGlobal(index, Preset().global, false); break;
    case brelva_panel::kPad: m_view->UpdatePadInfo(index, Preset().pad[index], false); break;
    case brelva_panel::kKnob: m_view->UpdateKnobInfo(index, Preset().knob[index], false); break;
    case brelva_panel::kSlider: m_view->UpdateSliderInfo(index, Preset().slider[index], false); break;
    default: m_view->UpdateTransportKeyInfo(index, Preset().transportKey[index], false); break;
    }
}

void TestBrelvaPanel::Open(int row)
{
    // The slot is looked up by name: Open(2) calls OnClicked_VALUE_2. invokeMethod returns false
    // when no slot has that name, which fails the check.
    QVERIFY(QMetaObject::invokeMethod(m_view, QStringLiteral("OnClicked_VALUE_%1").arg(row).toLatin1().constData()));
}

// findChild is dereferenced without a check, so all nine caption and value labels must exist on
// the panel.
int TestBrelvaPanel::VisibleRows() const
{
    int rows = 0;
    for (int n = 1; n <= 9; ++n) {
        const auto* caption = m_view->findChild<CLableEx*>(QStringLiteral("caption_%1").arg(n));
        const auto* value = m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(n));
        if (caption->isVisible() && value->isVisible())
            ++rows;
    }
    return rows;
}

// Sums over every kind, so a test can prove that an action emitted nothing, or emitted exactly
// once in total.
int TestBrelvaPanel::SignalCount() const
{
    int count = 0;
    for (int k = 1; k <= 5; ++k)
        count += m_spy[k]->count();
    return count;
}

QByteArray TestBrelvaPanel::LastSignalled(int kind, int* index) const
{
    // Argument 0 is the index and argument 1 the record, converted back from QVariant to the
    // record type named by the kind.
    const QList<QVariant> args = m_spy[kind]->last();
    *index = args.at(0).toInt();
    switch (kind) {
    case brelva_panel::kGlobal: return Raw(args.at(1).value<BrelvaGlobal>());
    case brelva_panel::kPad: return Raw(args.at(1).value<BrelvaPad>());
    case brelva_panel::kKnob: return Raw(args.at(1).value<BrelvaKnob>());
    case brelva_panel::kSlider: return Raw(args.at(1).value<BrelvaSlider>());
    default: return Raw(args.at(1).value<BrelvaTransportKey>());
    }
}

// A second panel is built without drawing any page, to check its defaults next to m_view, which
// init has already drawn.
void TestBrelvaPanel::construction()
{
    CBrelvaViewWin fresh(m_window.get());
    QCOMPARE(fresh.Kind(), 0);
    QCOMPARE(fresh.Index(), -1);
    // Before any page is drawn the panel shows a default pad page, with Kind 0 and Index -1.
    QCOMPARE(fresh.SceneName(), QStringLiteral("Preset00"));
    QCOMPARE(fresh.findChild<CLableEx*>("text_title")->text(), QStringLiteral("Pad 1"));
    QCOMPARE(fresh.findChild<CLableEx*>("caption_9")->text(), QStringLiteral("PRESET:"));
    QCOMPARE(fresh.findChild<CLableEx*>("value_5")->text(), QStringLiteral("MOMENTARY"));
    // Value labels are 170 wide and captions 130; listsOfTheGlobalAndPadRows expects the row 1
    // list to be 130 wide, the same as a caption.
    QCOMPARE(fresh.findChild<CLableEx*>("value_1")->size(), QSize(170, 16));
    QCOMPARE(fresh.findChild<CLableEx*>("caption_1")->size(), QSize(130, 16));
    QCOMPARE(fresh.findChild<CLableEx*>("text_title")->size(), QSize(180, 16));
    QVERIFY(fresh.ComboBox()->styleSheet().contains(m_appDir.path() + "/image/quorin/down_arrow.png"));
    QCOMPARE(fresh.styleSheet(), QStringLiteral("QLabel{color:rgb(255,255,255);}"));
    // A commit before any page does nothing.
    QSignalSpy spy(&fresh, &CBrelvaViewWin::_OnViewUpdate_Global);
    // With Index still -1 there is no record to update, so no global signal may follow.
    fresh.OnValueChange("1");
    QCOMPARE(spy.count(), 0);

    // The first page replaced the texts; all nine rows stand in one column.
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), QStringLiteral("Global Config"));
    // Same right edge and a lower top: the ninth row sits below the first in one column.
    const QRect first = m_view->findChild<CLableEx*>("value_1")->geometry();
    const QRect ninth = m_view->findChild<CLableEx*>("value_9")->geometry();
    QCOMPARE(ninth.right(), first.right());
    QVERIFY(ninth.top() > first.top());
}

// Each row stores a record, draws its page and checks the texts against the captions and values,
// then checks the stored bytes against storedAfter.
void TestBrelvaPanel::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("storedAfter"); // the helper's record after drawing

    // Pad and transport pages end with these three colour rows; they show record bytes 6, 7 and 8
    // for pads and bytes 8 to 10 for transport keys.
    const QStringList colours {"Color R:", "Color G:", "Color B:"};
    // Pad record byte order: type, CC or note, channel, mode, off, on, then the red, green and
    // blue bytes fixed at 10, 20 and 30.
    auto pad = [](int type, int cc, int ch, int mode, int off, int on) {
        return Bytes({type, cc, ch, mode, off, on, 10, 20, 30});
    };

    // The name and the zero-based channel 15 are shown as "My_Set" and "16"; drawing leaves the
    // record unchanged.
    QTest::newRow("global") << int(brelva_panel::kGlobal) << 0 << Raw(GlobalRecord("My_Set", 15, 4)) << "Global Config"
                            << QStringList {"Preset Name:", "Global MIDI Ch:"} << QStringList {"My_Set", "16"}
                            << Raw(GlobalRecord("My_Set", 15, 4));
    // An Off-Disabled pad shows only its type and its colours.
    QTest::newRow("pad off") << int(brelva_panel::kPad) << 0 << pad(0, 1, 2, 0, 4, 5) << "Pad 1"
                             << (QStringList {"Assign Type:"} + colours)
                             << QStringList {"Off-Disabled", "10", "20", "30"} << pad(0, 1, 2, 0, 4, 5);
    // Titles count from 1, so index 47 reads "Pad 48". Bytes 4 and 5 are shown as LSB and MSB, and
    // channel byte 16 is shown as "Global".
    QTest::newRow("pad patch change") << int(brelva_panel::kPad) << 47 << pad(1, 60, 16, 0, 4, 5) << "Pad 48"
                                      << (QStringList {"Assign Type:", "Program Number:", "LSB:", "MSB:", "MIDI Channel:"}
                                          + colours)
                                      << QStringList {"Patch Change", "60", "4", "5", "Global", "10", "20", "30"}
                                      << pad(1, 60, 16, 0, 4, 5);
    // Mode 3 is out of range for a Switched pad: drawing shows Toggle and writes mode 1 into the
    // record, and pages checks that no signal reports it. Max shows the on byte (5) and Min the
    // off byte (4).
    QTest::newRow("pad switched, mode 3 mended") << int(brelva_panel::kPad) << 5 << pad(2, 7, 20, 3, 4, 5) << "Pad 6"
        << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "Max:", "Min:", "MIDI Channel:"} + colours)
        << QStringList {"Switched", "7", "Toggle", "5", "4", "Global", "10", "20", "30"} << pad(2, 7, 20, 1, 4, 5);
    // Note number 200 has no name, so its value is empty, yet the stored byte stays 200; channel
    // byte 0 is shown as "1".
    QTest::newRow("pad note, name out of range") << int(brelva_panel::kPad) << 2 << pad(3, 200, 0, 0, 4, 5) << "Pad 3"
        << (QStringList {"Assign Type:", "Note Number:", "Mode Option:", "MIDI Channel:"} + colours)
        << QStringList {"Note", "", "Momentary", "1", "10", "20", "30"} << pad(3, 200, 0, 0, 4, 5);
    // An unknown assign type shows an empty type and no other rows, colours included, and its mode
    // 7 is left alone.
    QTest::newRow("pad assign type 9") << int(brelva_panel::kPad) << 1 << pad(9, 1, 2, 7, 4, 5) << "Pad 2"
                                       << QStringList {"Assign Type:"} << QStringList {""} << pad(9, 1, 2, 7, 4, 5);

    // Knob and slider records: type, cc, right/upper, left/lower, mode, channel.
    QTest::newRow("knob absolute") << int(brelva_panel::kKnob) << 0 << Bytes({1, 7, 100, 20, 0, 3}) << "Knob 1"
        << QStringList {"Assign Type:", "CC Number:", "Mode Option:", "Left Value:", "Right Value:", "MIDI Channel:"}
        << QStringList {"Continuous", "7", "Absolute", "20", "100", "4"} << Bytes({1, 7, 100, 20, 0, 3});
    // Index 7 reads "Slider 8". Byte 2 is shown as Upper Value and byte 3 as Lower Value; channel
    // 16 is shown as Global.
    QTest::newRow("slider absolute") << int(brelva_panel::kSlider) << 7 << Bytes({1, 7, 100, 20, 0, 16}) << "Slider 8"
        << QStringList {"Assign Type:", "CC Number:", "Mode Option:", "Lower Value:", "Upper Value:", "MIDI Channel:"}
        << QStringList {"Continuous", "7", "Absolute", "20", "100", "Global"} << Bytes({1, 7, 100, 20, 0, 16});
    // Mode 9 is out of range for a Continuous knob and is mended to 3, Relative3. A relative mode
    // hides the Left and Right rows, leaving four.
    QTest::newRow("knob mode 9 mended to Relative3") << int(brelva_panel::kKnob) << 3 << Bytes({1, 7, 100, 20, 9, 3})
        << "Knob 4" << QStringList {"Assign Type:", "CC Number:", "Mode Option:", "MIDI Channel:"}
        << QStringList {"Continuous", "7", "Relative3", "4"} << Bytes({1, 7, 100, 20, 3, 3});
    // Mode 5 is mended to 1, shown as RPN. NRPN/RPN hides the CC row and shows byte 3 as LSB and
    // byte 2 as MSB.
    QTest::newRow("slider nrpn mode 5 mended to RPN") << int(brelva_panel::kSlider) << 0
        << Bytes({2, 7, 100, 20, 5, 3}) << "Slider 1"
        << QStringList {"Assign Type:", "Mode Option:", "LSB:", "MSB:", "MIDI Channel:"}
        << QStringList {"NRPN/RPN", "RPN", "20", "100", "4"} << Bytes({2, 7, 100, 20, 1, 3});
    // An Off-Disabled knob has no Mode Option row, and its mode 9 is kept as stored.
    QTest::newRow("knob off keeps its mode") << int(brelva_panel::kKnob) << 7 << Bytes({0, 7, 100, 20, 9, 3})
                                            << "Knob 8" << QStringList {"Assign Type:"}
                                            << QStringList {"Off-Disabled"} << Bytes({0, 7, 100, 20, 9, 3});

    // Transport keys: type, cc, behaviour, mmc id, mmc command, on, off, channel, r, g, b.
    QTest::newRow("transport REW, MMC Rewind") << int(brelva_panel::kTransportKey) << 2
        << Bytes({2, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3}) << "Transport-REW"
        << (QStringList {"Assign Type:", "MMC Device ID:", "MMC Command:"} + colours)
        << QStringList {"MMC", "127", "Rewind", "1", "2", "3"} << Bytes({2, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3});
    // Unlike pads, a Switched transport key with behaviour 4 shows an empty mode and keeps the
    // byte. ON and OFF show bytes 5 and 6, and channel byte 7 holds 16, shown as Global.
    QTest::newRow("transport LOOP, behaviour 4 not mended") << int(brelva_panel::kTransportKey) << 5
        << Bytes({1, 9, 4, 127, 5, 120, 3, 16, 1, 2, 3}) << "Transport-LOOP"
        << (QStringList {"Assign Type:", "CC Number:", "Mode Option:", "ON Value:", "OFF Value:", "MIDI Channel:"}
            + colours)
        << QStringList {"Switched", "9", "", "120", "3", "Global", "1", "2", "3"}
        << Bytes({1, 9, 4, 127, 5, 120, 3, 16, 1, 2, 3});
    // An Off-Disabled transport key still shows its three colours.
    QTest::newRow("transport PLAY off") << int(brelva_panel::kTransportKey) << 0
        << Bytes({0, 9, 4, 127, 0, 120, 3, 16, 1, 2, 3}) << "Transport-PLAY" << (QStringList {"Assign Type:"} + colours)
        << QStringList {"Off-Disabled", "1", "2", "3"} << Bytes({0, 9, 4, 127, 0, 120, 3, 16, 1, 2, 3});
}

void TestBrelvaPanel::pages()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, storedAfter);

    // The record is written into the helper before drawing, the same way the main window holds it.
    SetStoredRecord(kind, index, record);
    Select(kind, index);

    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), title);
    QCOMPARE(VisibleRows(), captions.size());
    for (int n = 1; n <= captions.size(); ++n) {
        QCOMPARE(m_view->findChild<CLableEx*>(QStringLiteral("caption_%1").arg(n))->text(), captions[n - 1]);
        QCOMPARE(m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(n))->text(), values[n - 1]);
    }
    // Rows past the page's length must be hidden, not merely left with stale text.
    for (int n = captions.size() + 1; n <= 9; ++n)
        QVERIFY(!m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(n))->isVisible());
    // Drawing may mend the preset, silently.
    QCOMPARE(StoredRecord(kind, index), storedAfter);
    // The panel's working copy must hold the same mended bytes as the helper, or the next edit
    // would send back the unmended mode.
    QCOMPARE(m_view->WorkingCopy(kind), storedAfter);
    // Drawing, and the mending it does, must not emit anything.
    QCOMPARE(SignalCount(), 0);
    QCOMPARE(m_view->Kind(), kind);
    QCOMPARE(m_view->Index(), index);
}

// Each row opens one value row, commits one choice by typing or from the list, then checks the
// single signal, the stored record, the text shown and the page length that follows.
void TestBrelvaPanel::edits_data()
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

    // Same layout as in pages_data, with an optional red byte for the colour row.
    auto pad = [](int type, int cc, int ch, int mode, int off, int on, int r = 10) {
        return Bytes({type, cc, ch, mode, off, on, r, 20, 30});
    };
    // A typed 128 is clamped to 127 into the Max byte (byte 5); a Switched page has six rows plus
    // three colours, nine in all.
    QTest::newRow("switched pad Max 128") << int(brelva_panel::kPad) << 4 << pad(2, 7, 0, 0, 4, 5) << 4 << true
                                          << "128" << "127" << pad(2, 7, 0, 0, 4, 127) << 9;
    // Colours run to 255: the 256 typed into row 7 is stored as 255 in byte 6.
    QTest::newRow("pad colour 256") << int(brelva_panel::kPad) << 4 << pad(2, 7, 0, 0, 4, 5) << 7 << true << "256"
                                    << "255" << pad(2, 7, 0, 0, 4, 5, 255) << 9;
    // Choosing Global stores 16 in the channel byte; a Patch Change page has five rows plus three
    // colours.
    QTest::newRow("pad channel Global") << int(brelva_panel::kPad) << 4 << pad(1, 7, 0, 0, 4, 5) << 5 << false
                                        << "Global" << "Global" << pad(1, 7, 16, 0, 4, 5) << 8;
    // Picking Note for an unknown type writes 3 into byte 0 and keeps note number 61; the page
    // grows from one row to seven.
    QTest::newRow("pad type 9 to Note") << int(brelva_panel::kPad) << 40 << pad(9, 61, 0, 0, 4, 5) << 1 << false
                                        << "Note" << "Note" << pad(3, 61, 0, 0, 4, 5) << 7;
    // Changing the type keeps byte 1 (61) and mode 1; only byte 0 changes, from 3 to 1.
    QTest::newRow("pad Note to Patch Change keeps its number") << int(brelva_panel::kPad) << 0
        << pad(3, 61, 0, 1, 4, 5) << 1 << false << "Patch Change" << "Patch Change" << pad(1, 61, 0, 1, 4, 5) << 8;
    // Note names map onto byte 1: picking G9 stores 127, the highest name in the list.
    QTest::newRow("pad note name") << int(brelva_panel::kPad) << 0 << pad(3, 61, 0, 1, 4, 5) << 2 << false << "G9"
                                   << "G9" << pad(3, 127, 0, 1, 4, 5) << 7;
    // Choosing the value already selected still sends one signal, carrying the unchanged record.
    QTest::newRow("pad same mode again") << int(brelva_panel::kPad) << 0 << pad(3, 61, 0, 1, 4, 5) << 3 << false
                                         << "Toggle" << "Toggle" << pad(3, 61, 0, 1, 4, 5) << 7;

    // Only the mode byte changes, from 0 to 2; Left and Right keep 20 and 100, though the page now
    // hides them and shows four rows.
    QTest::newRow("knob Absolute to Relative2 keeps values") << int(brelva_panel::kKnob) << 2
        << Bytes({1, 7, 100, 20, 0, 3}) << 3 << false << "Relative2" << "Relative2" << Bytes({1, 7, 100, 20, 2, 3})
        << 4;
    // Mode 2 has no meaning for NRPN/RPN, so the type change also writes mode 1, and row 3 then
    // reads RPN.
    QTest::newRow("knob Continuous mode 2 to NRPN/RPN shows RPN") << int(brelva_panel::kKnob) << 2
        << Bytes({1, 7, 100, 20, 2, 3}) << 1 << false << "NRPN/RPN" << "NRPN/RPN" << Bytes({2, 7, 100, 20, 1, 3})
        << 5;
    // Row 2 is the NRPN/RPN Mode Option row; choosing RPN stores mode 1.
    QTest::newRow("slider NRPN to RPN") << int(brelva_panel::kSlider) << 1 << Bytes({2, 7, 100, 20, 0, 3}) << 2
                                        << false << "RPN" << "RPN" << Bytes({2, 7, 100, 20, 1, 3}) << 5;
    // Row 4 of an NRPN/RPN knob is MSB, byte 2: a typed 200 is clamped to 127.
    QTest::newRow("knob MSB 200") << int(brelva_panel::kKnob) << 2 << Bytes({2, 7, 100, 20, 0, 3}) << 4 << true
                                  << "200" << "127" << Bytes({2, 7, 127, 20, 0, 3}) << 5;
    // A negative Lower Value is stored and shown as 0.
    QTest::newRow("slider lower value") << int(brelva_panel::kSlider) << 1 << Bytes({1, 7, 100, 20, 0, 3}) << 4
                                        << true << "-3" << "0" << Bytes({1, 7, 100, 0, 0, 3}) << 6;
    // Going back to Absolute brings back the Lower and Upper rows, from four rows to six.
    QTest::newRow("slider Relative1 to Absolute") << int(brelva_panel::kSlider) << 1 << Bytes({1, 7, 100, 20, 1, 3})
        << 3 << false << "Absolute" << "Absolute" << Bytes({1, 7, 100, 20, 0, 3}) << 6;

    // Choosing MMC Reset stores command 13 in byte 4; an MMC page has three rows plus three
    // colours.
    QTest::newRow("transport MMC Reset") << int(brelva_panel::kTransportKey) << 3
        << Bytes({2, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3}) << 3 << false << "MMC Reset" << "MMC Reset"
        << Bytes({2, 1, 0, 127, 13, 127, 0, 0, 1, 2, 3}) << 6;
    // Channel row 6 of a Switched key writes 16 into byte 7.
    QTest::newRow("transport switched channel Global") << int(brelva_panel::kTransportKey) << 3
        << Bytes({1, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3}) << 6 << false << "Global" << "Global"
        << Bytes({1, 1, 0, 127, 5, 127, 0, 16, 1, 2, 3}) << 9;
    // The behaviour byte becomes 1 while the page keeps its nine rows.
    QTest::newRow("transport mode option does not redraw") << int(brelva_panel::kTransportKey) << 3
        << Bytes({1, 1, 0, 127, 5, 127, 0, 0, 1, 2, 3}) << 3 << false << "Toggle" << "Toggle"
        << Bytes({1, 1, 1, 127, 5, 127, 0, 0, 1, 2, 3}) << 9;

    // The global channel list is one-based in its text, so choosing "16" stores 15.
    QTest::newRow("global channel 16") << int(brelva_panel::kGlobal) << 0 << Raw(GlobalRecord("Preset01", 0, 6)) << 2
                                       << false << "16" << "16" << Raw(GlobalRecord("Preset01", 15, 6)) << 2;
    // Typing a name leaves the channel and slot bytes as they were.
    QTest::newRow("global name") << int(brelva_panel::kGlobal) << 0 << Raw(GlobalRecord("Preset01", 0, 6)) << 1
                                 << true << "New_Name-1" << "New_Name-1" << Raw(GlobalRecord("New_Name-1", 0, 6)) << 2;
}

void TestBrelvaPanel::edits()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, record);
    QFETCH(int, row);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    // rowsAfter is the page length after the commit, since some edits redraw the page with other
    // rows.
    QFETCH(int, rowsAfter);

    SetStoredRecord(kind, index, record);
    Select(kind, index);
    Open(row);
    // Typed rows must open the line edit and list rows the combo box; each branch checks that the
    // opposite editor is not the one in use.
    if (typed) {
        QLineEdit* edit = m_view->LineEdit();
        QVERIFY(edit->isVisible());
        QVERIFY(!m_view->ComboMode());
        edit->clear();
        QTest::keyClicks(edit, text);
        // Return is what commits the typed text.
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        QComboBox* combo = m_view->ComboBox();
        QVERIFY(combo->isVisible());
        QVERIFY(m_view->ComboMode());
        // The match must be exact, so "RPN" selects its own entry and not "NRPN/RPN".
        const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(text));
        combo->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which only user interaction raises, so
        // the test emits it to commit the choice.
        emit combo->activated(i);
    }

    // One signal, of the kind, with the index and the whole record; the
    // main window's store put it into the preset.
    QCOMPARE(SignalCount(), 1);
    QCOMPARE(m_spy[kind]->count(), 1);
    int sentIndex = -1;
    // The whole record is sent, not just the edited field, so every byte is compared.
    QCOMPARE(LastSignalled(kind, &sentIndex), stored);
    QCOMPARE(sentIndex, index);
    // The record in the helper comes from the lambda connected in init.
    QCOMPARE(StoredRecord(kind, index), stored);
    QCOMPARE(m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(row))->text(), shown);
    QVERIFY(m_view->findChild<CLableEx*>(QStringLiteral("value_%1").arg(row))->isVisible());
    QCOMPARE(VisibleRows(), rowsAfter);
    // After a commit no row is being edited and both editors are hidden.
    QCOMPARE(m_view->EditRow(), -1);
    QVERIFY(!m_view->LineEdit()->isVisible());
    QVERIFY(!m_view->ComboBox()->isVisible());
}

// init leaves the Global page drawn, so row 2 is the global channel row.
void TestBrelvaPanel::listsOfTheGlobalAndPadRows()
{
    // The global channel list has no "Global".
    Open(2);
    QComboBox* combo = m_view->ComboBox();
    QCOMPARE(combo->count(), 16);
    QCOMPARE(combo->itemText(0), QStringLiteral("1"));
    QCOMPARE(combo->itemText(15), QStringLiteral("16"));
    QCOMPARE(combo->width(), 100);
    // Closing the editor without a choice must send nothing, which the final SignalCount check
    // confirms.
    m_view->ResetInputStatus();

    // Row 1's list is as wide as the captions; a Note pad's 128 names open 38.5 rows high.
    SetStoredRecord(brelva_panel::kPad, 9, Bytes({3, 60, 0, 0, 0, 127, 1, 2, 3}));
    Select(brelva_panel::kPad, 9);
    Open(1);
    QCOMPARE(combo->width(), 130);
    QCOMPARE(combo->currentText(), QStringLiteral("Note"));
    // Opening row 2 while row 1 is still open reuses the same combo box, now narrower and holding
    // the 128 note names.
    Open(2);
    QCOMPARE(combo->width(), 100);
    QCOMPARE(combo->count(), 128);
    QCOMPARE(combo->currentText(), QStringLiteral("C4"));
    const int h = combo->view()->sizeHintForRow(0);
    // The list is capped at 38 and a half rows; for a row height of 20 that is 38 * 20 + 10 = 770.
    QCOMPARE(combo->view()->maximumHeight(), 38 * h + h / 2);
    // Row 4 of a Note pad is its channel, and its list ends with "Global" after the 16 channels.
    Open(4);
    QCOMPARE(combo->count(), 17);
    QCOMPARE(combo->itemText(16), QStringLiteral("Global"));
    m_view->ResetInputStatus();
    QCOMPARE(SignalCount(), 0);
}

void TestBrelvaPanel::presetName()
{
    // A nonzero channel and slot, to prove below that a name edit keeps them.
    Preset().global = GlobalRecord("Preset01", 3, 9);
    Select(brelva_panel::kGlobal, 0);
    QCOMPARE(m_view->SceneName(), QStringLiteral("Preset01"));

    // Only letters, digits, '_' and '-' can be typed.
    Open(1);
    QLineEdit* edit = m_view->LineEdit();
    edit->clear();
    // Typed characters pass a filter: space, '.' and '!' are dropped, leaving "abc_-9".
    QTest::keyClicks(edit, QStringLiteral("a b.c!_-9"));
    QCOMPARE(edit->text(), QStringLiteral("abc_-9"));

    // A pasted name of 30 characters is stored and shown as its first 23.
    edit->setText(QString(30, 'x'));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(SignalCount(), 1);
    // QByteArray reads up to the terminator, so the stored name has exactly 23 bytes before it.
    QCOMPARE(QByteArray(Preset().global.SceneName), QByteArray(23, 'x'));
    QCOMPARE(m_view->findChild<CLableEx*>("value_1")->text(), QString(23, 'x'));
    QCOMPARE(m_view->SceneName(), QString(23, 'x'));
    QCOMPARE(int(Preset().global.MidiChannel), 3);
    QCOMPARE(int(Preset().global.preset), 9);

    // A name filling its field without a terminator shows its 51 bytes, no more.
    std::memset(Preset().global.SceneName, 'L', sizeof Preset().global.SceneName);
    Select(brelva_panel::kGlobal, 0);
    QCOMPARE(m_view->findChild<CLableEx*>("value_1")->text(), QString(51, 'L'));
}

void TestBrelvaPanel::typedNameSurvivesClickOnChannel()
{
    // The name typed before a click on the channel value is kept, not dropped
    // by the channel row's number validator.
    Open(1);
    m_view->LineEdit()->clear();
    QTest::keyClicks(m_view->LineEdit(), QStringLiteral("Kept"));
    // Clicking another value commits the pending name before the channel row opens with its number
    // validator.
    QTest::mouseClick(m_view->findChild<CLableEx*>("value_2"), Qt::LeftButton);
    QCOMPARE(m_spy[brelva_panel::kGlobal]->count(), 1);
    QCOMPARE(QByteArray(Preset().global.SceneName), QByteArray("Kept"));
    QCOMPARE(m_view->findChild<CLableEx*>("value_1")->text(), QStringLiteral("Kept"));
    QVERIFY(m_view->ComboBox()->isVisible());
    // The click then opens row 2's list editor.
    QCOMPARE(m_view->EditRow(), 2);
}

void TestBrelvaPanel::sentSlotSurvivesNextGlobalEdit()
{
    // Send writes the slot into the helper behind the panel; the main window
    // refreshes the panel's copy, so the next global edit carries the new slot.
    Preset().global.preset = 0;
    Select(brelva_panel::kGlobal, 0);
    // The test expects this to write slot 11 into the helper's global record, which the panel's
    // copy does not see until it is refreshed.
    Helper().SetPresetIndex(11);
    // Refreshes the working copy with the helper's record, as the main window does after a send.
    m_view->RefreshWorkingCopy(brelva_panel::kGlobal, 0, reinterpret_cast<const unsigned char*>(&Preset().global));
    Open(2);
    QComboBox* combo = m_view->ComboBox();
    // List index 4 is channel "5", stored zero-based as 4.
    combo->setCurrentIndex(4);
    emit combo->activated(4);
    QCOMPARE(SignalCount(), 1);
    QCOMPARE(int(Preset().global.MidiChannel), 4);
    // The edit sent the refreshed copy, so slot 11 survives instead of the 0 drawn before.
    QCOMPARE(int(Preset().global.preset), 11);
}

// Each index lies one past its array's end (pads run 0 to 47, knobs and sliders 0 to 7, transport
// keys 0 to 5), plus -1.
void TestBrelvaPanel::indexBeyondRangeChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");

    QTest::newRow("pad 48") << int(brelva_panel::kPad) << 48;
    QTest::newRow("knob 8") << int(brelva_panel::kKnob) << 8;
    QTest::newRow("slider 8") << int(brelva_panel::kSlider) << 8;
    QTest::newRow("transport key 6") << int(brelva_panel::kTransportKey) << 6;
    QTest::newRow("pad -1") << int(brelva_panel::kPad) << -1;
}

void TestBrelvaPanel::indexBeyondRangeChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, index);

    // A Switched pad, drawn as six rows plus three colours.
    Preset().pad[3] = BrelvaPad {2, 7, 0, 0, 4, 5, 10, 20, 30};
    Select(brelva_panel::kPad, 3);
    // The working copy of pad 3, to compare after the rejected update.
    const QByteArray copy = m_view->WorkingCopy(brelva_panel::kPad);
    // Records with a mode to mend: a drawing would change them.
    BrelvaPad pad {2, 1, 1, 9, 1, 1, 1, 1, 1};
    BrelvaKnob knob {1, 1, 1, 1, 9, 1};
    BrelvaSlider slider {2, 1, 1, 1, 9, 1};
    // Zeroed apart from AssignType 2, which the pages rows show as MMC.
    BrelvaTransportKey key {};
    key.AssignType = 2;
    switch (kind) {
    case brelva_panel::kPad: m_view->UpdatePadInfo(index, pad, false); break;
    case brelva_panel::kKnob: m_view->UpdateKnobInfo(index, knob, false); break;
    case brelva_panel::kSlider: m_view->UpdateSliderInfo(index, slider, false); break;
    default: m_view->UpdateTransportKeyInfo(index, key, false); break;
    }
    // Kind, Index, working copy, title and row count must all still show pad 3.
    QCOMPARE(m_view->Kind(), int(brelva_panel::kPad));
    QCOMPARE(m_view->Index(), 3);
    QCOMPARE(m_view->WorkingCopy(brelva_panel::kPad), copy);
    QCOMPARE(m_view->findChild<CLableEx*>("text_title")->text(), QStringLiteral("Pad 4"));
    QCOMPARE(VisibleRows(), 9);
    // The caller's records still read 9, so nothing mended them.
    QCOMPARE(int(pad.ModeOption), 9);
    QCOMPARE(int(knob.ModeOption), 9);
    QCOMPARE(int(slider.ModeOption), 9);
}

// QTEST_MAIN builds the application object the widgets need, then runs every private slot above in
// order.
QTEST_MAIN(TestBrelvaPanel)
#include "tst_brelva_panel.moc"
