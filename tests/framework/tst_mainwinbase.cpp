// The main-window base through a small test window: preset files byte for
// byte, the load result codes, titles, the close question, the service timer
// and the cross-window requests of three windows in one process.
#include "CentralCache.h"
#include "Config.h"
#include "ConfigDialog.h"
#include "MainWinBase.h"
#include "ProtocolHelperBase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <memory>

namespace {

// Serialize hands out the image field and Parse records its input and answers with parseResult, so
// each test sets what the window saves and checks what it loaded.
class TestHelper : public ProtocolHelperBase
{
public:
    QByteArray image;      // what Serialize yields
    int parseResult = 0;   // what Parse answers
    QByteArray parsed;     // what Parse was given last
    int parseCalls = 0;

    int Parse(const unsigned char* data, int len) override
    {
        ++parseCalls;
        parsed = QByteArray(reinterpret_cast<const char*>(data), len);
        return parseResult;
    }
    int Serialize(unsigned char* buf, int& len) override
    {
        // A buffer smaller than the image gives -2 and leaves len unchanged.
        if (len < image.size())
            return -2;
        std::memcpy(buf, image.constData(), static_cast<size_t>(image.size()));
        // len reports the image's real size, e.g. 748 for a 748-byte image even when the window's
        // preset is 746 bytes.
        len = image.size();
        return 0;
    }
    void Reset() override {}
    int ReadableSerialize(char*, int& len) override
    {
        len = 0;
        return 0;
    }
    int ToFile(const char*) override { return 0; }
    int ToReadableFile(const char*) override { return 0; }
    QString GetPresetName() override { return QString(); }
};

// Numbers of windows whose close was accepted, in the order they closed; cleared before each test.
QList<int> g_closedOrder;

class TestWindow : public CMainWinBase
{
public:
    // The defaults match Header(52, 746) in the load tests, so a file written that way carries
    // this window's own tag and size.
    TestWindow(ProtocolHelperBase* helper, int presetSize = 746, int productCode = 52)
        : CMainWinBase(QStringLiteral("icon.ico"), QStringLiteral("guide.pdf"), QStringLiteral("bk.jpg"),
                       QStringLiteral("about.jpg"), QStringLiteral("Quorin"), QStringLiteral("quorin"), helper,
                       presetSize, productCode, false, nullptr)
    {
        // The tests expect this to start with "Quorin Editor Untitled " followed by the window
        // number.
        setWindowTitle(QStringLiteral("%1 Editor Untitled %2").arg(m_strTitle).arg(m_nWindowNumber));
    }
    // Test windows are also destroyed without being closed; keep the shared
    // registry free of numbers no window answers to.
    ~TestWindow() override { CCentralCache::GetInstance().UnRegisterWindow(m_nWindowNumber); }

    // Counts redraw requests; an accepted open and a cancelled open each make exactly one, while
    // Load4PresetFile alone makes none.
    int ResetInitUI() override
    {
        ++resetCount;
        return 0;
    }
    // Counts connection checks made by the service timer.
    int OnConnectDevice() override
    {
        ++connectCount;
        return 0;
    }

    int resetCount = 0;
    int connectCount = 0;
    QString nextOpen;
    QString nextSave;
    QString lastFilter;

protected:
    // Stands in for the file dialogs: the filter is recorded and the prepared path returned, an
    // empty one acting as a cancelled dialog.
    QString AskOpenFileName(const QString& filter) override
    {
        lastFilter = filter;
        return nextOpen;
    }
    QString AskSaveFileName(const QString& filter) override
    {
        lastFilter = filter;
        return nextSave;
    }
    // Only closes that the base accepted are recorded, after it has asked its question.
    void closeEvent(QCloseEvent* event) override
    {
        CMainWinBase::closeEvent(event);
        if (event->isAccepted())
            g_closedOrder << m_nWindowNumber;
    }
};

// Answers every "Save Document" question with the next answer of its queue
// (the last one repeats) and remembers the questions' texts.
class QuestionAnswerer : public QObject
{
public:
    // Polls every 20 ms for the active modal widget, because close() and the menu handlers block
    // inside the question's own event loop.
    explicit QuestionAnswerer(QList<QMessageBox::StandardButton> answers)
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &QuestionAnswerer::Poll);
        m_timer.start();
    }
    QStringList questions;
    int delayMs = 0; // how long a question stays open before it is answered

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Anything but a "Save Document" box is ignored, and so is the box already handled, so a
        // question that stays open across several polls is counted and answered only once.
        if (!box || box->windowTitle() != QLatin1String("Save Document") || box == m_current)
            return;
        m_current = box;
        questions << box->text();
        // For a look at the question on a real display (PE_SCREENSHOT_DIR set).
        const QString shots = qEnvironmentVariable("PE_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            box->grab().save(QDir(shots).filePath(QStringLiteral("close_question.png")));
        // While more than one answer is queued the first is taken; the last then repeats, so {No,
        // Cancel} answers No once and Cancel to every later question.
        const QMessageBox::StandardButton answer = m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.first();
        // The box may close, or its window go away, before the delayed click, so it is held by
        // QPointer and checked first.
        QPointer<QMessageBox> target(box);
        // With this object as context the pending click is dropped if the answerer is destroyed
        // first.
        QTimer::singleShot(delayMs, this, [target, answer]() {
            if (target)
                target->button(answer)->click();
        });
    }
    QList<QMessageBox::StandardButton> m_answers;
    QPointer<QMessageBox> m_current;
    QTimer m_timer;
};

// Zero-filled header of kPresetHeaderSize bytes (86 in these tests) holding the tag as a
// little-endian int32 at offset 0 and the length as a little-endian int16 at offset 49.
QByteArray Header(qint32 tag, qint16 length)
{
    QByteArray header(CMainWinBase::kPresetHeaderSize, '\0');
    qToLittleEndian<qint32>(tag, header.data());
    qToLittleEndian<qint16>(length, header.data() + 49);
    return header;
}

// Byte i is (7*i + seed) & 0xff, so seed 1 gives 1, 8, 15, and so on; different seeds give images
// the tests can tell apart.
QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) & 0xff);
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> RegisteredWindows()
{
    CentralCacheBlock block;
    CCentralCache::GetInstance().Snapshot(block);
    QList<int> ids;
    // A zero id marks an unused entry of the registry's window list.
    for (int16_t id : block.windowIds) {
        if (id != 0)
            ids << id;
    }
    return ids;
}

QMessageBox* FindBox(QWidget* parent, const QString& title)
{
    // Only visible boxes count, so a box that has already closed but is still a child is passed
    // over.
    for (QMessageBox* box : parent->findChildren<QMessageBox*>()) {
        if (box->windowTitle() == title && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

class TestMainWinBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructorRegistersAndLogs();
    void saveWritesHeaderAndImage_data();
    void saveWritesHeaderAndImage();
    void save2PresetFileCodes();
    void loadResultCodes_data();
    void loadResultCodes();
    void titleAndCurrentFileRules();
    void saveAsAddsMissingExtension_data();
    void saveAsAddsMissingExtension();
    void menuBoxes_data();
    void menuBoxes();
    void closeQuestion_data();
    void closeQuestion();
    void firstTickChecksConnectionOnce();
    void quitAllClosesInRegistrationOrder();
    void quitAllCancelledInSecondWindow();
    void quitAllWaitsForOpenQuestion();
    void bringAllToFrontDrainsQueue();
    void newWindowStartsApplication_data();
    void newWindowStartsApplication();
    void selectDeviceType_data();
    void selectDeviceType();

private:
    // Serves as the application folder, where each window writes tessim_<number>.log.
    QTemporaryDir m_appDir;
    // Recreated before every test, so files left by an earlier row are gone.
    std::unique_ptr<QTemporaryDir> m_files;
    TestHelper m_helper;
    // Each launch is recorded as program, a '|' and the space-joined arguments.
    QStringList m_launched;
    bool m_launchSucceeds = true;
};

void TestMainWinBase::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    qputenv("PE_APP_DIR", m_appDir.path().toLocal8Bit());
    // Shared-memory keys are machine-wide: a key of this process alone keeps
    // other runs of this test (other build trees) out of its registry.
    qputenv("PE_SHM_KEY", CCentralCache::DefaultKey().toLocal8Bit() + '_'
                              + QByteArray::number(QCoreApplication::applicationPid()));
    // The launcher is replaced so that no real process starts; it reports whatever
    // m_launchSucceeds says.
    CMainWinBase::SetProcessLauncher([this](const QString& program, const QStringList& arguments) {
        m_launched << program + QLatin1Char('|') + arguments.join(QLatin1Char(' '));
        return m_launchSucceeds;
    });
}

void TestMainWinBase::init()
{
    // Replacing the pointer deletes the previous folder together with its files.
    m_files = std::make_unique<QTemporaryDir>();
    // A fresh helper clears the parse count, the last parsed bytes and any refusal set by an
    // earlier row.
    m_helper = TestHelper();
    m_helper.image = Pattern(746, 1);
    m_launched.clear();
    m_launchSucceeds = true;
    g_closedOrder.clear();
}

void TestMainWinBase::cleanup()
{
    // Leave the shared registry empty of requests for the next test.
    CCentralCache::GetInstance().SetNeedClose(false);
    CCentralCache::GetInstance().SetNeedToFront(false);
}

void TestMainWinBase::constructorRegistersAndLogs()
{
    TestWindow first(&m_helper);
    TestWindow second(&m_helper);
    QVERIFY(first.GetWindowNumber() > 0);
    // Window numbers are handed out consecutively within the process.
    QCOMPARE(second.GetWindowNumber(), first.GetWindowNumber() + 1);
    QVERIFY(RegisteredWindows().contains(first.GetWindowNumber()));
    QVERIFY(!(first.windowFlags() & Qt::WindowMaximizeButtonHint));

    const QByteArray log =
        ReadFile(QDir(m_appDir.path()).filePath(QStringLiteral("tessim_%1.log").arg(second.GetWindowNumber())));
    QVERIFY(log.contains("-------------- Init MIDI DEVICE EDIT --------------------\r\n"));
    QVERIFY(log.contains("Quorin Editor Version[V4.1.385] Commit:"));
    QVERIFY(log.contains("config file:"));
}

void TestMainWinBase::saveWritesHeaderAndImage_data()
{
    QTest::addColumn<int>("serialized");
    QTest::addColumn<int>("presetSize");
    QTest::addColumn<int>("productCode");
    QTest::addColumn<int>("skipped");   // leading bytes of the image not saved
    QTest::addColumn<int>("zeroTail");  // zero bytes added after the image
    // "upload markers dropped" serialises 748 bytes into a 746-byte preset and loses the first 2;
    // "short image padded" serialises 397 into 517 and adds 120 zero bytes.
    QTest::newRow("exact image") << 646 << 646 << 50 << 0 << 0;
    QTest::newRow("upload markers dropped") << 748 << 746 << 52 << 2 << 0;
    QTest::newRow("short image padded") << 397 << 517 << 54 << 0 << 120;
    QTest::newRow("largest preset") << 1504 << 1504 << 50 << 0 << 0;
}

void TestMainWinBase::saveWritesHeaderAndImage()
{
    QFETCH(int, serialized);
    QFETCH(int, presetSize);
    QFETCH(int, productCode);
    QFETCH(int, skipped);
    QFETCH(int, zeroTail);

    m_helper.image = Pattern(serialized, 3);
    TestWindow window(&m_helper, presetSize, productCode);
    const QString path = m_files->filePath(QStringLiteral("a.quorin"));
    QCOMPARE(window.Save2PresetFile(path.toUtf8().constData()), 0);

    const QByteArray bytes = ReadFile(path);
    // The file is always the 86-byte header plus presetSize, whatever length the helper
    // serialised.
    QCOMPARE(bytes.size(), 86 + presetSize);
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), productCode);
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 49), quint16(presetSize));
    QCOMPARE(bytes.mid(4, 45), QByteArray(45, '\0'));
    QCOMPARE(bytes.mid(51, 35), QByteArray(35, '\0'));
    // In the 748-byte row, file bytes 86 to 831 must equal image bytes 2 to 747.
    QCOMPARE(bytes.mid(86, presetSize - zeroTail), m_helper.image.mid(skipped, presetSize - zeroTail));
    QCOMPARE(bytes.right(zeroTail), QByteArray(zeroTail, '\0'));
}

void TestMainWinBase::save2PresetFileCodes()
{
    TestWindow window(&m_helper);
    const QString existing = m_files->filePath(QStringLiteral("keep.quorin"));
    QVERIFY(WriteFile(existing, "old contents"));

    // A null or empty path gives -1 and a missing folder -2; none of them sets a current file.
    QCOMPARE(window.Save2PresetFile(nullptr), -1);
    QCOMPARE(window.Save2PresetFile(""), -1);
    const QString missingFolder = m_files->filePath(QStringLiteral("no/such/folder/x.quorin"));
    QCOMPARE(window.Save2PresetFile(missingFolder.toUtf8().constData()), -2);
    QCOMPARE(window.GetFilePath(), QString());

    // A window without a helper refuses with -3 before touching the existing file.
    TestWindow helperless(nullptr);
    QCOMPARE(helperless.Save2PresetFile(existing.toUtf8().constData()), -3);
    // A refused save leaves the old file as it was.
    QCOMPARE(ReadFile(existing), QByteArray("old contents"));

    // Bytes that cannot reach the disk (here: over a file-size limit) are a
    // failed save, and the old file stays as it was.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Ignoring SIGXFSZ is needed because going past the file-size limit would otherwise end the
    // process; ignored, the write just fails.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // 100 bytes is less than the 832 a save needs (86 + 746), so the write stops partway.
    tight.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const int result = window.Save2PresetFile(existing.toUtf8().constData());
    // Limit and handler are put back before any result is checked, so a failing comparison cannot
    // leave the process restricted.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(result, CMainWinBase::kSaveWriteFailed);
    // The old contents must survive a write that failed partway.
    QCOMPARE(ReadFile(existing), QByteArray("old contents"));
    QCOMPARE(window.GetFilePath(), QString());
}

void TestMainWinBase::loadResultCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents"); // null: no file written
    QTest::addColumn<int>("parseResult");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("parsedLength");

    const QByteArray image = Pattern(746, 9);
    // The parser is handed exactly the announced length: extra trailing bytes are ignored, and an
    // announced 100 passes only 100 bytes.
    QTest::newRow("valid") << "b.quorin" << Header(52, 746) + image << 0 << 0 << 746;
    QTest::newRow("extra bytes ignored") << "b.quorin" << Header(52, 746) + image + QByteArray(20, 'x') << 0 << 0
                                         << 746;
    QTest::newRow("short announced length handed on") << "b.quorin" << Header(52, 100) + image << 0 << 0 << 100;
    // Only the exact lowercase ".quorin" extension is accepted; capitals, another extension or
    // none give -2.
    QTest::newRow("extension in capitals") << "x.QUORIN" << Header(52, 746) + image << 0 << -2 << -1;
    QTest::newRow("other extension") << "x.brelva" << Header(52, 746) + image << 0 << -2 << -1;
    QTest::newRow("no extension") << "quorin" << Header(52, 746) + image << 0 << -2 << -1;
    // Missing file -3, folder -4, fewer than 86 header bytes or an empty file -5, wrong tag -6.
    QTest::newRow("missing file") << "gone.quorin" << QByteArray() << 0 << -3 << -1;
    QTest::newRow("folder") << "folder.quorin" << QByteArray("dir") << 0 << -4 << -1;
    QTest::newRow("short header") << "b.quorin" << Header(52, 746).left(85) << 0 << -5 << -1;
    QTest::newRow("empty file") << "b.quorin" << QByteArray("") << 0 << -5 << -1;
    QTest::newRow("foreign tag") << "b.quorin" << Header(50, 746) + image << 0 << -6 << -1;
    // Length errors are -7: fewer data bytes than announced, a negative length, or more than 2048;
    // exactly 2048 is accepted.
    QTest::newRow("data shorter than announced") << "b.quorin" << Header(52, 746) + image.left(100) << 0 << -7 << -1;
    QTest::newRow("negative length") << "b.quorin" << Header(52, -1) + image << 0 << -7 << -1;
    QTest::newRow("longer than the buffer") << "b.quorin" << Header(52, 2049) + Pattern(2100, 1) << 0 << -7 << -1;
    QTest::newRow("buffer-sized length") << "b.quorin" << Header(52, 2048) + Pattern(2048, 1) << 0 << 0 << 2048;
    // The helper was reached and given 746 bytes, but its refusal turns into -8.
    QTest::newRow("helper refuses") << "b.quorin" << Header(52, 746) + image << -1 << -8 << 746;
}

void TestMainWinBase::loadResultCodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, parseResult);
    QFETCH(int, code);
    QFETCH(int, parsedLength);

    const QString path = m_files->filePath(name);
    // The "dir" marker creates a folder at the path, and null contents create nothing.
    if (contents == "dir")
        QVERIFY(QDir().mkpath(path));
    else if (!contents.isNull())
        QVERIFY(WriteFile(path, contents));

    m_helper.parseResult = parseResult;
    TestWindow window(&m_helper);
    QCOMPARE(window.Load4PresetFile(path.toUtf8().constData()), code);
    // No parsed bytes are expected whenever the parser was not reached.
    QCOMPARE(m_helper.parsed.size(), parsedLength < 0 ? 0 : parsedLength);
    if (parsedLength > 0)
        QCOMPARE(m_helper.parsed, contents.mid(86, parsedLength));
    // Only a successful load sets the current file.
    QCOMPARE(window.GetFilePath(), code == 0 ? path : QString());
    QCOMPARE(window.resetCount, 0);
}

void TestMainWinBase::titleAndCurrentFileRules()
{
    TestWindow window(&m_helper);
    // A null path and a helperless window both give -1.
    QCOMPARE(window.Load4PresetFile(nullptr), -1);
    TestWindow helperless(nullptr);
    QCOMPARE(helperless.Load4PresetFile("x.quorin"), -1);

    const QString untitled = window.windowTitle();
    const QString d = m_files->filePath(QStringLiteral("d.quorin"));
    const QString c = m_files->filePath(QStringLiteral("c.quorin"));

    window.nextSave = d;
    // Without a current file Save asks for a path, using the "*.quorin" filter, and then takes the
    // chosen file as its current file and title.
    QCOMPARE(window.Save(), 0);
    QCOMPARE(window.lastFilter, QStringLiteral("*.quorin"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorin Editor d.quorin"));
    QCOMPARE(window.GetFilePath(), d);

    m_helper.image = Pattern(746, 5);
    window.nextSave = c;
    // SaveAs writes the new file but keeps d as current file and title.
    QCOMPARE(window.SaveAs(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorin Editor d.quorin"));
    QCOMPARE(window.GetFilePath(), d);
    QCOMPARE(ReadFile(c).mid(86), Pattern(746, 5));

    // Save goes to the current file without a dialog.
    m_helper.image = Pattern(746, 6);
    window.nextSave = QString();
    // With a current file, Save writes straight to d; the empty nextSave would otherwise mean a
    // cancel.
    QCOMPARE(window.Save(), 0);
    QCOMPARE(ReadFile(d).mid(86), Pattern(746, 6));

    // Opening moves the current file but leaves the title to the model.
    QCOMPARE(window.Load4PresetFile(c.toUtf8().constData()), 0);
    QCOMPARE(window.GetFilePath(), c);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorin Editor d.quorin"));
    QVERIFY(untitled.startsWith(QLatin1String("Quorin Editor Untitled ")));

    window.nextSave = QString();
    // An empty choice in SaveAs returns kCancelled.
    QCOMPARE(window.SaveAs(), CMainWinBase::kCancelled);
}

void TestMainWinBase::saveAsAddsMissingExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The model extension is added only when the chosen name has none; any other extension stays.
    QTest::newRow("no extension") << "plain" << "plain.quorin";
    QTest::newRow("model extension") << "ok.quorin" << "ok.quorin";
    QTest::newRow("other extension kept") << "other.txt" << "other.txt";
}

void TestMainWinBase::saveAsAddsMissingExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    TestWindow window(&m_helper);
    window.nextSave = m_files->filePath(chosen);
    QCOMPARE(window.SaveAs(), 0);
    QVERIFY(QFile::exists(m_files->filePath(written)));
    QCOMPARE(window.GetFilePath(), m_files->filePath(written));
}

void TestMainWinBase::menuBoxes_data()
{
    QTest::addColumn<QString>("action");
    // "ok", "bad" (cannot be written / read), "under file" (a folder that is a
    // regular file: no user can write there), "" cancelled
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");  // expected box, empty for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("resets");
    QTest::newRow("save ok") << "save" << "ok" << "Succeed" << "Save successfully." << 0;
    QTest::newRow("save fails") << "save" << "bad" << "Failed" << "Fail to save (errorCode:-2)." << 0;
    QTest::newRow("save cancelled") << "save" << "" << "" << "" << 0;
    QTest::newRow("save as ok, no box") << "saveas" << "ok" << "" << "" << 0;
    QTest::newRow("save as fails, with its code") << "saveas" << "bad" << "Failed" << "Fail to save (errorCode:-2)." << 0;
    QTest::newRow("save as under a file, with its code")
        << "saveas" << "under file" << "Failed" << "Fail to save (errorCode:-2)." << 0;
    QTest::newRow("save as cancelled") << "saveas" << "" << "" << "" << 0;
    QTest::newRow("open ok") << "open" << "ok" << "" << "" << 1;
    QTest::newRow("open corrupted") << "open" << "bad" << "Failed" << "The file is corrupted." << 0;
    QTest::newRow("open cancelled redraws") << "open" << "" << "" << "" << 1;
}

void TestMainWinBase::menuBoxes()
{
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, resets);

    const QString good = m_files->filePath(QStringLiteral("good.quorin"));
    QVERIFY(WriteFile(good, Header(52, 746) + Pattern(746, 2)));
    // For open, an uppercase extension fails with -2 and is reported as corrupted; for saving, a
    // missing folder gives -2.
    const QString bad = action == QLatin1String("open") ? m_files->filePath(QStringLiteral("bad.QUORIN"))
                                                        : m_files->filePath(QStringLiteral("none/x.quorin"));
    // A path inside a regular file, where no folder can be created.
    const QString underFile = good + QStringLiteral("/x.quorin");
    const QString chosen = target == QLatin1String("ok")           ? good
                           : target == QLatin1String("bad")        ? bad
                           : target == QLatin1String("under file") ? underFile
                                                                   : QString();

    TestWindow window(&m_helper);
    window.nextOpen = chosen;
    window.nextSave = chosen;
    if (action == QLatin1String("save"))
        window.OnMenu_Save();
    else if (action == QLatin1String("saveas"))
        window.OnMenu_SaveAs();
    else
        window.OnMenu_Open();

    // An accepted open and a cancelled open each redraw once; a corrupted file does not.
    QCOMPARE(window.resetCount, resets);
    // A failed or cancelled choice leaves the window without a current file.
    QCOMPARE(window.GetFilePath(), target == QLatin1String("ok") ? good : QString());
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    if (title.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    QMessageBox* box = FindBox(&window, title);
    QVERIFY(box);
    QCOMPARE(box->text(), text);
    QPointer<QMessageBox> watched(box);
    // The box must close itself within three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 3000);
}

void TestMainWinBase::closeQuestion_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo"); // under Yes without a file: "ok", "bad" or "" (cancel)
    QTest::addColumn<bool>("closed");
    // Without a current file, Yes goes on to ask for a path: a good path closes, while a failed
    // save or a cancelled dialog keeps the window open.
    QTest::newRow("no") << false << int(QMessageBox::No) << "" << true;
    QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << "" << false;
    QTest::newRow("yes, saved") << false << int(QMessageBox::Yes) << "ok" << true;
    QTest::newRow("yes, save fails") << false << int(QMessageBox::Yes) << "bad" << false;
    QTest::newRow("yes, dialog cancelled") << false << int(QMessageBox::Yes) << "" << false;
    QTest::newRow("yes, current file") << true << int(QMessageBox::Yes) << "" << true;
    QTest::newRow("no, current file") << true << int(QMessageBox::No) << "" << true;
}

void TestMainWinBase::closeQuestion()
{
    QFETCH(bool, hasFile);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closed);

    TestWindow window(&m_helper);
    window.show();
    const int number = window.GetWindowNumber();
    const QString live = m_files->filePath(QStringLiteral("live.quorin"));
    if (hasFile) {
        QVERIFY(WriteFile(live, Header(52, 746) + Pattern(746, 4)));
        QCOMPARE(window.Load4PresetFile(live.toUtf8().constData()), 0);
    }
    const QString target = m_files->filePath(QStringLiteral("target.quorin"));
    window.nextSave = saveTo == QLatin1String("ok")    ? target
                      : saveTo == QLatin1String("bad") ? m_files->filePath(QStringLiteral("no/target.quorin"))
                                                       : QString();
    m_helper.image = Pattern(746, 8);
    // A quit-all request is pending so that staying open can be seen to withdraw it.
    CCentralCache::GetInstance().SetNeedClose(true);

    // Held by unique_ptr so it can be destroyed before the second answerer starts, leaving only
    // one to answer.
    auto answerer = std::make_unique<QuestionAnswerer>(QList<QMessageBox::StandardButton>{QMessageBox::StandardButton(answer)});
    QCOMPARE(window.close(), closed);
    // The question names the current file, or "Untitled" with the window number.
    QCOMPARE(answerer->questions,
             QStringList{hasFile ? QStringLiteral("Save Preset: live.quorin")
                                 : QStringLiteral("Save Preset: Untitled %1").arg(number)});
    // An accepted close takes the window's number out of the registry.
    QCOMPARE(RegisteredWindows().contains(number), !closed);
    // Only a failed save explains itself; success and cancel show nothing.
    QMessageBox* failed = FindBox(&window, QStringLiteral("Failed"));
    QCOMPARE(failed ? failed->text() : QString(),
             saveTo == QLatin1String("bad") ? QStringLiteral("Fail to save (errorCode:-2).") : QString());
    QVERIFY(!FindBox(&window, QStringLiteral("Succeed")));
    if (answer == QMessageBox::Yes) {
        const QString written = hasFile ? live : target;
        // The seed-8 image is on disk only when a save happened: not the failing path, and either
        // a current file or a chosen target.
        QCOMPARE(ReadFile(written).mid(86) == Pattern(746, 8), saveTo != QLatin1String("bad") && (hasFile || !saveTo.isEmpty()));
    }
    if (!closed) {
        // Staying open withdraws a quit-all request for every window.
        bool pending = true;
        int head = 0;
        QCOMPARE(CCentralCache::GetInstance().GetNeedClose(pending, head), 0);
        QVERIFY(!pending);
        // The next close asks again.
        answerer.reset();
        QuestionAnswerer second({QMessageBox::No});
        QVERIFY(window.close());
        QCOMPARE(second.questions.size(), 1);
    }
}

void TestMainWinBase::firstTickChecksConnectionOnce()
{
    TestWindow window(&m_helper);
    QCOMPARE(window.connectCount, 0);
    // The first service tick checks the connection within two seconds; the 700 ms wait then shows
    // later ticks do not repeat it.
    QTRY_COMPARE_WITH_TIMEOUT(window.connectCount, 1, 2000);
    QTest::qWait(700);
    QCOMPARE(window.connectCount, 1);
}

void TestMainWinBase::quitAllClosesInRegistrationOrder()
{
    auto w1 = std::make_unique<TestWindow>(&m_helper);
    auto w2 = std::make_unique<TestWindow>(&m_helper);
    auto w3 = std::make_unique<TestWindow>(&m_helper);
    for (TestWindow* w : {w1.get(), w2.get(), w3.get()})
        w->show();
    QuestionAnswerer answerer({QMessageBox::No});
    // Quit from the second window still closes all three starting with the first registered, each
    // asked once.
    w2->OnMenu_Quit();
    QTRY_COMPARE_WITH_TIMEOUT(g_closedOrder.size(), 3, 5000);
    QCOMPARE(g_closedOrder, (QList<int>{w1->GetWindowNumber(), w2->GetWindowNumber(), w3->GetWindowNumber()}));
    QCOMPARE(answerer.questions.size(), 3);
    bool pending = true;
    int head = 0;
    QCOMPARE(CCentralCache::GetInstance().GetNeedClose(pending, head), 0);
    QVERIFY(!pending);
}

void TestMainWinBase::quitAllCancelledInSecondWindow()
{
    auto w1 = std::make_unique<TestWindow>(&m_helper);
    auto w2 = std::make_unique<TestWindow>(&m_helper);
    auto w3 = std::make_unique<TestWindow>(&m_helper);
    for (TestWindow* w : {w1.get(), w2.get(), w3.get()})
        w->show();
    // The first window answers No and closes; the second answers Cancel, which stops the quit
    // before the third is asked.
    QuestionAnswerer answerer({QMessageBox::No, QMessageBox::Cancel});
    w3->OnMenu_Quit();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.questions.size(), 2, 5000);
    // The wait gives a third close time to appear, which must not happen.
    QTest::qWait(800);
    QCOMPARE(g_closedOrder, QList<int>{w1->GetWindowNumber()});
    QCOMPARE(answerer.questions.size(), 2);
    QVERIFY(w2->isVisible());
    QVERIFY(w3->isVisible());
    CentralCacheBlock block;
    QCOMPARE(CCentralCache::GetInstance().Snapshot(block), 0);
    // The cancelled quit clears both the request flag and the head of the close queue.
    QCOMPARE(int(block.needClose), 0);
    QCOMPARE(int(block.closeQueue[0]), 0);
}

void TestMainWinBase::quitAllWaitsForOpenQuestion()
{
    auto w1 = std::make_unique<TestWindow>(&m_helper);
    auto w2 = std::make_unique<TestWindow>(&m_helper);
    w1->show();
    w2->show();
    QuestionAnswerer answerer({QMessageBox::No});
    // The answer comes 900 ms after the question appears, so quit-all arrives while it is still
    // open.
    answerer.delayMs = 900; // the question stays open over several timer ticks
    // The user closes window 1 and, while its question is open, quit-all arrives.
    QTimer::singleShot(0, w1.get(), [&]() { w1->close(); });
    QTRY_COMPARE_WITH_TIMEOUT(answerer.questions.size(), 1, 2000);
    w2->OnMenu_Quit();
    QTRY_COMPARE_WITH_TIMEOUT(g_closedOrder.size(), 2, 6000);
    // Window 1 is closed once and asked once; only two questions in total show it was not asked
    // again for quit-all.
    QCOMPARE(g_closedOrder, (QList<int>{w1->GetWindowNumber(), w2->GetWindowNumber()}));
    QCOMPARE(answerer.questions.size(), 2);
}

void TestMainWinBase::bringAllToFrontDrainsQueue()
{
    TestWindow w1(&m_helper);
    TestWindow w2(&m_helper);
    TestWindow w3(&m_helper);
    for (TestWindow* w : {&w1, &w2, &w3})
        w->show();
    // The request goes through the shared registry: the flag is set and the requesting window
    // heads the queue.
    w1.OnMenu_BringAllToFront();
    CentralCacheBlock block;
    QCOMPARE(CCentralCache::GetInstance().Snapshot(block), 0);
    QCOMPARE(int(block.needToFront), 1);
    QCOMPARE(int(block.frontQueue[0]), w1.GetWindowNumber());
    // The comma expression takes a fresh snapshot on every try until the windows have drained the
    // request.
    QTRY_VERIFY_WITH_TIMEOUT((CCentralCache::GetInstance().Snapshot(block), block.needToFront == 0), 3000);
    QCOMPARE(int(block.frontQueue[0]), 0);
    QTest::qWait(200);
    for (TestWindow* w : {&w1, &w2, &w3}) {
        QVERIFY(w->isVisible());
        // No window keeps the stays-on-top hint after coming to the front.
        QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    }
    QVERIFY(g_closedOrder.isEmpty());
}

void TestMainWinBase::newWindowStartsApplication_data()
{
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("started") << true << "invoke New()=0";
    QTest::newRow("failed") << false << "invoke New()=-1";
}

void TestMainWinBase::newWindowStartsApplication()
{
    QFETCH(bool, starts);
    QFETCH(QString, logLine);
    m_launchSucceeds = starts;
    TestWindow window(&m_helper);
    window.OnMenu_New();
    // The launcher gets this program's own path with no arguments.
    QCOMPARE(m_launched, QStringList{QCoreApplication::applicationFilePath() + QLatin1Char('|')});
    const QByteArray log =
        ReadFile(QDir(m_appDir.path()).filePath(QStringLiteral("tessim_%1.log").arg(window.GetWindowNumber())));
    // The log records the launcher's result, and "process start fail." appears only when it
    // failed.
    QVERIFY(log.contains(logLine.toUtf8() + "\r\n"));
    QCOMPARE(log.contains("process start fail."), !starts);
}

void TestMainWinBase::selectDeviceType_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("closed");
    QTest::newRow("confirmed") << true << true << true;
    QTest::newRow("confirmed, no new process") << true << false << false;
    QTest::newRow("cancelled") << false << true << false;
}

void TestMainWinBase::selectDeviceType()
{
    QFETCH(bool, confirm);
    QFETCH(bool, starts);
    QFETCH(bool, closed);
    m_launchSucceeds = starts;
    TestWindow window(&m_helper);
    window.show();
    const int number = window.GetWindowNumber();
    // Cancel would keep the window open if a question appeared; none is expected.
    QuestionAnswerer answerer({QMessageBox::Cancel});

    QTimer picker;
    picker.setInterval(20);
    // OnMenu_SelectDeviceType blocks in the config dialog, so this timer finds the dialog, checks
    // button btn7 and confirms or cancels it.
    connect(&picker, &QTimer::timeout, this, [confirm]() {
        auto* dialog = qobject_cast<CConfigDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* harvin = dialog->findChild<QPushButton*>(QStringLiteral("btn7"));
        harvin->setChecked(true);
        if (confirm)
            dialog->OnOKBtn_Pressed();
        else
            dialog->OnCancelBtn_Pressed();
    });
    picker.start();
    window.OnMenu_SelectDeviceType();
    picker.stop();

    QCOMPARE(m_launched.size(), confirm ? 1 : 0);
    // Confirming with btn7 checked stores 8 as the selected type.
    QCOMPARE(Config::GetInstance().m_nSelectedType, confirm ? 8 : Config::GetInstance().m_nSelectedType);
    // The window closes only when the choice was confirmed and the new process started.
    QTRY_COMPARE_WITH_TIMEOUT(window.isVisible(), !closed, 1000);
    QTest::qWait(300);
    QCOMPARE(window.isVisible(), !closed);
    QVERIFY(answerer.questions.isEmpty()); // a forced close never asks
    QCOMPARE(RegisteredWindows().contains(number), !closed);
    // The selected type is reset and saved so the stored configuration does not carry 8 into later
    // tests or runs.
    Config::GetInstance().m_nSelectedType = 0;
    Config::GetInstance().Save();
}

QTEST_MAIN(TestMainWinBase)
#include "tst_mainwinbase.moc"
