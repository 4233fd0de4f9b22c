// The Quorin batch edit tool on its own: the form each assignment type shows,
// what a type change keeps, the start state, and the runs that APPLY writes.
#include "QuorinTestEnv.h"

#include "editors/quorin/AutoPopulateToolDlg.h"
#include "CommUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <QtTest>

using namespace quorin_test;

namespace {

// "" for a hidden widget, else a description of what it shows.
QString LabelState(QLabel* label) { return label->isHidden() ? QString() : label->text(); }

// Describes a combo as "text=data" for every item, joined by commas, then "@" and the current
// index; a hidden combo gives "". For example, the knob type combo at start reads
// "CC=0,AFTERTOUCH=1,INC/DEC 1=2,INC/DEC 2=3@0".
QString ComboState(QComboBox* combo)
{
    if (combo->isHidden())
        return QString();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << QStringLiteral("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt());
    return QStringLiteral("%1@%2").arg(items.join(',')).arg(combo->currentIndex());
}

// Gives geometry and text as "x,y,w,h:text" so one string checks both where an edit sits and what
// it holds; a hidden edit gives "".
QString EditState(QLineEdit* edit)
{
    if (edit->isHidden())
        return QString();
    const QRect g = edit->geometry();
    return QStringLiteral("%1,%2,%3,%4:%5").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(edit->text());
}

// Expected ComboState of an order combo: two items, with the first one current.
QString OrderItems() { return QStringLiteral("Ascending=0,Descending=1@0"); }

// Expected ComboState of the scale combo: ten scales with data 0 to 9, with Chromatic current.
QString ScaleItems()
{
    return QStringLiteral("Chromatic=0,Major=1,Minor=2,Phrygian=3,Melodic Minor=4,Harmonic Minor=5,"
                          "Mixolydian=6,Lydian=7,Dorian=8,Locrian=9@0");
}

// Log lines reach Qt's message handler as debug messages; collect them.
QStringList g_messages;
// Message handler for colourAndNoteChoices; it records only the text, so the tests match the end
// of each log line.
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }

// An expected-values vector of the given length in which every control is marked -1, meaning its
// byte must keep its old value.
QVector<int> Unchanged(int count) { return QVector<int>(count, -1); }

// An owner that notes what the tool asks of it, in order.
class RecordingOwner : public quorin::BatchToolOwner
{
public:
    // Each override only appends a fixed word, so a test compares the whole call order with one
    // QStringList.
    void EndPanelEdit() override { calls << QStringLiteral("end edit"); }
    void OnUpdatePopulatePad() override { calls << QStringLiteral("redraw pads"); }
    void OnUpdatePopulateKnob() override { calls << QStringLiteral("redraw knobs"); }
    QStringList calls;
};

// Values `first`, `first`+1, ... into controls [from, to].
void Ramp(QVector<int>& v, int from, int to, int first, int step = 1)
{
    // The step may be 0 for a constant fill or negative for a falling run; `to` is inclusive, so
    // Ramp(v, 0, 15, 100) sets 16 entries to 100..115.
    for (int i = from; i <= to; ++i, first += step)
        v[i] = first;
}

} // namespace

// Drives the batch edit dialog directly, with no main window; its runs write into the shared
// ProtocolHelper singleton that Helper() returns.
class TestQuorinBatchTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void padTypeForm_data();
    void padTypeForm();
    void knobTypeForm_data();
    void knobTypeForm();
    void typeChangeKeepsOnlyTheSharedRows_data();
    void typeChangeKeepsOnlyTheSharedRows();
    void applyRuns_data();
    void applyRuns();
    void colourAndNoteChoices();
    void applyAsksItsOwner_data();
    void applyAsksItsOwner();

private:
    // Looks a child widget up by object name. qFatal stops the run at once when the name is
    // missing, so a renamed widget fails with its name and not with a null dereference.
    template <typename T> T* Get(const QByteArray& name) const
    {
        T* w = m_tool->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name.constData());
        return w;
    }
    // Names of the ticked check boxes prefix1..prefix<count>, in number order.
    QStringList Ticks(const char* prefix, int count) const;

    // Built afresh in init and destroyed in cleanup, so every test starts from the dialog's start
    // state.
    std::unique_ptr<AutoPopulateToolDlg> m_tool;
};

// Creates the private application directory before Config loads, so the settings come from the
// test directory.
void TestQuorinBatchTool::initTestCase()
{
    AppDir();
    Config::GetInstance().Load();
}

// Clears the simulated controllers and the shared preset first, so a run never sees records left
// behind by an earlier test.
void TestQuorinBatchTool::init()
{
    hidsim::Reset();
    Helper().Reset();
    // The dialog has no owner here, so APPLY only writes the preset; applyAsksItsOwner rebuilds it
    // with a recording owner.
    m_tool = std::make_unique<AutoPopulateToolDlg>(nullptr, nullptr);
}

void TestQuorinBatchTool::cleanup() { m_tool.reset(); }

// Every box from 1 to count must exist, because Get aborts on a missing one.
QStringList TestQuorinBatchTool::Ticks(const char* prefix, int count) const
{
    QStringList ticked;
    for (int i = 1; i <= count; ++i) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(i);
        if (Get<QCheckBox>(name)->isChecked())
            ticked << QString::fromLatin1(name);
    }
    return ticked;
}

// Checks the dialog as constructed, before anything is typed or picked.
void TestQuorinBatchTool::startState()
{
    QCOMPARE(m_tool->windowTitle(), QString("Batch Edit Tool: "));
    QCOMPARE(m_tool->minimumSize(), QSize(701, 418));
    QCOMPARE(m_tool->maximumSize(), QSize(701, 418));
    QCOMPARE(m_tool->objectName(), QString("AutoPopulateToolDlg"));
    QVERIFY(m_tool->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_tool->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(Get<QPushButton>("btn_color")->styleSheet(),
             QString("border: 2px solid #ffffff; background-color: #2e7fee;"));
    QCOMPARE(Get<QComboBox>("comboBox_pad_1")->currentText(), QString("NOTE"));
    QCOMPARE(Get<QComboBox>("comboBox_knob_1")->currentText(), QString("CC"));
    QCOMPARE(Get<QComboBox>("comboBox_pad_5")->count(), 128);
    // The pad note combo lists all 128 MIDI notes by name; the item data is the note number and
    // note 0 is current.
    QCOMPARE(Get<QComboBox>("comboBox_pad_5")->currentText(), QString(CCommUtils::Note2Name(0)));
    QCOMPARE(Get<QComboBox>("comboBox_pad_5")->itemData(127).toInt(), 127);
    QCOMPARE(Get<QLineEdit>("edit_pad_start")->text(), QString("0"));
    // The pad and knob channel lists both show 1..16 with data 1..16, and channel 1 is current.
    for (const char* channels : {"comboBox_pad_6", "comboBox_knob_5"}) {
        QComboBox* combo = Get<QComboBox>(channels);
        QCOMPARE(combo->count(), 16);
        QCOMPARE(combo->currentText(), QString("1"));
        QCOMPARE(combo->itemData(15).toInt(), 16);
    }
    QCOMPARE(ComboState(Get<QComboBox>("comboBox_knob_1")), QString("CC=0,AFTERTOUCH=1,INC/DEC 1=2,INC/DEC 2=3@0"));
    QCOMPARE(ComboState(Get<QComboBox>("comboBox_pad_1")), QString("NOTE=0,PROGRAM=1,PROGRAM BANK=2@0"));
    const char* const labels[][2] = {{"text_title", "Batch Edit Tool"}, {"text_pad", "PADS"},
                                     {"text_knob", "KNOBS"},            {"text_pad_1", "ASSIGN TYPE"},
                                     {"text_pad_6", "MIDI CHANNEL"},    {"text_pad_7", "PAD COLOR"},
                                     {"text_knob_1", "ASSIGN TYPE"},    {"text_knob_7", "MIDI CHANNEL"},
                                     {"text_pad_apply", "Apply to Banks"}, {"text_knob_apply", "Apply to Banks"}};
    for (const auto& label : labels)
        QCOMPARE(Get<QLabel>(label[0])->text(), QString(label[1]));
    for (const char* bank : {"btn_pad_a", "btn_pad_b", "btn_pad_c", "btn_knob_a", "btn_knob_b", "btn_knob_c"}) {
        QPushButton* button = Get<QPushButton>(bank);
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QVERIFY(!button->isDefault());
    }
    // Pads have six check boxes and knobs five; all of them start unticked.
    QVERIFY(Ticks("checkBox_pad_", 6).isEmpty());
    QVERIFY(Ticks("checkBox_knob_", 5).isEmpty());

    // The title is a fixed prefix followed by the preset name; at start the name part is empty.
    m_tool->UpdatePresetName(QStringLiteral("Drums"));
    QCOMPARE(m_tool->windowTitle(), QString("Batch Edit Tool: Drums"));
}

// One row per pad assign type; the type column is the index in comboBox_pad_1.
void TestQuorinBatchTool::padTypeForm_data()
{
    // Rows 2 to 5: label, check box shown, combo (items@current), then the
    // MSB, LSB and START edits (x,y,w,h:text); "" = hidden.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("combos");
    QTest::addColumn<QStringList>("edits");

    // The expected note list: every note 0..127 as "name=number", with index 0 current.
    QStringList names;
    for (int n = 0; n < 128; ++n)
        names << QStringLiteral("%1=%2").arg(QString::fromUtf8(CCommUtils::Note2Name(static_cast<signed char>(n))))
                     .arg(n);
    const QString notes = names.join(',') + "@0";
    // NOTE uses rows 2 to 5 as AFT, MODE, SCALE and START, with START as the note combo; only the
    // START edit is shown, at width 71.
    QTest::newRow("NOTE") << 0 << QStringList{"AFT", "MODE", "SCALE", "START"} << "111"
                          << QStringList{"OFF=0,CHANNEL=1,POLY=2@0", "MOMENTARY=0,TOGGLE=1@0", ScaleItems(), notes}
                          << QStringList{"", "", "150,180,71,21:0"};
    // PROGRAM shows only ORDER and START; rows 4 and 5 are hidden, and START becomes a 161-wide
    // edit on the second row.
    QTest::newRow("PROGRAM") << 1 << QStringList{"ORDER", "START", "", ""} << "100"
                             << QStringList{OrderItems(), "", "", ""} << QStringList{"", "", "150,130,161,21:0"};
    // PROGRAM BANK has no combo in rows 2 and 3; they carry the MSB and LSB edits, at y 105 and
    // 130.
    QTest::newRow("PROGRAM BANK") << 2 << QStringList{"MSB", "LSB", "ORDER", "START"} << "111"
                                  << QStringList{"", "", OrderItems(), ""}
                                  << QStringList{"150,105,161,21:0", "150,130,161,21:0", "150,180,161,21:0"};
}

// Checks the pad form rows for one assign type after the type has been changed away and back.
void TestQuorinBatchTool::padTypeForm()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QString, checks);
    QFETCH(QStringList, combos);
    QFETCH(QStringList, edits);

    // Leave the type from another one, with edits typed in, so that the
    // form is rebuilt, not left as it started.
    QComboBox* typeCombo = Get<QComboBox>("comboBox_pad_1");
    // (type + 1) % 3 is always a different pad type, so the next setCurrentIndex really changes
    // the type and rebuilds the form.
    typeCombo->setCurrentIndex((type + 1) % 3);
    for (const char* edit : {"edit_msb", "edit_lsb", "edit_pad_start"})
        Get<QLineEdit>(edit)->setText("77");
    // A different note is picked as well; each expected edit text is "0", not "77", so choosing
    // the type must reset what was typed.
    Get<QComboBox>("comboBox_pad_5")->setCurrentIndex(40);
    typeCombo->setCurrentIndex(type);

    // Rows 2 to 5 map to r 0 to 3. Only rows 2 to 4 have a check box, hence the r < 3 guard.
    for (int r = 0; r < 4; ++r) {
        const QByteArray n = QByteArray::number(r + 2);
        QCOMPARE(LabelState(Get<QLabel>("text_pad_" + n)), labels[r]);
        QCOMPARE(ComboState(Get<QComboBox>("comboBox_pad_" + n)), combos[r]);
        if (r < 3)
            QCOMPARE(!Get<QCheckBox>("checkBox_pad_" + n)->isHidden(), checks[r] == '1');
    }
    const char* const names[] = {"edit_msb", "edit_lsb", "edit_pad_start"};
    for (int e = 0; e < 3; ++e)
        QCOMPARE(EditState(Get<QLineEdit>(names[e])), edits[e]);
}

// One row per knob assign type; the check box and combo columns cover rows 2 to 4 only.
void TestQuorinBatchTool::knobTypeForm_data()
{
    // Rows 2 to 6: label, check box shown (rows 2 to 4), combo (rows 2 to 4),
    // edit text; "" = hidden.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("combos");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("CC") << 0 << QStringList{"MIN", "MAX", "ORDER", "START", ""} << "111"
                        << QStringList{"", "", OrderItems()} << QStringList{"0", "127", "", "0", ""};
    QTest::newRow("AFTERTOUCH") << 1 << QStringList{"MIN", "MAX", "", "", ""} << "110" << QStringList{"", "", ""}
                                << QStringList{"0", "127", "", "", ""};
    QTest::newRow("INC/DEC 1") << 2 << QStringList{"VALUE", "ORDER", "START", "MSB", "LSB"} << "110"
                               << QStringList{"", OrderItems(), ""} << QStringList{"0", "", "0", "0", "0"};
    QTest::newRow("INC/DEC 2") << 3 << QStringList{"ORDER", "START", "", "", ""} << "100"
                               << QStringList{OrderItems(), "", ""} << QStringList{"", "0", "", "", ""};
}

// Same pattern as padTypeForm: switch to another knob type with "77" typed into every edit, then
// switch back and compare.
void TestQuorinBatchTool::knobTypeForm()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QString, checks);
    QFETCH(QStringList, combos);
    QFETCH(QStringList, edits);

    QComboBox* typeCombo = Get<QComboBox>("comboBox_knob_1");
    // (type + 1) % 4 cycles through the four knob types, so the type always changes before it is
    // set back.
    typeCombo->setCurrentIndex((type + 1) % 4);
    for (int r = 2; r <= 6; ++r)
        Get<QLineEdit>("edit_knob_" + QByteArray::number(r))->setText("77");
    typeCombo->setCurrentIndex(type);

    // Knob edit rows sit 25 px apart from y 280. Each edit keeps this place and size for every
    // type, even when hidden.
    static const int rowY[] = {280, 305, 330, 355, 380};
    for (int r = 0; r < 5; ++r) {
        const QByteArray n = QByteArray::number(r + 2);
        QCOMPARE(LabelState(Get<QLabel>("text_knob_" + n)), labels[r]);
        QLineEdit* edit = Get<QLineEdit>("edit_knob_" + n);
        QCOMPARE(edit->isHidden() ? QString() : edit->text(), edits[r]);
        QCOMPARE(edit->geometry(), QRect(150, rowY[r], 161, 21));
        if (r < 3) {
            QCOMPARE(!Get<QCheckBox>("checkBox_knob_" + n)->isHidden(), checks[r] == '1');
            QCOMPARE(ComboState(Get<QComboBox>("comboBox_knob_" + n)), combos[r]);
        }
    }
}

// Each row changes the assign type of one section from `from` to `to` after every box and two
// banks are set.
void TestQuorinBatchTool::typeChangeKeepsOnlyTheSharedRows_data()
{
    QTest::addColumn<bool>("pads");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("pads NOTE to PROGRAM BANK") << true << 0 << 2;
    QTest::newRow("pads PROGRAM BANK to PROGRAM") << true << 2 << 1;
    QTest::newRow("knobs CC to INC/DEC 1") << false << 0 << 2;
    QTest::newRow("knobs INC/DEC 1 to AFTERTOUCH") << false << 2 << 1;
}

// After a type change, rows 2 to 4 must lose their ticks. The type, channel and colour boxes, the
// bank buttons and the channel choice must stay as they were.
void TestQuorinBatchTool::typeChangeKeepsOnlyTheSharedRows()
{
    QFETCH(bool, pads);
    QFETCH(int, from);
    QFETCH(int, to);

    const QByteArray section = pads ? "pad" : "knob";
    // Pads have six check boxes (the sixth is PAD COLOR); knobs have five.
    const int boxes = pads ? 6 : 5;
    Get<QComboBox>("comboBox_" + section + "_1")->setCurrentIndex(from);
    for (int i = 1; i <= boxes; ++i)
        Get<QCheckBox>("checkBox_" + section + "_" + QByteArray::number(i))->setChecked(true);
    // Banks A and C are chosen and B is left off, so the check after the type change can tell kept
    // buttons from untouched ones.
    for (const char* bank : {"_a", "_c"})
        Get<QPushButton>("btn_" + section + bank)->setChecked(true);
    // Index 9 of the 1..16 channel list is channel 10, which is checked as text after the change.
    Get<QComboBox>("comboBox_" + section + (pads ? "_6" : "_5"))->setCurrentIndex(9);

    // The type change under test.
    Get<QComboBox>("comboBox_" + section + "_1")->setCurrentIndex(to);

    // Rows 2 to 4 are unticked; the type, channel (and colour) rows keep theirs.
    QStringList kept{"checkBox_" + section + "_1", "checkBox_" + section + "_5"};
    if (pads)
        kept << "checkBox_pad_6";
    QCOMPARE(Ticks("checkBox_" + section + "_", boxes), kept);
    QVERIFY(Get<QPushButton>("btn_" + section + "_a")->isChecked());
    QVERIFY(!Get<QPushButton>("btn_" + section + "_b")->isChecked());
    QVERIFY(Get<QPushButton>("btn_" + section + "_c")->isChecked());
    QCOMPARE(Get<QComboBox>("comboBox_" + section + (pads ? "_6" : "_5"))->currentText(), QString("10"));
}

// Each row gives the section and type, the bank letters to choose, the boxes to tick, the widget
// values, the record byte to read and the value expected for every control.
void TestQuorinBatchTool::applyRuns_data()
{
    QTest::addColumn<bool>("pads");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("banks");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("settings"); // "object=value": combos by text, edits by text
    QTest::addColumn<int>("field");            // byte of the record checked
    QTest::addColumn<QVector<int>>("expected"); // per control; -1 unchanged

    // Bank A is controls 0..15, B 16..31 and C 32..47. An ascending run from 100 over A and C
    // fills A with 100..115, skips B, and goes on in C with 116..127. It stops at 127, so only 12
    // pads in C change.
    QVector<int> v = Unchanged(48);
    Ramp(v, 0, 15, 100);
    Ramp(v, 32, 43, 116);
    QTest::newRow("pads PROGRAM ascending from 100 over A and C")
        << true << 1 << "ac" << QStringList{"checkBox_pad_2"}
        << QStringList{"comboBox_pad_2=Ascending", "edit_pad_start=100"} << 5 << v;

    v = Unchanged(48);
    // From 120, only 120..127 fit, so the first 8 pads of A change and the rest of A, B and C keep
    // their bytes.
    Ramp(v, 0, 7, 120);
    QTest::newRow("pads PROGRAM ascending from 120 stops after 127")
        << true << 1 << "abc" << QStringList{"checkBox_pad_2"}
        << QStringList{"comboBox_pad_2=Ascending", "edit_pad_start=120"} << 5 << v;

    v = Unchanged(48);
    // Descending from 20 over B and C: B gets 20 down to 5, and C goes on with 4 down to 0 on pads
    // 32..36, then stops.
    Ramp(v, 16, 31, 20, -1);
    Ramp(v, 32, 36, 4, -1);
    QTest::newRow("pads PROGRAM BANK descending from 20 over B and C")
        << true << 2 << "bc" << QStringList{"checkBox_pad_4"}
        << QStringList{"comboBox_pad_4=Descending", "edit_pad_start=20"} << 5 << v;

    v = Unchanged(48);
    // A Chromatic scale writes the note byte one semitone per pad: A gets 100..115 and B 116..127
    // on pads 16..27.
    Ramp(v, 0, 15, 100);
    Ramp(v, 16, 27, 116);
    QTest::newRow("pads NOTE Chromatic from 100 over A and B")
        << true << 0 << "ab" << QStringList{"checkBox_pad_4"}
        << QStringList{"comboBox_pad_4=Chromatic", "edit_pad_start=100"} << 1 << v;

    v = Unchanged(48);
    // The major steps 2,2,1,2,2,2,1 from 60 give 16 notes for bank A, ending at 86.
    const int major[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86};
    for (int i = 0; i < 16; ++i)
        v[i] = major[i];
    // Bank C carries on: 88, 89, 91, ... up to 127.
    {
        // Carries the same step cycle over into bank C. The run's 16th step (index 15 % 7 = 1, a
        // whole tone) takes 86 to 88; index 16 % 7 = 2 gives a half step to 89, and so on until a
        // note would pass 127.
        int note = 88;
        int k = 16;
        const int steps[] = {2, 2, 1, 2, 2, 2, 1};
        for (int i = 32; i < 48 && note <= 127; ++i) {
            v[i] = note;
            note += steps[k++ % 7];
        }
    }
    QTest::newRow("pads NOTE Major from 60 over A and C")
        << true << 0 << "ac" << QStringList{"checkBox_pad_4"}
        << QStringList{"comboBox_pad_4=Major", "edit_pad_start=60"} << 1 << v;

    v = Unchanged(48);
    // Starting at 127, a scale has room for one note: the first pad of the first chosen bank, B,
    // which is pad 16.
    v[16] = 127;
    QTest::newRow("pads NOTE scale from 127 writes one pad")
        << true << 0 << "bc" << QStringList{"checkBox_pad_4"}
        << QStringList{"comboBox_pad_4=Major", "edit_pad_start=127"} << 1 << v;

    // Only the ORDER box is ticked. The check reads byte 0, the assign type, which must keep its
    // old value for every pad.
    QTest::newRow("pads PROGRAM order without ASSIGN TYPE keeps the type")
        << true << 1 << "a" << QStringList{"checkBox_pad_2"}
        << QStringList{"comboBox_pad_2=Ascending", "edit_pad_start=0"} << 0 << Unchanged(48);

    v = Unchanged(48);
    // Ticking ASSIGN TYPE with PROGRAM chosen writes the type index 1 into byte 0 of every pad in
    // A (step 0 means a constant fill).
    Ramp(v, 0, 15, 1, 0);
    QTest::newRow("pads ASSIGN TYPE PROGRAM on A") << true << 1 << "a" << QStringList{"checkBox_pad_1"}
                                                   << QStringList{} << 0 << v;

    v = Unchanged(48);
    // POLY is item 2 of the aftertouch combo, so byte 4 becomes 2 on bank B.
    Ramp(v, 16, 31, 2, 0);
    QTest::newRow("pads NOTE aftertouch POLY on B") << true << 0 << "b" << QStringList{"checkBox_pad_2"}
                                                    << QStringList{"comboBox_pad_2=POLY"} << 4 << v;

    v = Unchanged(48);
    // TOGGLE is item 1 of the mode combo; byte 3 becomes 1 on bank C.
    Ramp(v, 32, 47, 1, 0);
    QTest::newRow("pads NOTE mode TOGGLE on C") << true << 0 << "c" << QStringList{"checkBox_pad_3"}
                                                << QStringList{"comboBox_pad_3=TOGGLE"} << 3 << v;

    v = Unchanged(48);
    // With no colour picked, the start colour #2e7fee is applied; its blue part 0xee = 238 lands
    // in byte 10 of all 48 pads.
    Ramp(v, 0, 47, 238, 0);
    QTest::newRow("pads PAD COLOR blue of the start colour") << true << 0 << "abc" << QStringList{"checkBox_pad_6"}
                                                             << QStringList{} << 10 << v;

    v = Unchanged(18);
    // There are 18 knobs in three banks of 6: A is 0..5, B 6..11 and C 12..17. The CC MAX value 42
    // goes to byte 3 of A and C.
    Ramp(v, 0, 5, 42, 0);
    Ramp(v, 12, 17, 42, 0);
    QTest::newRow("knobs CC MAX on A and C") << false << 0 << "ac" << QStringList{"checkBox_knob_3"}
                                             << QStringList{"edit_knob_3=42"} << 3 << v;

    v = Unchanged(18);
    // The INC/DEC 1 VALUE row writes 7 into byte 7 of the six bank-B knobs.
    Ramp(v, 6, 11, 7, 0);
    QTest::newRow("knobs INC/DEC 1 VALUE on B") << false << 2 << "b" << QStringList{"checkBox_knob_2"}
                                                << QStringList{"edit_knob_2=7"} << 7 << v;

    v = Unchanged(18);
    // With INC/DEC 2, row 2 is ORDER and edit 3 is START. Byte 2 counts 10..15 over A and 16..21
    // over B.
    Ramp(v, 0, 5, 10);
    Ramp(v, 6, 11, 16);
    QTest::newRow("knobs INC/DEC 2 CC ascending from 10 over A and B")
        << false << 3 << "ab" << QStringList{"checkBox_knob_2"}
        << QStringList{"comboBox_knob_2=Ascending", "edit_knob_3=10"} << 2 << v;

    // 128 is MSB 1, LSB 0; then 127, 126, ... with MSB 0, on into bank C.
    v = Unchanged(18);
    // MSB 1 and LSB 0 make 1 * 128 + 0 = 128. Knob 6 holds 128 (MSB 1, LSB 0); knobs 7..17 hold
    // 127 down to 117, all with MSB 0.
    v[6] = 1;
    Ramp(v, 7, 17, 0, 0);
    QTest::newRow("knobs INC/DEC 1 14-bit descending from 128 over B and C: MSB")
        << false << 2 << "bc" << QStringList{"checkBox_knob_3"}
        << QStringList{"comboBox_knob_3=Descending", "edit_knob_5=1", "edit_knob_6=0"} << 5 << v;
    v = Unchanged(18);
    v[6] = 0;
    // The LSB byte of the same run: 0 for 128, then 127 down to 117.
    Ramp(v, 7, 17, 127, -1);
    QTest::newRow("knobs INC/DEC 1 14-bit descending from 128 over B and C: LSB")
        << false << 2 << "bc" << QStringList{"checkBox_knob_3"}
        << QStringList{"comboBox_knob_3=Descending", "edit_knob_5=1", "edit_knob_6=0"} << 6 << v;
}

// Fills every record with 200, sets the form as a row says, presses APPLY and reads one byte of
// each record.
void TestQuorinBatchTool::applyRuns()
{
    QFETCH(bool, pads);
    QFETCH(int, type);
    QFETCH(QString, banks);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, settings);
    QFETCH(int, field);
    QFETCH(QVector<int>, expected);

    // A recognisable preset: every byte of every record distinct from the
    // values the runs write.
    for (int i = 0; i < 48; ++i)
        std::memset(&Helper().PadAt(i), 200, sizeof(TriggerPad));
    for (int i = 0; i < 18; ++i)
        std::memset(&Helper().KnobAt(i), 200, sizeof(Knob));

    const QByteArray section = pads ? "pad" : "knob";
    // The type is set before anything is ticked, because a type change unticks rows 2 to 4.
    Get<QComboBox>("comboBox_" + section + "_1")->setCurrentIndex(type);
    for (const QString& name : ticks)
        Get<QCheckBox>(name.toLatin1().constData())->setChecked(true);
    for (const QString& s : settings) {
        const QByteArray name = s.section('=', 0, 0).toLatin1();
        const QString value = s.section('=', 1);
        // findChild is used instead of Get, which would abort on a name that is an edit and not a
        // combo. A combo value must be one of its items.
        if (auto* combo = m_tool->findChild<QComboBox*>(QLatin1String(name))) {
            QVERIFY2(combo->findText(value) >= 0, name.constData());
            combo->setCurrentIndex(combo->findText(value));
        } else {
            Get<QLineEdit>(name.constData())->setText(value);
        }
    }
    // Bank letters map to btn_<section>_a/b/c; they are set last, once the form is complete.
    for (const QChar b : banks)
        Get<QPushButton>("btn_" + section + "_" + QByteArray(1, b.toLatin1()))->setChecked(true);

    // APPLY reacts to pressed(), so the signal is emitted directly with no mouse click.
    emit Get<QPushButton>("btn_" + section + "_apply")->pressed();

    const int count = pads ? 48 : 18;
    for (int i = 0; i < count; ++i) {
        const auto* record = pads ? reinterpret_cast<const unsigned char*>(&Helper().PadAt(i))
                                  : reinterpret_cast<const unsigned char*>(&Helper().KnobAt(i));
        // A -1 entry expects the 200 filler; the failure message names the control and the byte it
        // holds.
        QVERIFY2(int(record[field]) == (expected[i] < 0 ? 200 : expected[i]),
                 qPrintable(QStringLiteral("control %1: %2").arg(i).arg(record[field])));
    }
}

// The last two rows show that a press with nothing ticked, or with no bank chosen, makes no call
// to the owner.
void TestQuorinBatchTool::applyAsksItsOwner_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("bankChosen");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("pads") << QByteArray("pad") << true << true << QStringList{"end edit", "redraw pads"};
    QTest::newRow("knobs") << QByteArray("knob") << true << true << QStringList{"end edit", "redraw knobs"};
    QTest::newRow("pads, nothing ticked") << QByteArray("pad") << false << true << QStringList{};
    QTest::newRow("knobs, no bank") << QByteArray("knob") << true << false << QStringList{};
}

void TestQuorinBatchTool::applyAsksItsOwner()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, ticked);
    QFETCH(bool, bankChosen);
    QFETCH(QStringList, calls);
    RecordingOwner owner;
    // The tool is rebuilt with the recording owner in place of init's owner-less one.
    m_tool = std::make_unique<AutoPopulateToolDlg>(&owner, nullptr);
    Get<QCheckBox>("checkBox_" + section + "_1")->setChecked(ticked);
    Get<QPushButton>("btn_" + section + "_b")->setChecked(bankChosen);
    emit Get<QPushButton>("btn_" + section + "_apply")->pressed();
    QCOMPARE(owner.calls, calls);
    // Destroyed here, while `owner` is still alive, so the tool never outlives the owner it was
    // given.
    m_tool.reset();
}

// Checks that picking note 72 sets the START text and logs once, and that a chosen colour shows on
// the swatch and is logged once. APPLY with PAD COLOR on bank B must write r, g and b only to pads
// 16..31.
void TestQuorinBatchTool::colourAndNoteChoices()
{
    g_messages.clear();
    // The earlier handler is kept so that it can be put back before the checks run.
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    Get<QComboBox>("comboBox_pad_5")->setCurrentIndex(72);
    const QString startText = Get<QLineEdit>("edit_pad_start")->text();

    // 1, 20 and 255 are 01, 14 and ff in hex, so the swatch style must read #0114ff.
    m_tool->SetColor(QColor(1, 20, 255));
    const QString swatch = Get<QPushButton>("btn_color")->styleSheet();
    Get<QCheckBox>("checkBox_pad_6")->setChecked(true);
    Get<QPushButton>("btn_pad_b")->setChecked(true);
    emit Get<QPushButton>("btn_pad_apply")->pressed();
    // Restored before any QCOMPARE, so a failing check's own output is not caught by Collect.
    qInstallMessageHandler(previous);

    QCOMPARE(startText, QString("72"));
    QCOMPARE(swatch, QString("border: 2px solid #ffffff; background-color: #0114ff;"));
    // Each log line ends in a tab, the message and CRLF; the pattern matches the note combo
    // handler's line with index 72, and it must match exactly once.
    QCOMPARE(g_messages.filter(QRegularExpression("\\]\\ton OnPadNoteNmaeCurrentIndexChanged\\(72\\)\r\n$")).size(), 1);
    QCOMPARE(g_messages.filter(QRegularExpression("\\]\\tr:1, g:20, b:255\r\n$")).size(), 1);
    for (int i = 0; i < 48; ++i) {
        const TriggerPad& pad = Helper().PadAt(i);
        const bool written = i >= 16 && i < 32;
        // A freshly constructed ProtocolHelper gives the values that unwritten pads must still
        // hold.
        const TriggerPad fresh = ProtocolHelper().PadAt(i);
        QCOMPARE(int(pad.R), written ? 1 : int(fresh.R));
        QCOMPARE(int(pad.G), written ? 20 : int(fresh.G));
        QCOMPARE(int(pad.B), written ? 255 : int(fresh.B));
    }
}

QTEST_MAIN(TestQuorinBatchTool)
#include "tst_quorin_batchtool.moc"
