// Batch send: the preset-slot row (file checks, drops, browse, highlight), the
// batch dialog (rows built once, file distribution, the send run) and the
// per-slot send dialog.
#include "AutoSendPersetDlgBase.h"
#include "BatchSendPresetsDlgBase.h"
#include "PresetWidgetItemBase.h"
#include "tst_dialogs_fakes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <map>

namespace {

// Extension the fake rows accept. caps.BRELVA gets -2 in loadFile, so a capitalised extension does
// not match.
const QString kExt = QStringLiteral("brelva");
// Product tag written into the good files. tag.brelva carries 54 instead and loads with -6.
constexpr int kTag = 50;

// Per-slot send results and the order in which slots were sent.
struct SendLog
{
    // Holds the result _send returns for each slot; a slot not listed returns 0, success.
    // sentSlots records the slots in the order their dialogs sent.
    std::map<int, int> resultBySlot;
    std::vector<int> sentSlots;
};
// Set only during sendRun. While it is null, each ScriptedSlotDialog returns its own
// scriptedResult instead.
SendLog* g_sendLog = nullptr;

// Per-slot send dialog whose send step returns a scripted code instead of talking to a device.
class ScriptedSlotDialog : public CAutoSendPersetDlgBase
{
public:
    using CAutoSendPersetDlgBase::CAutoSendPersetDlgBase;
    // sendCalls counts every call, so tests can show the send fires once and only after show().
    // slotDialog shows 0 as success and 3 as a failure that keeps the dialog open.
    int _send() override
    {
        ++sendCalls;
        if (!g_sendLog)
            return scriptedResult;
        g_sendLog->sentSlots.push_back(m_nSlotIndex);
        auto it = g_sendLog->resultBySlot.find(m_nSlotIndex);
        return it == g_sendLog->resultBySlot.end() ? 0 : it->second;
    }
    // Exposes the protected close button, which stays disabled while sending and becomes enabled
    // after a failure.
    QPushButton* CloseButton() const { return m_btnClose; }
    int sendCalls = 0;
    int scriptedResult = 0;
};

// A batch dialog over `rows` fake presets whose drops go to the base's
// distribution; the subclasses build the rows and send them.
class BatchOfFakes : public CBatchSendPresetsDlgBase
{
public:
    // Device index 4 goes to the base. One FakeHelper per row is kept in helpers, and InitList
    // hands helper i to row i.
    explicit BatchOfFakes(int rows)
        : CBatchSendPresetsDlgBase(4, nullptr)
        , m_rows(rows)
    {
        for (int i = 0; i < rows; ++i)
            helpers.push_back(std::make_unique<FakeHelper>());
    }
    // Routes every row's drop signal into the base's distribution, which the drops test sees
    // filling the rows that follow.
    void OnDropFiles(int iListIndex, std::vector<std::string> fileList) override
    {
        DistributeDroppedFiles(iListIndex, fileList);
    }

    std::vector<std::unique_ptr<FakeHelper>> helpers;

protected:
    // Number of rows InitList builds. It indexes helpers, which the constructor fills to the same
    // count.
    int m_rows;
};

class ScriptedBatch : public BatchOfFakes
{
public:
    using BatchOfFakes::BatchOfFakes;
    // Counts its calls for rowsBuiltOnce. AddPresetRow gives row i slot index i, the shared
    // extension, its own helper and kTag.
    int InitList() override
    {
        ++initListCalls;
        for (int i = 0; i < m_rows; ++i)
            AddPresetRow(i, kExt, helpers[static_cast<size_t>(i)].get(), kTag);
        return 0;
    }
    // Sends through the base's SendFilledRows, opening a ScriptedSlotDialog for each filled row.
    void OnClickBtn_Send() override { SendFilledRows<ScriptedSlotDialog>(); }
    QListWidget* List() const { return m_listPreset; }

    int initListCalls = 0;
};

// A batch dialog written from the row's members alone, as a model editor may
// write it without the base's helpers: rows found by "X" and their slot index.
class PlainBatch : public BatchOfFakes
{
public:
    using BatchOfFakes::BatchOfFakes;
    // Builds each row by hand. The row widget and its QListWidgetItem both hang off the list, and
    // the item takes the row's size as its hint. The drop signal is wired to OnDropFiles so that
    // drops on these rows still reach the distribution.
    int InitList() override
    {
        for (int i = 0; i < m_rows; ++i) {
            auto* row = new CPresetWidgetItemBase(i, m_listPreset);
            row->m_strExt = kExt;
            row->m_lpProtocolHelper = helpers[static_cast<size_t>(i)].get();
            row->m_nFileTag = kTag;
            auto* item = new QListWidgetItem(m_listPreset);
            item->setSizeHint(row->size());
            m_listPreset->setItemWidget(item, row);
            connect(row, &CPresetWidgetItemBase::_OnDropFiles, this, &PlainBatch::OnDropFiles);
        }
        return 0;
    }
    // A row counts as filled while its "X" button is visible. Rows go in list order, each through
    // a modal dialog, and the first dialog not Accepted ends the run. sendRun expects the same
    // slots here as from ScriptedBatch.
    void OnClickBtn_Send() override
    {
        for (int i = 0; i < m_listPreset->count(); ++i) {
            auto* row = qobject_cast<CPresetWidgetItemBase*>(m_listPreset->itemWidget(m_listPreset->item(i)));
            if (!row)
                break;
            if (!row->m_btnRemove->isVisible())
                continue;
            ScriptedSlotDialog dialog(m_nDeviceIndex, row->m_nSlotIndex, row->m_lpProtocolHelper, this);
            if (dialog.exec() != QDialog::Accepted)
                break;
        }
    }
};

// Lets sendRun run each data row against both ways of writing the batch dialog.
std::unique_ptr<CBatchSendPresetsDlgBase> MakeBatch(bool plain, int rows)
{
    if (plain)
        return std::make_unique<PlainBatch>(rows);
    return std::make_unique<ScriptedBatch>(rows);
}

// A preset with the expected tag and the declared image size. Its image carries the name, which
// becomes the row's label, so GoodFile("Good") shows "Good".
QByteArray GoodFile(const QByteArray& name)
{
    return MakePresetFile(kTag, FakeHelper::kImageSize, FakeHelper::MakeImage(name));
}

// Sends the two events a drag ends with, enter and then drop, both at the row's centre. The mime
// data on the stack only has to last through the two synchronous sendEvent calls.
void Drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// A row set up as the fake model's editor sets it up: its extension, file tag
// and preset holder.
void FitToFakes(CPresetWidgetItemBase& row, FakeHelper* helper)
{
    row.m_strExt = kExt;
    row.m_lpProtocolHelper = helper;
    row.m_nFileTag = kTag;
}

// Label showing the loaded preset's name; it stays hidden while the row holds no file.
QLabel* NameLabel(QWidget* row)
{
    return row->findChild<QLabel*>(QStringLiteral("text_persername"));
}

// Presses "Close" of every failed per-slot dialog as soon as it is enabled.
class FailedSlotCloser : public QObject
{
public:
    // Per-slot dialogs run modally inside the send, so the test cannot press Close between them.
    // This timer fires every 50 ms inside the nested event loop and presses each visible, enabled
    // Close. Successful dialogs keep Close disabled and finish on their own.
    FailedSlotCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<CAutoSendPersetDlgBase*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                auto* close = dialog->findChild<QPushButton*>(QStringLiteral("btn_close"));
                if (close && close->isEnabled())
                    QTest::mousePress(close, Qt::LeftButton);
            }
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

} // namespace

class TestDialogsBatchSend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowForm();
    void loadFile_data();
    void loadFile();
    void removeKeepsHelper();
    void drops_data();
    void drops();
    void dragHighlight();
    void browse_data();
    void browse();
    void rowsBuiltOnce();
    void sendRun_data();
    void sendRun();
    void slotDialog_data();
    void slotDialog();
    void slotDialogEscapeSendsNothing();
    void slotDialogSendsOncePerDialog();
    void slotStepsWriteSlotDump();

private:
    // Absolute path of the given name inside the fixture folder.
    QString Path(const QString& name) const { return m_files.filePath(name); }
    QTemporaryDir m_appDir;
    QTemporaryDir m_files;
};

void TestDialogsBatchSend::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(m_files.isValid());
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
    QDir files(m_files.path());
    QVERIFY(WriteFile(Path("keep.brelva"), GoodFile("Keep")));
    QVERIFY(WriteFile(Path("good.brelva"), GoodFile("Good")));
    QVERIFY(WriteFile(Path("caps.BRELVA"), GoodFile("Caps")));
    QVERIFY(WriteFile(Path("header.brelva"), GoodFile("x").left(85)));
    QVERIFY(WriteFile(Path("tag.brelva"), MakePresetFile(54, FakeHelper::kImageSize, FakeHelper::MakeImage("Tag"))));
    QVERIFY(WriteFile(Path("short.brelva"), MakePresetFile(kTag, 100, FakeHelper::MakeImage("Short"))));
    QVERIFY(WriteFile(Path("negative.brelva"), MakePresetFile(kTag, -5, FakeHelper::MakeImage("Neg"))));
    QVERIFY(WriteFile(Path("huge.brelva"), MakePresetFile(kTag, 4000, QByteArray(4000, 'x'))));
    QVERIFY(WriteFile(Path("unparsed.brelva"), MakePresetFile(kTag, 10, QByteArray(10, 'x'))));
    QVERIFY(files.mkpath(QStringLiteral("folder.brelva")));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(WriteFile(Path(QStringLiteral("g%1.brelva").arg(i)), GoodFile("g" + QByteArray::number(i))));
    QVERIFY(files.mkpath(QStringLiteral("mixed/sub")));
    QVERIFY(WriteFile(Path("mixed/b.brelva"), GoodFile("b")));
    QVERIFY(WriteFile(Path("mixed/A.brelva"), GoodFile("A")));
    QVERIFY(WriteFile(Path("mixed/c.txt"), "text"));
    QVERIFY(WriteFile(Path("mixed/.hidden.brelva"), GoodFile("hidden")));
    QVERIFY(WriteFile(Path("mixed/sub/d.brelva"), GoodFile("d")));
    QVERIFY(files.mkpath(QStringLiteral("other")));
    QVERIFY(WriteFile(Path("other/e.brelva"), GoodFile("e")));
}

// Slot index 6 is shown as "Preset Slot 7". Until a file loads, the X button and the name label
// stay hidden and HoldsFile is false.
void TestDialogsBatchSend::rowForm()
{
    CPresetWidgetItemBase row(6, nullptr);
    QCOMPARE(row.size(), QSize(450, 26));
    QVERIFY(row.acceptDrops());
    QVERIFY(row.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(row.styleSheet().startsWith(QStringLiteral("QPushButton{background-color:rgba(255,255,255,200);")));
    QVERIFY(row.styleSheet().endsWith(QStringLiteral("QLabel{color:#000000;}")));
    QCOMPARE(row.findChild<QLabel*>(QStringLiteral("text_item"))->text(), QStringLiteral("Preset Slot 7"));
    QCOMPARE(row.findChild<QPushButton*>(QStringLiteral("btn_browse"))->text(), QStringLiteral("BROWSE"));
    auto* remove = row.findChild<QPushButton*>(QStringLiteral("btn_remove"));
    QCOMPARE(remove->text(), QStringLiteral("X"));
    QVERIFY(remove->isHidden());
    QVERIFY(NameLabel(&row)->isHidden());
    QVERIFY(!row.HoldsFile());
}

void TestDialogsBatchSend::loadFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withHelper");
    QTest::addColumn<int>("expected");
    QTest::newRow("loaded") << "good.brelva" << true << 0;
    QTest::newRow("empty path") << "" << true << -1;
    QTest::newRow("extension in capitals") << "caps.BRELVA" << true << -2;
    QTest::newRow("missing") << "missing.brelva" << true << -3;
    QTest::newRow("cannot be read (a folder)") << "folder.brelva" << true << -4;
    QTest::newRow("short header") << "header.brelva" << true << -5;
    QTest::newRow("other product code") << "tag.brelva" << true << -6;
    QTest::newRow("fewer bytes than announced") << "short.brelva" << true << -7;
    QTest::newRow("negative length") << "negative.brelva" << true << -7;
    QTest::newRow("length beyond the buffer") << "huge.brelva" << true << -7;
    QTest::newRow("image refused") << "unparsed.brelva" << true << -8;
    // The shared reader refuses a row without a helper before touching the file.
    QTest::newRow("no helper") << "good.brelva" << false << -1;
}

// keep.brelva is loaded first, so a failing load can be seen to leave the previous path, label and
// helper name untouched. The helper is taken away only after that, so the "no helper" row fails
// with -1 while keep.brelva stays loaded.
void TestDialogsBatchSend::loadFile()
{
    QFETCH(QString, name);
    QFETCH(bool, withHelper);
    QFETCH(int, expected);
    FakeHelper helper;
    CPresetWidgetItemBase row(0, nullptr);
    FitToFakes(row, &helper);
    QCOMPARE(row.OnDropFile(Path("keep.brelva").toUtf8().constData()), 0);
    row.m_lpProtocolHelper = withHelper ? &helper : nullptr;

    const QString path = name.isEmpty() ? QString() : Path(name);
    QCOMPARE(row.OnDropFile(name.isEmpty() ? "" : path.toUtf8().constData()), expected);
    const bool loaded = expected == 0;
    QCOMPARE(row.GetFilePath(), loaded ? path : Path("keep.brelva"));
    QCOMPARE(row.GetFileName(), loaded ? name : QStringLiteral("keep.brelva"));
    // The folder is the fixture folder in every case, since keep.brelva and any newly loaded file
    // both live there.
    QCOMPARE(row.GetFileFolder(), m_files.path());
    QCOMPARE(NameLabel(&row)->text(), loaded ? QStringLiteral("Good") : QStringLiteral("Keep"));
    QCOMPARE(helper.GetPresetName(), loaded ? QStringLiteral("Good") : QStringLiteral("Keep"));
    QVERIFY(row.HoldsFile());
    // A null argument also yields -1.
    QCOMPARE(row.Load4PresetFile(nullptr), -1);
}

// Pressing X empties the path, name and folder and hides the label. The helper still keeps the
// name "Good" read at load time.
void TestDialogsBatchSend::removeKeepsHelper()
{
    FakeHelper helper;
    CPresetWidgetItemBase row(0, nullptr);
    FitToFakes(row, &helper);
    row.show();
    QCOMPARE(row.OnDropFile(Path("good.brelva").toUtf8().constData()), 0);
    QVERIFY(NameLabel(&row)->isVisible());
    QTest::mousePress(row.RemoveButton(), Qt::LeftButton);
    QVERIFY(!row.HoldsFile());
    QVERIFY(!NameLabel(&row)->isVisible());
    QVERIFY(row.GetFilePath().isEmpty());
    QVERIFY(row.GetFileName().isEmpty());
    QVERIFY(row.GetFileFolder().isEmpty());
    QCOMPARE(helper.GetPresetName(), QStringLiteral("Good"));
}

// Each row gives the target row, the dropped entries, the paths expected in the one emitted
// signal, and the rows left filled as "row:name". In 16 rows, row 14 leaves only two rows, so of
// five good files only g1 and g2 land. A failing file takes no row, so g1, g2 and g3 fill rows 0,
// 1 and 2 past caps and tag.
void TestDialogsBatchSend::drops_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("filled"); // "row:name" of every row that holds a file
    QTest::newRow("folder on row 14 in name order")
        << 14 << QStringList{"mixed"} << QStringList{"mixed/A.brelva", "mixed/b.brelva", "mixed/c.txt"}
        << QStringList{"14:A", "15:b"};
    // The list is emitted whole and in order; only files that load take a row.
    QTest::newRow("files fill the following rows, a bad one uses none")
        << 0 << QStringList{"g1.brelva", "caps.BRELVA", "g2.brelva", "tag.brelva", "g3.brelva"}
        << QStringList{"g1.brelva", "caps.BRELVA", "g2.brelva", "tag.brelva", "g3.brelva"}
        << QStringList{"0:g1", "1:g2", "2:g3"};
    QTest::newRow("more files than rows left")
        << 14 << QStringList{"g1.brelva", "g2.brelva", "g3.brelva", "g4.brelva", "g5.brelva"}
        << QStringList{"g1.brelva", "g2.brelva", "g3.brelva", "g4.brelva", "g5.brelva"}
        << QStringList{"14:g1", "15:g2"};
    // A lone folder is replaced by its direct files in name order, without the hidden file or
    // subfolder. Two folders emit nothing, and a folder beside a file is left out.
    QTest::newRow("two folders") << 3 << QStringList{"mixed", "other"} << QStringList{} << QStringList{};
    QTest::newRow("folder and file") << 3 << QStringList{"other", "g4.brelva"} << QStringList{"g4.brelva"}
                                     << QStringList{"3:g4"};
    QTest::newRow("only remote urls") << 3 << QStringList{"http://example.invalid/x.brelva"} << QStringList{}
                                      << QStringList{};
    QTest::newRow("remote url among files") << 5
                                            << QStringList{"http://example.invalid/x.brelva", "g5.brelva"}
                                            << QStringList{"g5.brelva"} << QStringList{"5:g5"};
    QTest::newRow("missing folder contributes nothing") << 3 << QStringList{"nowhere/"} << QStringList{"nowhere/"}
                                                        << QStringList{};
}

void TestDialogsBatchSend::drops()
{
    QFETCH(int, row);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, filled);
    ScriptedBatch dialog(16);
    dialog.show();
    QCOMPARE(dialog.RowCount(), 16);
    CPresetWidgetItemBase* target = dialog.RowAt(row);
    // The spy watches the row dropped on. That row emits its own index and the path list, once or
    // not at all per drop.
    QSignalSpy spy(target, &CPresetWidgetItemBase::_OnDropFiles);
    QList<QUrl> urls;
    for (const QString& entry : dropped)
        urls << (entry.startsWith(QLatin1String("http")) ? QUrl(entry) : QUrl::fromLocalFile(Path(entry)));
    Drop(target, urls);

    QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        QCOMPARE(spy.at(0).at(0).toInt(), row);
        const auto paths = spy.at(0).at(1).value<std::vector<std::string>>();
        QStringList got;
        for (const std::string& path : paths)
            got << QString::fromStdString(path);
        QStringList want;
        for (const QString& name : emitted)
            want << QDir::cleanPath(Path(name));
        for (QString& path : got)
            path = QDir::cleanPath(path);
        QCOMPARE(got, want);
    }
    // Collects every row that ended up holding a file, in row order, with its label, for example
    // "14:A".
    QStringList holding;
    for (int i = 0; i < dialog.RowCount(); ++i)
        if (dialog.RowAt(i)->HoldsFile())
            holding << QStringLiteral("%1:%2").arg(i).arg(NameLabel(dialog.RowAt(i))->text());
    QCOMPARE(holding, filled);
}

// grab() renders the row, so red pixels at x 1 and x width-3 on y 10 show the border drawn while a
// url drag hovers. Leaving removes the border. Text-only data is refused and draws nothing.
void TestDialogsBatchSend::dragHighlight()
{
    CPresetWidgetItemBase row(0, nullptr);
    row.show();
    auto redAt = [&row](int x, int y) { return row.grab().toImage().pixelColor(x, y) == QColor(Qt::red); };
    QVERIFY(!redAt(1, 10));
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(Path("good.brelva"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(redAt(1, 10));
    QVERIFY(redAt(row.width() - 3, 10));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&row, &leave);
    QVERIFY(!redAt(1, 10));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent plain(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&row, &plain);
    QVERIFY(!plain.isAccepted());
    QVERIFY(!redAt(1, 10));
}

// An empty choice cancels the picker: Browse returns 0 and nothing loads. A corrupt file returns
// its load code, -7, and shows one "Failed" box.
void TestDialogsBatchSend::browse_data()
{
    QTest::addColumn<QString>("choice"); // empty: cancel
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("expectBox");
    QTest::newRow("good file") << "good.brelva" << 0 << false;
    QTest::newRow("corrupted file") << "short.brelva" << -7 << true;
    QTest::newRow("cancelled") << "" << 0 << false;
}

void TestDialogsBatchSend::browse()
{
    QFETCH(QString, choice);
    QFETCH(int, expected);
    QFETCH(bool, expectBox);
    FakeHelper helper;
    CPresetWidgetItemBase row(0, nullptr);
    FitToFakes(row, &helper);
    row.show();
    QString caption;
    QStringList filters;
    // Runs on the next QFileDialog the row opens. It records the caption and filters, then either
    // cancels or enters the path.
    OnNextModal<QFileDialog>(&row, [&](QFileDialog* picker) {
        caption = picker->windowTitle();
        filters = picker->nameFilters();
        if (choice.isEmpty()) {
            picker->reject();
            return;
        }
        // Typed as a user would: selectFile() is ignored while the dialog is
        // still listing a folder it has shown before.
        picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path(choice));
        static_cast<QDialog*>(picker)->accept();
    });
    QCOMPARE(row.Browse(), expected);
    QCOMPARE(caption, QStringLiteral("Select Filename to open"));
    QCOMPARE(filters, QStringList{QStringLiteral("*.brelva")});
    QCOMPARE(row.HoldsFile(), choice == QLatin1String("good.brelva"));
    const QList<QMessageBox*> boxes = ShownBoxes(&row);
    QCOMPARE(boxes.size(), expectBox ? 1 : 0);
    if (expectBox) {
        QCOMPARE(boxes.front()->windowTitle(), QStringLiteral("Failed"));
        QCOMPARE(boxes.front()->text(), QStringLiteral("The file is corrupted."));
    }
}

// Rows exist only after the first show. InitList runs once, and minimising, restoring, hiding and
// showing again do not rebuild the rows. Items alternate grey 242 and 217 by even and odd index,
// and each is 4 pixels narrower than the list and 26 high, the row height seen in rowForm.
void TestDialogsBatchSend::rowsBuiltOnce()
{
    ScriptedBatch dialog(8);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Batch Send Presets"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("text_title"))->text(), QStringLiteral("BATCH SEND PRESETS"));
    QCOMPARE(dialog.minimumSize(), QSize(491, 504));
    QCOMPARE(dialog.maximumSize(), QSize(491, 504));
    QCOMPARE(dialog.RowCount(), 0);
    dialog.show();
    QCOMPARE(dialog.initListCalls, 1);
    dialog.showMinimized();
    dialog.showNormal();
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.initListCalls, 1);
    QCOMPARE(dialog.RowCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QListWidgetItem* item = dialog.List()->item(i);
        QCOMPARE(dialog.RowAt(i)->GetSlotIndex(), i);
        QCOMPARE(item->background().color(), i % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217));
        QCOMPARE(item->sizeHint(), QSize(dialog.List()->width() - 4, 26));
        QCOMPARE(dialog.RowAt(i)->m_lpProtocolHelper, dialog.helpers[static_cast<size_t>(i)].get());
    }
}

// Every case runs twice: "by helpers:" on ScriptedBatch and "by members:" on PlainBatch. A failing
// slot 2 returns 3, so slot 3 after it is never sent. A removed row counts as empty.
void TestDialogsBatchSend::sendRun_data()
{
    QTest::addColumn<QList<int>>("loadedRows");
    QTest::addColumn<QList<int>>("removedRows");
    QTest::addColumn<int>("failingSlot");
    QTest::addColumn<QList<int>>("expectedSent");
    QTest::addColumn<bool>("plain");
    for (bool plain : {false, true}) {
        const char* kind = plain ? "by members: " : "by helpers: ";
        QTest::addRow("%severy loaded row", kind) << QList<int>{0, 2, 3} << QList<int>{} << -1 << QList<int>{0, 2, 3}
                                                  << plain;
        QTest::addRow("%sstops at the first failure", kind)
            << QList<int>{0, 2, 3} << QList<int>{} << 2 << QList<int>{0, 2} << plain;
        QTest::addRow("%sremoved row skipped", kind) << QList<int>{1, 3} << QList<int>{1} << -1 << QList<int>{3}
                                                     << plain;
        QTest::addRow("%snothing loaded", kind) << QList<int>{} << QList<int>{} << -1 << QList<int>{} << plain;
    }
}

void TestDialogsBatchSend::sendRun()
{
    QFETCH(QList<int>, loadedRows);
    QFETCH(QList<int>, removedRows);
    QFETCH(int, failingSlot);
    QFETCH(QList<int>, expectedSent);
    QFETCH(bool, plain);
    SendLog log;
    // Only the failing slot is listed; every other slot defaults to 0, success.
    if (failingSlot >= 0)
        log.resultBySlot[failingSlot] = 3;
    g_sendLog = &log;
    std::unique_ptr<CBatchSendPresetsDlgBase> dialog = MakeBatch(plain, 4);
    dialog->show();
    QCOMPARE(dialog->RowCount(), 4);
    for (int row : loadedRows)
        QCOMPARE(dialog->RowAt(row)->OnDropFile(Path("good.brelva").toUtf8().constData()), 0);
    for (int row : removedRows)
        dialog->RowAt(row)->Remove();
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(dialog->RowAt(row)->m_nSlotIndex, row);
        // Before sending, each row must sit at its own slot index and show X exactly when it is
        // loaded and not removed, the test PlainBatch uses for filled.
        QCOMPARE(dialog->RowAt(row)->m_btnRemove->isVisible(),
                 loadedRows.contains(row) && !removedRows.contains(row));
    }
    // Created before the press so its timer runs inside the run's modal dialogs. Otherwise a
    // failed slot's dialog would wait for Close with nothing to press it.
    FailedSlotCloser closer;
    // The whole run, every modal per-slot dialog included, happens inside this press.
    QTest::mousePress(dialog->findChild<QPushButton*>(QStringLiteral("btn_send2")), Qt::LeftButton);
    // Cleared at once, because log lives in this function and later tests rely on scriptedResult.
    g_sendLog = nullptr;
    QCOMPARE(QList<int>(log.sentSlots.begin(), log.sentSlots.end()), expectedSent);
    QVERIFY(dialog->isVisible());
}

// Any nonzero code, 3 or -1, takes the failure path.
void TestDialogsBatchSend::slotDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("success") << 0;
    QTest::newRow("failure") << 3;
    QTest::newRow("no helper code") << -1;
}

// Device 1, slot 7, shown as "Preset Slot 8". _send is not called within show() itself, and
// QTRY_COMPARE waits for it. Success keeps Close disabled and accepts within three seconds.
// Failure enables Close, shows "Device is not found." and stays open past 1.2 s until Close
// rejects the dialog.
void TestDialogsBatchSend::slotDialog()
{
    QFETCH(int, result);
    FakeHelper helper;
    ScriptedSlotDialog dialog(1, 7, &helper, nullptr);
    dialog.scriptedResult = result;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("SEND TO HARDWARE"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("text_tile"))->text(), QStringLiteral("Preset Slot 8"));
    QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog.CloseButton()->isEnabled());
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QCOMPARE(dialog.sendCalls, 0);
    QTRY_COMPARE(dialog.sendCalls, 1);
    if (result == 0) {
        QVERIFY(dialog.isVisible()); // accepted one second later, not at once
        QVERIFY(!dialog.CloseButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 3000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        return;
    }
    QVERIFY(dialog.CloseButton()->isEnabled());
    const QList<QMessageBox*> boxes = ShownBoxes(&dialog);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front()->windowTitle(), QStringLiteral("Failed"));
    QCOMPARE(boxes.front()->text(), QStringLiteral("Device is not found."));
    QTest::qWait(1200);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QTest::mousePress(dialog.CloseButton(), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Escape closes the dialog before the delayed send fires, and the 250 ms wait shows that no send
// follows.
void TestDialogsBatchSend::slotDialogEscapeSendsNothing()
{
    FakeHelper helper;
    ScriptedSlotDialog dialog(0, 0, &helper, nullptr);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QTest::qWait(250);
    QCOMPARE(dialog.sendCalls, 0);
}

// After a failed send, minimising and restoring shows the dialog again but sends nothing more.
void TestDialogsBatchSend::slotDialogSendsOncePerDialog()
{
    FakeHelper helper;
    ScriptedSlotDialog dialog(0, 0, &helper, nullptr);
    dialog.scriptedResult = 3;
    dialog.show();
    QTRY_COMPARE(dialog.sendCalls, 1);
    dialog.showMinimized();
    dialog.showNormal();
    QTest::qWait(250);
    QCOMPARE(dialog.sendCalls, 1);
}

namespace {
// Slot dialog for device 2, slot 11, whose send goes through SendSlotWith over a scripted
// connection, so it runs without hardware.
class ModelSlotDialog : public CAutoSendPersetDlgBase
{
public:
    ModelSlotDialog(std::shared_ptr<ConnectionScript> script, ProtocolHelperBase* helper)
        : CAutoSendPersetDlgBase(2, 11, helper, nullptr)
        , m_script(std::move(script))
    {
    }
    int _send() override { return SendSlotWith(ScriptedModel(m_script), FakeHelper::kImageSize); }
    std::shared_ptr<ConnectionScript> m_script;
};
} // namespace

// OnSned is called directly and returns 0. The helper is asked for preset 11 and the connection
// sees device 2. The byte at offset kNameWidth of the sent data holds the slot index, 11, and a
// log named with slot 12, index plus one, lands in the app folder. The progress steps 50 and 100
// bring the bar to 100.
void TestDialogsBatchSend::slotStepsWriteSlotDump()
{
    auto script = std::make_shared<ConnectionScript>();
    script->progressSteps = {50, 100};
    FakeHelper helper;
    helper.image = FakeHelper::MakeImage("Slot");
    ModelSlotDialog dialog(script, &helper);
    QCOMPARE(dialog.OnSned(), 0);
    QCOMPARE(helper.presetIndex, 11);
    QCOMPARE(script->lastDeviceIndex, 2);
    QCOMPARE(int(static_cast<unsigned char>(script->sentBytes.at(FakeHelper::kNameWidth))), 11);
    QVERIFY(QFileInfo::exists(QDir(m_appDir.path()).filePath(QStringLiteral("send_preset_slot_12.log"))));
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, 3000);
}

QTEST_MAIN(TestDialogsBatchSend)
#include "tst_dialogs_batchsend.moc"
