// The Quorin editor against a simulated controller: load, send and device
// setup, and the batch send of preset files with their own preset holders.
#include "QuorinTestEnv.h"

#include "editors/quorin/MainWindow.h"
#include "CommUtils.h"
#include "editors/quorin/QuorinButtons.h"
#include "editors/quorin/QuorinHardwareDlgs.h"
#include "editors/quorin/SendMultiplePresetsDlg.h"

#include "AutoSendPersetDlgBase.h"
#include "BatchSendPresetsDlgBase.h"
#include "PresetWidgetItemBase.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtEndian>

#include <climits>
#include <QtTest>

using namespace quorin_test;


namespace {

// Sentinel for WritePresetFile's length argument: when it is passed, the header gets the image's
// real size, so a row can also test lengths that are negative, too large or too small.
constexpr int kImageLength = INT_MIN; // the header announces the image's own size

// A preset file as the editor writes it: 86-byte header, then the image.
void WritePresetFile(const QString& path, const QByteArray& image, int productCode = 52, int length = kImageLength)
{
    // The header starts zeroed, so only the product code and the length are set. The image follows
    // at offset 86. With a 746-byte image the file is 86 + 746 = 832 bytes.
    QByteArray bytes(86, '\0');
    qToLittleEndian<qint32>(productCode, bytes.data());
    // The announced length is a little-endian 16-bit value at byte 49 of the header. Example:
    // Image(...) gives 746 bytes, so 746 is written here unless a test passes its own length, such
    // as 4000 or -300.
    qToLittleEndian<qint16>(static_cast<qint16>(length == kImageLength ? image.size() : length), bytes.data() + 49);
    bytes.append(image);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The 746-byte image of a preset with the given name and first note.
QByteArray Image(const char* name, int firstNote, int presetByte = 3)
{
    ProtocolHelper helper;
    // strncpy fills up to sizeof(name) bytes, so a name that long has no terminator.
    // dropsFillRowsInOrder relies on the row reading no further than the field.
    std::strncpy(helper.m_preset.name, name, sizeof(helper.m_preset.name));
    helper.PadAt(0).NOTE = static_cast<unsigned char>(firstNote);
    helper.KnobAt(17).CCNumber = static_cast<unsigned char>(firstNote / 2);
    helper.m_preset.Preset = static_cast<unsigned char>(presetByte);
    // Serialized gives 748 bytes (the batch tests compare 748 stored bytes with it); dropping its
    // first two leaves the 746-byte image a preset file carries.
    return Serialized(helper).mid(2);
}

QString Dir(const QString& name)
{
    // mkpath succeeds when the directory already exists, so calling Dir twice with the same name
    // reuses the folder.
    QDir(AppDir().path()).mkpath(name);
    return QDir(AppDir().path()).filePath(name);
}

// Presses "Close" of the per-slot dialog once its failure enabled it.
void CloseFailedSlotDialogs(int* closed)
{
    // Parented to qApp so it outlives the test's local dialogs. It polls while OnClickBtn_Send
    // runs its nested event loops.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, closed] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<CAutoSendPersetDlg*>(w);
            // Only a visible dialog whose Close button has been enabled counts. A dialog still
            // sending is left alone.
            if (dlg && dlg->isVisible() && dlg->m_btnClose->isEnabled()) {
                ++*closed;
                emit dlg->m_btnClose->pressed();
                // The timer deletes itself after the first dialog it closes. The counter therefore
                // tells how many slots reached a failure before the run stopped.
                timer->deleteLater();
                return;
            }
        }
    });
    timer->start(50);
}

// Log lines reach Qt's message handler as debug messages; collect them.
QStringList g_messages;
// The message type and context are ignored; only the text is kept. menuHandlers installs this
// handler around a single menu call and clears g_messages before it.
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }

// The shared batch-send classes with nothing of their own, to compare the
// Quorin classes (which do not derive from them) with.
class SharedBatchDlg : public CBatchSendPresetsDlgBase
{
public:
    using CBatchSendPresetsDlgBase::CBatchSendPresetsDlgBase;
    // The overrides do nothing, so the base form can be built as it is and compared field by field
    // with the Quorin form.
    int InitList() override { return 0; }
    void OnClickBtn_Send() override {}
    void OnDropFiles(int, std::vector<std::string>) override {}
};

class SharedSlotDlg : public CAutoSendPersetDlgBase
{
public:
    using CAutoSendPersetDlgBase::CAutoSendPersetDlgBase;
    // A no-op send, so only the form built by the base constructor is compared.
    int _send() override { return 0; }
};

// Window flags, title, object name and size of a form, then every named child:
// class, geometry, text, visibility, enabled state and style sheet.
QStringList Describe(QWidget* form)
{
    // The object name comes first on this line so that batchFormsMatchTheSharedOnes can cut it off
    // with section(' ', 1). Flags are printed in hexadecimal.
    QStringList lines{QStringLiteral("%1 flags=%2 title=%3 size=%4x%5 min=%6x%7 style=%8")
                          .arg(form->objectName())
                          .arg(int(form->windowFlags()), 0, 16)
                          .arg(form->windowTitle())
                          .arg(form->width())
                          .arg(form->height())
                          .arg(form->minimumWidth())
                          .arg(form->minimumHeight())
                          .arg(form->styleSheet())};
    // Only direct children are listed. They are sorted by object name so the two forms are
    // compared in the same order, whatever order they were created in.
    QList<QWidget*> children = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(children.begin(), children.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* w : children) {
        // Unnamed widgets and Qt's own "qt_" helpers are skipped. Their presence differs between
        // forms without being part of the layout.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text() + QStringLiteral(" align=%1").arg(int(label->alignment()));
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text();
        else if (auto* bar = qobject_cast<QProgressBar*>(w))
            text = QStringLiteral("%1..%2=%3").arg(bar->minimum()).arg(bar->maximum()).arg(bar->value());
        const QRect g = w->geometry();
        lines << QStringLiteral("%1 %2 %3,%4,%5,%6 '%7' hidden=%8 enabled=%9 style=%10")
                     .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(text)
                     .arg(w->isHidden())
                     .arg(w->isEnabled())
                     .arg(w->styleSheet());
    }
    return lines;
}

} // namespace

// Each data-driven slot has a _data companion. init runs before every row, so each row starts with
// an empty simulator, a reset shared preset and no log files.
class TestQuorinHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void batchFormsMatchTheSharedOnes_data();
    void batchFormsMatchTheSharedOnes();
    void rowLoadCodes_data();
    void rowLoadCodes();
    void dropsFillRowsInOrder();
    void folderDropListsFiles();
    void batchSendTwoFilesToTwoSlots();
    void batchSendStopsAtFirstFailure();
    void batchSendSkipsRemovedRowsAndKeepsEarlierFiles();
    void slotDialogClosedEarlySendsNothing();

    void loadFromController();
    void loadRefusesImageThatDoesNotParse();
    void currentSlotOutOfRangeKeepsSelection_data();
    void currentSlotOutOfRangeKeepsSelection();
    void sendToChosenSlot();
    void sendWithoutControllerWritesDumpOnly();
    void sendRefusesWithoutSlot();
    void sendDialogStartsOnValidSlot_data();
    void sendDialogStartsOnValidSlot();
    void deviceSetupListsControllers();
    void deviceSetupButtons_data();
    void deviceSetupButtons();
    void menuHandlers_data();
    void menuHandlers();
};

void TestQuorinHardware::initTestCase()
{
    AppDir();
    // QSignalSpy can only store _OnDropFiles's std::vector<std::string> argument, and value<>()
    // can only read it back, once the type is registered.
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
}

void TestQuorinHardware::init()
{
    // Controllers added by a test through AddQuorin are removed here. Tests that add none run with
    // no controller at all.
    hidsim::Reset();
    Helper().Reset();
    // The send and receive tests check whether a log file exists. Leftovers from an earlier test
    // would make those checks pass wrongly.
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

void TestQuorinHardware::batchFormsMatchTheSharedOnes_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("batch dialog") << 0;
    QTest::newRow("per-slot dialog") << 1;
    QTest::newRow("row") << 2;
}

void TestQuorinHardware::batchFormsMatchTheSharedOnes()
{
    QFETCH(int, form);
    ProtocolHelper helper;
    std::unique_ptr<QWidget> quorinForm;
    std::unique_ptr<QWidget> sharedForm;
    switch (form) {
    case 0:
        quorinForm = std::make_unique<SendMultiplePresetsDlg>(0);
        sharedForm = std::make_unique<SharedBatchDlg>(0);
        break;
    case 1:
        quorinForm = std::make_unique<CAutoSendPersetDlg>(0, 6, &helper);
        sharedForm = std::make_unique<SharedSlotDlg>(0, 6, &helper);
        break;
    default:
        quorinForm = std::make_unique<CPresetWidgetItem>(6);
        sharedForm = std::make_unique<CPresetWidgetItemBase>(6);
        break;
    }
    // Only the object names of the forms themselves differ.
    QStringList quorin = Describe(quorinForm.get());
    // Both forms are described the same way. Only the first entry, the form itself, starts with
    // its object name.
    QStringList shared = Describe(sharedForm.get());
    // Dropping the first token leaves flags, title, sizes and style to be compared. Every child
    // line must match exactly.
    for (QStringList* lines : {&quorin, &shared}) {
        (*lines)[0] = lines->at(0).section(' ', 1);
    }
    QCOMPARE(quorin, shared);
    // Equal flags alone would also pass if neither form had a title bar, so the per-slot dialog is
    // checked for one directly.
    if (form == 1)
        QVERIFY(quorinForm->windowFlags() & Qt::WindowTitleHint);
}

void TestQuorinHardware::rowLoadCodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("productCode");
    QTest::addColumn<int>("imageBytes");
    QTest::addColumn<int>("headerLength");
    QTest::addColumn<int>("expected");

    // Codes the row returns: 0 loaded, -2 extension not lower-case, -3 unreadable file, -6 product
    // code other than 52, -7 announced length not matching the bytes present, -8 image that does
    // not parse.
    QTest::newRow("valid") << "ok.quorin" << 52 << 746 << kImageLength << 0;
    QTest::newRow("extension in capitals") << "caps.QUORIN" << 52 << 746 << kImageLength << -2;
    QTest::newRow("missing file") << "" << 52 << 746 << kImageLength << -3;
    QTest::newRow("another product code") << "other.quorin" << 50 << 746 << kImageLength << -6;
    // The header announces 746 bytes, but only 700 follow. That is refused as a length mismatch
    // (-7), before any parsing.
    QTest::newRow("fewer bytes than announced") << "short.quorin" << 52 << 700 << 746 << -7;
    QTest::newRow("length beyond the buffer") << "huge.quorin" << 52 << 746 << 4000 << -7;
    QTest::newRow("negative length") << "negative.quorin" << 52 << 746 << -300 << -7;
    // Here the header announces the 700 bytes actually present. The length check passes and the
    // parse fails instead, giving -8.
    QTest::newRow("image too short to parse") << "small.quorin" << 52 << 700 << kImageLength << -8;
}

void TestQuorinHardware::rowLoadCodes()
{
    QFETCH(QString, file);
    QFETCH(int, productCode);
    QFETCH(int, imageBytes);
    QFETCH(int, headerLength);
    QFETCH(int, expected);

    // The row's load result is compared with the expected code. The row must also keep its earlier
    // contents on every failure.
    CPresetWidgetItem row(0);
    // The row first holds a good file; a failing load must keep it.
    const QString good = AppFile("first.quorin");
    WritePresetFile(good, Image("First", 40));
    QCOMPARE(row.OnDropFile(good.toUtf8().constData()), 0);

    // For the "missing file" row nothing is written, so absent.quorin does not exist when it is
    // dropped.
    const QString path = file.isEmpty() ? AppFile("absent.quorin") : AppFile(file);
    if (!file.isEmpty()) {
        // left() truncates the image, so the "fewer bytes" rows write 700 of its 746 bytes.
        const QByteArray image = Image("Second", 50).left(imageBytes);
        WritePresetFile(path, image, productCode, headerLength);
    }
    QCOMPARE(row.OnDropFile(path.toUtf8().constData()), expected);
    if (expected == 0) {
        // m_strFileName holds the bare name ("ok.quorin") and m_strFilePath the full path, so the
        // two branches compare different fields.
        QCOMPARE(row.m_strFileName, file);
        QCOMPARE(row.m_labelPresetName->text(), QString("Second"));
        QCOMPARE(int(row.m_protocolHelper.PadAt(0).NOTE), 50);
    } else {
        QCOMPARE(row.m_strFilePath, good);
        QCOMPARE(row.m_labelPresetName->text(), QString("First"));
        QCOMPARE(int(row.m_protocolHelper.PadAt(0).NOTE), 40);
    }
    QVERIFY(row.m_btnRemove->isVisibleTo(&row));
    // An empty path is refused with -1 before any file access.
    QCOMPARE(row.OnDropFile(""), -1);
}

void TestQuorinHardware::dropsFillRowsInOrder()
{
    SendMultiplePresetsDlg dlg(0);
    QCOMPARE(dlg.m_listPreset->count(), 16);
    const QString a = AppFile("a.quorin"), b = AppFile("b.quorin"), c = AppFile("c.quorin");
    const QString bad = AppFile("bad.txt");
    WritePresetFile(a, Image("A", 1));
    WritePresetFile(b, Image("B", 2));
    WritePresetFile(c, Image("C", 3));
    WritePresetFile(bad, Image("X", 4));
    // bad.txt is refused and does not use up a row. a, b and c land in rows 13, 14 and 15, and the
    // fourth file would have run past row 15.
    dlg.OnDropFiles(13, {a.toStdString(), bad.toStdString(), b.toStdString(), c.toStdString()});
    QCOMPARE(dlg.Row(13)->m_strFilePath, a);
    QCOMPARE(dlg.Row(14)->m_strFilePath, b);
    QCOMPARE(dlg.Row(15)->m_strFilePath, c);
    // Filling starts at the given row, never before it.
    QVERIFY(dlg.Row(12)->m_strFilePath.isEmpty());
    // A 50-byte name without a terminator is shown whole and no further.
    ProtocolHelper longName;
    std::memset(longName.m_preset.name, 'N', sizeof(longName.m_preset.name));
    const QString d = AppFile("d.quorin");
    WritePresetFile(d, Serialized(longName).mid(2));
    QCOMPARE(dlg.Row(0)->OnDropFile(d.toUtf8().constData()), 0);
    QCOMPARE(dlg.Row(0)->m_labelPresetName->text(), QString(50, 'N'));
    // "X" forgets the file; the row is then skipped by Send.
    dlg.Row(13)->Remove();
    // After Remove the row is back in its empty state, so OnClickBtn_Send passes over it.
    QVERIFY(!dlg.Row(13)->m_btnRemove->isVisibleTo(dlg.Row(13)));
    QVERIFY(dlg.Row(13)->m_strFilePath.isEmpty());
}

void TestQuorinHardware::folderDropListsFiles()
{
    const QString folder = Dir("drop");
    WritePresetFile(QDir(folder).filePath("b.quorin"), Image("b", 1));
    WritePresetFile(QDir(folder).filePath("A.quorin"), Image("A", 1));
    WritePresetFile(QDir(folder).filePath("c.txt"), Image("c", 1));
    QDir(folder).mkpath("sub");
    CPresetWidgetItem row(13);
    QSignalSpy spy(&row, &CPresetWidgetItem::_OnDropFiles);
    // A single entry that is a directory is expanded into its files and sent on as one
    // _OnDropFiles carrying the row's own index.
    row.OnSignalsFileList({folder.toStdString()});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 13);
    const auto files = spy.at(0).at(1).value<std::vector<std::string>>();
    // The subdirectory "sub" is left out. c.txt is still listed, because extensions are checked
    // only when each file is dropped on a row.
    const std::vector<std::string> expected = {QDir(folder).filePath("A.quorin").toStdString(),
                                               QDir(folder).filePath("b.quorin").toStdString(),
                                               QDir(folder).filePath("c.txt").toStdString()};
    QVERIFY(files == expected);
    // A list of two entries is not expanded, so the spy still holds the single earlier emission.
    row.OnSignalsFileList({folder.toStdString(), folder.toStdString()});
    QCOMPARE(spy.count(), 1);
}

void TestQuorinHardware::batchSendTwoFilesToTwoSlots()
{
    const int id = AddQuorin();
    // Taken before the dialog exists, to prove that the batch send works on each row's own preset
    // holder and leaves the editor's untouched.
    const QByteArray editorBefore = Serialized(Helper());
    const QString a = AppFile("slotA.quorin"), b = AppFile("slotB.quorin");
    WritePresetFile(a, Image("Alpha", 61, 3));
    WritePresetFile(b, Image("Beta", 72, 3));
    SendMultiplePresetsDlg dlg(0);
    // Rows are zero-based: rows 1 and 7 become slots 1 and 7, whose logs are named with slot + 1.
    QCOMPARE(dlg.Row(1)->OnDropFile(a.toUtf8().constData()), 0);
    QCOMPARE(dlg.Row(7)->OnDropFile(b.toUtf8().constData()), 0);
    dlg.OnClickBtn_Send();

    struct Expect { int slot; const char* name; int note; };
    for (const Expect& e : {Expect{1, "Alpha", 61}, Expect{7, "Beta", 72}}) {
        const hidsim::Bytes stored = hidsim::SlotImage(id, e.slot);
        QVERIFY2(stored.size() >= 748, qPrintable(QString::number(stored.size())));
        const QByteArray uploaded(reinterpret_cast<const char*>(stored.data()), 748);
        // The upload is the row's own serialized preset, 748 bytes, read after Send has updated
        // it.
        QCOMPARE(uploaded, Serialized(dlg.Row(e.slot)->m_protocolHelper));
        // The image names its own slot, overwriting the file's 3.
        QCOMPARE(int(uint8_t(uploaded[2 + 11])), e.slot);
        QCOMPARE(int(uint8_t(uploaded[2 + 218 + 16])), e.note); // pad 0's NOTE
        // Row 1 writes send_preset_slot_2.log and row 7 writes send_preset_slot_8.log.
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(e.slot + 1))));
    }
    // Empty rows upload nothing, so slot 0 keeps the empty image the simulator starts with.
    QVERIFY(hidsim::SlotImage(id, 0).empty());
    // The shared editor preset is byte-for-byte the same as before the run.
    QCOMPARE(Serialized(Helper()), editorBefore);
}

void TestQuorinHardware::batchSendStopsAtFirstFailure()
{
    // No controller: slot 1 fails, Close ends the run, slots 2 and 3 are not tried.
    SendMultiplePresetsDlg dlg(0);
    for (int i = 0; i < 3; ++i) {
        // Rows 0, 1 and 2 hold valid files. Each of them would be sent if the run did not stop.
        const QString f = AppFile(QStringLiteral("fail%1.quorin").arg(i));
        WritePresetFile(f, Image("Fail", 10 + i));
        QCOMPARE(dlg.Row(i)->OnDropFile(f.toUtf8().constData()), 0);
    }
    int closed = 0;
    // Must be armed before OnClickBtn_Send, which blocks in the per-slot dialogs until the timer
    // presses Close.
    CloseFailedSlotDialogs(&closed);
    dlg.OnClickBtn_Send();
    // Exactly one dialog failed and was closed, so no second slot was tried.
    QCOMPARE(closed, 1);
    QVERIFY(QFile::exists(AppFile("send_preset_slot_1.log")));
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_2.log")));
}

void TestQuorinHardware::batchSendSkipsRemovedRowsAndKeepsEarlierFiles()
{
    const int id = AddQuorin();
    const QString kept = AppFile("kept.quorin"), removed = AppFile("removed.quorin");
    const QString broken = AppFile("broken.quorin");
    WritePresetFile(kept, Image("Kept", 33));
    WritePresetFile(removed, Image("Removed", 44));
    WritePresetFile(broken, Image("Broken", 55), 50);
    SendMultiplePresetsDlg dlg(0);
    QCOMPARE(dlg.Row(0)->OnDropFile(removed.toUtf8().constData()), 0);
    // The same signal the "X" button sends on a click. It clears row 0 the way a user would.
    emit dlg.Row(0)->m_btnRemove->pressed();
    QVERIFY(dlg.Row(0)->m_strFilePath.isEmpty());
    QCOMPARE(dlg.Row(2)->OnDropFile(kept.toUtf8().constData()), 0);
    // The refused file leaves row 2 holding kept.quorin, which is what is sent.
    QCOMPARE(dlg.Row(2)->OnDropFile(broken.toUtf8().constData()), -6);
    dlg.OnClickBtn_Send();

    // Row 0 was cleared and row 1 never held a file, so neither slot receives an image.
    QVERIFY(hidsim::SlotImage(id, 0).empty());
    QVERIFY(hidsim::SlotImage(id, 1).empty());
    const hidsim::Bytes stored = hidsim::SlotImage(id, 2);
    QVERIFY(stored.size() >= 748);
    QCOMPARE(int(stored[2 + 218 + 16]), 33);
    QCOMPARE(int(stored[2 + 11]), 2);
    // No log for slot 1 shows that the removed row was not attempted at all.
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_1.log")));
}

void TestQuorinHardware::slotDialogClosedEarlySendsNothing()
{
    const int id = AddQuorin();
    ProtocolHelper helper;
    int result = -100;
    {
        CAutoSendPersetDlg dlg(0, 3, &helper);
        // Escape before the 100 ms have passed.
        QTimer::singleShot(20, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        result = dlg.exec();
    }
    // Waits past the point where a send would have started, so a send still pending after Escape
    // would show up in the checks below.
    QTest::qWait(300);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(hidsim::SlotImage(id, 3).empty());
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_4.log")));
    // The dialog did not even stamp its slot (3) into the preset; Preset still has a default
    // holder's value.
    QCOMPARE(int(helper.m_preset.Preset), int(ProtocolHelper().m_preset.Preset));
}

void TestQuorinHardware::loadFromController()
{
    const int id = AddQuorin();
    const QByteArray image = Image("FromDevice", 99, 4);
    hidsim::SetSlotImage(id, 4, hidsim::Bytes(image.begin(), image.end()));
    // The controller reports slot 4 as current. The load dialog uses that to preselect its list.
    hidsim::SetCurrentSlot(id, 4);
    CLoadPresetDlg dlg(QString(), 0, nullptr);
    QCOMPARE(dlg.GetBankIndex(), 0);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    // The preselection comes from the controller's current slot, not from the saved slot.
    QCOMPARE(presets->currentIndex(), 4);
    QCOMPARE(dlg.Load(), 0);
    QCOMPARE(quorin::PresetName(Helper()), QString("FromDevice"));
    QCOMPARE(int(Helper().PadAt(0).NOTE), 99);
    QFile dump(AppFile("receive.log"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // The dump is written only after a successful load. It lists pad 0 with the note the image
    // carried.
    QVERIFY(dump.readAll().contains("TriggerPad-00 AssignType:NOTE, NOTE:99,"));
}

void TestQuorinHardware::loadRefusesImageThatDoesNotParse()
{
    const int id = AddQuorin();
    // A 100-byte image of 7s cannot be parsed as a preset.
    hidsim::SetSlotImage(id, 0, hidsim::Bytes(100, 7));
    const QByteArray before = Serialized(Helper());
    CLoadPresetDlg dlg(QString(), 0, nullptr);
    // On -4 the shared preset is not touched and receive.log is not written.
    QCOMPARE(dlg.Load(), -4);
    QCOMPARE(Serialized(Helper()), before);
    QVERIFY(!QFile::exists(AppFile("receive.log")));
}

void TestQuorinHardware::currentSlotOutOfRangeKeepsSelection_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("selected");
    // Slots 0 to 15 exist. A reported slot of 16 or 255 leaves the user's choice as it was, while
    // 15 replaces it.
    QTest::newRow("slot 16 is no slot") << 16 << 2;
    QTest::newRow("slot 255 is no slot") << 255 << 2;
    QTest::newRow("slot 15 is the last") << 15 << 15;
}

void TestQuorinHardware::currentSlotOutOfRangeKeepsSelection()
{
    QFETCH(int, reported);
    QFETCH(int, selected);
    const int id = AddQuorin();
    hidsim::SetCurrentSlot(id, reported);
    CLoadPresetDlg dlg(QString(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    // Set before GetBankIndex, which is where the controller is asked for its current slot and may
    // change the selection.
    presets->setCurrentIndex(2);
    QCOMPARE(dlg.GetBankIndex(), 0);
    QCOMPARE(presets->currentIndex(), selected);
    // Load then asks for a real slot.
    hidsim::SetSlotImage(id, selected, hidsim::Bytes(746, 1));
    QCOMPARE(dlg.Load(), 0);
}

void TestQuorinHardware::sendToChosenSlot()
{
    const int id = AddQuorin();
    std::strcpy(Helper().m_preset.name, "Sent");
    CSendPresetDlg dlg(QString(), 16, 0, 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    // The chosen slot overrides the preselection of 0 passed to the constructor.
    presets->setCurrentIndex(5);
    QCOMPARE(dlg.Send(), 0);
    QCOMPARE(int(Helper().m_preset.Preset), 5);
    const hidsim::Bytes stored = hidsim::SlotImage(id, 5);
    QVERIFY(stored.size() >= 748);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored.data()), 748), Serialized(Helper()));
    // The simulator's slot may be larger than 748 bytes. Everything after the preset must be zero.
    QVERIFY(std::all_of(stored.begin() + 748, stored.end(), [](uint8_t b) { return b == 0; }));
    QVERIFY(QFile::exists(AppFile("send.log")));
}

void TestQuorinHardware::sendWithoutControllerWritesDumpOnly()
{
    CSendPresetDlg dlg(QString(), 16, 9, 0, nullptr);
    // With no controller Send returns 3 rather than 0. The preset has been stamped with slot 9 and
    // send.log written all the same.
    QCOMPARE(dlg.Send(), 3);
    QCOMPARE(int(Helper().m_preset.Preset), 9);
    QVERIFY(QFile::exists(AppFile("send.log")));
}

void TestQuorinHardware::sendRefusesWithoutSlot()
{
    // A preselection outside the list leaves it without a choice: nothing is sent.
    const int id = AddQuorin();
    Helper().m_preset.Preset = 200;
    CSendPresetDlg dlg(QString(), 16, 200, 0, nullptr);
    // The preselection of 200 has no list entry, so the combo box has no current index.
    QCOMPARE(dlg.findChild<QComboBox*>("cmb_preset")->currentIndex(), -1);
    QVERIFY(dlg.Send() != 0);
    // A refused send leaves the preset's slot byte as it was, and no slot receives data.
    QCOMPARE(int(Helper().m_preset.Preset), 200);
    for (int slot = 0; slot < 16; ++slot)
        QVERIFY(hidsim::SlotImage(id, slot).empty());
}

void TestQuorinHardware::sendDialogStartsOnValidSlot_data()
{
    QTest::addColumn<int>("presetByte");
    QTest::addColumn<int>("selected");
    // A slot byte 0 to 15 is preselected as it is. Any larger byte, as a file may carry, falls
    // back to the first slot.
    QTest::newRow("slot 6 from the preset") << 5 << 5;
    QTest::newRow("byte 16 from a file") << 16 << 0;
    QTest::newRow("byte 255 from a file") << 255 << 0;
}

void TestQuorinHardware::sendDialogStartsOnValidSlot()
{
    QFETCH(int, presetByte);
    QFETCH(int, selected);
    MainWindow window(QString(), false, nullptr);
    Helper().m_preset.Preset = static_cast<unsigned char>(presetByte);
    // -2 stays if no send dialog was modal when the timer fired, which fails the comparison for
    // every row.
    int seen = -2;
    // OnMenu_Send blocks in the dialog's exec, so the check runs from a timer that then rejects
    // the dialog.
    QTimer::singleShot(200, &window, [&seen] {
        if (auto* dlg = qobject_cast<CSendPresetDlg*>(QApplication::activeModalWidget())) {
            seen = dlg->findChild<QComboBox*>("cmb_preset")->currentIndex();
            dlg->reject();
        }
    });
    window.OnMenu_Send();
    QCOMPARE(seen, selected);
}

void TestQuorinHardware::deviceSetupListsControllers()
{
    // Two controllers with the same name are told apart by a two-digit number counted from 01.
    AddQuorin("QUORIN");
    AddQuorin("QUORIN");
    CMIDISetupDlg dlg(3, nullptr);
    dlg.OnClickBtn_Refresh();
    auto* list = dlg.findChild<QListWidget*>("listwidget_device");
    // The list always has 16 rows. Rows past the last controller have empty text.
    QCOMPARE(list->count(), 16);
    QCOMPARE(list->item(0)->text(), QString("QUORIN 01"));
    QCOMPARE(list->item(1)->text(), QString("QUORIN 02"));
    QVERIFY(list->item(2)->text().isEmpty());
    // Index 3 with two controllers found falls back to 0.
    QCOMPARE(dlg.GetCurrentDeviceIndex(), 0);
    list->setCurrentRow(1);
    // OK takes the selected row as the new device index.
    dlg.OnClickBtn_OK();
    QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);
}

void TestQuorinHardware::deviceSetupButtons_data()
{
    QTest::addColumn<int>("controllers");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("row"); // selected after the refresh; -1 none
    QTest::addColumn<bool>("ok"); // OK, else Apply
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checked"); // a controller was opened

    // Expected results: the return value of OK or Apply, the device index afterwards, whether the
    // dialog was accepted, and whether any controller was opened.
    QTest::newRow("OK on the second of two") << 2 << 0 << 1 << true << 0 << 1 << true << true;
    QTest::newRow("OK with nothing selected") << 2 << 1 << -1 << true << 0 << 0 << true << false;
    // With no controllers, OK succeeds without opening anything. The start index 5 and the
    // selected empty row 3 both give way to 0.
    QTest::newRow("OK with no controller") << 0 << 5 << 3 << true << 0 << 0 << true << false;
    // Apply with no selection returns -1 and keeps the start index. Apply never accepts the
    // dialog.
    QTest::newRow("Apply with nothing selected") << 2 << 1 << -1 << false << -1 << 1 << false << false;
    QTest::newRow("Apply on the second of two") << 2 << 0 << 1 << false << 0 << 1 << false << true;
}

void TestQuorinHardware::deviceSetupButtons()
{
    QFETCH(int, controllers);
    QFETCH(int, startIndex);
    QFETCH(int, row);
    QFETCH(bool, ok);
    QFETCH(int, result);
    QFETCH(int, index);
    QFETCH(bool, accepted);
    QFETCH(bool, checked);

    for (int i = 0; i < controllers; ++i)
        AddQuorin();
    CMIDISetupDlg dlg(startIndex, nullptr);
    dlg.OnClickBtn_Refresh();
    auto* list = dlg.findChild<QListWidget*>("listwidget_device");
    QCOMPARE(list->count(), 16);
    // Every row carries its own index as UserRole data. Rows alternate between two greys: even
    // rows are lighter.
    for (int i = 0; i < 16; ++i) {
        QListWidgetItem* item = list->item(i);
        QCOMPARE(item->data(Qt::UserRole).toInt(), i);
        QCOMPARE(item->text().isEmpty(), i >= controllers);
        QCOMPARE(item->background().color(), i % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217));
        QCOMPARE(int(item->textAlignment()), int(Qt::AlignCenter));
        QCOMPARE(item->sizeHint(), QSize(list->width() - 4, 26));
    }
    // Refresh selects one row when controllers exist. The test clears that selection so only its
    // own choice counts.
    QCOMPARE(list->selectedItems().size(), controllers > 0 ? 1 : 0);
    list->clearSelection();
    if (row >= 0)
        list->setCurrentRow(row);
    // Clearing the log before the click means CountOpens counts only the opens that OK or Apply
    // caused.
    hidsim::ClearLog();
    const int got = ok ? dlg.OnClickBtn_OK() : dlg.OnClickBtn_Apply();
    QCOMPARE(got, result);
    QCOMPARE(dlg.GetCurrentDeviceIndex(), index);
    QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
    QCOMPARE(hidsim::CountOpens() > 0, checked);
}

void TestQuorinHardware::menuHandlers_data()
{
    QTest::addColumn<int>("menu"); // 0 load, 1 send, 2 device setup
    QTest::addColumn<int>("controllers");
    QTest::addColumn<bool>("redrawn");
    QTest::addColumn<int>("index"); // the window's device index afterwards
    QTest::newRow("load cancelled: redrawn") << 0 << 1 << true << 0;
    QTest::newRow("load failed: redrawn") << 0 << 0 << true << 0;
    QTest::newRow("send: not redrawn") << 1 << 1 << false << 0;
    QTest::newRow("device setup: index taken, not redrawn") << 2 << 2 << false << 1;
}

void TestQuorinHardware::menuHandlers()
{
    QFETCH(int, menu);
    QFETCH(int, controllers);
    QFETCH(bool, redrawn);
    QFETCH(int, index);

    for (int i = 0; i < controllers; ++i)
        AddQuorin();
    MainWindow window(QString(), false, nullptr);
    auto* pad = window.findChild<CPadButton*>("btnPad0");
    QVERIFY(pad);
    const QString shown = pad->ValueLabel(0)->text();
    // The preset changes behind the window's back; only a redraw shows it.
    Helper().PadAt(0).NOTE = static_cast<unsigned char>(Helper().PadAt(0).NOTE == 90 ? 91 : 90);
    // The text a pad shows after a redraw: the note number, then its name in brackets.
    const QString changed = QStringLiteral("%1(%2)").arg(Helper().PadAt(0).NOTE).arg(
        CCommUtils::Note2Name(static_cast<signed char>(Helper().PadAt(0).NOTE)));
    QVERIFY(shown != changed);

    // Keyed to the data tag's text, so renaming that row changes what the timer does.
    const bool failed = QTest::currentDataTag() == QByteArray("load failed: redrawn");
    // The menu call blocks in a modal dialog, so this timer acts on whichever dialog is modal 300
    // ms later.
    QTimer::singleShot(300, &window, [menu, failed] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dlg = qobject_cast<QDialog*>(modal);
        if (!dlg)
            return;
        // With no controller, pressing Load makes the load fail before the dialog is rejected.
        if (menu == 0 && failed)
            emit dlg->findChild<QPushButton*>("btn_load")->pressed();
        // Setup returns after OK, since the accepted dialog has already closed.
        if (menu == 2) {
            dlg->findChild<QListWidget*>("listwidget_device")->setCurrentRow(1);
            emit dlg->findChild<QPushButton*>("btn_ok")->pressed();
            return;
        }
        dlg->reject();
    });
    QCOMPARE(window.DeviceIndex(), 0);
    g_messages.clear();
    // Only messages logged during the menu call are collected. The previous handler is restored
    // right after.
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    switch (menu) {
    case 0: window.OnMenu_Load(); break;
    case 1: window.OnMenu_Send(); break;
    default: window.OnMenu_MIDISetup(); break;
    }
    // Restored before any QCOMPARE can return from the test, so a failure does not leave Collect
    // installed.
    qInstallMessageHandler(previous);
    QCOMPARE(pad->ValueLabel(0)->text(), redrawn ? changed : shown);
    QCOMPARE(window.DeviceIndex(), index);
    // The tab and bracket in the pattern match the log line's layout. Only device setup logs a
    // change.
    const QStringList change = g_messages.filter(QRegularExpression("\\]\\tCurrent Device Change: "));
    QCOMPARE(change.size(), menu == 2 ? 1 : 0);
    // The line records the old and new device index and ends in CR LF.
    if (menu == 2)
        QVERIFY2(change[0].endsWith(QStringLiteral("Current Device Change: 0 -> %1\r\n").arg(index)),
                 qPrintable(change[0]));
}

// Creates the application object the dialogs need and runs every private slot, with each data row,
// in the order declared.
QTEST_MAIN(TestQuorinHardware)
#include "tst_quorin_hardware.moc"
