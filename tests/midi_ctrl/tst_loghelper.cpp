// The log writer: line format, level filter, file life cycle and the small
// portability functions beside it.
#include "LogHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace midi_ctrl;

namespace {

// Collects every message that reaches the Qt message handler under the "default" category; init()
// empties it, so each test sees only the echoes it caused itself.
QStringList g_echoes;

// Messages logged under any other named category are ignored, so only the uncategorised output is
// counted.
void CaptureEcho(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::strcmp(context.category, "default") == 0)
        g_echoes << text;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so tests that expect no file check
    // QFile::exists separately.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Value-initialising leaves wDayOfWeek and any other unset field at zero; each argument is
// narrowed to 16 bits without a range check.
_SYSTEMTIME Time(int year, int month, int day, int hour, int minute, int second, int ms)
{
    _SYSTEMTIME t {};
    t.wYear = static_cast<std::uint16_t>(year);
    t.wMonth = static_cast<std::uint16_t>(month);
    t.wDay = static_cast<std::uint16_t>(day);
    t.wHour = static_cast<std::uint16_t>(hour);
    t.wMinute = static_cast<std::uint16_t>(minute);
    t.wSecond = static_cast<std::uint16_t>(second);
    t.wMilliseconds = static_cast<std::uint16_t>(ms);
    return t;
}

// Anchored at the start and ending in a tab; groups 1 to 7 capture the date and time fields and
// group 8 the level letter, so a head is always 29 characters long.
const QRegularExpression kHead(R"(^\[(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})\((\d{3})\)\|([A-Z])\]\t)");

} // namespace

// Registers the type so it can be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(_SYSTEMTIME)

class TestLogHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineHead_data();
    void lineHead();
    void levelFilter_data();
    void levelFilter();
    void lineHeadCarriesTheLocalTime();
    void messageIsWrittenAsFormatted_data();
    void messageIsWrittenAsFormatted();
    void longMessageIsCut_data();
    void longMessageIsCut();
    void initDeletesTheOldFile();
    void nothingReachesAFileBeforeInit();
    void pathTooLongLogsToDebugOutputOnly();
    void stringHelpers_data();
    void stringHelpers();
    void midiStrChr_data();
    void midiStrChr();
    void i64toaHonoursSize_data();
    void i64toaHonoursSize();
    void tickCountStartsAtOneAndCountsMilliseconds();
    void moduleFileNameIsTheDocumentsFolder();
    void platformNameIsCutToSize();

private:
    // Owned by the fixture: created fresh in init() and deleted in cleanup(), which removes the
    // folder together with any log files written into it.
    QTemporaryDir* m_dir = nullptr;
    // The logger writes here only because init() points PE_APP_DIR at this folder; the file name
    // carries the window number passed to Init.
    QString LogPath(int window) const { return QDir(m_dir->path()).filePath(QString("tessim_%1.log").arg(window)); }
};

void TestLogHelper::init()
{
    m_dir = new QTemporaryDir;
    // Must follow creating the folder, since the logger builds its file path from this variable.
    qputenv("PE_APP_DIR", m_dir->path().toUtf8());
    g_echoes.clear();
    // Installed after clearing the list so that nothing logged by an earlier test is counted.
    qInstallMessageHandler(CaptureEcho);
}

void TestLogHelper::cleanup()
{
    // The default handler is restored before the folder goes, so no later message lands in
    // g_echoes.
    qInstallMessageHandler(nullptr);
    delete m_dir;
    m_dir = nullptr;
}

void TestLogHelper::lineHead_data()
{
    QTest::addColumn<_SYSTEMTIME>("time");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("head");
    // Each field is zero-padded: month 3 becomes "03", milliseconds 7 become "007", and level 4
    // gives the letter I.
    QTest::newRow("padded fields") << Time(2026, 3, 2, 9, 5, 3, 7) << 4 << "[2026-03-02 09:05:03(007)|I]\t";
    // Second 60 is written as given, and level 16 maps to E.
    QTest::newRow("widest fields") << Time(1999, 12, 31, 23, 59, 60, 999) << 16 << "[1999-12-31 23:59:60(999)|E]\t";
    QTest::newRow("verbose") << Time(2024, 1, 1, 0, 0, 0, 0) << 1 << "[2024-01-01 00:00:00(000)|V]\t";
    QTest::newRow("debug") << Time(2024, 1, 1, 0, 0, 0, 10) << 2 << "[2024-01-01 00:00:00(010)|D]\t";
    QTest::newRow("warning") << Time(2024, 1, 1, 0, 0, 0, 100) << 8 << "[2024-01-01 00:00:00(100)|W]\t";
    // Any level other than 1, 2, 8 or 16 falls back to I, including 5, 0 and negative values.
    QTest::newRow("level 5 has no letter") << Time(2024, 1, 1, 0, 0, 0, 0) << 5 << "[2024-01-01 00:00:00(000)|I]\t";
    QTest::newRow("level 0") << Time(2024, 1, 1, 0, 0, 0, 0) << 0 << "[2024-01-01 00:00:00(000)|I]\t";
    QTest::newRow("negative level") << Time(2024, 1, 1, 0, 0, 0, 0) << -8 << "[2024-01-01 00:00:00(000)|I]\t";
}

void TestLogHelper::lineHead()
{
    QFETCH(_SYSTEMTIME, time);
    QFETCH(int, level);
    QFETCH(QString, head);
    CLogHlper log;
    char out[64];
    // Filling with 'x' means the comparison below only passes if FormatLogHead writes its
    // terminator right after the head.
    std::memset(out, 'x', sizeof(out));
    const int length = FormatLogHead(time, log.Level2Str(level), out, sizeof(out));
    QCOMPARE(QString::fromLatin1(out), head);
    // The returned length counts the head characters without the terminator, 29 in every row.
    QCOMPARE(length, head.size());
}

void TestLogHelper::levelFilter_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("letter"); // empty: dropped
    QTest::newRow("2 below default 4") << 4 << 2 << "";
    QTest::newRow("1 below default 4") << 4 << 1 << "";
    QTest::newRow("5 above 4, letter I") << 4 << 5 << "I";
    QTest::newRow("equal to minimum") << 4 << 4 << "I";
    QTest::newRow("16 written as E") << 4 << 16 << "E";
    QTest::newRow("8 written as W") << 4 << 8 << "W";
    QTest::newRow("traces pass at 1") << 1 << 1 << "V";
    QTest::newRow("2 passes at 1") << 1 << 2 << "D";
    QTest::newRow("4 below 8") << 8 << 4 << "";
}

void TestLogHelper::levelFilter()
{
    QFETCH(int, minimum);
    QFETCH(int, level);
    QFETCH(QString, letter);
    CLogHlper log;
    log.Init(3);
    // Rows with minimum 4 skip SetLogLevel, so they also prove that 4 is the minimum a new logger
    // starts with.
    if (minimum != 4)
        log.SetLogLevel(minimum);
    log.OutputLogInfo(level, "invoke Save()=%d", -3);

    const QByteArray file = ReadFile(LogPath(3));
    // A dropped message must leave no file and no echo; the file is created only by a write that
    // passes the filter.
    if (letter.isEmpty()) {
        QVERIFY(!QFile::exists(LogPath(3)));
        QVERIFY(g_echoes.isEmpty());
        return;
    }
    const QRegularExpressionMatch match = kHead.match(QString::fromLatin1(file));
    QVERIFY2(match.hasMatch(), file.constData());
    QCOMPARE(match.captured(8), letter);
    // Each line ends in CR LF, and the -3 argument appears as "=-3".
    QVERIFY(file.endsWith("]\tinvoke Save()=-3\r\n"));
    QCOMPARE(file.count('\n'), 1);
    QCOMPARE(g_echoes.size(), 1);
    // The echo carries exactly the bytes written to the file, head and line ending included.
    QCOMPARE(g_echoes.first(), QString::fromLatin1(file));
}

void TestLogHelper::lineHeadCarriesTheLocalTime()
{
    CLogHlper log;
    log.Init(1);
    // The bounds are widened by a second on each side, because the logger reads the clock
    // separately from this test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    log.OutputLogInfo(4, "now");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QRegularExpressionMatch m = kHead.match(QString::fromLatin1(ReadFile(LogPath(1))));
    QVERIFY(m.hasMatch());
    // Built as a local QDateTime, so this check only holds if the head carries local time rather
    // than UTC.
    const QDateTime stamped(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                            QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt()));
    QVERIFY2(stamped >= before && stamped <= after, qPrintable(stamped.toString(Qt::ISODateWithMs)));

    _SYSTEMTIME st {};
    GetLocalTime(&st);
    const QDateTime now = QDateTime::currentDateTime();
    // Qt numbers Monday to Sunday as 1 to 7; taking it modulo 7 maps Sunday to 0, the numbering
    // expected in wDayOfWeek.
    QCOMPARE(int(st.wDayOfWeek), now.date().dayOfWeek() % 7);
}

void TestLogHelper::messageIsWrittenAsFormatted_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    // The argument is copied as it stands, so its own %s and %d must not be expanded a second
    // time.
    QTest::newRow("percent sign in a path") << "invoke Load4PresetFile(%s)=%d" << "/tmp/100%s_%d.pad" << "invoke Load4PresetFile(/tmp/100%s_%d.pad)=0";
    QTest::newRow("literal percent in format") << "done 100%% (%s)" << "x" << "done 100% (x)";
    // An empty message still yields the head followed by CR LF.
    QTest::newRow("empty message") << "%s" << "" << "";
}

void TestLogHelper::messageIsWrittenAsFormatted()
{
    QFETCH(QString, format);
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    CLogHlper log;
    log.Init(2);
    const QByteArray fmt = format.toLatin1();
    const QByteArray arg = argument.toLatin1();
    // The extra int is passed only when the format asks for it, so the variadic arguments match
    // the conversions.
    if (format.contains("%d"))
        log.OutputLogInfo(4, fmt.constData(), arg.constData(), 0);
    else
        log.OutputLogInfo(4, fmt.constData(), arg.constData());
    const QByteArray file = ReadFile(LogPath(2));
    const int tab = file.indexOf('\t');
    QVERIFY(tab > 0);
    // Everything after the first tab is compared; none of the arguments contains a tab.
    QCOMPARE(QString::fromLatin1(file.mid(tab + 1)), expected + "\r\n");
}

void TestLogHelper::longMessageIsCut_data()
{
    QTest::addColumn<int>("length");
    // 8188 is the limit on head plus message before CR LF; with a 29-character head, the rows use
    // message lengths 8158, 8159, 8160 and 20000.
    const int head = 29; // "[YYYY-MM-DD hh:mm:ss(mmm)|L]\t"
    QTest::newRow("fits with one to spare") << 8188 - head - 1;
    QTest::newRow("fits exactly") << 8188 - head;
    QTest::newRow("one too long") << 8188 - head + 1;
    QTest::newRow("far too long") << 20000;
}

void TestLogHelper::longMessageIsCut()
{
    QFETCH(int, length);
    CLogHlper log;
    log.Init(4);
    const QByteArray message(length, 'x');
    log.OutputLogInfo(4, "%s", message.constData());
    const QByteArray file = ReadFile(LogPath(4));
    const int head = file.indexOf('\t') + 1;
    QCOMPARE(head, 29);
    QVERIFY(file.endsWith("x\r\n"));
    // For example, 20000 characters give min(29 + 20000, 8188) + 2 = 8190 bytes: the message is
    // cut, but CR LF is still appended.
    QCOMPARE(file.size(), std::min(head + length, 8188) + 2);
    QCOMPARE(file.count('x'), std::min(length, 8188 - head));
}

void TestLogHelper::initDeletesTheOldFile()
{
    {
        // QSaveFile commits the stale file completely before Init runs.
        QSaveFile old(LogPath(7));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old line\r\n");
        QVERIFY(old.commit());
    }
    CLogHlper log;
    log.Init(7);
    // Init removes the old file without creating a new one; the file reappears only with the first
    // write.
    QVERIFY(!QFile::exists(LogPath(7)));
    log.OutputLogInfo(4, "first");
    log.OutputLogInfo(16, "second");
    const QList<QByteArray> lines = ReadFile(LogPath(7)).split('\n');
    // Two lines end in '\n', so splitting leaves an empty third piece; each line keeps its '\r'.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith("\tfirst\r"));
    QVERIFY(lines[1].endsWith("|E]\tsecond\r"));
    QVERIFY(lines[2].isEmpty());
}

void TestLogHelper::nothingReachesAFileBeforeInit()
{
    CLogHlper log;
    // Before Init the message is only echoed; no file is created anywhere in the application
    // folder.
    log.OutputLogInfo(16, "registry message");
    QCOMPARE(g_echoes.size(), 1);
    QVERIFY(g_echoes.first().endsWith("\tregistry message\r\n"));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    log.Init(5);
    log.OutputLogInfo(4, "after");
    // After Init the first write creates the file for window 5, and no other file appears.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList {"tessim_5.log"});
}

void TestLogHelper::pathTooLongLogsToDebugOutputOnly()
{
    // A cut path would land as a file named "aaa..." inside the temporary folder.
    const QString longDir = m_dir->path() + "/" + QString(260, 'a');
    // A folder name of 260 characters makes the full path too long; AllEntries also catches a
    // folder the logger might have created.
    qputenv("PE_APP_DIR", longDir.toUtf8());
    CLogHlper log;
    log.Init(1);
    log.OutputLogInfo(4, "lost to the file, kept in the echo");
    QCOMPARE(g_echoes.size(), 1);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestLogHelper::stringHelpers_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("upper");
    QTest::addColumn<QByteArray>("lower");
    QTest::newRow("mixed") << QByteArray("Quorin-01 pad") << QByteArray("QUORIN-01 PAD") << QByteArray("quorin-01 pad");
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << QByteArray("");
    QTest::newRow("no letters") << QByteArray("12_%") << QByteArray("12_%") << QByteArray("12_%");
}

void TestLogHelper::stringHelpers()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, upper);
    QFETCH(QByteArray, lower);
    QByteArray a = input;
    // The size passed includes the terminator; the function returns the buffer it was given.
    QCOMPARE(_strupr_s(a.data(), a.size() + 1), a.data());
    QCOMPARE(a, upper);
    QByteArray b = input;
    QCOMPARE(_strlwr_s(b.data(), b.size() + 1), b.data());
    QCOMPARE(b, lower);
}

void TestLogHelper::midiStrChr_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("offset"); // -1: null
    QTest::newRow("found first of two") << QByteArray("a/b/c") << int('/') << 1;
    QTest::newRow("missing") << QByteArray("abc") << int('z') << -1;
    // Searching for 0 finds the terminator, as strchr does, so the offset equals the length.
    QTest::newRow("terminator") << QByteArray("abc") << 0 << 3;
    QTest::newRow("empty text") << QByteArray("") << int('a') << -1;
}

void TestLogHelper::midiStrChr()
{
    QFETCH(QByteArray, text);
    QFETCH(int, ch);
    QFETCH(int, offset);
    const char* hit = MidiStrChr(text.constData(), ch);
    QCOMPARE(hit ? int(hit - text.constData()) : -1, offset);
    // A null text gives null rather than failing.
    QVERIFY(MidiStrChr(nullptr, 'a') == nullptr);
}

void TestLogHelper::i64toaHonoursSize_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("text");
    // Written as minus max minus one because the literal 9223372036854775808 does not fit in a
    // long long.
    QTest::newRow("fits") << qlonglong(-9223372036854775807LL - 1) << 32 << QByteArray("-9223372036854775808");
    // With size 4 only three digits fit before the terminator, so "123456" becomes "123".
    QTest::newRow("cut to size") << qlonglong(123456) << 4 << QByteArray("123");
    // Size 2 holds exactly "0" and its terminator.
    QTest::newRow("zero") << qlonglong(0) << 2 << QByteArray("0");
}

void TestLogHelper::i64toaHonoursSize()
{
    QFETCH(qlonglong, value);
    QFETCH(int, size);
    QFETCH(QByteArray, text);
    char buf[40];
    // The '#' fill lets the last check prove that nothing was written at index size or beyond.
    std::memset(buf, '#', sizeof(buf));
    QCOMPARE(_i64toa(value, buf, size), buf);
    QCOMPARE(QByteArray(buf), text);
    QCOMPARE(buf[size], '#');
}

void TestLogHelper::tickCountStartsAtOneAndCountsMilliseconds()
{
    // Expects 1 from this first call, so the count runs from first use rather than from boot.
    QCOMPARE(GetTickCount64(), 1LL);
    QElapsedTimer timer;
    timer.start();
    const long long first = GetTickCount64();
    QTest::qWait(60);
    const long long second = GetTickCount64();
    const long long elapsed = timer.elapsed();
    // A 60 ms wait must advance the count by at least 55, and by no more than the measured elapsed
    // time plus 5.
    QVERIFY2(second - first >= 55 && second - first <= elapsed + 5, qPrintable(QString::number(second - first)));
}

void TestLogHelper::moduleFileNameIsTheDocumentsFolder()
{
    // Both variables are saved and put back before any QCOMPARE, so a failing check cannot leave
    // them changed.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QDir(m_dir->path()).mkpath("config");
    QFile dirs(QDir(m_dir->path()).filePath("config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    // $HOME is expanded from the HOME set below, so the expected folder is Papers inside the
    // temporary folder, with a trailing slash.
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    dirs.close();
    qputenv("HOME", m_dir->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(m_dir->path()).filePath("config").toUtf8());

    const QByteArray expected = QDir(m_dir->path()).filePath("Papers").toUtf8() + "/";
    char out[512] = {};
    // With a null module handle, 0 means success.
    const int ok = GetModuleFileName(nullptr, out, sizeof(out));
    char small[8];
    std::memset(small, '#', sizeof(small));
    // Eight bytes cannot hold the path, so the call returns -1 and must leave the buffer
    // untouched.
    const int tooSmall = GetModuleFileName(nullptr, small, sizeof(small));

    qputenv("HOME", home);
    // isNull tells an unset variable apart from one set to an empty value, so the original state
    // is restored.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);

    QCOMPARE(ok, 0);
    QCOMPARE(QByteArray(out), expected);
    QCOMPARE(tooSmall, -1);
    QCOMPARE(QByteArray(small, sizeof(small)), QByteArray(8, '#'));
}

void TestLogHelper::platformNameIsCutToSize()
{
    char full[128] = {};
    QCOMPARE(GetApplePlatform(full, sizeof(full)), full);
    QVERIFY(std::strlen(full) > 2);
    // Only on x86_64 is the exact name checked; on other architectures the value is compared with
    // itself.
    QCOMPARE(QByteArray(full), QSysInfo::currentCpuArchitecture() == "x86_64" ? QByteArray("x86_64") : QByteArray(full));
    char cut[3] = {'#', '#', '#'};
    // A 3-byte buffer holds two characters and the terminator, so the result matches the first two
    // characters of the full name.
    GetApplePlatform(cut, sizeof(cut));
    QCOMPARE(QByteArray(cut), QByteArray(full, 2));
}

// Runs the tests under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLogHelper)
#include "tst_loghelper.moc"
