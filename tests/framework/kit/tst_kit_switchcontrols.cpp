// Kit pieces of the scene surfaces' switch controls: the page a switch record
// shows by assign type, the summary a switch control's face draws, and the
// looks a button takes as it is hovered, left and toggled.
#include "kit/ButtonFace.h"
#include "kit/ButtonLooks.h"
#include "kit/SwitchControls.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A switch record whose CC number sits at offset 1.
struct Switch
{
    unsigned char AssignType, CCNumber, MidiChannel, Behavior, OnValue, OffValue, R, G, B;
};

// Test converters: Text names the codes 0 to 2 and returns "" for any other code, and Value always
// returns 0.
const char* Text(signed char v) { return v == 0 ? "Zero" : v == 1 ? "One" : v == 2 ? "Two" : ""; }
int Value(const char*) { return 0; }

// Built once from the Switch layout, so the rows' offsets follow its fields.
const kit::SwitchFields kFields = kit::SwitchFieldsOf<Switch>({Text, Value});

// Collects the captions of the first rowCount rows, in order.
QStringList Captions(const kit::PanelPage& page)
{
    QStringList out;
    for (int i = 0; i < page.rowCount; ++i)
        out << QLatin1String(page.rows[i].caption);
    return out;
}

// Left and right texts of the three lines; hidden labels as "-".
QStringList FaceTexts(QPushButton& button, const kit::ButtonFace& face)
{
    // Walks three lines of left and right labels, so the face must have three lines, or Label
    // would return null.
    QStringList out;
    for (int line = 0; line < 3; ++line) {
        for (int side = 0; side < 2; ++side) {
            QLabel* label = face.Label(line, side);
            out << (label->isVisibleTo(&button) ? label->text() : QStringLiteral("-"));
        }
    }
    return out;
}

} // namespace

class TestKitSwitchControls : public QObject
{
    Q_OBJECT
private slots:
    void pageRowsByAssignType_data();
    void pageRowsByAssignType();
    void summaryReplacesTheWholeFace_data();
    void summaryReplacesTheWholeFace();
    void looksFollowTheButton();
};

// noteHasOnValue changes only the note page (type 2), adding or dropping its ON row. Type 3 is
// unknown and shows the type row alone, without colours.
void TestKitSwitchControls::pageRowsByAssignType_data()
{
    QTest::addColumn<bool>("noteHasOnValue");
    QTest::addColumn<int>("assignType");
    QTest::addColumn<QStringList>("captions");
    const QStringList colours{"Color R:", "Color G:", "Color B:"};
    QTest::newRow("none") << true << 0 << QStringList{"Assign Type:"} + colours;
    QTest::newRow("control change") << false << 1
                                    << QStringList{"Assign Type:", "CC Number:", "ON Value:", "OFF Value:", "Act:",
                                                   "MIDI Channel:"} + colours;
    QTest::newRow("note with ON") << true << 2
                                  << QStringList{"Assign Type:", "Note Number:", "ON Value:", "Act:", "MIDI Channel:"}
                                         + colours;
    QTest::newRow("note without ON") << false << 2
                                     << QStringList{"Assign Type:", "Note Number:", "Act:", "MIDI Channel:"} + colours;
    QTest::newRow("unknown type") << true << 3 << QStringList{"Assign Type:"};
}

void TestKitSwitchControls::pageRowsByAssignType()
{
    QFETCH(bool, noteHasOnValue);
    QFETCH(int, assignType);
    QFETCH(QStringList, captions);
    // "Act:" is the caption of the behaviour row.
    const kit::SwitchRows rows = kit::MakeSwitchRows(kFields, {Text, Value}, "Act:", noteHasOnValue);
    const kit::PanelPage page = kit::SwitchPageFor(QStringLiteral("S"), rows, static_cast<unsigned char>(assignType));
    QCOMPARE(Captions(page), captions);
    // The number row writes the CC/note byte whatever the type calls it.
    if (assignType == 1 || assignType == 2)
        QCOMPARE(page.rows[1].offset, int(offsetof(Switch, CCNumber)));
}

// Behaviour 1 shows "TOG" and behaviour 2 leaves that label empty. Type 0 shows "NO ASSIGN" and
// hides the rest, and type 4 hides all six labels.
void TestKitSwitchControls::summaryReplacesTheWholeFace_data()
{
    QTest::addColumn<int>("assignType");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QStringList>("face");
    QTest::newRow("toggle") << 1 << 1 << QStringList{"CTRL", "7", "TOG", "-", "CH", "G"};
    QTest::newRow("unknown behaviour: empty, not the old text") << 1 << 2 << QStringList{"CTRL", "7", "", "-", "CH", "G"};
    QTest::newRow("no assign") << 0 << 0 << QStringList{"NO ASSIGN", "-", "-", "-", "-", "-"};
    QTest::newRow("unknown type: blank") << 4 << 0 << QStringList{"-", "-", "-", "-", "-", "-"};
}

void TestKitSwitchControls::summaryReplacesTheWholeFace()
{
    QFETCH(int, assignType);
    QFETCH(int, behaviour);
    QFETCH(QStringList, face);
    QPushButton button;
    kit::ButtonFace labels(&button, {{"a", "b"}, {"c", "d"}, {"e", "f"}}, QMargins());
    // First another control's summary, so every label holds a text.
    kit::ShowSwitchSummary(labels, {2, 60, 0, 3});
    kit::ShowSwitchSummary(labels, {static_cast<unsigned char>(assignType), 7, static_cast<unsigned char>(behaviour), 16});
    QCOMPARE(FaceTexts(button, labels), face);
}

void TestKitSwitchControls::looksFollowTheButton()
{
    QPushButton button;
    button.setCheckable(true);
    QStringList looks;
    // Each look reported is appended in order, so the comparison pins both which events report a
    // look and what they report.
    kit::FollowButtonLooks(&button, [&looks](kit::ButtonLook look) {
        looks << (look == kit::ButtonLook::Normal ? "normal" : look == kit::ButtonLook::Hover ? "hover" : "on");
    });
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    button.setChecked(true);
    QApplication::sendEvent(&button, &enter); // entering a button that is on keeps its look
    QApplication::sendEvent(&button, &leave);
    button.setChecked(false);
    QCOMPARE(looks, (QStringList{"normal", "hover", "normal", "on", "on", "normal"}));
}

QTEST_MAIN(TestKitSwitchControls)
#include "tst_kit_switchcontrols.moc"
