// The shared editing panel: each row kind's parsing, clamping, storing and
// showing, and the in-place editor frame on a small page table of its own.
#include "LableEx.h"
#include "kit/EditPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// Rows over a 64-byte record, one per kind.
const char* HoldText(signed char v)
{
    // Casts back to unsigned char, so any byte outside 0 to 2, including bytes above 127 that
    // arrive as negative values, falls to the empty default.
    switch (static_cast<unsigned char>(v)) {
    case 0: return "Off";
    case 1: return "On";
    case 2: return "Hold";
    default: return "";
    }
}

// Reverses HoldText by trying 0, 1 and 2 against an exact, case-sensitive match. Text that matches
// none returns 0, so "hold" is stored as "Off" (see the "option case differs" row).
int HoldValue(const char* text)
{
    for (int v = 0; v < 3; ++v) {
        if (std::strcmp(HoldText(static_cast<signed char>(v)), text) == 0)
            return v;
    }
    // No match is not an error here. The caller gets 0, the same as "Off".
    return 0;
}

namespace r = kit::rows;

// Big enough for every row in kKindRows: the long names span bytes 20 to 59 and the ranged byte
// sits at 60.
constexpr int kRecordSize = 64;
// The order must stay in step with RowId, because tests pick a row by indexing this array with
// those enum values. Both long-name rows cover the same 40 bytes and differ only in encoding.
const kit::PanelRow kKindRows[] = {
    r::Value7("v7", 0),
    r::Colour("colour", 1),
    r::Value14("v14", 2),
    r::Channel("channel", 4),
    r::PlainChannel("plain", 5),
    r::Option("option", 6, HoldText, HoldValue, 3),
    r::Note("note", 7),
    r::Mmc("mmc", 8),
    r::Signed("signed", 9, -12, 12, 12),
    r::Name("short name", 10, 8),
    r::Name("long name", 20, 40),
    r::Number("ranged", 60, 1, 4),
    r::Name("latin-1 name", 20, 40, kit::NameEncoding::Latin1),
};
// Each value is the position of its row in kKindRows. Adding or moving a row means updating both.
enum RowId { V7, Colour, V14, Channel, Plain, Option, Note, Mmc, Signed, ShortName, LongName, Ranged, Latin1Name };

// Each int is cut to a char, so 0xFF and 200 become single raw bytes in the expected field.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The fake model the frame is exercised on: a settings page (name, number) and
// a "thing" page whose rows depend on its type byte.
struct Thing
{
    // All fields are single bytes, so the test bytes in redrawDrawsFrom ({type, value, colour,
    // channel, note, hold}) map onto them in declaration order.
    unsigned char type;
    unsigned char value;
    unsigned char colour;
    unsigned char channel;
    unsigned char note;
    unsigned char hold;
};

struct Settings
{
    // Holds 30 bytes, but the panel's 23-character typing limit cuts names well before the end
    // (see nameValidator).
    char name[30];
    unsigned char number;
};

// The type option. Value 1 ("Short") is the one ThingPage answers with a two-row page.
const char* TypeText(signed char v)
{
    switch (static_cast<unsigned char>(v)) {
    case 0: return "Full";
    case 1: return "Short";
    default: return "";
    }
}

// Any text other than exactly "Short" stores 0, the "Full" type.
int TypeValue(const char* text) { return std::strcmp(text, "Short") == 0 ? 1 : 0; }

// Listed order gives panel row 1 to the name and row 2 to the number. The tests address rows
// 1-based in this way.
constexpr kit::PanelRow kSettingsRows[] = {
    r::Name("Name:", offsetof(Settings, name), sizeof(Settings::name)),
    r::Value7("Number:", offsetof(Settings, number)),
};
// Row order sets panel rows 1 to 6: Type, Value, Colour, Channel, Note, Hold. Only the Type row
// passes the trailing true, and picking it redraws the page in redrawKeepsRowsInPlace.
constexpr kit::PanelRow kThingRows[] = {
    r::Option("Type:", offsetof(Thing, type), TypeText, TypeValue, 2, true),
    r::Value7("Value:", offsetof(Thing, value)),
    r::Colour("Colour:", offsetof(Thing, colour)),
    r::Channel("Channel:", offsetof(Thing, channel)),
    r::Note("Note:", offsetof(Thing, note)),
    r::Option("Hold:", offsetof(Thing, hold), HoldText, HoldValue, 3),
};

// Ignores both index and record: the settings page always has the same two rows.
kit::PanelPage SettingsPage(int, const unsigned char*)
{
    kit::PanelPage page;
    page.title = QStringLiteral("Settings");
    page.rows = kSettingsRows;
    page.rowCount = 2;
    return page;
}

// Reads the record as a Thing, so it needs at least sizeof(Thing) bytes. Index 3 gives the title
// "Thing 4", as indexOutOfRangeChangesNothing expects.
kit::PanelPage ThingPage(int index, const unsigned char* record)
{
    kit::PanelPage page;
    page.title = QStringLiteral("Thing %1").arg(index + 1);
    page.rows = kThingRows;
    // A type byte of 1 keeps only Type and Value. Any other byte keeps all six rows.
    page.rowCount = reinterpret_cast<const Thing*>(record)->type == 1 ? 2 : 6;
    return page;
}

// Two gains, drawn from the panel's copy also when a redraw passes another record.
constexpr kit::PanelRow kGainRows[] = {
    r::Number("Gain 1:", 0, 0, 255),
    r::Number("Gain 2:", 1, 0, 255),
};
// The size of the gains record: one byte for each of the two Number rows, at offsets 0 and 1.
constexpr int kGainCount = 2;

// Ignores the record. The rows come straight from kGainRows through MakePage.
kit::PanelPage GainsPage(int, const unsigned char*) { return kit::MakePage(QStringLiteral("Gains"), kGainRows); }

// The correction hook for Thing records. It clamps hold above 2 down to 2, so a byte the option
// table lacks shows as "Hold".
void CorrectThing(unsigned char* record)
{
    auto* thing = reinterpret_cast<Thing*>(record);
    if (thing->hold > 2)
        thing->hold = 2;
}

// Kind ids passed to ShowPage. 7 is left unused so indexOutOfRangeChangesNothing can ask for an
// unknown kind, and pageChoosesItsForm adds a kind 3.
enum { kSettings = 1, kThing = 2, kGains = 9 };

// In each entry the second number acts as the highest accepted index. Thing takes indexes 0 to 3
// (4 is refused) and Settings takes only 0. The third number is the record size. Only Thing has a
// correction. The final true on gains makes redraws use the panel's copy (see redrawDrawsFrom).
std::vector<kit::PageKind> Kinds()
{
    return {
        {kSettings, 0, static_cast<int>(sizeof(Settings)), SettingsPage, nullptr},
        {kThing, 3, static_cast<int>(sizeof(Thing)), ThingPage, CorrectThing},
        {kGains, 1, kGainCount, GainsPage, nullptr, true},
    };
}

// Gives a record as the read-only byte pointer that ShowPage and RefreshWorkingCopy take.
template <class Record>
const unsigned char* Ptr(const Record& r)
{
    return reinterpret_cast<const unsigned char*>(&r);
}

// Copies at most sizeof(Record) bytes into a zeroed record. A short or empty array leaves the rest
// zero, and extra bytes are dropped.
template <class Record>
Record Decode(const QVariant& v)
{
    Record rec {};
    const QByteArray bytes = v.toByteArray();
    std::memcpy(&rec, bytes.constData(), std::min(sizeof rec, static_cast<size_t>(bytes.size())));
    return rec;
}

} // namespace

// Drives the free row functions (StoreRow, ShowRow, ListItems) directly and the CEditPanelBase
// frame through its editors and the _OnRecordEdited signal. A fresh panel is built for every test.
class TestKitEditPanel : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and leaves the Settings page shown with the name "Preset01" and the
    // number 7.
    void init();
    // Runs after each test. Deleting the host also deletes every panel a test parented to it.
    void cleanup();

    void rowStore_data();
    void rowStore();
    void rowShow_data();
    void rowShow();
    void listItems_data();
    void listItems();

    void commitOncePerOpening_data();
    void commitOncePerOpening();
    void typingLimit_data();
    void typingLimit();
    void nameValidator();
    void listOpensSizedAndOnItsText_data();
    void listOpensSizedAndOnItsText();
    void typedValueSurvivesClickOnAnotherRow_data();
    void typedValueSurvivesClickOnAnotherRow();
    void resetInputStatus();
    void redrawKeepsRowsInPlace();
    void redrawDrawsFrom_data();
    void redrawDrawsFrom();
    void correctionMendsCallerAndCopy();
    void indexOutOfRangeChangesNothing_data();
    void indexOutOfRangeChangesNothing();
    void refreshWorkingCopy();
    void numbersIgnoreDesktopLocale();
    void pageChoosesItsForm();
    void paintingAndEditorPlaceFollowGeometry_data();
    void paintingAndEditorPlaceFollowGeometry();

private:
    // Helpers: open a row, type into its line edit, pick a list item, and show a Thing page.
    void Open(int row);
    void Type(int row, const QString& text);
    void Pick(const QString& text);
    void ShowThing(int index, Thing thing);

    // Owns the host widget, and the host owns m_panel and any extra panels through Qt parenting.
    std::unique_ptr<QWidget> m_host;
    // Not owning. It is cleared in cleanup once the host is gone.
    kit::CEditPanelBase* m_panel = nullptr;
    // The records the panel is shown. They must outlive their ShowPage calls, so they live in the
    // fixture.
    Settings m_settings {};
    Thing m_thing {};
};

void TestKitEditPanel::init()
{
    // Each test gets a new host, so no editor state, focus or working copy carries over.
    m_host.reset(new QWidget);
    m_host->resize(400, 500);
    // The panel is built on the standard geometry with the three kinds from Kinds().
    m_panel = new kit::CEditPanelBase(kit::StandardGeometry(), Kinds(), m_host.get());
    m_panel->setGeometry(0, 0, 353, 480);
    // Clears the whole name array so every byte after "Preset01" is NUL.
    std::memset(&m_settings, 0, sizeof m_settings);
    std::strcpy(m_settings.name, "Preset01");
    m_settings.number = 7;
    // Type 0 gives the full six-row page. Channel 16 shows "Global", note 60 shows "C4" and hold 1
    // shows "On".
    m_thing = Thing {0, 10, 200, 16, 60, 1};
    // Arguments: kind, index, the record to draw, an optional writable record for corrections
    // (none here) and the redraw flag.
    m_panel->ShowPage(kSettings, 0, Ptr(m_settings), nullptr, false);
    m_host->show();
    // Waits for activation, because Type checks that the opened line edit really has focus.
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
}

void TestKitEditPanel::cleanup()
{
    m_host.reset();
    // The panel was deleted along with its host, so this pointer must not be used again.
    m_panel = nullptr;
}

void TestKitEditPanel::Open(int row)
{
    // Opens the row's editor: a line edit for typed rows, a combo box for list rows.
    m_panel->OpenRow(row);
}

void TestKitEditPanel::Type(int row, const QString& text)
{
    Open(row);
    QLineEdit* edit = m_panel->LineEdit();
    QVERIFY(edit->isVisible());
    QVERIFY(edit->hasFocus());
    // Clears first so the typed keys replace the shown value instead of appending to it.
    edit->clear();
    // Sends real key events, so the validator and the typing limit filter each character.
    QTest::keyClicks(edit, text);
}

void TestKitEditPanel::Pick(const QString& text)
{
    QComboBox* combo = m_panel->ComboBox();
    // Matches exactly and case-sensitively, so "Hold" and "hold" stay distinct.
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(i >= 0, qPrintable(text));
    // setCurrentIndex alone does not emit activated in Qt. The signal is emitted by hand to stand
    // for a user's pick, which is what commits.
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Passes m_thing both as the record to draw and as the writable target, so CorrectThing mends the
// fixture's own copy.
void TestKitEditPanel::ShowThing(int index, Thing thing)
{
    m_thing = thing;
    QVERIFY(m_panel->ShowPage(kThing, index, Ptr(m_thing), reinterpret_cast<unsigned char*>(&m_thing), false));
}

void TestKitEditPanel::rowStore_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field"); // the field's bytes afterwards
    QTest::addColumn<QString>("shown");

    // Numbers are clamped to the row's range, not rejected: 300 becomes 127 and -5 becomes 0 on a
    // 7-bit row.
    QTest::newRow("7-bit 300") << int(V7) << "300" << Bytes({127}) << "127";
    QTest::newRow("7-bit -5") << int(V7) << "-5" << Bytes({0}) << "0";
    // Text with no digits parses as 0. Leading blanks and a plus sign are accepted, and parsing
    // stops at the first non-digit, so " 12x" stores 12.
    QTest::newRow("7-bit abc") << int(V7) << "abc" << Bytes({0}) << "0";
    QTest::newRow("7-bit leading blanks, trailing junk") << int(V7) << " 12x" << Bytes({12}) << "12";
    QTest::newRow("7-bit plus sign") << int(V7) << "+45" << Bytes({45}) << "45";
    // A number too large even for int still clamps to the top, 127, instead of wrapping.
    QTest::newRow("7-bit beyond int") << int(V7) << "99999999999999" << Bytes({127}) << "127";
    // A colour row takes a full byte, 0 to 255.
    QTest::newRow("colour 300") << int(Colour) << "300" << Bytes({255}) << "255";
    QTest::newRow("colour 256") << int(Colour) << "256" << Bytes({255}) << "255";
    QTest::newRow("colour -5") << int(Colour) << "-5" << Bytes({0}) << "0";
    // A 14-bit value is stored low byte first: 300 is 0x012C, giving bytes {44, 1}. 20000 clamps
    // to 16383 (0x3FFF), giving {0xFF, 0x3F}.
    QTest::newRow("14-bit 300") << int(V14) << "300" << Bytes({44, 1}) << "300";
    QTest::newRow("14-bit 20000") << int(V14) << "20000" << Bytes({0xFF, 0x3F}) << "16383";
    // The ranged Number row clamps to its own 1 to 4, so 9 stores 4 and 0 stores 1.
    QTest::newRow("own range above") << int(Ranged) << "9" << Bytes({4}) << "4";
    QTest::newRow("own range below") << int(Ranged) << "0" << Bytes({1}) << "1";
    // "Global" is matched case-insensitively and stores 16. The shown text echoes the input as
    // typed.
    QTest::newRow("channel Global") << int(Channel) << "Global" << Bytes({16}) << "Global";
    QTest::newRow("channel global") << int(Channel) << "global" << Bytes({16}) << "global";
    // Channel n stores n - 1: 16 becomes byte 15 and 1 becomes byte 0.
    QTest::newRow("channel 16") << int(Channel) << "16" << Bytes({15}) << "16";
    QTest::newRow("channel 1") << int(Channel) << "1" << Bytes({0}) << "1";
    QTest::newRow("plain channel 16") << int(Plain) << "16" << Bytes({15}) << "16";
    // A channel row keeps any text to its channels: a stale or typed number
    // never stores a byte past channel 16 (nor Global unless named).
    QTest::newRow("channel 198") << int(Channel) << "198" << Bytes({15}) << "16";
    QTest::newRow("channel 1234567890") << int(Channel) << "1234567890" << Bytes({15}) << "16";
    QTest::newRow("channel beyond int") << int(Channel) << "99999999999999" << Bytes({15}) << "16";
    // 17 clamps to channel 16. Only the word stores the Global byte.
    QTest::newRow("channel 17 is not Global") << int(Channel) << "17" << Bytes({15}) << "16";
    // Zero, negatives, no digits and empty text all store byte 0 and show channel 1.
    QTest::newRow("channel 0") << int(Channel) << "0" << Bytes({0}) << "1";
    QTest::newRow("channel -3") << int(Channel) << "-3" << Bytes({0}) << "1";
    QTest::newRow("channel no digits") << int(Channel) << "abc" << Bytes({0}) << "1";
    QTest::newRow("channel empty") << int(Channel) << "" << Bytes({0}) << "1";
    QTest::newRow("plain channel 198") << int(Plain) << "198" << Bytes({15}) << "16";
    QTest::newRow("plain channel 0") << int(Plain) << "0" << Bytes({0}) << "1";
    // A plain channel has no Global entry, so the word counts as text with no digits and stores
    // byte 0.
    QTest::newRow("plain channel Global") << int(Plain) << "Global" << Bytes({0}) << "1";
    // The option stores HoldValue's index: "Hold" stores 2.
    QTest::newRow("option Hold") << int(Option) << "Hold" << Bytes({2}) << "Hold";
    QTest::newRow("option case differs") << int(Option) << "hold" << Bytes({0}) << "hold";
    // Note names store their note number: C4 is 60 and G9, the last, is 127. An unknown name
    // stores 0 but is shown as typed.
    QTest::newRow("note C4") << int(Note) << "C4" << Bytes({60}) << "C4";
    QTest::newRow("note G9") << int(Note) << "G9" << Bytes({127}) << "G9";
    QTest::newRow("note unknown") << int(Note) << "H2" << Bytes({0}) << "H2";
    // Mmc names store their list position counted from 1: "Rewind" is 5 and "MMC Reset", the
    // thirteenth, is 13.
    QTest::newRow("mmc Rewind") << int(Mmc) << "Rewind" << Bytes({5}) << "Rewind";
    QTest::newRow("mmc MMC Reset") << int(Mmc) << "MMC Reset" << Bytes({13}) << "MMC Reset";
    // The signed row stores the value plus 12, so -12 is byte 0 and 12 is byte 24. 20 clamps to 12
    // and stores 24.
    QTest::newRow("signed -12") << int(Signed) << "-12" << Bytes({0}) << "-12";
    QTest::newRow("signed 12") << int(Signed) << "12" << Bytes({24}) << "12";
    QTest::newRow("signed above range") << int(Signed) << "20" << Bytes({24}) << "12";
    // Names are written over stale bytes ('Z'): only the text and its terminator change.
    const QString cafe = QStringLiteral("Caf\u00E9");
    // The short name field is 8 bytes, so at most 7 characters fit, followed by the terminator.
    QTest::newRow("name cut to its field") << int(ShortName) << "abcdefghij" << QByteArray("abcdefg\0", 8) << "abcdefg";
    // The long field has 40 bytes, but the typing limit of 23 cuts the text. Bytes after the
    // terminator keep their 'Z'.
    QTest::newRow("name cut to the typing limit")
        << int(LongName) << QString(30, 'N') << QByteArray(23, 'N') + QByteArray(1, '\0') + QByteArray(16, 'Z')
        << QString(23, 'N');
    // An empty name writes only the terminator and leaves the other 7 bytes alone.
    QTest::newRow("empty name") << int(ShortName) << "" << QByteArray(1, '\0') + QByteArray(7, 'Z') << "";
    QTest::newRow("short name keeps the tail")
        << int(LongName) << "abc" << QByteArray("abc\0", 4) + QByteArray(36, 'Z') << "abc";
    // In UTF-8 "é" takes two bytes (C3 A9), so "Café" uses 5 bytes plus the terminator.
    QTest::newRow("utf-8 name") << int(LongName) << cafe << QByteArray("Caf\xC3\xA9\0", 6) + QByteArray(34, 'Z')
                                 << cafe;
    // "é" would need bytes 7 and 8, leaving no room for the terminator. Storing stops after
    // "abcdef", and the last byte keeps its 'Z'.
    QTest::newRow("utf-8 cut before a character that does not fit")
        << int(ShortName) << QStringLiteral("abcdef\u00E9") << QByteArray("abcdef\0Z", 8) << "abcdef";
    // The Latin-1 row writes one byte per character, so "é" is the single byte E9.
    QTest::newRow("latin-1 name") << int(Latin1Name) << cafe << QByteArray("Caf\xE9\0", 5) + QByteArray(35, 'Z')
                                   << cafe;
    // The 23-character limit counts characters, and here each is one byte.
    QTest::newRow("latin-1 cut to the typing limit")
        << int(Latin1Name) << QString(30, QChar(0xE9))
        << QByteArray(23, '\xE9') + QByteArray(1, '\0') + QByteArray(16, 'Z') << QString(23, QChar(0xE9));
}

void TestKitEditPanel::rowStore()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);

    // Stale bytes everywhere, so a field written short or long shows.
    QByteArray record(kRecordSize, '\x5A');
    const kit::PanelRow& r = kKindRows[row];
    const QByteArray utf8 = text.toUtf8();
    // StoreRow takes the row, the text as UTF-8, the record, its size and the typing limit (23).
    // It returns the text the panel would show after clamping.
    QCOMPARE(kit::StoreRow(r, utf8.constData(), reinterpret_cast<unsigned char*>(record.data()), kRecordSize, 23),
             shown);
    // r.size is the field's byte width: 1 for byte rows, 2 for the 14-bit row, and the declared
    // size for names.
    QCOMPARE(record.mid(r.offset, r.size), field);
    // Nothing outside the field changed.
    QCOMPARE(record.left(r.offset), QByteArray(r.offset, '\x5A'));
    QCOMPARE(record.mid(r.offset + r.size), QByteArray(kRecordSize - r.offset - r.size, '\x5A'));
}

void TestKitEditPanel::rowShow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");

    // Showing does not clamp: a stored 200 on a 7-bit row is shown as 200.
    QTest::newRow("7-bit shown as stored") << int(V7) << Bytes({200}) << "200";
    // Read low byte first: {0x10, 0x27} is 0x2710, which is 10000.
    QTest::newRow("14-bit") << int(V14) << Bytes({0x10, 0x27}) << "10000";
    // Bytes 0 to 15 show channels 1 to 16. Any byte of 16 or more shows "Global".
    QTest::newRow("channel 0") << int(Channel) << Bytes({0}) << "1";
    QTest::newRow("channel 15") << int(Channel) << Bytes({15}) << "16";
    QTest::newRow("channel 16") << int(Channel) << Bytes({16}) << "Global";
    QTest::newRow("channel 20") << int(Channel) << Bytes({20}) << "Global";
    QTest::newRow("plain channel 15") << int(Plain) << Bytes({15}) << "16";
    QTest::newRow("option in table") << int(Option) << Bytes({1}) << "On";
    // Values outside 0 to 2 reach HoldText's default and show empty.
    QTest::newRow("option outside table") << int(Option) << Bytes({3}) << "";
    QTest::newRow("option byte above 127") << int(Option) << Bytes({200}) << "";
    QTest::newRow("note 60") << int(Note) << Bytes({60}) << "C4";
    // 128 is one past G9, the last note, so it shows empty.
    QTest::newRow("note 128") << int(Note) << Bytes({128}) << "";
    QTest::newRow("mmc 5") << int(Mmc) << Bytes({5}) << "Rewind";
    // Mmc values run from 1 to 13. Both 0 and 14 show empty.
    QTest::newRow("mmc 0") << int(Mmc) << Bytes({0}) << "";
    QTest::newRow("mmc 14") << int(Mmc) << Bytes({14}) << "";
    // Shows the byte minus 12. Byte 25 lies past the 0 to 24 span and shows empty.
    QTest::newRow("signed centre") << int(Signed) << Bytes({12}) << "0";
    QTest::newRow("signed lowest") << int(Signed) << Bytes({0}) << "-12";
    QTest::newRow("signed outside") << int(Signed) << Bytes({25}) << "";
    // Reading stops at the first NUL, so "cd" after it is never shown.
    QTest::newRow("name up to its NUL") << int(ShortName) << QByteArray("ab\0cd\0\0\0", 8) << "ab";
    // The byte after the field is 'Z': an unterminated name must stop before it.
    QTest::newRow("unterminated name") << int(ShortName) << QByteArray(8, 'A') << "AAAAAAAA";
    const QString cafe = QStringLiteral("Caf\u00E9");
    QTest::newRow("utf-8 name") << int(LongName) << QByteArray("Caf\xC3\xA9\0", 6) << cafe;
    QTest::newRow("latin-1 name, one character per byte") << int(Latin1Name) << QByteArray("Caf\xE9\0", 5) << cafe;
    // A lone E9 is not valid UTF-8 and is shown as the replacement character U+FFFD.
    QTest::newRow("latin-1 byte in a utf-8 name") << int(LongName) << QByteArray("Caf\xE9\0", 5)
                                                  << QStringLiteral("Caf\uFFFD");
    // All 40 bytes are non-NUL, so the whole field is shown and reading stops at the field's end.
    QTest::newRow("unterminated latin-1 name") << int(Latin1Name) << QByteArray(40, '\xE9') << QString(40, QChar(0xE9));
}

void TestKitEditPanel::rowShow()
{
    QFETCH(int, row);
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);

    // Filling with 'Z' means a name read past its field would pick up a visible 'Z'.
    QByteArray record(kRecordSize, 'Z');
    const kit::PanelRow& r = kKindRows[row];
    // Writes the test bytes at the row's offset, leaving the rest of the record as fill.
    record.replace(r.offset, field.size(), field);
    // ShowRow also gets the record size, so it can bound reads near the end of the record.
    QCOMPARE(kit::ShowRow(r, reinterpret_cast<const unsigned char*>(record.constData()), kRecordSize), shown);
}

void TestKitEditPanel::listItems_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Typed rows have no list. IsListRow is true exactly when ListItems is non-empty.
    QTest::newRow("7-bit is typed") << int(V7) << 0 << "" << "";
    QTest::newRow("name is typed") << int(ShortName) << 0 << "" << "";
    // The channel list ends with "Global" after 1 to 16. The plain channel list stops at 16.
    QTest::newRow("channel") << int(Channel) << 17 << "1" << "Global";
    QTest::newRow("plain channel") << int(Plain) << 16 << "1" << "16";
    QTest::newRow("option") << int(Option) << 3 << "Off" << "Hold";
    // Notes run from C-1 (0) to G9 (127), which puts C4 at index 60.
    QTest::newRow("note") << int(Note) << 128 << "C-1" << "G9";
    QTest::newRow("mmc") << int(Mmc) << 13 << "Stop" << "MMC Reset";
    // Twenty-five items, one for each value from -12 to 12.
    QTest::newRow("signed") << int(Signed) << 25 << "-12" << "12";
}

void TestKitEditPanel::listItems()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const kit::PanelRow& r = kKindRows[row];
    const QStringList items = kit::ListItems(r);
    QCOMPARE(kit::IsListRow(r), count > 0);
    QCOMPARE(items.size(), count);
    if (count > 0) {
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
    }
}

void TestKitEditPanel::commitOncePerOpening_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    // Rows are Thing panel rows: 2 is Value (7-bit) and 3 is Colour (8-bit). "shown" is the
    // clamped text the label shows afterwards.
    QTest::newRow("7-bit 300") << 2 << "300" << "127" << 127;
    QTest::newRow("colour 300") << 3 << "300" << "255" << 255;
    QTest::newRow("negative") << 2 << "-5" << "0" << 0;
}

void TestKitEditPanel::commitOncePerOpening()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);

    // Index 2, so the signal's second argument can be checked against it.
    ShowThing(2, m_thing);
    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    Type(row, typed);
    QTest::keyClick(m_panel->LineEdit(), Qt::Key_Return);

    // Return and the focus loss of the hidden field both report the end of
    // editing; only one of them may store and signal.
    QCOMPARE(spy.count(), 1);
    // The signal carries the kind, the index and the whole record as bytes.
    QCOMPARE(spy.at(0).at(0).toInt(), int(kThing));
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    const Thing sent = Decode<Thing>(spy.at(0).at(2));
    // Thing bytes: offset 1 is value and offset 2 is colour, matching rows 2 and 3.
    QCOMPARE(int(reinterpret_cast<const unsigned char*>(&sent)[row == 2 ? 1 : 2]), stored);
    // The record sent equals the panel's working copy afterwards.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&sent), sizeof sent), m_panel->WorkingCopy(kThing));
    QCOMPARE(m_panel->ValueLabel(row)->text(), shown);
    QVERIFY(m_panel->ValueLabel(row)->isVisible());
    QVERIFY(!m_panel->LineEdit()->isVisible());
    // -1 means no row is open.
    QCOMPARE(m_panel->EditRow(), -1);

    // Later focus changes and a reset find nothing open.
    m_panel->LineEdit()->clearFocus();
    m_panel->ResetInputStatus();
    QCOMPARE(spy.count(), 1);

    // Picking the item that is already current still commits, once.
    Open(5);
    // The list opens on the item whose text matches the label: note 60 is "C4".
    QCOMPARE(m_panel->ComboBox()->currentText(), QStringLiteral("C4"));
    Pick(QStringLiteral("C4"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(Decode<Thing>(spy.at(1).at(2)).note, static_cast<unsigned char>(60));
}

void TestKitEditPanel::typingLimit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("full");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    // 23 is the typing limit, the same limit rowStore passes to StoreRow.
    const QString name23(23, 'a');
    const QString digits23(23, '1');
    QTest::newRow("name, letter refused") << int(kSettings) << 1 << name23 << int(Qt::Key_B) << name23;
    // A number row has the same 23-character limit on typing, whatever its value range.
    QTest::newRow("number, digit refused") << int(kThing) << 2 << digits23 << int(Qt::Key_5) << digits23;
    // With all text selected, deleting keys are not blocked by the limit and clear the field.
    QTest::newRow("name, Backspace passes") << int(kSettings) << 1 << name23 << int(Qt::Key_Backspace) << "";
    QTest::newRow("number, Delete passes") << int(kThing) << 2 << digits23 << int(Qt::Key_Delete) << "";
    // Below the limit the cursor sits at the end, so one more letter is accepted.
    QTest::newRow("name, 22 takes one more") << int(kSettings) << 1 << QString(22, 'a') << int(Qt::Key_B)
                                             << QString(22, 'a') + "b";
}

void TestKitEditPanel::typingLimit()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, full);
    QFETCH(int, key);
    QFETCH(QString, after);

    if (kind == kThing)
        ShowThing(0, m_thing);
    Open(row);
    QLineEdit* edit = m_panel->LineEdit();
    edit->setText(full);
    // All text is selected only at the limit, where typing would replace the selection, and the
    // key is still refused.
    if (full.size() >= 23)
        edit->selectAll(); // the limit holds even with all text selected
    else
        edit->end(false);
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    QCOMPARE(edit->text(), after);
}

void TestKitEditPanel::nameValidator()
{
    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    // The name validator drops the space, '!', '+' and '.', and keeps letters, digits, '_' and
    // '-'.
    Type(1, QStringLiteral("My Name!_x-9+."));
    QCOMPARE(m_panel->LineEdit()->text(), QStringLiteral("MyName_x-9"));
    // The keypad Enter key commits just as Return does.
    QTest::keyClick(m_panel->LineEdit(), Qt::Key_Enter);
    QCOMPARE(spy.count(), 1);
    const Settings sent = Decode<Settings>(spy.at(0).at(2));
    QCOMPARE(QByteArray(sent.name), QByteArray("MyName_x-9"));
    // NameText reads back the settings name the panel now holds.
    QCOMPARE(m_panel->NameText(), QStringLiteral("MyName_x-9"));

    // A pasted name longer than the limit is stored cut.
    Open(1);
    // setText skips the key-by-key limit, as a paste would. The commit still stores only 23
    // characters.
    m_panel->LineEdit()->setText(QString(30, 'p'));
    QTest::keyClick(m_panel->LineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(QByteArray(Decode<Settings>(spy.at(1).at(2)).name), QByteArray(23, 'p'));
    QCOMPARE(m_panel->ValueLabel(1)->text(), QString(23, 'p'));

    // An empty name passes and is committed.
    Type(1, QString());
    QTest::keyClick(m_panel->LineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(QByteArray(Decode<Settings>(spy.at(2).at(2)).name), QByteArray());
}

void TestKitEditPanel::listOpensSizedAndOnItsText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("shownRows"); // popup rows, not counting the half row
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("numbered"); // item n carries n as its data

    // A long list shows 38 rows plus half of the next. Short lists show every item.
    QTest::newRow("128 notes") << 5 << 1 << 128 << 38 << "C4" << true;
    QTest::newRow("3 options") << 6 << 1 << 3 << 3 << "On" << false;
    QTest::newRow("17 channels") << 4 << 1 << 17 << 17 << "Global" << false;
    // Hold byte 7 is corrected to 2 and drawn "Hold". Relabelling it "hold" leaves the list with
    // no match, so no item is current.
    QTest::newRow("text matches no item") << 6 << 7 << 3 << 3 << "" << false;
}

void TestKitEditPanel::listOpensSizedAndOnItsText()
{
    QFETCH(int, row);
    QFETCH(int, hold);
    QFETCH(int, items);
    QFETCH(int, shownRows);
    QFETCH(QString, current);
    QFETCH(bool, numbered);

    Thing thing = m_thing;
    thing.hold = static_cast<unsigned char>(hold);
    ShowThing(1, thing);
    if (hold > 2) // drawn corrected to "Hold"; a label the list does not know
        m_panel->ValueLabel(row)->setText(QStringLiteral("hold"));
    Open(row);

    QComboBox* combo = m_panel->ComboBox();
    QVERIFY(m_panel->ComboMode());
    QVERIFY(combo->isVisible());
    QVERIFY(!m_panel->ValueLabel(row)->isVisible());
    QCOMPARE(combo->count(), items);
    // Height of one popup row. The popup size is built from it.
    const int h = combo->view()->sizeHintForRow(0);
    QVERIFY(h > 0);
    // For example, 38 rows of 20 px give 38 × 20 + 10 = 770 px, fixed as both the maximum and the
    // minimum.
    QCOMPARE(combo->view()->maximumHeight(), shownRows * h + h / 2);
    QCOMPARE(combo->view()->minimumHeight(), shownRows * h + h / 2);
    QCOMPARE(combo->currentText(), current);
    QCOMPARE(combo->currentIndex() == -1, current.isEmpty());
    // The list editor has a fixed width of 100 px.
    QCOMPARE(combo->width(), 100);
    // Only the note list carries data: the note number of each name.
    for (int i : {0, 60, items - 1}) {
        // Smaller lists have no index 60, so that probe is skipped.
        if (i >= items)
            continue;
        QCOMPARE(combo->itemData(i), numbered ? QVariant(i) : QVariant());
    }

    // Right edges and tops lined up with the value label.
    QLabel* label = m_panel->ValueLabel(row);
    // The combo box sits over the value label, lined up on its right edge and top.
    QCOMPARE(combo->geometry().right(), label->geometry().right());
    QCOMPARE(combo->geometry().top(), label->geometry().top());

    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    // Picking the last item commits once, and the label takes that item's text.
    Pick(combo->itemText(items - 1));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_panel->ValueLabel(row)->text(), combo->itemText(items - 1));
}

void TestKitEditPanel::typedValueSurvivesClickOnAnotherRow_data()
{
    QTest::addColumn<int>("typedRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("commits");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");

    // A name clicked away to the number row is committed as a name, not dropped
    // by the number row's validator.
    QTest::newRow("name, then number row") << 1 << "Hello" << 2 << 1 << "Hello" << 7;
    // A number typed before clicking the name row is committed. The name keeps "Preset01".
    QTest::newRow("number, then name row") << 2 << "45" << 1 << 1 << "Preset01" << 45;
    // Clicking the row's own label still commits once and reopens the same row.
    QTest::newRow("number, then same row") << 2 << "45" << 2 << 1 << "Preset01" << 45;
    // An empty number does not pass its validator: nothing is committed.
    QTest::newRow("empty number") << 2 << "" << 1 << 0 << "Preset01" << 7;
}

void TestKitEditPanel::typedValueSurvivesClickOnAnotherRow()
{
    QFETCH(int, typedRow);
    QFETCH(QString, typed);
    QFETCH(int, nextRow);
    QFETCH(int, commits);
    QFETCH(QString, name);
    QFETCH(int, number);

    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    Type(typedRow, typed);
    QTest::mouseClick(m_panel->ValueLabel(nextRow), Qt::LeftButton); // the user's click on another value

    QCOMPARE(spy.count(), commits);
    // The working copy shows what was stored, whether or not a commit happened.
    const Settings copy = Decode<Settings>(m_panel->WorkingCopy(kSettings));
    QCOMPARE(QString::fromUtf8(copy.name), name);
    QCOMPARE(int(copy.number), number);
    QCOMPARE(m_panel->ValueLabel(1)->text(), name);
    if (commits)
        QCOMPARE(Decode<Settings>(spy.last().at(2)).number, copy.number);
    // The row that was left shows its label again.
    if (typedRow != nextRow)
        QVERIFY(m_panel->ValueLabel(typedRow)->isVisible());

    // The new row is open, with the input mode of its own kind.
    QCOMPARE(m_panel->EditRow(), nextRow);
    QVERIFY(m_panel->LineEdit()->isVisible());
    QVERIFY(!m_panel->ValueLabel(nextRow)->isVisible());
    // The newly opened editor starts from the committed value, not from the text of the row just
    // left.
    QCOMPARE(m_panel->LineEdit()->text(), nextRow == 1 ? name : QString::number(number));
    // The validator is chosen by the new row's kind: a regular expression for names and an int
    // validator for numbers.
    QCOMPARE(m_panel->LineEdit()->validator()->metaObject()->className(),
             nextRow == 1 ? "QRegularExpressionValidator" : "QIntValidator");
}

void TestKitEditPanel::resetInputStatus()
{
    // Index 3 of the Thing kind, shown in full with channel 16, "Global".
    ShowThing(3, m_thing);
    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);

    // With nothing open it only keeps the editors hidden.
    m_panel->ResetInputStatus();
    QCOMPARE(spy.count(), 0);
    QVERIFY(!m_panel->LineEdit()->isVisible());
    QVERIFY(!m_panel->ComboBox()->isVisible());

    // A typed number is committed.
    Type(2, QStringLiteral("33"));
    m_panel->ResetInputStatus();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Decode<Thing>(spy.at(0).at(2)).value, static_cast<unsigned char>(33));
    QCOMPARE(m_panel->ValueLabel(2)->text(), QStringLiteral("33"));
    QCOMPARE(m_panel->EditRow(), -1);

    // An open list closes without a change.
    Open(4);
    QComboBox* combo = m_panel->ComboBox();
    QVERIFY(combo->view()->isVisible());
    combo->setCurrentIndex(0); // moved, not picked
    m_panel->ResetInputStatus();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!combo->isVisible());
    QVERIFY(!combo->view()->isVisible());
    QVERIFY(m_panel->ValueLabel(4)->isVisible());
    // Moving the current index without activation stores nothing: channel 16 stays "Global".
    QCOMPARE(m_panel->ValueLabel(4)->text(), QStringLiteral("Global"));
    QCOMPARE(Decode<Thing>(m_panel->WorkingCopy(kThing)).channel, static_cast<unsigned char>(16));
    QCOMPARE(m_panel->EditRow(), -1);
}

void TestKitEditPanel::redrawKeepsRowsInPlace()
{
    ShowThing(0, m_thing);
    // Lets pending layout run before geometry is read.
    QTest::qWait(0);
    const QRect row2 = m_panel->ValueLabel(2)->geometry();
    const QRect caption2 = m_panel->CaptionLabel(2)->geometry();

    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    Open(1);
    // Type "Short" makes ThingPage return two rows, and the type row redraws the page.
    Pick(QStringLiteral("Short"));
    QCOMPARE(spy.count(), 1);
    QTest::qWait(0);

    // The type row redraws the page: two rows left, in their old places.
    for (int n = 3; n <= 9; ++n) {
        QVERIFY(!m_panel->CaptionLabel(n)->isVisible());
        QVERIFY(!m_panel->ValueLabel(n)->isVisible());
    }
    QCOMPARE(m_panel->ValueLabel(1)->text(), QStringLiteral("Short"));
    // The remaining rows keep the exact geometry they had on the six-row page.
    QCOMPARE(m_panel->ValueLabel(2)->geometry(), row2);
    QCOMPARE(m_panel->CaptionLabel(2)->geometry(), caption2);
    const Thing sent = Decode<Thing>(spy.at(0).at(2));
    QCOMPARE(int(sent.type), 1);
    QCOMPARE(int(sent.value), 10); // other fields keep their values
    QCOMPARE(int(sent.colour), 200);
}

void TestKitEditPanel::redrawDrawsFrom_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("shown");   // the record shown first
    QTest::addColumn<QByteArray>("redrawn"); // the record a redraw passes
    QTest::addColumn<QString>("row2");       // row 2 after the redraw

    // An ordinary kind draws the record it is given; row 2 is Value.
    QTest::newRow("record kind draws the argument")
        << int(kThing) << Bytes({0, 10, 200, 3, 60, 1}) << Bytes({0, 99, 200, 3, 60, 1}) << "99";
    // The gains kind ignores the redraw's bytes {1, 2}. Row 2, Gain 2, shows the copy's 70.
    QTest::newRow("copy kind draws its copy") << int(kGains) << Bytes({64, 70}) << Bytes({1, 2}) << "70";
}

void TestKitEditPanel::redrawDrawsFrom()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, redrawn);
    QFETCH(QString, row2);

    const auto* first = reinterpret_cast<const unsigned char*>(shown.constData());
    // The first show sets the index to 1 and takes the working copy from these bytes.
    QVERIFY(m_panel->ShowPage(kind, 1, first, nullptr, false));
    // A redraw with index 0 and other bytes. The final true marks it as a redraw.
    QVERIFY(m_panel->ShowPage(kind, 0, reinterpret_cast<const unsigned char*>(redrawn.constData()), nullptr, true));
    QCOMPARE(m_panel->ValueLabel(2)->text(), row2);
    // A redraw takes nothing: index and copy stay those of the first show.
    QCOMPARE(m_panel->Index(), 1);
    QCOMPARE(m_panel->WorkingCopy(kind), shown);
}

void TestKitEditPanel::correctionMendsCallerAndCopy()
{
    Thing thing = m_thing;
    // Hold 9 is outside the option table, so CorrectThing clamps it to 2.
    thing.hold = 9;
    // ShowThing passes m_thing as writable, so the correction reaches the fixture.
    ShowThing(1, thing);
    QCOMPARE(int(m_thing.hold), 2); // the caller's record
    QCOMPARE(int(Decode<Thing>(m_panel->WorkingCopy(kThing)).hold), 2);
    QCOMPARE(m_panel->ValueLabel(6)->text(), QStringLiteral("Hold"));

    // A const page call mends only the panel's copy.
    Thing readOnly = thing;
    // No writable record is passed: the correction is applied to the working copy only.
    QVERIFY(m_panel->ShowPage(kThing, 1, Ptr(readOnly), nullptr, false));
    QCOMPARE(int(readOnly.hold), 9);
    QCOMPARE(int(Decode<Thing>(m_panel->WorkingCopy(kThing)).hold), 2);
}

void TestKitEditPanel::indexOutOfRangeChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");

    QTest::newRow("one beyond the last") << int(kThing) << 4;
    QTest::newRow("negative") << int(kThing) << -1;
    QTest::newRow("global beyond") << int(kSettings) << 1;
    QTest::newRow("unknown kind") << 7 << 0;
}

void TestKitEditPanel::indexOutOfRangeChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, index);

    ShowThing(3, m_thing);
    const QByteArray copy = m_panel->WorkingCopy(kThing);
    // Type 1 would shrink the page to two rows if it were accepted, so the visible row 6 below
    // proves the old page stayed.
    Thing other {1, 99, 99, 3, 3, 0};
    QVERIFY(!m_panel->ShowPage(kind, index, Ptr(other), reinterpret_cast<unsigned char*>(&other), false));
    QCOMPARE(m_panel->Kind(), int(kThing));
    QCOMPARE(m_panel->Index(), 3);
    QCOMPARE(m_panel->WorkingCopy(kThing), copy);
    // Index 3 gives the title "Thing 4". The refused call left it unchanged.
    QCOMPARE(m_panel->TitleLabel()->text(), QStringLiteral("Thing 4"));
    QCOMPARE(m_panel->ValueLabel(2)->text(), QStringLiteral("10"));
    QVERIFY(m_panel->ValueLabel(6)->isVisible());
}

void TestKitEditPanel::refreshWorkingCopy()
{
    QSignalSpy spy(m_panel, &kit::CEditPanelBase::_OnRecordEdited);
    Settings behind = m_settings;
    behind.number = 99;

    // Not the shown page: ignored.
    m_panel->RefreshWorkingCopy(kThing, 0, Ptr(m_thing));
    // Decode reads 0 from an empty or zeroed copy alike.
    QCOMPARE(Decode<Thing>(m_panel->WorkingCopy(kThing)).value, static_cast<unsigned char>(0));

    // The shown page: the copy changes, an open editor stays as it is.
    Type(1, QStringLiteral("Typed"));
    // Refreshes the Settings copy with number 99 while row 1's editor is open.
    m_panel->RefreshWorkingCopy(kSettings, 0, Ptr(behind));
    QVERIFY(m_panel->LineEdit()->isVisible());
    QCOMPARE(m_panel->LineEdit()->text(), QStringLiteral("Typed"));
    // The refresh does not redraw: row 2 still shows 7.
    QCOMPARE(m_panel->ValueLabel(2)->text(), QStringLiteral("7"));

    // The next commit carries the byte that changed behind the panel.
    QTest::keyClick(m_panel->LineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    const Settings sent = Decode<Settings>(spy.at(0).at(2));
    // The commit merges the typed name into the refreshed copy, so 99 goes out with "Typed".
    QCOMPARE(int(sent.number), 99);
    QCOMPARE(QByteArray(sent.name), QByteArray("Typed"));
}

void TestKitEditPanel::numbersIgnoreDesktopLocale()
{
    // A panel built while the desktop speaks German, where '.' groups digits.
    const QLocale before;
    // Set before construction so the panel is built under the German locale, then restored at once
    // so later tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    kit::CEditPanelBase* panel = new kit::CEditPanelBase(kit::StandardGeometry(), Kinds(), m_host.get());
    QLocale::setDefault(before);
    panel->setGeometry(0, 0, 353, 480);
    panel->show();
    QVERIFY(panel->ShowPage(kThing, 0, Ptr(m_thing), nullptr, false));
    QSignalSpy spy(panel, &kit::CEditPanelBase::_OnRecordEdited);

    // Row 3 is Colour.
    panel->OpenRow(3);
    QLineEdit* edit = panel->LineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1.234"));
    // The '.' is refused rather than read as a group separator. 1234 then clamps to 255 on commit.
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(Decode<Thing>(spy.at(0).at(2)).colour), 255);
}

void TestKitEditPanel::pageChoosesItsForm()
{
    // A second arrangement: rows 6 to 9 beside rows 1 to 4, rows 10 and up
    // out of the grid.
    kit::PanelGeometry geometry = kit::StandardGeometry();
    // Gives this geometry twelve row slots, to match twelve form cells.
    geometry.rowCount = 12;
    kit::PanelForm twoColumns;
    // Cells as the comment above describes. Resizing to 12 gives each of the twelve rows a cell
    // entry.
    twoColumns.cells = kit::ColumnCells(9, 5);
    twoColumns.cells.resize(12);
    // Appended as form 1, which the page below selects through page.form.
    geometry.forms.push_back(twoColumns);
    static const kit::PanelRow rows[] = {
        r::Value7("a", 0), r::Value7("b", 1), r::Value7("c", 2), r::Value7("d", 3), r::Value7("e", 4),
        r::Value7("f", 5),
    };
    // Captureless and static, so it converts to the plain function pointer PageKind expects.
    static const auto twoColumnPage = [](int, const unsigned char*) {
        kit::PanelPage page;
        page.title = QStringLiteral("Wide");
        page.rows = rows;
        page.rowCount = 6;
        page.form = 1;
        return page;
    };
    std::vector<kit::PageKind> kinds = Kinds();
    // Kind 3 takes only index 0 and an 8-byte record.
    kinds.push_back({3, 0, 8, twoColumnPage, nullptr});
    auto* panel = new kit::CEditPanelBase(geometry, kinds, m_host.get());
    panel->setGeometry(0, 0, 700, 300);
    panel->show();
    // Row "f" reads offset 5, which holds 6.
    const unsigned char record[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    QVERIFY(panel->ShowPage(kSettings, 0, Ptr(m_settings), nullptr, false));
    QTest::qWait(0);
    // Settings uses the standard form: row 6 lies below row 5 and in line with row 1.
    QCOMPARE(panel->ValueLabel(6)->geometry().left(), panel->ValueLabel(1)->geometry().left());
    QVERIFY(panel->ValueLabel(6)->geometry().top() > panel->ValueLabel(5)->geometry().top());

    QVERIFY(panel->ShowPage(3, 0, record, nullptr, false));
    QTest::qWait(0);
    QVERIFY(panel->ValueLabel(6)->isVisible());
    QCOMPARE(panel->ValueLabel(6)->text(), QStringLiteral("6"));
    // In the wide form row 6 is level with row 1 and to its right.
    QCOMPARE(panel->ValueLabel(6)->geometry().top(), panel->ValueLabel(1)->geometry().top());
    QVERIFY(panel->ValueLabel(6)->geometry().left() > panel->ValueLabel(1)->geometry().right());
    // Row 10 lies outside the grid and stays hidden.
    QVERIFY(!panel->ValueLabel(10)->isVisible());
}

void TestKitEditPanel::paintingAndEditorPlaceFollowGeometry_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("inset");

    QTest::newRow("square, editors flush") << 0 << 0;
    QTest::newRow("rounded top, editors one pixel in") << 10 << 1;
}

void TestKitEditPanel::paintingAndEditorPlaceFollowGeometry()
{
    QFETCH(int, radius);
    QFETCH(int, inset);

    kit::PanelGeometry geometry = kit::StandardGeometry();
    geometry.topCornerRadius = radius;
    geometry.editorRightInset = inset;
    auto* panel = new kit::CEditPanelBase(geometry, Kinds(), m_host.get());
    panel->setGeometry(0, 0, 353, 200);
    panel->show();
    QVERIFY(panel->ShowPage(kThing, 0, Ptr(m_thing), nullptr, false));
    QTest::qWait(0);

    // Starts transparent, so any pixel the panel leaves unpainted stays distinct from the fill.
    QImage image(panel->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    panel->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The fill colour the panel is expected to paint.
    const QRgb blue = QColor(46, 127, 238).rgb();
    const int w = panel->width() - 1;
    const int h = panel->height() - 1;
    // The top corners are left unpainted when rounded; the bottom ones never are.
    QCOMPARE(image.pixel(0, 0) == blue, radius == 0);
    QCOMPARE(image.pixel(w - 1, 0) == blue, radius == 0);
    // A pixel on the top edge, away from the corners, is painted whatever the radius.
    QCOMPARE(image.pixel(w / 2, 1), blue);
    QCOMPARE(image.pixel(1, h - 1), blue);
    QCOMPARE(image.pixel(w - 1, h - 1), blue);

    // A list (row 5) and a text field (row 2) end `inset` pixels short of the value's right edge.
    for (int row : {5, 2}) {
        panel->OpenRow(row);
        // ComboMode tells which editor the opened row uses.
        QWidget* editor = panel->ComboMode() ? static_cast<QWidget*>(panel->ComboBox()) : panel->LineEdit();
        QCOMPARE(panel->ComboMode(), row == 5);
        const QRect label = panel->ValueLabel(row)->geometry();
        QCOMPARE(editor->geometry().top(), label.top());
        // Puts the editor's right edge `inset` pixels left of the label's right edge.
        QCOMPARE(editor->x(), label.x() + label.width() - editor->width() - inset);
        // Closes the editor before the next row opens.
        panel->ResetInputStatus();
    }
}

// Creates the application and runs each private slot as a test, with init and cleanup around each
// one.
QTEST_MAIN(TestKitEditPanel)
#include "tst_kit_editpanel.moc"
