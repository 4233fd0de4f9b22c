// The load, send and device-setup dialog bases, driven through scripted
// subclasses: forms, the click guard, disabled buttons, failure boxes, slot
// combos, the device list and the show-time actions.
#include "LoadBaseDlg.h"
#include "LoadMultipleBaseDlg.h"
#include "MIDISetupBaseDlg.h"
#include "SendBaseDlg.h"
#include "SendMultipleBaseDlg.h"
#include "tst_dialogs_fakes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Picks which scripted dialog MakeDialog builds. The values also index names[] in clickGuard_data,
// and that loop steps from KindLoad to KindSendMultiple, so the order must stay load, load
// multiple, send, send multiple, with no gaps.
enum Kind { KindLoad, KindLoadMultiple, KindSend, KindSendMultiple };

// What a scripted transfer saw and answers.
struct Probe
{
    // Returned by every scripted Load or Send. In buttonsAndFailureBox, zero expects no failure
    // box and each nonzero value expects one.
    int result = 0;
    // Counts transfers that actually ran, meaning presses the click guard let through.
    int calls = 0;
    // Only ScriptedLoadMultiple::GetBankIndex raises this, so it shows when and how often the base
    // asks for the bank.
    int bankCalls = 0;
    // Starts true and is only ever cleared, so a single transfer that finds either button enabled
    // fails the check for the whole dialog.
    bool buttonsDisabledDuring = true;
};

// A dialog base whose transfer only notes the call, and whether both buttons
// were disabled during it, and answers the probe's result.
template <class Base>
class Scripted : public Base
{
public:
    // The arguments are copied through unchanged to Base's constructor, so each subclass passes
    // exactly the base's own argument list after the probe.
    template <class... Args>
    explicit Scripted(Probe& probe, Args... args)
        : Base(args...)
        , m_probe(probe)
    {
    }

protected:
    // Called from inside the Load/Send override, so it sees the buttons exactly as the base left
    // them while the transfer runs.
    int Answer(QPushButton* action)
    {
        ++m_probe.calls;
        // `this->` is required: m_btnClose belongs to the dependent base Base, and unqualified
        // lookup inside the template would not find it.
        if (action->isEnabled() || this->m_btnClose->isEnabled())
            m_probe.buttonsDisabledDuring = false;
        return m_probe.result;
    }

    // Held by reference, so the Probe must outlive the dialog; every test declares the probe
    // before, or outside the scope of, its dialog.
    Probe& m_probe;
};

class ScriptedLoad : public Scripted<CLoadBaseDlg>
{
public:
    ScriptedLoad(Probe& probe, QWidget* parent)
        : Scripted(probe, QString(), 0, parent)
    {
    }
    // Hands the load button to Answer, so the probe checks the button that started the transfer.
    int Load() override { return Answer(m_btnLoad); }
};

class ScriptedLoadMultiple : public Scripted<CLoadMultipleBaseDlg>
{
public:
    // `count` becomes the number of slot entries; presetCombo checks that the combo holds exactly
    // `count` items.
    ScriptedLoadMultiple(Probe& probe, int count, QWidget* parent)
        : Scripted(probe, QString(), 0, count, parent)
    {
    }
    int Load() override { return Answer(m_btnLoad); }
    // Records the base's bank query and answers 0 without any connection.
    int GetBankIndex() override
    {
        ++m_probe.bankCalls;
        return 0;
    }
};

class ScriptedSend : public Scripted<CSendBaseDlg>
{
public:
    ScriptedSend(Probe& probe, QWidget* parent)
        : Scripted(probe, QString(), 0, parent)
    {
    }
    int Send() override { return Answer(m_btnSend); }
};

class ScriptedSendMultiple : public Scripted<CSendMultipleBaseDlg>
{
public:
    // `current` is the preselected combo entry; presetCombo shows that a negative or out-of-range
    // value leaves no entry chosen.
    ScriptedSendMultiple(Probe& probe, int count, int current, QWidget* parent)
        : Scripted(probe, QString(), count, current, 0, parent)
    {
    }
    int Send() override { return Answer(m_btnSend); }
};

// Any kind past KindSend, including out-of-range values, builds a send-multiple dialog. `count`
// and `current` reach only the multiple variants. There is no parent, so the returned unique_ptr
// alone owns the dialog.
std::unique_ptr<QDialog> MakeDialog(int kind, Probe& probe, int count = 16, int current = 0)
{
    switch (kind) {
    case KindLoad:
        return std::make_unique<ScriptedLoad>(probe, nullptr);
    case KindLoadMultiple:
        return std::make_unique<ScriptedLoadMultiple>(probe, count, nullptr);
    case KindSend:
        return std::make_unique<ScriptedSend>(probe, nullptr);
    default:
        return std::make_unique<ScriptedSendMultiple>(probe, count, current, nullptr);
    }
}

// Looks the button up by object name: load dialogs carry btn_load, otherwise btn_send is used.
// Callers dereference the result without a null check.
QPushButton* ActionButton(QDialog* dialog)
{
    auto* load = dialog->findChild<QPushButton*>(QStringLiteral("btn_load"));
    return load ? load : dialog->findChild<QPushButton*>(QStringLiteral("btn_send"));
}

// QPushButton emits clicked on release, so the dialog's handler, and with it the scripted
// transfer, has finished before this returns. Tests read probe.calls straight afterwards.
void Press(QPushButton* button)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

// What a press should have done after `gap` ms since the last action of its
// class: `acted` past the guard's limit, `ignored` clearly inside it, and the
// case's own expectation in the few ms where timer jitter decides.
int Judge(qint64 gap, int acted, int ignored, int intended)
{
    // With guard limit L: a gap of L or more means the press acted; L-5 or less means it was
    // ignored; L-4 to L-1 is left to the row's own expectation.
    if (gap >= CClickGuard::kMinIntervalMs)
        return acted;
    if (gap <= CClickGuard::kMinIntervalMs - 5)
        return ignored;
    return intended;
}

// The guard stamps its clock somewhere inside each press, so the gap it sees
// lies between `shortest` and `longest`. A loaded machine can make that span
// straddle the interval; then either count is right.
void CheckGuardedCalls(int calls, qint64 shortest, qint64 longest, int acted, int ignored, int intended)
{
    // Example with limit L: shortest = L-10 and longest = L+3 cross the limit and differ by 13 ms,
    // so both the acted count and the ignored count are accepted.
    if (shortest < CClickGuard::kMinIntervalMs && longest >= CClickGuard::kMinIntervalMs
        && longest - shortest > 5) {
        QVERIFY2(calls == acted || calls == ignored, qPrintable(QString::number(calls)));
        return;
    }
    // Otherwise the lower bound decides, since the gap the guard measured can be no shorter than
    // it.
    QCOMPARE(calls, Judge(shortest, acted, ignored, intended));
}

// Lets any guard of an earlier case expire.
void ClearGuards()
{
    // Guard state outlives dialogs and is kept per class across the process, so without this wait
    // a press from the previous case could block the first press here. The 30 ms is margin.
    QTest::qWait(int(CClickGuard::kMinIntervalMs) + 30);
}

// Routes the refresh, OK and apply handlers to the base's *With methods, each time with a fresh
// model over the shared script, and records what they returned.
class ScriptedSetup : public CMIDISetupBaseDlg
{
public:
    ScriptedSetup(std::shared_ptr<ConnectionScript> script, int deviceIndex)
        : CMIDISetupBaseDlg(deviceIndex, nullptr)
        , m_script(std::move(script))
    {
    }
    void OnClickBtn_Refresh() override
    {
        ++refreshCalls;
        RefreshWith(ScriptedModel(m_script));
    }
    // okResult and applyResult start at 99, a value no script uses, so an unchanged value shows
    // the handler never ran.
    int OnClickBtn_OK() override { return okResult = OKWith(ScriptedModel(m_script)); }
    int OnClickBtn_Apply() override { return applyResult = ApplyWith(ScriptedModel(m_script)); }

    // The three accessors expose protected base state so tests can assert on it.
    QListWidget* List() const { return m_listDevice; }
    int Count() const { return deviceCount; }
    int LastSelected() const { return m_nLastSelected; }

    // Shared with the test, which reads the counters the scripted connections update.
    std::shared_ptr<ConnectionScript> m_script;
    int refreshCalls = 0;
    int okResult = 99;
    int applyResult = 99;
};

// Returns `count` identical names; the list numbers them, as deviceListRefresh expects "Pad Unit
// 01", "Pad Unit 02" and so on.
std::vector<std::string> Names(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Pad Unit");
    return names;
}

// Model dialogs written the way the editors write them: one line over the base.
class ModelLoadMultiple : public CLoadMultipleBaseDlg
{
public:
    // Offers 16 slots. Each Load or bank query builds a new model, and its factory makes a new
    // ScriptedConnection over the same script, so counters add up across calls.
    ModelLoadMultiple(std::shared_ptr<ConnectionScript> script, FakeHelper* helper, int deviceIndex)
        : CLoadMultipleBaseDlg(QString(), deviceIndex, 16, nullptr)
        , m_script(std::move(script))
        , m_helper(helper)
    {
    }
    // After the press, the test checks that the received image reached m_helper through Parse by
    // reading its preset name.
    int Load() override { return LoadWith(ScriptedModel(m_script), m_helper); }
    // If the query succeeds, the combo moves to the reported slot. If it fails, the first slot
    // stays chosen and a box is shown.
    int GetBankIndex() override { return GetBankIndexWith(ScriptedModel(m_script)); }
    std::shared_ptr<ConnectionScript> m_script;
    // Not owned. Each test declares the helper before the dialog, so the helper is destroyed after
    // it.
    FakeHelper* m_helper;
};

class ModelSendMultiple : public CSendMultipleBaseDlg
{
public:
    ModelSendMultiple(std::shared_ptr<ConnectionScript> script, FakeHelper* helper, int current, int deviceIndex)
        : CSendMultipleBaseDlg(QString(), 16, current, deviceIndex, nullptr)
        , m_script(std::move(script))
        , m_helper(helper)
    {
    }
    // Passes kImageSize as the buffer length; FakeHelper::Serialize returns -1 for anything
    // shorter.
    int Send() override { return SendWith(ScriptedModel(m_script), m_helper, FakeHelper::kImageSize); }
    std::shared_ptr<ConnectionScript> m_script;
    FakeHelper* m_helper;
};

} // namespace

// Qt Test runs these slots in declaration order, and guard state carries across them; this is why
// timed cases start with ClearGuards.
class TestDialogsHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void forms_data();
    void forms();
    void clickGuard_data();
    void clickGuard();
    void guardIsPerClassAndProcessWide_data();
    void guardIsPerClassAndProcessWide();
    void buttonsAndFailureBox_data();
    void buttonsAndFailureBox();
    void presetCombo_data();
    void presetCombo();
    void bankQueryOnFirstShowOnly();
    void escapeBeforeQueryAsksNothing();
    void deviceListRefresh_data();
    void deviceListRefresh();
    void deviceListClicks();
    void setupOkAndApply_data();
    void setupOkAndApply();
    void setupRefreshOnFirstShowOnly();
    void modelLoadUsesChosenSlot_data();
    void modelLoadUsesChosenSlot();
    void modelSendUsesChosenSlot_data();
    void modelSendUsesChosenSlot();

private:
    // Exists for the whole run and is deleted with the test object, taking anything written into
    // it.
    QTemporaryDir m_appDir;
};

void TestDialogsHardware::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // Set once for the whole run, so every case sees the same temporary directory under
    // PE_APP_DIR.
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
}

void TestDialogsHardware::forms_data()
{
    // One row per dialog kind. The single dialogs expect an empty tips text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QSize>("size");
    QTest::newRow("load") << int(KindLoad) << "Load Preset" << "LOAD PRESETS FROM HARDWARE" << QString() << "Load"
                          << QSize(395, 138);
    QTest::newRow("load multiple") << int(KindLoadMultiple) << "Load Preset" << "LOAD PRESETS FROM HARDWARE"
                                   << "Load presets from hardware" << "Load" << QSize(395, 181);
    QTest::newRow("send") << int(KindSend) << "Send Preset" << "SEND PRESET" << QString() << "Send"
                          << QSize(460, 129);
    QTest::newRow("send multiple") << int(KindSendMultiple) << "Send Preset" << "SEND PRESET"
                                   << "Save current preset to hardware as" << "Send" << QSize(460, 170);
}

void TestDialogsHardware::forms()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, tips);
    QFETCH(QString, action);
    QFETCH(QSize, size);
    Probe probe;
    auto dialog = MakeDialog(kind, probe);
    QCOMPARE(dialog->windowTitle(), title);
    auto* headingLabel = dialog->findChild<QLabel*>(QStringLiteral("text_title"));
    QVERIFY(headingLabel);
    QCOMPARE(headingLabel->text(), heading);
    QCOMPARE(headingLabel->styleSheet(), QStringLiteral("QLabel{ font-weight: bold; }"));
    auto* tipsLabel = dialog->findChild<QLabel*>(QStringLiteral("text_tips"));
    // A dialog without a text_tips label compares as an empty string instead of dereferencing
    // null.
    QCOMPARE(tipsLabel ? tipsLabel->text() : QString(), tips);
    QCOMPARE(ActionButton(dialog.get())->text(), action);
    QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("btn_close"))->text(), QStringLiteral("Close"));
    // Equal minimum and maximum sizes mean the dialog has a fixed size.
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
}

// The expected count only decides when the measured gap falls within 5 ms below the limit; outside
// that window Judge uses the gap actually measured, with acted = 2 and ignored = 1.
void TestDialogsHardware::clickGuard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("expectedCalls");
    // Indexed by kind, so the order must follow the Kind enum.
    const char* names[] = {"load", "load multiple", "send", "send multiple"};
    for (int kind = KindLoad; kind <= KindSendMultiple; ++kind) {
        QTest::addRow("%s, failing, 50 ms apart", names[kind]) << kind << 3 << 50 << 1;
        QTest::addRow("%s, succeeding, 50 ms apart", names[kind]) << kind << 0 << 50 << 1;
        QTest::addRow("%s, failing, 100 ms apart", names[kind]) << kind << 3 << 100 << 2;
        QTest::addRow("%s, succeeding, 150 ms apart", names[kind]) << kind << 0 << 150 << 2;
    }
}

void TestDialogsHardware::clickGuard()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(int, gapMs);
    QFETCH(int, expectedCalls);
    ClearGuards();
    Probe probe;
    probe.result = result;
    auto dialog = MakeDialog(kind, probe);
    dialog->show();
    auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QPushButton* action = ActionButton(dialog.get());
    // firstPressed and secondEnded give the widest possible gap; ended and secondPressed give the
    // narrowest. The guard stamps its own time somewhere between them.
    const qint64 firstPressed = CClickGuard::ProcessClockMs();
    Press(action);
    QCOMPARE(probe.calls, 1);
    // Setting the bar to 40 lets the final check show that the second press reset it to 0, even
    // when that press was ignored.
    bar->setValue(40);
    const qint64 ended = CClickGuard::ProcessClockMs();
    QTest::qWait(gapMs);
    const qint64 secondPressed = CClickGuard::ProcessClockMs();
    Press(action);
    const qint64 secondEnded = CClickGuard::ProcessClockMs();
    // A loaded machine may stretch the wait; judge by the gap that really passed.
    CheckGuardedCalls(probe.calls, secondPressed - ended, secondEnded - firstPressed, 2, 1, expectedCalls);
    // Even an ignored press resets the bar.
    QCOMPARE(bar->value(), 0);
}

void TestDialogsHardware::guardIsPerClassAndProcessWide_data()
{
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<int>("expectedSecondCalls");
    // A new dialog of the same class meets the time the previous one left, on the same clock.
    QTest::newRow("same class, at once") << int(KindLoadMultiple) << int(KindLoadMultiple) << 0 << 0;
    // The second dialog is a new object of the same class, so only 150 ms of waiting lets its
    // first press through.
    QTest::newRow("same class, 150 ms later") << int(KindLoadMultiple) << int(KindLoadMultiple) << 150 << 1;
    QTest::newRow("send after 150 ms") << int(KindSend) << int(KindSend) << 150 << 1;
    // A different class has its own guard, so its press acts immediately.
    QTest::newRow("other class, at once") << int(KindLoad) << int(KindSend) << 0 << 1;
}

void TestDialogsHardware::guardIsPerClassAndProcessWide()
{
    QFETCH(int, firstKind);
    QFETCH(int, secondKind);
    QFETCH(int, waitMs);
    QFETCH(int, expectedSecondCalls);
    ClearGuards();
    Probe first;
    qint64 ended = 0;
    {
        // The scope destroys the first dialog before the second is built, which shows that guard
        // state outlives the dialog.
        auto dialog = MakeDialog(firstKind, first);
        dialog->show();
        Press(ActionButton(dialog.get()));
        ended = CClickGuard::ProcessClockMs();
    }
    QCOMPARE(first.calls, 1);
    QTest::qWait(waitMs);
    Probe second;
    auto dialog = MakeDialog(secondKind, second);
    dialog->show();
    // The gap is measured after show() and before the press. For the same class, Judge uses acted
    // = 1 and ignored = 0; a different class must match the row exactly.
    const qint64 gap = CClickGuard::ProcessClockMs() - ended;
    Press(ActionButton(dialog.get()));
    QCOMPARE(second.calls, firstKind == secondKind ? Judge(gap, 1, 0, expectedSecondCalls) : expectedSecondCalls);
}

void TestDialogsHardware::buttonsAndFailureBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("expectBox");
    // Results -2, -4 and 3 each expect the same failure box; 0 expects none.
    QTest::newRow("load fails") << int(KindLoad) << -2 << true;
    QTest::newRow("load succeeds") << int(KindLoad) << 0 << false;
    QTest::newRow("load multiple parse fails") << int(KindLoadMultiple) << -4 << true;
    QTest::newRow("send fails") << int(KindSend) << 3 << true;
    QTest::newRow("send multiple succeeds") << int(KindSendMultiple) << 0 << false;
    QTest::newRow("send multiple fails") << int(KindSendMultiple) << 3 << true;
}

void TestDialogsHardware::buttonsAndFailureBox()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(bool, expectBox);
    ClearGuards();
    Probe probe;
    probe.result = result;
    auto dialog = MakeDialog(kind, probe);
    dialog->show();
    QPushButton* action = ActionButton(dialog.get());
    auto* close = dialog->findChild<QPushButton*>(QStringLiteral("btn_close"));
    Press(action);
    QCOMPARE(probe.calls, 1);
    QVERIFY(probe.buttonsDisabledDuring);
    // Whatever the result, both buttons are enabled again and the dialog stays open afterwards.
    QVERIFY(action->isEnabled());
    QVERIFY(close->isEnabled());
    QVERIFY(dialog->isVisible());
    const QList<QMessageBox*> boxes = ShownBoxes(dialog.get());
    QCOMPARE(boxes.size(), expectBox ? 1 : 0);
    if (expectBox) {
        QCOMPARE(boxes.front()->windowTitle(), QStringLiteral("Failed"));
        QCOMPARE(boxes.front()->text(), QStringLiteral("Device is not found."));
        QCOMPARE(boxes.front()->icon(), QMessageBox::Warning);
        // With no buttons the box cannot be dismissed by the user; the next line waits up to 3 s
        // for it to close by itself.
        QVERIFY(boxes.front()->buttons().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(ShownBoxes(dialog.get()).isEmpty(), 3000);
    }
}

void TestDialogsHardware::presetCombo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedIndex");
    // Loading always starts on the first slot. Sending starts on `current` when it lies in
    // 0..count-1, otherwise on no entry; an empty combo always gives -1.
    QTest::newRow("load 16") << int(KindLoadMultiple) << 16 << 0 << 0;
    QTest::newRow("load 8") << int(KindLoadMultiple) << 8 << 0 << 0;
    QTest::newRow("load none") << int(KindLoadMultiple) << 0 << 0 << -1;
    QTest::newRow("send 8, current 3") << int(KindSendMultiple) << 8 << 3 << 3;
    QTest::newRow("send 16, current 15") << int(KindSendMultiple) << 16 << 15 << 15;
    QTest::newRow("send 16, current out of range") << int(KindSendMultiple) << 16 << 16 << -1;
    QTest::newRow("send 16, current negative") << int(KindSendMultiple) << 16 << -1 << -1;
    QTest::newRow("send none") << int(KindSendMultiple) << 0 << 0 << -1;
}

void TestDialogsHardware::presetCombo()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, expectedIndex);
    Probe probe;
    auto dialog = MakeDialog(kind, probe, count, current);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cmb_preset"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), count);
    for (int i = 0; i < count; ++i) {
        // Items show one-based numbers but carry zero-based int data.
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
        QCOMPARE(combo->itemData(i).toInt(), i);
        QCOMPARE(combo->itemData(i).type(), QVariant::Int);
    }
    QCOMPARE(combo->currentIndex(), expectedIndex);
    if (count > 0) {
        const int row = combo->view()->sizeHintForRow(0);
        // Example: with a 20 px row and 16 items, the load view is 16*20 + 10 = 330 px and the
        // send view is 320 px.
        const int expectedHeight = count * row + (kind == KindLoadMultiple ? row / 2 : 0);
        QCOMPARE(combo->view()->minimumHeight(), expectedHeight);
        QCOMPARE(combo->view()->maximumHeight(), expectedHeight);
    }
}

void TestDialogsHardware::bankQueryOnFirstShowOnly()
{
    Probe probe;
    ScriptedLoadMultiple dialog(probe, 16, nullptr);
    dialog.show();
    // Still zero right after show(), so the query is deferred rather than run inside show().
    QCOMPARE(probe.bankCalls, 0);
    QTRY_COMPARE(probe.bankCalls, 1);
    // Minimising and restoring show the dialog again; after 250 ms the query still must not have
    // repeated.
    dialog.showMinimized();
    dialog.showNormal();
    QTest::qWait(250);
    QCOMPARE(probe.bankCalls, 1);
}

void TestDialogsHardware::escapeBeforeQueryAsksNothing()
{
    Probe probe;
    {
        ScriptedLoadMultiple dialog(probe, 16, nullptr);
        dialog.show();
        // Escape closes the dialog before the deferred query fires. The enclosing scope also
        // destroys it, and no query may follow either.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QTest::qWait(250);
    }
    QCOMPARE(probe.bankCalls, 0);
}

void TestDialogsHardware::deviceListRefresh_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedCurrentRow");
    // The start index is kept only if it is below `found`, otherwise it resets to 0. With nothing
    // found, no row is current.
    QTest::newRow("none found") << 0 << 0 << 0 << -1;
    QTest::newRow("index 1 of 2 kept") << 2 << 1 << 1 << 1;
    QTest::newRow("index 3 of 2 reset") << 2 << 3 << 0 << 0;
    QTest::newRow("index 2 of 2 reset") << 2 << 2 << 0 << 0;
    QTest::newRow("index 5 with none found reset") << 0 << 5 << 0 << -1;
    QTest::newRow("sixteen found") << 16 << 15 << 15 << 15;
}

void TestDialogsHardware::deviceListRefresh()
{
    QFETCH(int, found);
    QFETCH(int, startIndex);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedCurrentRow);
    auto script = std::make_shared<ConnectionScript>();
    script->names = Names(found);
    ScriptedSetup dialog(script, startIndex);
    // Before any refresh nothing is listed and no row is selected.
    QCOMPARE(dialog.GetListCurrentSelected(), -1);
    QCOMPARE(dialog.List()->count(), 0);
    dialog.OnClickBtn_Refresh();
    dialog.OnClickBtn_Refresh(); // a second refresh rebuilds, never appends
    // Refreshing lists devices without calling the connection's Init.
    QCOMPARE(script->initCalls, 0);
    // The list always has 16 rows, whatever `found` is; rows past `found` stay blank.
    QCOMPARE(dialog.List()->count(), 16);
    QCOMPARE(dialog.Count(), found);
    QCOMPARE(dialog.GetCurrentDeviceIndex(), expectedIndex);
    for (int i = 0; i < 16; ++i) {
        QListWidgetItem* item = dialog.List()->item(i);
        QCOMPARE(item->data(Qt::UserRole).toInt(), i);
        // "%.2d" zero-pads, so index 0 shows as "Pad Unit 01".
        QCOMPARE(item->text(), i < found ? QString::asprintf("Pad Unit %.2d", i + 1) : QString());
        // Even rows use 242 grey and odd rows 217 grey.
        QCOMPARE(item->background().color(), i % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217));
    }
    QCOMPARE(dialog.GetListCurrentSelected(), expectedCurrentRow);
    // LastSelected follows the chosen index only when something was found; otherwise it stays -1.
    QCOMPARE(dialog.LastSelected(), found > 0 ? expectedIndex : -1);
}

void TestDialogsHardware::deviceListClicks()
{
    auto script = std::make_shared<ConnectionScript>();
    script->names = Names(2);
    ScriptedSetup dialog(script, 0);
    dialog.show();
    // Waits for the deferred refresh that the first show triggers.
    QTRY_COMPARE(dialog.refreshCalls, 1);
    QListWidget* list = dialog.List();
    auto click = [list](int row) {
        // Clicks the centre of the row's rectangle in viewport coordinates, where the list
        // receives mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(1);
    QCOMPARE(dialog.GetListCurrentSelected(), 1);
    QCOMPARE(dialog.LastSelected(), 1);
    click(2); // an empty row: undone, the previous row comes back
    QVERIFY(!list->item(2)->isSelected());
    QCOMPARE(dialog.GetListCurrentSelected(), 1);
    QCOMPARE(dialog.LastSelected(), 1);

    // No row chosen before: nothing stays selected.
    auto none = std::make_shared<ConnectionScript>();
    // With no names scripted all 16 rows are blank, so the click on row 2 must leave nothing
    // selected.
    ScriptedSetup empty(none, 0);
    empty.show();
    QTRY_COMPARE(empty.refreshCalls, 1);
    QTest::mouseClick(empty.List()->viewport(), Qt::LeftButton, {},
                      empty.List()->visualItemRect(empty.List()->item(2)).center());
    QCOMPARE(empty.GetListCurrentSelected(), -1);
    QCOMPARE(empty.LastSelected(), -1);
}

void TestDialogsHardware::setupOkAndApply_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("selectRow");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedChecks");
    QTest::addColumn<bool>("expectedVisible");
    // Each row gives the device count, start index, row to select (-1 for none), OK or Apply, and
    // the expected index, connection checks and visibility.
    QTest::newRow("ok on second row") << 2 << 0 << 1 << true << 1 << 1 << false;
    QTest::newRow("ok with nothing found") << 0 << 1 << -1 << true << 0 << 0 << false;
    QTest::newRow("apply on second row") << 2 << 0 << 1 << false << 1 << 1 << true;
    QTest::newRow("apply without selection") << 2 << 1 << -1 << false << 1 << 0 << true;
}

void TestDialogsHardware::setupOkAndApply()
{
    QFETCH(int, found);
    QFETCH(int, startIndex);
    QFETCH(int, selectRow);
    QFETCH(bool, ok);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedChecks);
    QFETCH(bool, expectedVisible);
    auto script = std::make_shared<ConnectionScript>();
    script->names = Names(found);
    // Every check answers -1; OK still accepts and hides the dialog regardless.
    script->checkResult = -1;
    ScriptedSetup dialog(script, startIndex);
    dialog.show();
    QTRY_COMPARE(dialog.refreshCalls, 1);
    // Clears whatever row the first refresh selected, so only selectRow decides the choice.
    dialog.List()->clearSelection();
    if (selectRow >= 0)
        dialog.List()->setCurrentRow(selectRow);
    auto* button = dialog.findChild<QPushButton*>(ok ? QStringLiteral("btn_ok") : QStringLiteral("btn_apply"));
    Press(button);
    QCOMPARE(dialog.GetCurrentDeviceIndex(), expectedIndex);
    QCOMPARE(script->checkCalls, expectedChecks);
    QCOMPARE(script->initCalls, 0);
    // OK closes the dialog, while Apply keeps it open.
    QCOMPARE(dialog.isVisible(), expectedVisible);
    if (ok)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    else
        QCOMPARE(dialog.applyResult, selectRow < 0 ? -1 : script->checkResult);
}

void TestDialogsHardware::setupRefreshOnFirstShowOnly()
{
    auto script = std::make_shared<ConnectionScript>();
    ScriptedSetup dialog(script, 0);
    const auto* title = dialog.findChild<QLabel*>(QStringLiteral("text_title"));
    QCOMPARE(title->text(), QStringLiteral("MIDI SETUP"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("MIDI Setup"));
    QCOMPARE(dialog.minimumSize(), QSize(491, 504));
    QCOMPARE(dialog.List()->selectionMode(), QAbstractItemView::SingleSelection);
    dialog.show();
    // Zero right after show(): the first refresh is deferred, just like the bank query.
    QCOMPARE(dialog.refreshCalls, 0);
    QTRY_COMPARE(dialog.refreshCalls, 1);
    // Hiding and showing again must not trigger a second refresh.
    dialog.hide();
    dialog.show();
    QTest::qWait(250);
    QCOMPARE(dialog.refreshCalls, 1);
    Press(dialog.findChild<QPushButton*>(QStringLiteral("btn_refresh")));
    // The refresh button calls the handler synchronously, so the count is already 2.
    QCOMPARE(dialog.refreshCalls, 2);
}

void TestDialogsHardware::modelLoadUsesChosenSlot_data()
{
    QTest::addColumn<int>("reportedSlot");
    QTest::addColumn<int>("bankResult");
    QTest::addColumn<int>("chosenAfterQuery");
    // A successful query moves the combo to the reported slot; a failing one keeps slot 0 and
    // shows a box.
    QTest::newRow("controller on slot 5") << 5 << 0 << 5;
    QTest::newRow("query fails, first slot kept") << 5 << -1 << 0;
}

void TestDialogsHardware::modelLoadUsesChosenSlot()
{
    QFETCH(int, reportedSlot);
    QFETCH(int, bankResult);
    QFETCH(int, chosenAfterQuery);
    ClearGuards();
    auto script = std::make_shared<ConnectionScript>();
    script->bankIndex = reportedSlot;
    script->bankResult = bankResult;
    // The received image is named "FromUnit", exactly kNameWidth bytes long.
    script->receiveBytes = FakeHelper::MakeImage("FromUnit");
    FakeHelper helper;
    ModelLoadMultiple dialog(script, &helper, 1);
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cmb_preset"));
    // GetBankIndex sets lastDeviceIndex (initially -1), so waiting for 1 waits for the deferred
    // query.
    QTRY_COMPARE(script->lastDeviceIndex, 1);
    QCOMPARE(combo->currentIndex(), chosenAfterQuery);
    QCOMPARE(ShownBoxes(&dialog).size(), bankResult == 0 ? 0 : 1);
    Press(ActionButton(&dialog));
    QCOMPARE(script->receiveCalls, 1);
    // lastSlot (initially -1000) receives the chosen combo index as the preset argument.
    QCOMPARE(script->lastSlot, chosenAfterQuery);
    QCOMPARE(helper.GetPresetName(), QStringLiteral("FromUnit"));
}

void TestDialogsHardware::modelSendUsesChosenSlot_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expectedSlot");
    // current 16 is out of range, so no entry is chosen and slot 0 is sent.
    QTest::newRow("sixth item") << 5 << 5;
    QTest::newRow("last item") << 15 << 15;
    QTest::newRow("no item chosen: slot 0") << 16 << 0;
}

void TestDialogsHardware::modelSendUsesChosenSlot()
{
    QFETCH(int, current);
    QFETCH(int, expectedSlot);
    ClearGuards();
    auto script = std::make_shared<ConnectionScript>();
    FakeHelper helper;
    helper.image = FakeHelper::MakeImage("ToUnit");
    ModelSendMultiple dialog(script, &helper, current, 2);
    dialog.show();
    Press(ActionButton(&dialog));
    QCOMPARE(script->sendCalls, 1);
    QCOMPARE(script->lastDeviceIndex, 2);
    // SetPresetIndex got the slot, and Serialize writes it into byte kNameWidth, so that sent byte
    // must equal the slot.
    QCOMPARE(helper.presetIndex, expectedSlot);
    QCOMPARE(int(static_cast<unsigned char>(script->sentBytes.at(FakeHelper::kNameWidth))), expectedSlot);
    QVERIFY(ShownBoxes(&dialog).isEmpty());
}

// Creates the QApplication the dialogs need and runs every slot above.
QTEST_MAIN(TestDialogsHardware)
#include "tst_dialogs_hardware.moc"
