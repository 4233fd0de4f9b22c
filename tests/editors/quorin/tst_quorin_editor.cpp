// The Quorin window at work: the editing panel's commits and clamps, bank
// cycling, drag and drop of records, a value still typed when a file or
// hardware operation starts, the connection check and the batch edit tool
// writing through to the preset.
#include "QuorinTestEnv.h"
#include "../PendingEditSteps.h"

#include "editors/quorin/AutoPopulateToolDlg.h"
#include "CommUtils.h"
#include "LableEx.h"
#include "editors/quorin/MainWindow.h"
#include "editors/quorin/QuorinButtons.h"
#include "ScaleHelper.h"
#include "editors/quorin/ViewWindow.h"
#include "../WindowTestSteps.h"
#include "editors/quorin/quorin_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace quorin_test;

// Registering these types lets QSignalSpy keep the records sent with the view's update signals and
// read them back with value<T>().
Q_DECLARE_METATYPE(TriggerPad)
Q_DECLARE_METATYPE(Knob)

namespace {

// The Quorin preset as the typed-value steps see it: files and slots hold
// the image without the two upload marker bytes.
pending_edit_test::Model PendingEditModel()
{
    // Describes the Quorin preset to the shared typed-value steps: the preset to edit, the file
    // tag and image size, the file extension, and the value row that holds the name.
    pending_edit_test::Model model;
    model.edited = &Helper();
    model.fileTag = quorin::kProductCode;
    model.imageSize = ProtocolHelper::kImageLength;
    model.extension = QStringLiteral("quorin");
    model.nameRow = 9;
    model.makePreset = [](const char* name) -> std::unique_ptr<ProtocolHelperBase> {
        auto preset = std::make_unique<ProtocolHelper>();
        // The name field is cleared, then at most size - 1 bytes are copied, so the last byte
        // always stays a terminator.
        std::memset(preset->m_preset.name, 0, sizeof preset->m_preset.name);
        std::strncpy(preset->m_preset.name, name, sizeof preset->m_preset.name - 1);
        return preset;
    };
    // PlainImage makes the simulated controller strip the upload marker, so a slot holds the same
    // image that a file holds.
    model.addController = [] { return AddQuorin("QUORIN", SlotStore::PlainImage); };
    model.fillSlot = [](int id, int slot, ProtocolHelperBase& preset) {
        // Serialized gives the whole serialized length; right(kImageLength) keeps the image
        // without the bytes in front of it, which is what the controller stores.
        const QByteArray image = Serialized(static_cast<ProtocolHelper&>(preset)).right(ProtocolHelper::kImageLength);
        hidsim::SetSlotImage(id, slot, hidsim::Bytes(image.begin(), image.end()));
    };
    model.slotPreset = [](int id, int slot) -> std::unique_ptr<ProtocolHelperBase> {
        const hidsim::Bytes image = hidsim::SlotImage(id, slot);
        auto preset = std::make_unique<ProtocolHelper>();
        // Any nonzero Parse result counts as an unreadable slot, and the step gets nullptr.
        if (preset->Parse(image.data(), static_cast<int>(image.size())) != 0)
            return nullptr;
        return preset;
    };
    return model;
}

} // namespace

// Drives a shown Quorin MainWindow. Its edits go to the shared ProtocolHelper that Helper()
// returns, so every test reads the results straight from the preset records.
class TestQuorinEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formOrderAndSceneActions();

    void panelCommitsClampedValues_data();
    void panelCommitsClampedValues();
    void panelTypeChangeRebuildsRows();
    void panelNameInput();
    void panelTimeDivisionCombo();
    void panelLongNameCutOnCommit();

    void bankCyclesThroughABC();
    void editingBankBPadWritesItsRecordOnly();
    void globalUpdateStoresNameAndTempo_data();
    void globalUpdateStoresNameAndTempo();
    void emptyPresetNameReplacesShownName_data();
    void emptyPresetNameReplacesShownName();

    void dropPayloads_data();
    void dropPayloads();
    void dropEndsPanelEditFirst();
    void typedValueMeetsOperation_data();
    void typedValueMeetsOperation();

    void connectionCheck();
    void statusBoxesAreFreedWhenClosed();
    void menuActions_data();
    void menuActions();
    void padFaces_data();
    void padFaces();
    void padLabelColours_data();
    void padLabelColours();
    void knobDropRefreshesPanelWhenSelected_data();
    void knobDropRefreshesPanelWhenSelected();

    void batchToolApplies_data();
    void batchToolApplies();
    void batchToolClampsUnfinishedEdits();
    void batchToolEndsPanelEditFirst();
    void batchToolLinkedEdits();
    void batchToolGoesWithItsWindow();
    void unterminatedNameReadToFieldEnd();

private:
    // Children are found by object name; these helpers give nullptr when the name is missing.
    CViewWindow* View() const { return m_window->findChild<CViewWindow*>("winView"); }
    CPadButton* Pad(int i) const { return m_window->findChild<CPadButton*>(QStringLiteral("btnPad%1").arg(i)); }
    CKnobButton* KnobBtn(int k) const { return m_window->findChild<CKnobButton*>(QStringLiteral("tnKnob%1").arg(k)); }
    CLableEx* ValueLabel(int n) const;
    QLineEdit* PanelEdit() const { return View()->findChild<QLineEdit*>(); }
    void TypeIntoValue(int n, const QString& text);
    // Unlike the batch tool test's Get, this returns nullptr for a missing name; batchToolApplies
    // relies on that to tell a combo from an edit.
    template <typename T> T* Tool(const char* name) const
    {
        return m_window->BatchEditTool()->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<MainWindow> m_window;
};

// INT16 and INT8 are registered by name as well, so spies on signals declared with those typedefs
// can hold their arguments.
void TestQuorinEditor::initTestCase()
{
    AppDir();
    qRegisterMetaType<TriggerPad>();
    qRegisterMetaType<Knob>();
    qRegisterMetaType<INT16>("INT16");
    qRegisterMetaType<INT8>("INT8");
    Config::GetInstance().Load();
}

// The window is shown and exposed before each test, because several checks use isVisible(), focus
// and mouse events, which need a mapped window.
void TestQuorinEditor::init()
{
    hidsim::Reset();
    Helper().Reset();
    m_window = std::make_unique<MainWindow>(QString(), false, nullptr);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
}

void TestQuorinEditor::cleanup()
{
    m_window.reset();
}

CLableEx* TestQuorinEditor::ValueLabel(int n) const
{
    return View()->findChild<CLableEx*>(QStringLiteral("value_%1").arg(n));
}

// Opens the panel edit for value row n through its slot, replaces the text with keystrokes and
// does not press Return, so the value stays typed but uncommitted.
void TestQuorinEditor::TypeIntoValue(int n, const QString& text)
{
    QVERIFY(QMetaObject::invokeMethod(View(), QStringLiteral("OnClicked_VALUE_%1").arg(n).toLatin1().constData()));
    QLineEdit* edit = PanelEdit();
    QVERIFY(edit->isVisible());
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Each row gives the pad or knob and its assign type, the value row, the text typed, the text
// shown afterwards, and the byte and value stored.
void TestQuorinEditor::panelCommitsClampedValues_data()
{
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("offset"); // byte in the record, -1 for the tempo
    QTest::addColumn<int>("stored");

    // The tempo is kept to 30..300: 20 becomes 30 and 999 becomes 300.
    QTest::newRow("tempo 20 to 30") << true << 0 << 10 << "20" << "30" << -1 << 30;
    QTest::newRow("tempo 999 to 300") << true << 0 << 10 << "999" << "300" << -1 << 300;
    QTest::newRow("colour -5 to 0") << true << 0 << 6 << "-5" << "0" << 8 << 0;
    QTest::newRow("colour 300 to 255") << true << 0 << 8 << "300" << "255" << 10 << 255;
    QTest::newRow("note 200 to 127") << true << 0 << 3 << "200" << "127" << 1 << 127;
    // For a PROGRAM pad, value row 6 is a colour row that writes byte 10; 77 is in range and is
    // stored as typed.
    QTest::newRow("program pad colour B on row 6") << true << 1 << 6 << "77" << "77" << 10 << 77;
    QTest::newRow("program bank MSB 500 to 127") << true << 2 << 4 << "500" << "127" << 6 << 127;
    QTest::newRow("knob CC max 300 to 127") << false << 0 << 5 << "300" << "127" << 3 << 127;
    QTest::newRow("knob aftertouch min") << false << 1 << 3 << "12" << "12" << 4 << 12;
    QTest::newRow("knob inc/dec value") << false << 2 << 5 << "64" << "64" << 7 << 64;
    QTest::newRow("knob inc/dec 2 CC") << false << 3 << 3 << "-9" << "0" << 2 << 0;
    // The channel lists offer 1..16; a text from elsewhere is kept to them.
    QTest::newRow("pad channel 198 to 16") << true << 0 << 2 << "198" << "16" << 2 << 16;
    QTest::newRow("pad channel 0 to 1") << true << 0 << 2 << "0" << "1" << 2 << 1;
    QTest::newRow("knob channel 1234567890 to 16") << false << 0 << 2 << "1234567890" << "16" << 1 << 16;
}

// Commits one value in the panel, by Return or through a list row, then checks the text shown,
// that editing ended and the single report sent with the stored byte.
void TestQuorinEditor::panelCommitsClampedValues()
{
    QFETCH(bool, pad);
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, offset);
    QFETCH(int, stored);

    // Pad 5 of bank A or knob 4, with the assign type of the row.
    if (pad) {
        Helper().PadAt(5).AssignType = static_cast<unsigned char>(type);
        Pad(5)->setChecked(true);
        QCOMPARE(View()->CurrentIndex(), 5);
    } else {
        Helper().KnobAt(4).AssignType = static_cast<unsigned char>(type);
        KnobBtn(4)->setChecked(true);
        QCOMPARE(View()->CurrentIndex(), 4);
    }
    QSignalSpy padSpy(View(), &CViewWindow::_OnViewUpdate_PadInfo);
    QSignalSpy knobSpy(View(), &CViewWindow::_OnViewUpdate_KnobInfo);
    QSignalSpy globalSpy(View(), &CViewWindow::_OnViewUpdate_Global);

    // Value row 2 is the channel list; OnValueChange hands it the text as if picked, with no
    // keystrokes.
    if (value == 2) {
        // A list row: the text is committed as it comes.
        QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_2"));
        View()->OnValueChange(typed.toUtf8().constData());
    } else {
        TypeIntoValue(value, typed);
        PanelEdit()->setFocus();
        QTest::keyClick(PanelEdit(), Qt::Key_Return);
    }

    QCOMPARE(ValueLabel(value)->text(), shown);
    QVERIFY(!PanelEdit()->isVisible());
    // EditedValue() of -1 means no value row is open any more.
    QCOMPARE(View()->EditedValue(), -1);
    if (offset < 0) {
        QCOMPARE(globalSpy.count(), 1);
        QCOMPARE(globalSpy.at(0).at(1).value<INT16>(), static_cast<INT16>(stored));
        QCOMPARE(quorin::Tempo(Helper()), static_cast<INT16>(stored));
        // The tempo is split into 7-bit halves: 300 is stored as LSB 300 & 0x7F = 44 and MSB 300
        // >> 7 = 2.
        QCOMPARE(int(Helper().m_preset.TempoLSB), stored & 0x7F);
        QCOMPARE(int(Helper().m_preset.TempoMSB), stored >> 7);
        QCOMPARE(padSpy.count() + knobSpy.count(), 0);
        return;
    }
    QCOMPARE(globalSpy.count(), 0);
    // One Return, one report, although hiding the focused edit ends editing again.
    QCOMPARE(pad ? padSpy.count() : knobSpy.count(), 1);
    QCOMPARE(pad ? knobSpy.count() : padSpy.count(), 0);
    const auto* record = pad ? reinterpret_cast<const unsigned char*>(&Helper().PadAt(5))
                             : reinterpret_cast<const unsigned char*>(&Helper().KnobAt(4));
    QCOMPARE(int(record[offset]), stored);
}

// Changing pad 0's type through the panel combo must send exactly one report, a copy of the old
// record in which only AssignType differs.
void TestQuorinEditor::panelTypeChangeRebuildsRows()
{
    const TriggerPad before = Helper().PadAt(0);
    QSignalSpy padSpy(View(), &CViewWindow::_OnViewUpdate_PadInfo);
    QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_1"));
    auto* combo = View()->findChild<QComboBox*>();
    QVERIFY(combo->isVisible());
    QCOMPARE(combo->count(), 3);
    combo->setCurrentIndex(combo->findText("PROGRAM"));
    // setCurrentIndex does not emit activated(), so the view's handler is called as a user pick
    // would call it.
    View()->OnActivated(combo->currentIndex());
    QCOMPARE(padSpy.count(), 1);
    const TriggerPad sent = padSpy.at(0).at(1).value<TriggerPad>();
    QCOMPARE(int(sent.AssignType), 1);
    TriggerPad expected = before;
    expected.AssignType = 1;
    // Compares the whole record as 11 raw bytes, so no other field may change with the type.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&sent), 11), QByteArray(reinterpret_cast<const char*>(&expected), 11));
    // Rows 7 and 8 are hidden but keep their place; row 3 now names the program.
    QVERIFY(!ValueLabel(7)->isVisible());
    QVERIFY(!ValueLabel(8)->isVisible());
    QVERIFY(ValueLabel(7)->sizePolicy().retainSizeWhenHidden());
    QCOMPARE(ValueLabel(3)->text(), QString::number(before.ProgramNnumber));
    QCOMPARE(ValueLabel(4)->text(), QString::number(before.R));
    QCOMPARE(int(Helper().PadAt(0).AssignType), 1);
}

// The name edit filters keystrokes as they come; "!", "@" and the space are dropped, and the text
// stops at 20 characters.
void TestQuorinEditor::panelNameInput()
{
    QSignalSpy globalSpy(View(), &CViewWindow::_OnViewUpdate_Global);
    TypeIntoValue(9, "Abc_de-f!@ ghijklmnopqrstuvwxyz");
    // Only letters, digits, underscore and hyphen, and at most 20 of them.
    QCOMPARE(PanelEdit()->text(), QString("Abc_de-fghijklmnopqr"));
    QTest::keyClick(PanelEdit(), Qt::Key_Return);
    QCOMPARE(globalSpy.count(), 1);
    QCOMPARE(QString::fromUtf8(Helper().m_preset.name), QString("Abc_de-fghijklmnopqr"));
    QCOMPARE(ValueLabel(9)->text(), QString("Abc_de-fghijklmnopqr"));
}

// Time division 5 is shown as "1/8 TRIPLET". The list has 8 entries and "1/16" is index 2.
void TestQuorinEditor::panelTimeDivisionCombo()
{
    Helper().m_preset.TimeDivision = 5;
    // Rebuilds the window's widgets from the preset, so the panel shows the changed byte.
    m_window->ResetInitUI();
    QCOMPARE(ValueLabel(11)->text(), QString("1/8 TRIPLET"));
    QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_11"));
    auto* combo = View()->findChild<QComboBox*>();
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->currentText(), QString("1/8 TRIPLET"));
    const int row = combo->view()->sizeHintForRow(0);
    // The popup is eight and a half row heights tall.
    QCOMPARE(combo->view()->height(), 8 * row + row / 2);
    combo->setCurrentIndex(combo->findText("1/16"));
    View()->OnActivated(combo->currentIndex());
    QCOMPARE(int(Helper().m_preset.TimeDivision), 2);
}

// Gives each pad the note p + 3, so every pad button can be matched to its record while the bank
// changes.
void TestQuorinEditor::bankCyclesThroughABC()
{
    for (int p = 0; p < quorin::kPadCount; ++p)
        Helper().PadAt(p).NOTE = static_cast<unsigned char>(p + 3);
    m_window->ResetInitUI();
    auto* bank = m_window->findChild<CPadBankButton*>("banPadBank");
    // From bank A, each press moves one bank on: B starts at pad 16, C at 32, and the third press
    // wraps back to A at 0.
    const int expectedFirst[] = {16, 32, 0};
    for (int step = 0; step < 3; ++step) {
        // Pad 7 is selected before each press; the checks show that a bank change always moves the
        // selection to the bank's first pad.
        Pad(7)->setChecked(true);
        QTest::mousePress(bank, Qt::LeftButton);
        QTest::mouseRelease(bank, Qt::LeftButton);
        const int first = expectedFirst[step];
        QCOMPARE(bank->GetCurrentGroupIndex(), first / 16);
        QVERIFY(Pad(0)->isChecked());
        QCOMPARE(View()->CurrentIndex(), first);
        QCOMPARE(int(View()->PadCopy().NOTE), first + 3);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(Pad(i)->GetCurrentIndex(), first + i);
            QCOMPARE(int(Pad(i)->Record().NOTE), first + i + 3);
        }
    }
}

// A press alone switches the bank to B, so pad button 3 edits pad 16 + 3 = 19.
void TestQuorinEditor::editingBankBPadWritesItsRecordOnly()
{
    auto* bank = m_window->findChild<CPadBankButton*>("banPadBank");
    QTest::mousePress(bank, Qt::LeftButton);
    Pad(3)->setChecked(true);
    QCOMPARE(View()->CurrentIndex(), 19);
    const QByteArray before = Serialized(Helper());
    TypeIntoValue(3, "99");
    QTest::keyClick(PanelEdit(), Qt::Key_Return);
    QCOMPARE(int(Helper().PadAt(19).NOTE), 99);
    // Pads 3 and 35 keep their notes of 33 and 65, the same record in banks A and C.
    QCOMPARE(int(Helper().PadAt(3).NOTE), 33);
    QCOMPARE(int(Helper().PadAt(35).NOTE), 65);
    QCOMPARE(Pad(3)->ValueLabel(0)->text(), QString("99(%1)").arg(CCommUtils::Note2Name(99)));
    // Pad button 4 now shows pad 20 of bank B, whose note is 50.
    QCOMPARE(Pad(4)->ValueLabel(0)->text(), QString("50(%1)").arg(CCommUtils::Note2Name(50)));
    // Exactly one image byte changed: pad 19's note.
    const QByteArray after = Serialized(Helper());
    // Counts differing bytes across the whole serialized preset, so a write to any other field
    // also fails the test.
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    QCOMPARE(changed, 1);
}

// Each row gives a name and tempo to pass to OnViewUpdate_Global, then the 50 name bytes and tempo
// halves expected afterwards.
void TestQuorinEditor::globalUpdateStoresNameAndTempo_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QByteArray>("field"); // all 50 name bytes afterwards; they were all 'x'
    QTest::addColumn<int>("msb");
    QTest::addColumn<int>("lsb");
    // A 60-byte name keeps 49 bytes and a terminator; tempo 300 is MSB 2 and LSB 44.
    QTest::newRow("60-byte name cut to 49")
        << QByteArray(60, 'n') << 300 << QByteArray(49, 'n') + QByteArray(1, '\0') << 2 << 44;
    QTest::newRow("null name clears") << QByteArray() << 30 << QByteArray(50, '\0') << 0 << 30;
    QTest::newRow("empty name clears") << QByteArray("") << 30 << QByteArray(50, '\0') << 0 << 30;
    // Only "Live" and its terminator are copied; the 45 'x' bytes behind it keep their values.
    QTest::newRow("short name keeps the bytes behind its terminator")
        << QByteArray("Live") << 127 << QByteArray("Live\0", 5) + QByteArray(45, 'x') << 0 << 127;
}

void TestQuorinEditor::globalUpdateStoresNameAndTempo()
{
    QFETCH(QByteArray, name);
    QFETCH(int, tempo);
    QFETCH(QByteArray, field);
    QFETCH(int, msb);
    QFETCH(int, lsb);
    // Fills the name with 'x' so the test can see which bytes the update writes.
    std::memset(Helper().m_preset.name, 'x', sizeof(Helper().m_preset.name));
    // A null QByteArray is passed as a null pointer, so the null case is tested apart from the
    // empty string.
    m_window->OnViewUpdate_Global(name.isNull() ? nullptr : name.constData(), static_cast<INT16>(tempo), 3, 4);
    QCOMPARE(QByteArray(Helper().m_preset.name, 50), field);
    QCOMPARE(int(Helper().m_preset.TempoMSB), msb);
    QCOMPARE(int(Helper().m_preset.TempoLSB), lsb);
    QCOMPARE(int(Helper().m_preset.TimeDivision), 3);
    QCOMPARE(int(Helper().m_preset.Swing), 4);
}

void TestQuorinEditor::emptyPresetNameReplacesShownName_data()
{
    QTest::addColumn<int>("valueNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tempoLsb");
    QTest::addColumn<int>("timeDivision");
    QTest::addColumn<int>("swing");
    // Tempo 140 is stored as LSB 140 - 128 = 12, with MSB 1.
    QTest::newRow("tempo") << 10 << "140" << 12 << 0 << 0;
    QTest::newRow("time division") << 11 << "1/16" << 0 << 2 << 0;
    QTest::newRow("swing") << 12 << "58%" << 0 << 0 << 3;
}

void TestQuorinEditor::emptyPresetNameReplacesShownName()
{
    QFETCH(int, valueNumber);
    QFETCH(QString, typed);
    QFETCH(int, tempoLsb);
    QFETCH(int, timeDivision);
    QFETCH(int, swing);
    // The panel first shows a named preset, then one whose name is empty
    // (as after opening a file or loading from the controller).
    std::memcpy(Helper().m_preset.name, "Stale", 6);
    m_window->ResetInitUI();
    QCOMPARE(ValueLabel(9)->text(), QString("Stale"));
    std::memset(Helper().m_preset.name, 0, sizeof(Helper().m_preset.name));
    // Tempo, time division and swing all start at 0, so each row changes just the byte it checks.
    Helper().m_preset.TempoMSB = 0;
    Helper().m_preset.TempoLSB = 0;
    m_window->ResetInitUI();
    QCOMPARE(ValueLabel(9)->text(), QString());

    // A global edit sends the panel's name back: it must be the empty one.
    QSignalSpy globalSpy(View(), &CViewWindow::_OnViewUpdate_Global);
    if (valueNumber == 10) {
        TypeIntoValue(valueNumber, typed);
        QTest::keyClick(PanelEdit(), Qt::Key_Return);
    } else {
        QVERIFY(QMetaObject::invokeMethod(View(), QStringLiteral("OnClicked_VALUE_%1").arg(valueNumber).toLatin1().constData()));
        auto* combo = View()->findChild<QComboBox*>();
        // Opening the row shows the combo's popup; it is hidden before a pick is made in code.
        combo->hidePopup();
        combo->setCurrentIndex(combo->findText(typed));
        QVERIFY(combo->currentIndex() >= 0);
        View()->OnActivated(combo->currentIndex());
    }
    QCOMPARE(globalSpy.count(), 1);
    QCOMPARE(QByteArray(Helper().m_preset.name, sizeof(Helper().m_preset.name)),
             QByteArray(sizeof(Helper().m_preset.name), '\0'));
    QCOMPARE(int(Helper().m_preset.TempoLSB), tempoLsb);
    QCOMPARE(int(Helper().m_preset.TimeDivision), timeDivision);
    QCOMPARE(int(Helper().m_preset.Swing), swing);
    QCOMPARE(ValueLabel(9)->text(), QString());
}

// Each row gives the drop target kind, the kind word, the MIME format and the payload length, and
// whether the drop may write. A pad record is 11 bytes and a knob record 8.
void TestQuorinEditor::dropPayloads_data()
{
    QTest::addColumn<bool>("onPad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("pad record on a pad") << true << "TriggerPad" << "application/key_data" << 11 << true;
    QTest::newRow("knob record on a knob") << false << "KNBO" << "application/key_data" << 8 << true;
    QTest::newRow("pad payload one byte short") << true << "TriggerPad" << "application/key_data" << 10 << false;
    QTest::newRow("knob payload one byte long") << false << "KNBO" << "application/key_data" << 9 << false;
    QTest::newRow("knob payload on a pad") << true << "KNBO" << "application/key_data" << 11 << false;
    QTest::newRow("pad payload on a knob") << false << "TriggerPad" << "application/key_data" << 8 << false;
    QTest::newRow("kind word in another case") << true << "triggerpad" << "application/key_data" << 11 << false;
    QTest::newRow("another format") << true << "TriggerPad" << "application/other" << 11 << false;
}

// Drops a made-up record on a pad button in bank B or on knob 9. A refused drop must leave the
// serialized preset unchanged byte for byte.
void TestQuorinEditor::dropPayloads()
{
    QFETCH(bool, onPad);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(int, length);
    QFETCH(bool, accepted);

    // Bank B on screen: the seventh pad is pad index 22.
    if (onPad)
        QTest::mousePress(m_window->findChild<CPadBankButton*>("banPadBank"), Qt::LeftButton);
    QWidget* target = onPad ? static_cast<QWidget*>(Pad(6)) : static_cast<QWidget*>(KnobBtn(9));
    QByteArray payload(length, '\0');
    // Byte 0 is 1 and every other byte is 100 + i, so each byte that lands in the record can be
    // told apart.
    for (int i = 0; i < length; ++i)
        payload[i] = static_cast<char>(i == 0 ? 1 : 100 + i);
    const QByteArray before = Serialized(Helper());

    QMimeData mime;
    mime.setText(text);
    mime.setData(format, payload);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The enter event already accepts when the kind word and format fit the target; a wrong length
    // is caught only at the drop.
    QCOMPARE(enter.isAccepted(), accepted || (text == (onPad ? "TriggerPad" : "KNBO") && format == "application/key_data"));
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);

    if (!accepted) {
        QCOMPARE(Serialized(Helper()), before);
        return;
    }
    const QByteArray stored = onPad ? QByteArray(reinterpret_cast<const char*>(&Helper().PadAt(22)), 11)
                                    : QByteArray(reinterpret_cast<const char*>(&Helper().KnobAt(9)), 8);
    QCOMPARE(stored, payload);
    if (onPad) {
        // The button's own copy of the record is updated as well. Pads 6 and 38 of banks A and C
        // keep their notes of 36 and 68.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Pad(6)->Record()), 11), payload);
        QCOMPARE(int(Helper().PadAt(6).NOTE), 36);
        QCOMPARE(int(Helper().PadAt(38).NOTE), 68);
    }
}

// A record dropped on the selected pad while its note is being typed must replace the pad, hide
// the edit and leave the typed 99 unstored.
void TestQuorinEditor::dropEndsPanelEditFirst()
{
    // Pad 2 is selected and its note is being typed when a record is dropped on it.
    Pad(2)->setChecked(true);
    TypeIntoValue(3, "99");
    TriggerPad dropped = Helper().PadAt(10);
    dropped.NOTE = 5;
    dropped.R = 1;
    QMimeData mime;
    mime.setText("TriggerPad");
    mime.setData("application/key_data", QByteArray(reinterpret_cast<const char*>(&dropped), 11));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pad(2), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pad(2), &drop);
    QCOMPARE(int(Helper().PadAt(2).NOTE), 5);
    QCOMPARE(int(Helper().PadAt(2).R), 1);
    QCOMPARE(int(View()->PadCopy().NOTE), 5);
    QVERIFY(!PanelEdit()->isVisible());
}

// Columns and rows come from the shared typed-value steps.
void TestQuorinEditor::typedValueMeetsOperation_data()
{
    pending_edit_test::AddColumns();
    pending_edit_test::AddRows();
}

void TestQuorinEditor::typedValueMeetsOperation()
{
    // The shared steps build their own MainWindow, so the one from init is destroyed first.
    m_window.reset();
    pending_edit_test::TypedValueMeetsOperation<MainWindow>(PendingEditModel());
}

// Checks the status label before and after a controller is added, and that a press right after a
// check opens no device.
void TestQuorinEditor::connectionCheck()
{
    auto* label = m_window->findChild<QLabel*>("textConnectStatus");
    auto* button = m_window->findChild<QPushButton*>("btnCheckConnectStatus");
    // The first timer tick checks without any press (no controller here).
    QTest::qWait(350);
    QCOMPARE(label->text(), QString("Disconnected"));
    QCOMPARE(label->styleSheet(), QString("QLabel{color:yellow;}"));
    AddQuorin();
    // A short pause after adding the controller, before the press starts the check.
    QTest::qWait(120);
    const int opensBefore = hidsim::CountOpens();
    emit button->pressed();
    QCOMPARE(label->text(), QString("Connected"));
    QCOMPARE(label->styleSheet(), QString("QLabel{color:green;}"));
    QCOMPARE(hidsim::CountOpens(), opensBefore + 1);
    QVERIFY(button->isEnabled());
    // A second press right after the check is ignored.
    hidsim::Reset();
    emit button->pressed();
    // CheckConnection returns -2 when a check is refused for following too soon after the last
    // one.
    QCOMPARE(m_window->CheckConnection(), -2);
    QCOMPARE(label->text(), QString("Connected"));
    QCOMPARE(hidsim::CountOpens(), 0);
}

// Counts the STATUS message boxes that are children of the window, including ones still waiting to
// be deleted.
void TestQuorinEditor::statusBoxesAreFreedWhenClosed()
{
    auto statusBoxes = [this]() {
        int count = 0;
        for (QMessageBox* box : m_window->findChildren<QMessageBox*>())
            count += box->windowTitle() == QLatin1String("STATUS");
        return count;
    };
    // The first timer tick's box, then three checks by hand, one with a controller.
    QTRY_COMPARE_WITH_TIMEOUT(statusBoxes(), 1, 2000);
    auto* button = m_window->findChild<QPushButton*>("btnCheckConnectStatus");
    // Three checks by hand; the controller is added before the second one, so the last box shown
    // reads Connected.
    for (int press = 0; press < 3; ++press) {
        if (press == 1)
            AddQuorin();
        QTest::qWait(120);
        emit button->pressed();
    }
    // QPointer becomes null once its box is deleted, so the loop at the end can tell boxes that
    // are destroyed from boxes that are only hidden.
    QList<QPointer<QMessageBox>> shown;
    for (QMessageBox* box : m_window->findChildren<QMessageBox*>())
        if (box->windowTitle() == QLatin1String("STATUS") && box->isVisible())
            shown << box;
    // The last box is non-modal and has no buttons, so it cannot be dismissed by hand and must
    // close itself.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last()->text(), QString("Connected"));
    QCOMPARE(shown.last()->icon(), QMessageBox::Information);
    QVERIFY(!shown.last()->isModal());
    QVERIFY(shown.last()->buttons().isEmpty());
    // Each box goes once it has closed itself; none waits for the window.
    QTRY_COMPARE_WITH_TIMEOUT(statusBoxes(), 0, 4000);
    for (const QPointer<QMessageBox>& box : shown)
        QVERIFY(box.isNull());
}

// Sets a 30-character name through the view, reopens it in the edit and commits it; the commit
// keeps the first 20 characters on screen and in the preset.
void TestQuorinEditor::panelLongNameCutOnCommit()
{
    // A long name from the preset is shown whole; only a commit of value 9 cuts it.
    const QByteArray longName(30, 'L');
    View()->UpdateGlobal(longName.constData(), 120, 0, 0);
    QCOMPARE(ValueLabel(9)->text(), QString(longName));
    QSignalSpy globalSpy(View(), &CViewWindow::_OnViewUpdate_Global);
    QVERIFY(QMetaObject::invokeMethod(View(), "OnClicked_VALUE_9"));
    QCOMPARE(PanelEdit()->text(), QString(longName));
    QTest::keyClick(PanelEdit(), Qt::Key_Return);
    QCOMPARE(globalSpy.count(), 1);
    QCOMPARE(ValueLabel(9)->text(), QString(20, 'L'));
    QCOMPARE(QByteArray(Helper().m_preset.name), QByteArray(20, 'L'));
}

// Each row gives an action's object name, its menu, its place there, its caption and its shortcut
// ("" for none).
void TestQuorinEditor::menuActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position"); // among the menu's entries, separators counted
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");

    // FILE holds New, Open, a separator, Close, a separator, Save and Save As, a separator, Load
    // and Send, a separator, Device Setup, a separator and Quit: 14 entries, with Quit at 13.
    QTest::newRow("new") << "Menu_New" << "menuFILE" << 0 << "New Window" << "Ctrl+N";
    QTest::newRow("open") << "Menu_OpenPreset" << "menuFILE" << 1 << "Open Preset" << "Ctrl+O";
    QTest::newRow("close") << "Menu_CloseWindow" << "menuFILE" << 3 << "Close Window" << "Ctrl+W";
    QTest::newRow("save") << "Menu_Save" << "menuFILE" << 5 << "Save A Preset" << "Ctrl+S";
    QTest::newRow("save as") << "Menu_SaveAs" << "menuFILE" << 6 << "Save A Preset As" << "";
    QTest::newRow("load") << "Menu_Load" << "menuFILE" << 8 << "Load Presets From Device" << "";
    QTest::newRow("send") << "Menu_Send" << "menuFILE" << 9 << "Send Presets To Device" << "";
    QTest::newRow("device setup") << "Menu_MIDISetup" << "menuFILE" << 11 << "Device Setup" << "";
    QTest::newRow("quit") << "Menu_Quit" << "menuFILE" << 13 << "Quit" << "Ctrl+Q";
    QTest::newRow("batch edit") << "Menu_AutoPopulateTool" << "menuTools" << 0 << "Batch Edit Tool" << "";
    QTest::newRow("batch send") << "Menu_SendMultiplePresets" << "menuTools" << 1 << "Batch Send Presets" << "";
    QTest::newRow("minimize") << "Menu_MinimizeWindow" << "menuWindow" << 0 << "Minimize Window" << "Ctrl+M";
    QTest::newRow("to front") << "Menu_BringAllToFront" << "menuWindow" << 1 << "Bring All To Front" << "Ctrl+F";
    QTest::newRow("guide") << "Menu_OpenUserGuide" << "menuHelp" << 0 << "Read User Manuals" << "";
    QTest::newRow("about") << "Menu_About" << "menuHelp" << 2 << "About" << "";
    QTest::newRow("device type") << "Menu_SelectDeviceType" << "menuHelp" << 3 << "Select Device Type" << "";
}

// Checks an action's menu, place, caption, shortcut and visibility in two windows, the usual one
// and one built with the flag that hides Select Device Type.
void TestQuorinEditor::menuActions()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);

    // Separators follow Open, Close, Save As, Send, Device Setup and the user guide.
    static const QMap<QString, QVector<int>> separators = {
        {"menuFILE", {2, 4, 7, 10, 12}}, {"menuTools", {}}, {"menuWindow", {}}, {"menuHelp", {1}}};
    static const QStringList menuOrder = {"menuFILE", "menuTools", "menuWindow", "menuHelp"};

    // The same window built with the flag that hides Select Device Type.
    MainWindow hiding(QString(), true, nullptr);
    for (MainWindow* window : {m_window.get(), &hiding}) {
        const bool hideFlag = window == &hiding;
        auto* bar = window->findChild<QMenuBar*>("menubar");
        QVERIFY(bar);
        QVERIFY(!bar->isNativeMenuBar());
        auto* owner = window->findChild<QMenu*>(menu);
        QVERIFY(owner);
        // The menu's place in the bar must follow FILE, Tools, Window, Help.
        QCOMPARE(bar->actions().indexOf(owner->menuAction()), menuOrder.indexOf(menu));
        const QList<QAction*> entries = owner->actions();
        auto* action = window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(entries.indexOf(action), position);
        QCOMPARE(action->text(), caption);
        // An empty string gives an empty QKeySequence, so an action with no shortcut must have
        // none.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->isVisible(), !(hideFlag && name == "Menu_SelectDeviceType"));
        // Walks every entry of the menu, so an added or moved separator fails even in rows about
        // other actions.
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(entries.at(i)->isSeparator(), separators.value(menu).contains(i));
    }
}

// Each row gives an 11-byte pad record and the four face rows expected after it is drawn.
void TestQuorinEditor::padFaces_data()
{
    QTest::addColumn<QByteArray>("record"); // the 11 record bytes
    // Per face row "caption|value"; "caption|" with the value hidden; "" for a hidden row.
    QTest::addColumn<QStringList>("rows");

    // Builds the record bytes in order: type, note, channel, behaviour, aftertouch, program, MSB
    // and LSB; the last three bytes are fixed at 1, 2 and 3.
    auto pad = [](int type, int note, int channel, int behavior, int touch, int prog, int msb, int lsb) {
        const char bytes[11] = {char(type), char(note), char(channel), char(behavior), char(touch), char(prog),
                                char(msb),  char(lsb),  char(1),       char(2),        char(3)};
        return QByteArray(bytes, 11);
    };
    const QString c4 = QString::fromUtf8(CCommUtils::Note2Name(60));
    QTest::newRow("note toggle poly") << pad(0, 60, 10, 1, 2, 7, 8, 9)
                                      << QStringList{"NOTE:|60(" + c4 + ")", "TOG|", "POLY|", "MIDI CH:|10"};
    // A note above 127 is shown by its number with empty brackets.
    QTest::newRow("note above 127 has no name") << pad(0, 200, 1, 0, 0, 7, 8, 9)
                                                << QStringList{"NOTE:|200()", "MOM|", "OFF|", "MIDI CH:|1"};
    // Behaviour 9 and aftertouch 9 are unknown values; the face keeps "TOG" and "POLY" from the
    // draw before.
    QTest::newRow("unknown behaviour and aftertouch keep the old texts")
        << pad(0, 60, 16, 9, 9, 7, 8, 9) << QStringList{"NOTE:|60(" + c4 + ")", "TOG|", "POLY|", "MIDI CH:|16"};
    // A PROGRAM pad shows rows 0 and 2 only.
    QTest::newRow("program shows two rows") << pad(1, 60, 3, 0, 0, 7, 8, 9)
                                            << QStringList{"PROG:|7", "", "MIDI CH:|3", ""};
    QTest::newRow("program bank") << pad(2, 60, 4, 0, 0, 7, 8, 9)
                                  << QStringList{"PROG:|7", "MSB:|8", "LSB:|9", "MIDI CH:|4"};
    // Assign type 3 hides all four rows.
    QTest::newRow("unknown type leaves the face empty") << pad(3, 60, 4, 0, 0, 7, 8, 9)
                                                        << QStringList{"", "", "", ""};
}

// The button is first drawn as a toggling NOTE pad with poly aftertouch, so the rows that keep
// their old text can be checked against a known face.
void TestQuorinEditor::padFaces()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, rows);

    CPadButton* button = Pad(9);
    // Drawn first as a NOTE pad that toggles with poly aftertouch.
    TriggerPad previous {};
    previous.MidiChannel = 1;
    previous.Behavior = 1;
    previous.A_TOUCH = 2;
    button->UpdatePadInfo(previous);
    TriggerPad pad;
    // Copies the record bytes into a TriggerPad to pass to the button.
    std::memcpy(&pad, record.constData(), sizeof pad);
    button->UpdatePadInfo(pad);
    for (int r = 0; r < 4; ++r) {
        const QString caption = rows.at(r).section('|', 0, 0);
        const QString value = rows.at(r).section('|', 1);
        QCOMPARE(button->CaptionLabel(r)->isVisible(), !caption.isEmpty());
        if (!caption.isEmpty())
            QCOMPARE(button->CaptionLabel(r)->text(), caption);
        QCOMPARE(button->ValueLabel(r)->isVisible(), !value.isEmpty());
        if (!value.isEmpty())
            QCOMPARE(button->ValueLabel(r)->text(), value);
    }
}

// Each row gives whether pad 11 is checked, the event sent to it, and the label colour that every
// caption and value must show afterwards.
void TestQuorinEditor::padLabelColours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("colour");
    QTest::newRow("hover on an unchecked pad") << false << int(QEvent::Enter) << "#FFFFFF";
    QTest::newRow("leaving an unchecked pad") << false << int(QEvent::Leave) << "#000000";
    // Entering the checked pad changes nothing: it keeps the colour it had.
    QTest::newRow("hover on the checked pad") << true << int(QEvent::Enter) << "#000000";
    QTest::newRow("leaving the checked pad") << true << int(QEvent::Leave) << "#FFFFFF";
}

// Pad 11 is the checked pad or, when it should not be, pad 1 is checked instead.
void TestQuorinEditor::padLabelColours()
{
    QFETCH(bool, checked);
    QFETCH(int, event);
    QFETCH(QString, colour);

    CPadButton* button = Pad(11);
    button->setChecked(checked);
    if (!checked)
        Pad(1)->setChecked(true);
    // Start from the colour the opposite state would show.
    if (checked)
        button->SetLableNormalColor();
    else
        button->SetLableToggledColor();
    QEvent e(static_cast<QEvent::Type>(event));
    QApplication::sendEvent(button, &e);
    // The expected style sheet holds the colour and the scaled label font size, exactly as the
    // buttons write it.
    const QString style = QStringLiteral("QLabel{ color:%1; font-size: %2pt;}")
                              .arg(colour)
                              .arg(CScaleHelper::GetInstance().GetLabelFontSize());
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(button->CaptionLabel(r)->styleSheet(), style);
        QCOMPARE(button->ValueLabel(r)->styleSheet(), style);
    }
}

// The record is always dropped on knob 3; the row decides whether knob 3 or knob 2 is selected at
// the time.
void TestQuorinEditor::knobDropRefreshesPanelWhenSelected_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("onto the selected knob") << true;
    QTest::newRow("onto another knob") << false;
}

// The dropped record must land in knob 3 either way. The panel's copy must change only when knob 3
// is the one shown.
void TestQuorinEditor::knobDropRefreshesPanelWhenSelected()
{
    QFETCH(bool, selected);

    KnobBtn(selected ? 3 : 2)->setChecked(true);
    const Knob shownBefore = View()->KnobCopy();
    Knob dropped {};
    // Sets the fields that the INC/DEC 1 panel rows show, so the refreshed labels can be matched
    // to them.
    dropped.AssignType = 2; // INC/DEC 1
    dropped.MidiChannel = 5;
    dropped.NRPN_MSB = 9;
    dropped.NRPN_LSB = 10;
    dropped.INC_DEC_Value = 11;
    QMimeData mime;
    mime.setText("KNBO");
    mime.setData("application/key_data", QByteArray(reinterpret_cast<const char*>(&dropped), 8));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(KnobBtn(3), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(KnobBtn(3), &drop);

    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Helper().KnobAt(3)), 8),
             QByteArray(reinterpret_cast<const char*>(&dropped), 8));
    const Knob& shown = View()->KnobCopy();
    if (selected) {
        QCOMPARE(View()->CurrentIndex(), 3);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&shown), 8),
                 QByteArray(reinterpret_cast<const char*>(&dropped), 8));
        QCOMPARE(ValueLabel(1)->text(), QString("INC/DEC 1"));
        // Panel rows 4 and 5 show the record's NRPN_LSB 10 and INC_DEC_Value 11.
        QCOMPARE(ValueLabel(4)->text(), QString("10"));
        QCOMPARE(ValueLabel(5)->text(), QString("11"));
    } else {
        QCOMPARE(View()->CurrentIndex(), 2);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&shown), 8),
                 QByteArray(reinterpret_cast<const char*>(&shownBefore), 8));
    }
}

// Like the dialog-only applyRuns, but through the window's own tool and its preset. An expected -1
// means the byte keeps the value it held before APPLY.
void TestQuorinEditor::batchToolApplies_data()
{
    QTest::addColumn<bool>("pads");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("banks");
    QTest::addColumn<QStringList>("ticks");    // check boxes to tick
    QTest::addColumn<QStringList>("settings"); // "object=value" for edits and combos (by text)
    QTest::addColumn<int>("field");            // byte of the record checked
    QTest::addColumn<QVector<int>>("expected"); // value per control index; -1 unchanged

    auto fill = [](int count) { return QVector<int>(count, -1); };
    QVector<int> desc5 = fill(48);
    // Descending from 5: pads 0..5 get 5 down to 0, then the run stops, and bank B is never
    // reached.
    for (int i = 0; i < 6; ++i)
        desc5[i] = 5 - i;
    QTest::newRow("pads PROGRAM order descending from 5 over A and B")
        << true << 1 << "ab" << QStringList{"checkBox_pad_2"}
        << QStringList{"comboBox_pad_2=Descending", "edit_pad_start=5"} << 5 << desc5;
    QVector<int> major = fill(48);
    const int majorNotes[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84, 86};
    for (int i = 0; i < 16; ++i)
        major[i] = majorNotes[i];
    QTest::newRow("pads NOTE scale Major from 60 on A")
        << true << 0 << "a" << QStringList{"checkBox_pad_4"} << QStringList{"comboBox_pad_4=Major", "edit_pad_start=60"}
        << 1 << major;
    // Chromatic from 0 over all three banks gives pad i the note i for all 48 pads.
    QVector<int> chromatic(48);
    for (int i = 0; i < 48; ++i)
        chromatic[i] = i;
    QTest::newRow("pads NOTE scale Chromatic from 0 over A, B and C")
        << true << 0 << "abc" << QStringList{"checkBox_pad_4"}
        << QStringList{"comboBox_pad_4=Chromatic", "edit_pad_start=0"} << 1 << chromatic;
    QVector<int> msb = fill(48);
    for (int i = 16; i < 32; ++i)
        msb[i] = 9;
    // The MSB edit is a constant: byte 6 becomes 9 on every pad of bank B.
    QTest::newRow("pads PROGRAM BANK MSB constant on B")
        << true << 2 << "b" << QStringList{"checkBox_pad_2"} << QStringList{"edit_msb=9"} << 6 << msb;
    QVector<int> channel = fill(48);
    for (int i = 32; i < 48; ++i)
        channel[i] = 7;
    // The channel combo is picked by its text "7", and byte 2 stores 7.
    QTest::newRow("pads MIDI CHANNEL on C") << true << 0 << "c" << QStringList{"checkBox_pad_5"}
                                             << QStringList{"comboBox_pad_6=7"} << 2 << channel;
    QVector<int> colour = fill(48);
    for (int i = 0; i < 16; ++i)
        colour[i] = 127; // G of the start colour
    QTest::newRow("pads PAD COLOR start colour on A")
        << true << 0 << "a" << QStringList{"checkBox_pad_6"} << QStringList{} << 9 << colour;
    QVector<int> cc = fill(18);
    // Descending from 3 over B and C: knobs 6..9 get 3 down to 0; the rest of B and all of C are
    // unchanged.
    for (int i = 0; i < 4; ++i)
        cc[6 + i] = 3 - i;
    QTest::newRow("knobs CC order descending from 3 over B and C")
        << false << 0 << "bc" << QStringList{"checkBox_knob_4"}
        << QStringList{"comboBox_knob_4=Descending", "edit_knob_5=3"} << 2 << cc;
    QVector<int> nrpnLsb = fill(18);
    // MSB 127 and LSB 124 start at 127 * 128 + 124 = 16380. Ascending reaches the 14-bit top of
    // 16383 after four knobs, so knobs 0..3 get LSB 124..127 and the rest of A and B are
    // unchanged.
    for (int i = 0; i < 4; ++i)
        nrpnLsb[i] = 124 + i;
    QTest::newRow("knobs INC/DEC 1 14-bit ascending from 16380 over A and B")
        << false << 2 << "ab" << QStringList{"checkBox_knob_3"}
        << QStringList{"comboBox_knob_3=Ascending", "edit_knob_5=127", "edit_knob_6=124"} << 6 << nrpnLsb;
    // AFTERTOUCH MIN on all banks writes 11 into byte 4 of all 18 knobs.
    QVector<int> minAll(18, 11);
    QTest::newRow("knobs AFTERTOUCH MIN on all banks")
        << false << 1 << "abc" << QStringList{"checkBox_knob_2"} << QStringList{"edit_knob_2=11"} << 4 << minAll;
    QTest::newRow("no bank toggle writes nothing")
        << false << 1 << "" << QStringList{"checkBox_knob_2"} << QStringList{"edit_knob_2=11"} << 4 << fill(18);
    QTest::newRow("no tick writes nothing")
        << true << 1 << "abc" << QStringList{} << QStringList{"edit_pad_start=5"} << 5 << fill(48);
}

// Sets the tool as a row says, presses APPLY, then checks one byte of every record. When nothing
// may change, the whole serialized preset is also checked.
void TestQuorinEditor::batchToolApplies()
{
    QFETCH(bool, pads);
    QFETCH(int, type);
    QFETCH(QString, banks);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, settings);
    QFETCH(int, field);
    QFETCH(QVector<int>, expected);

    const QString section = pads ? "pad" : "knob";
    Tool<QComboBox>(pads ? "comboBox_pad_1" : "comboBox_knob_1")->setCurrentIndex(type);
    for (const QString& name : ticks)
        Tool<QCheckBox>(name.toLatin1().constData())->setChecked(true);
    for (const QString& s : settings) {
        const QString name = s.section('=', 0, 0);
        const QString value = s.section('=', 1);
        // Tool gives nullptr when the name is not a combo, and the value then goes into the edit
        // with that name.
        if (auto* combo = Tool<QComboBox>(name.toLatin1().constData()))
            combo->setCurrentIndex(combo->findText(value));
        else
            Tool<QLineEdit>(name.toLatin1().constData())->setText(value);
    }
    for (const QChar b : banks)
        Tool<QPushButton>(QStringLiteral("btn_%1_%2").arg(section, b).toLatin1().constData())->setChecked(true);

    const QByteArray before = Serialized(Helper());
    const int count = pads ? 48 : 18;
    // The field's values are kept before APPLY, because the unchanged entries are compared with
    // the preset as it was, not with a fixed filler.
    QVector<int> previous(count);
    for (int i = 0; i < count; ++i)
        previous[i] = pads ? reinterpret_cast<const unsigned char*>(&Helper().PadAt(i))[field]
                           : reinterpret_cast<const unsigned char*>(&Helper().KnobAt(i))[field];
    emit Tool<QPushButton>(pads ? "btn_pad_apply" : "btn_knob_apply")->pressed();

    for (int i = 0; i < count; ++i) {
        const int got = pads ? reinterpret_cast<const unsigned char*>(&Helper().PadAt(i))[field]
                             : reinterpret_cast<const unsigned char*>(&Helper().KnobAt(i))[field];
        QCOMPARE(got, expected[i] < 0 ? previous[i] : expected[i]);
    }
    if (expected == QVector<int>(count, -1))
        QCOMPARE(Serialized(Helper()), before);
}

// Typed text is used at APPLY without editingFinished; 300 must be kept to 127 and not wrapped to
// 300 & 0xFF = 44.
void TestQuorinEditor::batchToolClampsUnfinishedEdits()
{
    // 300 typed into pad START and never finished: stored as 127, not as 44.
    Tool<QComboBox>("comboBox_pad_1")->setCurrentIndex(1);
    Tool<QCheckBox>("checkBox_pad_2")->setChecked(true);
    Tool<QComboBox>("comboBox_pad_2")->setCurrentIndex(0);
    Tool<QLineEdit>("edit_pad_start")->setText("300");
    Tool<QPushButton>("btn_pad_a")->setChecked(true);
    emit Tool<QPushButton>("btn_pad_apply")->pressed();
    QCOMPARE(int(Helper().PadAt(0).ProgramNnumber), 127);
    // The ascending run starts at 127, so pad 1 is expected to hold 0.
    QCOMPARE(int(Helper().PadAt(1).ProgramNnumber), 0);
    QCOMPARE(Tool<QLineEdit>("edit_pad_start")->text(), QString("127"));

    Tool<QComboBox>("comboBox_knob_1")->setCurrentIndex(0);
    Tool<QCheckBox>("checkBox_knob_3")->setChecked(true);
    Tool<QLineEdit>("edit_knob_3")->setText("300");
    Tool<QPushButton>("btn_knob_c")->setChecked(true);
    emit Tool<QPushButton>("btn_knob_apply")->pressed();
    // The knob MAX edit is kept to 127 the same way; bank C is knobs 12 to 17.
    for (int k = 12; k < 18; ++k)
        QCOMPARE(int(Helper().KnobAt(k).URValue), 127);
}

// Pad 0's note is being typed as 99 in the panel. The batch fill writes 40, and both the panel's
// copy and the pad face must show 40, not the typed value.
void TestQuorinEditor::batchToolEndsPanelEditFirst()
{
    // Pad 0 shown with its note being typed; a batch fill of the notes wins.
    TypeIntoValue(3, "99");
    Tool<QComboBox>("comboBox_pad_1")->setCurrentIndex(0);
    Tool<QCheckBox>("checkBox_pad_4")->setChecked(true);
    Tool<QComboBox>("comboBox_pad_4")->setCurrentIndex(0);
    Tool<QLineEdit>("edit_pad_start")->setText("40");
    Tool<QPushButton>("btn_pad_a")->setChecked(true);
    emit Tool<QPushButton>("btn_pad_apply")->pressed();
    QCOMPARE(int(Helper().PadAt(0).NOTE), 40);
    QCOMPARE(int(View()->PadCopy().NOTE), 40);
    QCOMPARE(Pad(0)->ValueLabel(0)->text(), QString("40(%1)").arg(CCommUtils::Note2Name(40)));
}

// With INC/DEC 1, START and MSB/LSB follow each other on editingFinished: 300 = 2 * 128 + 44, and
// 20000 is cut to 16383, which is 127/127.
void TestQuorinEditor::batchToolLinkedEdits()
{
    Tool<QComboBox>("comboBox_knob_1")->setCurrentIndex(2);
    auto* start = Tool<QLineEdit>("edit_knob_4");
    auto* msb = Tool<QLineEdit>("edit_knob_5");
    auto* lsb = Tool<QLineEdit>("edit_knob_6");
    start->setText("300");
    emit start->editingFinished();
    QCOMPARE(msb->text(), QString("2"));
    QCOMPARE(lsb->text(), QString("44"));
    start->setText("20000");
    emit start->editingFinished();
    QCOMPARE(start->text(), QString("16383"));
    QCOMPARE(msb->text(), QString("127"));
    QCOMPARE(lsb->text(), QString("127"));
    msb->setText("1");
    lsb->setText("0");
    emit lsb->editingFinished();
    // MSB 1 and LSB 0 give START 1 * 128 + 0 = 128.
    QCOMPARE(start->text(), QString("128"));

    auto* padStart = Tool<QLineEdit>("edit_pad_start");
    padStart->setText("300");
    emit padStart->editingFinished();
    // The pad START edit is kept to 0..127. It also selects the note combo's entry, and picking
    // note 72 in the combo writes "72" back.
    QCOMPARE(padStart->text(), QString("127"));
    padStart->setText("60");
    emit padStart->editingFinished();
    QCOMPARE(Tool<QComboBox>("comboBox_pad_5")->currentText(), QString(CCommUtils::Note2Name(60)));
    Tool<QComboBox>("comboBox_pad_5")->setCurrentIndex(72);
    QCOMPARE(padStart->text(), QString("72"));
}

// The batch tool opened from the menu must carry the preset name in its title and must be
// destroyed with its window.
void TestQuorinEditor::batchToolGoesWithItsWindow()
{
    m_window->OnMenu_AutoPopulateTool();
    QPointer<AutoPopulateToolDlg> tool = m_window->BatchEditTool();
    QVERIFY(tool->isVisible());
    QCOMPARE(tool->windowTitle(), QString("Batch Edit Tool: Preset00"));
    // A visible tool does not count as a window that keeps the application running.
    QVERIFY(!tool->testAttribute(Qt::WA_QuitOnClose));
    m_window.reset();
    // The QPointer is null once the window is gone, so the tool was deleted with it and not left
    // open.
    QVERIFY(tool.isNull());
}


// With no terminator in the 50 name bytes, the name shown and the tool title stop at the field's
// end, and the 'Z' in the next field never appears.
void TestQuorinEditor::unterminatedNameReadToFieldEnd()
{
    // 50 name bytes with no zero, followed by the reserved bytes: only the 50 are read.
    std::memset(Helper().m_preset.name, 'Q', sizeof(Helper().m_preset.name));
    Helper().m_preset.reserved1[0] = 'Z';
    m_window->ResetInitUI();
    QCOMPARE(ValueLabel(9)->text(), QString(50, 'Q'));
    m_window->OnMenu_AutoPopulateTool();
    QCOMPARE(m_window->BatchEditTool()->windowTitle(), "Batch Edit Tool: " + QString(50, 'Q'));
}

// Checks the window's widget order against the Quorin layout at the listed anchor widgets, then
// checks its scene actions.
void TestQuorinEditor::formOrderAndSceneActions()
{
    editor_test::CheckFormOrder(*m_window, pe_layout::quorin::kLayout,
                                {"tnKnob0", "tnKnob17", "btnPad0", "btnPad15", "banPadBank", "winView",
                                 "textConnectStatus", "btnCheckConnectStatus"});
    editor_test::CheckSceneActions(*m_window, false);
}

QTEST_MAIN(TestQuorinEditor)
#include "tst_quorin_editor.moc"
