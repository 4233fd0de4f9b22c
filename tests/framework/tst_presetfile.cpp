// The one preset-file reader and writer: its result codes, the same through the
// main window and through a batch-send row, and a written file read back.
#include "MainWinBase.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"
#include "tst_dialogs_fakes.h"

#include "CentralCache.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// File tag the reader is given in every call; rows whose file carries 52 instead are expected to
// fail with -6.
constexpr int kTag = 50;
// Lower-case extension handed to the reader, the window and the row; the test expects a file
// ending in ".BRELVA" to fail with -2, so the extension check must be case-sensitive.
const QString kExt = QStringLiteral("brelva");

class FileWindow : public CMainWinBase
{
public:
    // Minimal main window built with kExt, kTag and the given helper, which may be null, so that
    // Load4PresetFile can be checked against PresetFile::Read row by row.
    explicit FileWindow(ProtocolHelperBase* helper)
        : CMainWinBase(QString(), QString(), QString(), QString(), QStringLiteral("Brelva"), kExt, helper,
                       FakeHelper::kImageSize, kTag, false, nullptr)
    {
    }
    // Removes this window's entry from CCentralCache under m_nWindowNumber, since every readCodes
    // row builds and destroys its own window.
    ~FileWindow() override { CCentralCache::GetInstance().UnRegisterWindow(m_nWindowNumber); }
    int ResetInitUI() override { return 0; }
    int OnConnectDevice() override { return 0; }
};

// A helper whose Serialize yields `image` as it is, whatever its length.
class RawHelper : public FakeHelper
{
public:
    // Copies raw only when the caller's buffer can hold it, otherwise returns -1 and leaves len
    // untouched. The bytes need not match the preset size, which lets writtenFileReadsBack feed
    // prefixed or short images to Write.
    int Serialize(unsigned char* buf, int& len) override
    {
        if (len < raw.size())
            return -1;
        std::memcpy(buf, raw.constData(), static_cast<size_t>(raw.size()));
        len = raw.size();
        return 0;
    }
    QByteArray raw;
};

} // namespace

class TestPresetFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readCodes_data();
    void readCodes();
    void writeCodes();
    void writtenFileReadsBack_data();
    void writtenFileReadsBack();

private:
    // Resolves a name inside m_files, the folder shared by writeCodes and writtenFileReadsBack;
    // readCodes makes a fresh folder per row instead.
    QString Path(const QString& name) const { return QDir(m_files.path()).filePath(name); }
    QTemporaryDir m_appDir;
    QTemporaryDir m_files;
};

void TestPresetFile::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(m_files.isValid());
    // Points PE_APP_DIR at a temporary folder that lives as long as the test object, before any
    // window is constructed.
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
}

void TestPresetFile::readCodes_data()
{
    QTest::addColumn<QString>("name");       // empty: an empty path
    QTest::addColumn<QByteArray>("contents"); // null: no file; "dir": a folder
    QTest::addColumn<bool>("withHelper");
    QTest::addColumn<int>("code");
    // Parse calls each helper must see: 1 only when the reader got as far as handing bytes to the
    // helper, even if the helper then refused them.
    QTest::addColumn<int>("parseCalls");

    const QByteArray image = FakeHelper::MakeImage("Filed");
    const QByteArray good = MakePresetFile(kTag, FakeHelper::kImageSize, image);
    // Each failure cause has its own code from -1 to -8, so the three readers can be compared
    // exactly.
    QTest::newRow("read") << "a.brelva" << good << true << 0 << 1;
    // Trailing bytes after the announced image do not make the read fail.
    QTest::newRow("bytes after the image ignored") << "a.brelva" << good + "tail" << true << 0 << 1;
    QTest::newRow("empty path") << "" << QByteArray() << true << -1 << 0;
    // A null helper gives the same -1 as an empty path, and no Parse call happens.
    QTest::newRow("no helper: refused before the file is read") << "a.brelva" << good << false << -1 << 0;
    QTest::newRow("extension in capitals") << "a.BRELVA" << good << true << -2 << 0;
    QTest::newRow("missing file") << "gone.brelva" << QByteArray() << true << -3 << 0;
    QTest::newRow("a folder") << "folder.brelva" << QByteArray("dir") << true << -4 << 0;
    // Keeps only the first 85 bytes of the valid file.
    QTest::newRow("header cut short") << "a.brelva" << good.left(85) << true << -5 << 0;
    QTest::newRow("another model's tag") << "a.brelva" << MakePresetFile(52, FakeHelper::kImageSize, image) << true
                                         << -6 << 0;
    // This row, a negative length and 2049 all map to the same -7.
    QTest::newRow("fewer bytes than announced") << "a.brelva" << MakePresetFile(kTag, 40, image) << true << -7 << 0;
    QTest::newRow("negative length") << "a.brelva" << MakePresetFile(kTag, -3, image) << true << -7 << 0;
    QTest::newRow("length beyond the buffer") << "a.brelva" << MakePresetFile(kTag, 2049, QByteArray(2100, 'x'))
                                              << true << -7 << 0;
    // The header announces 10 bytes and holds a 10-byte image: the helper is called once and its
    // refusal comes back as -8.
    QTest::newRow("image refused") << "a.brelva" << MakePresetFile(kTag, 10, image.left(10)) << true << -8 << 1;
}

void TestPresetFile::readCodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(bool, withHelper);
    QFETCH(int, code);
    QFETCH(int, parseCalls);

    QTemporaryDir dir;
    // An empty name becomes an empty QString rather than the bare folder path.
    const QString path = name.isEmpty() ? QString() : QDir(dir.path()).filePath(name);
    // "dir" creates a folder at the path, a null array leaves nothing there, anything else becomes
    // the file's contents.
    if (contents == "dir")
        QVERIFY(QDir().mkpath(path));
    else if (!contents.isNull())
        QVERIFY(WriteFile(path, contents));
    // UTF-8 copy kept alive for the const char* entry points used below.
    const QByteArray utf8 = path.toUtf8();

    // The reader itself, a main window and a batch-send row answer alike.
    FakeHelper direct;
    // The image named "Before" shows whether a failed read left the helper alone; only code 0
    // replaces it with "Filed".
    direct.image = FakeHelper::MakeImage("Before");
    QCOMPARE(PresetFile::Read(path, kExt, kTag, withHelper ? &direct : nullptr), code);
    QCOMPARE(direct.parseCalls, parseCalls);
    QCOMPARE(direct.GetPresetName(), code == 0 ? QStringLiteral("Filed") : QStringLiteral("Before"));

    FakeHelper windowHelper;
    // Separate helpers per reader keep the three Parse counts independent.
    FileWindow window(withHelper ? &windowHelper : nullptr);
    QCOMPARE(window.Load4PresetFile(utf8.constData()), code);
    QCOMPARE(windowHelper.parseCalls, parseCalls);
    // The window records the path only after a successful load.
    QCOMPARE(window.GetFilePath(), code == 0 ? path : QString());

    FakeHelper rowHelper;
    CPresetWidgetItemBase row(0, nullptr);
    row.m_strExt = kExt;
    row.m_nFileTag = kTag;
    row.m_lpProtocolHelper = withHelper ? &rowHelper : nullptr;
    QCOMPARE(row.OnDropFile(utf8.constData()), code);
    QCOMPARE(rowHelper.parseCalls, parseCalls);
    // The row holds a file only when its drop returned 0.
    QCOMPARE(row.HoldsFile(), code == 0);
}

void TestPresetFile::writeCodes()
{
    FakeHelper helper;
    helper.image = FakeHelper::MakeImage("Saved");
    const QString existing = Path(QStringLiteral("keep.brelva"));
    QVERIFY(WriteFile(existing, "old contents"));

    // An empty path gives -1; a path inside a folder that does not exist gives -2.
    QCOMPARE(PresetFile::Write(QString(), kTag, FakeHelper::kImageSize, &helper), -1);
    QCOMPARE(PresetFile::Write(Path(QStringLiteral("no/such/folder/x.brelva")), kTag, FakeHelper::kImageSize,
                               &helper),
             -2);
    // Without a helper the file is not touched.
    QCOMPARE(PresetFile::Write(existing, kTag, FakeHelper::kImageSize, nullptr), -3);
    // Reading the file back proves the refused write left the old contents in place.
    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old contents"));
}

void TestPresetFile::writtenFileReadsBack_data()
{
    QTest::addColumn<QByteArray>("serialized");
    QTest::addColumn<QByteArray>("stored"); // the image the file holds
    const QByteArray image = FakeHelper::MakeImage("Round");
    QTest::newRow("image of the preset size") << image << image;
    // The two leading bytes must not reach the file.
    QTest::newRow("upload markers in front are dropped") << QByteArray("\xF5\xA1", 2) + image << image;
    // The 20-byte image is stored followed by 12 zero bytes.
    QTest::newRow("short image padded with zeros") << image.left(20) << image.left(20) + QByteArray(12, '\0');
}

void TestPresetFile::writtenFileReadsBack()
{
    QFETCH(QByteArray, serialized);
    QFETCH(QByteArray, stored);
    RawHelper source;
    source.raw = serialized;
    const QString path = Path(QStringLiteral("round.brelva"));
    QCOMPARE(PresetFile::Write(path, kTag, FakeHelper::kImageSize, &source), 0);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written file must equal what MakePresetFile builds from the stored image, and reading it
    // must give back exactly that image.
    QCOMPARE(file.readAll(), MakePresetFile(kTag, FakeHelper::kImageSize, stored));
    file.close();

    FakeHelper target;
    QCOMPARE(PresetFile::Read(path, kExt, kTag, &target), 0);
    QCOMPARE(target.image, stored);
}

QTEST_MAIN(TestPresetFile)
#include "tst_presetfile.moc"
