// The window registry: numbering, the three packed lists, the two request
// queues, the block's byte layout, two processes registering at once and
// windows whose process ended without unregistering.
#include "CentralCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include <signal.h>

namespace {

// Formats a shared int16 list as comma-separated numbers, stopping at the first zero. Any non-zero
// entry after that zero adds "!hole" so that a gap fails the comparison. For example, {4,6,0,...}
// gives "4,6", while {4,0,6,...} gives "4,!hole". A zero entry therefore always reads as the end
// of the list, and negative entries print as they are.
QString ListText(const int16_t* list)
{
    QStringList parts;
    for (int i = 0; i < CentralCacheBlock::kListSize && list[i] != 0; ++i)
        parts << QString::number(list[i]);
    // Entries after the first zero must all be zero (the list stays packed).
    for (int i = parts.size(); i < CentralCacheBlock::kListSize; ++i) {
        if (list[i] != 0)
            parts << QStringLiteral("!hole");
    }
    return parts.join(QLatin1Char(','));
}

// Builds a segment key from the default key, a tag, this process's pid and a per-process counter.
// Each test, data row and race round gets its own block, and concurrent runs of this binary do not
// share one.
QString UniqueKey(const char* tag)
{
    static int counter = 0;
    return QStringLiteral("%1_%2_%3_%4")
        .arg(CCentralCache::DefaultKey(), QLatin1String(tag))
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

// Child mode: say "ready", wait for a line (so that both children attach at
// the same moment), register in the block named by PE_REGISTRY_CHILD, report
// "result number", hold the registration until stdin closes.
int RunRegisteringChild(int argc, char** argv)
{
    // The application object exists before "ready" is printed, so a child that reports ready is
    // fully set up.
    QCoreApplication app(argc, argv);
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    // Blocks until the parent writes a line. The parent releases all waiting children together, so
    // their attach and register calls overlap.
    std::getline(std::cin, line);
    CCentralCache cache(qEnvironmentVariable("PE_REGISTRY_CHILD"));
    int number = 0;
    // The report line is "result number"; the parent expects result 0.
    const int result = cache.RegisterWindow(number);
    std::printf("%d %d\n", result, number);
    std::fflush(stdout);
    // Returns once the parent closes the child's stdin (end of file) or sends another line. Until
    // then the window stays registered.
    std::getline(std::cin, line);
    cache.UnRegisterWindow(number);
    return 0;
}

// Starts this test as a registering child in the block `key`.
void StartChild(QProcess& child, const QString& key)
{
    // Starts from the parent's environment and adds the block key. main() checks this variable to
    // switch into child mode.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PE_REGISTRY_CHILD"), key);
    child.setProcessEnvironment(env);
    // stderr is forwarded to the test's own stderr, so stdout carries only the "ready" and report
    // lines that are parsed.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same test binary with no arguments; the environment variable alone selects child
    // mode.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
}

// The child's next line, trimmed; empty when none came within 10 s.
QByteArray ReadChildLine(QProcess& child)
{
    QElapsedTimer waited;
    waited.start();
    // Polls in 50 ms steps for at most 10 s. If no full line has arrived, readLine returns
    // whatever partial data is there, which then fails the caller's comparison.
    while (!child.canReadLine() && waited.elapsed() < 10000)
        child.waitForReadyRead(50);
    return child.readLine().trimmed();
}

// Starts a registering child and lets it register; returns its report
// ("result number"), empty when none came.
QByteArray StartRegisteredChild(QProcess& child, const QString& key)
{
    StartChild(child, key);
    // Gives up, returning empty, when the process does not start within 5 s or its first line is
    // not "ready".
    if (!child.waitForStarted(5000) || ReadChildLine(child) != "ready")
        return QByteArray();
    child.write("go\n");
    return ReadChildLine(child);
}

} // namespace

// Tests CCentralCache, the shared-memory window registry, both in this process and through child
// processes that run this same binary.
class TestCentralCache : public QObject
{
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void getWithoutRequestKeepsNumber();
    void blockLayoutIsLittleEndianAt604Bytes();
    void numbersRestartWhenLastDetaches();
    void fullListStillNumbers();
    void counterWraps();
    void tooSmallBlockRefusesEveryCall();
    void twoProcessesRegisterAtOnce();
    void endedWindowLeavesRequests_data();
    void endedWindowLeavesRequests();
};

// ops is a space-separated script. R registers here. S registers in a child editor that keeps
// running. Kn SIGKILLs the child holding window n. Un unregisters n, An calls AlreadyToFront(n),
// and C+/C- and F+/F- set or clear the close and front requests. numbers lists the numbers handed
// out in order. heads shows the close and front queue heads read back, with "-" meaning nothing is
// pending.
void TestCentralCache::sequences_data()
{
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("closeQueue");
    QTest::addColumn<QString>("frontQueue");
    QTest::addColumn<int>("needClose");
    QTest::addColumn<int>("needToFront");
    QTest::addColumn<QString>("heads"); // "closeHead/frontHead" read with Get*

    QTest::newRow("two windows") << "R R" << "1,2" << "1,2" << "" << "" << 0 << 0 << "-/-";
    // Unregistering 2 packs the list to "1,3". The next number continues from the counter (4);
    // freed numbers are not reused.
    QTest::newRow("middle closes, next appended")
        << "R R R U2 R" << "1,2,3,4" << "1,3,4" << "" << "" << 0 << 0 << "-/-";
    QTest::newRow("unregister unknown number") << "R R U9" << "1,2" << "1,2" << "" << "" << 0 << 0 << "-/-";
    // Raising a close request copies the current window list into the close queue, in list order,
    // and sets needClose. The head is the first listed window.
    QTest::newRow("quit all queued") << "R R R C+" << "1,2,3" << "1,2,3" << "1,2,3" << "" << 1 << 0 << "1/-";
    // Unregistering the head removes it from the close queue, so window 2 becomes the head while
    // the request stays raised.
    QTest::newRow("quit: first closes") << "R R R C+ U1" << "1,2,3" << "2,3" << "2,3" << "" << 1 << 0 << "2/-";
    QTest::newRow("quit: cancelled in second")
        << "R R R C+ U1 C-" << "1,2,3" << "2,3" << "" << "" << 0 << 0 << "-/-";
    QTest::newRow("quit: all closed") << "R R C+ U1 U2" << "1,2" << "" << "" << "" << 0 << 0 << "-/-";
    // With windows 1, 2, 3 and 5 gone, only 4 and 6 remain. F+ queues them in list order, so 4 is
    // the head.
    QTest::newRow("front: 4 then 6")
        << "R R R R R R U1 U2 U3 U5 F+" << "1,2,3,4,5,6" << "4,6" << "" << "4,6" << 0 << 1 << "-/4";
    // AlreadyToFront(4) drops 4 from the front queue and makes 6 the head. needToFront stays 1
    // because 6 is still queued.
    QTest::newRow("front: 4 acted") << "R R R R R R U1 U2 U3 U5 F+ A4" << "1,2,3,4,5,6" << "4,6" << ""
                                    << "6" << 0 << 1 << "-/6";
    // Once the last queued window has acted, the queue is empty and needToFront is cleared.
    QTest::newRow("front: both acted") << "R R R R R R U1 U2 U3 U5 F+ A4 A6" << "1,2,3,4,5,6" << "4,6" << ""
                                       << "" << 0 << 0 << "-/-";
    // Unregistering removes the window from the front queue as well as from the list.
    QTest::newRow("front: listed window closes")
        << "R R F+ U1" << "1,2" << "2" << "" << "2" << 0 << 1 << "-/2";
    // Window 1 has already acted, so unregistering 2 empties the front queue and clears
    // needToFront.
    QTest::newRow("front: last listed window closes")
        << "R R F+ A1 U2" << "1,2" << "1" << "" << "" << 0 << 0 << "-/-";
    // Both queues are built from the same list, and unregistering 1 removes it from each.
    QTest::newRow("both requests at once") << "R R C+ F+ U1" << "1,2" << "2" << "2" << "2" << 1 << 1 << "2/2";
    QTest::newRow("front withdrawn") << "R R F+ F-" << "1,2" << "1,2" << "" << "" << 0 << 0 << "-/-";
    // AlreadyToFront with a number that is not queued returns 0 and leaves the queue and flag as
    // they were.
    QTest::newRow("already-to-front of a stranger") << "R R F+ A7" << "1,2" << "1,2" << "" << "1,2" << 0 << 1
                                                    << "-/1";
    // S: another editor process registers a window and keeps running;
    // Kn: the process of window n is killed without unregistering.
    QTest::newRow("both editors killed, the next starts afresh")
        << "S S C+ F+ K1 K2 R" << "1,2,1" << "1" << "" << "" << 0 << 0 << "-/-";
    // Window 1's killed editor is pruned, but the counter goes on, so R gets 3. The close request
    // raised before the kill still holds 2, and 3, registered later, is not added to it.
    QTest::newRow("one editor killed, one still runs")
        << "S S C+ K1 R" << "1,2,3" << "2,3" << "2" << "" << 1 << 0 << "2/-";
}

void TestCentralCache::sequences()
{
    QFETCH(QString, ops);
    QFETCH(QString, numbers);
    QFETCH(QString, ids);
    QFETCH(QString, closeQueue);
    QFETCH(QString, frontQueue);
    QFETCH(int, needClose);
    QFETCH(int, needToFront);
    QFETCH(QString, heads);

    const QString key = UniqueKey("seq");
    CCentralCache cache(key);
    QVERIFY(cache.IsAttached());
    QStringList assigned;
    // Other editors' processes by window number; those still running
    // unregister and end when the test is done.
    std::map<int, std::unique_ptr<QProcess>> editors;
    // Runs on every way out of the test, including a QCOMPARE that returns early. It closes each
    // remaining editor's stdin so that editor unregisters and exits.
    const auto endEditors = qScopeGuard([&editors] {
        for (auto& editor : editors) {
            editor.second->closeWriteChannel();
            editor.second->waitForFinished(5000);
        }
    });
    for (const QString& op : ops.split(QLatin1Char(' '))) {
        int result = 0;
        if (op == QLatin1String("R")) {
            int number = 0;
            result = cache.RegisterWindow(number);
            assigned << QString::number(number);
        } else if (op == QLatin1String("S")) {
            auto child = std::make_unique<QProcess>();
            // The child's report is "0 n": registration succeeded with number n.
            const QList<QByteArray> report = StartRegisteredChild(*child, key).split(' ');
            QCOMPARE(report.size(), 2);
            QCOMPARE(report.at(0), QByteArray("0"));
            assigned << QString::fromLatin1(report.at(1));
            // Keyed by window number, so that "Kn" finds the process holding window n.
            editors[report.at(1).toInt()] = std::move(child);
        } else if (op.startsWith(QLatin1Char('K'))) {
            QProcess& child = *editors.at(op.mid(1).toInt());
            // SIGKILL gives the child no chance to call UnRegisterWindow. This is a POSIX call, so
            // the test relies on a POSIX platform.
            QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
            QVERIFY(child.waitForFinished(5000));
        } else if (op.startsWith(QLatin1Char('U'))) {
            result = cache.UnRegisterWindow(op.mid(1).toInt());
        } else if (op.startsWith(QLatin1Char('A'))) {
            result = cache.AlreadyToFront(op.mid(1).toInt());
        } else if (op == QLatin1String("C+") || op == QLatin1String("C-")) {
            result = cache.SetNeedClose(op.endsWith(QLatin1Char('+')));
        } else if (op == QLatin1String("F+") || op == QLatin1String("F-")) {
            result = cache.SetNeedToFront(op.endsWith(QLatin1Char('+')));
        } else {
            QFAIL(qPrintable("unknown op " + op));
        }
        // Every op must return 0, including unregistering an unknown number (U9) and acting for a
        // stranger (A7).
        QCOMPARE(result, 0);
    }
    QCOMPARE(assigned.join(QLatin1Char(',')), numbers);

    CentralCacheBlock block;
    QCOMPARE(cache.Snapshot(block), 0);
    QCOMPARE(ListText(block.windowIds), ids);
    QCOMPARE(ListText(block.closeQueue), closeQueue);
    QCOMPARE(ListText(block.frontQueue), frontQueue);
    QCOMPARE(int(block.needClose), needClose);
    QCOMPARE(int(block.needToFront), needToFront);
    // lastWindowId holds the last number handed out in this block, or 0 when none was.
    QCOMPARE(int(block.lastWindowId), assigned.isEmpty() ? 0 : assigned.last().toInt());

    bool closePending = false;
    bool frontPending = false;
    int closeHead = -1;
    int frontHead = -1;
    // Get* report whether a request is pending and, if so, the head of its queue.
    QCOMPARE(cache.GetNeedClose(closePending, closeHead), 0);
    QCOMPARE(cache.GetNeedToFront(frontPending, frontHead), 0);
    const QString seen = QStringLiteral("%1/%2")
                             .arg(closePending ? QString::number(closeHead) : QStringLiteral("-"),
                                  frontPending ? QString::number(frontHead) : QStringLiteral("-"));
    QCOMPARE(seen, heads);
}

// Without a pending request, both getters clear the flag and leave the head out-parameter
// untouched; 4711 is a marker that must survive.
void TestCentralCache::getWithoutRequestKeepsNumber()
{
    CCentralCache cache(UniqueKey("get"));
    int number = 0;
    QCOMPARE(cache.RegisterWindow(number), 0);
    bool pending = true;
    int head = 4711;
    QCOMPARE(cache.GetNeedClose(pending, head), 0);
    QVERIFY(!pending);
    QCOMPARE(head, 4711);
    pending = true;
    QCOMPARE(cache.GetNeedToFront(pending, head), 0);
    QVERIFY(!pending);
    QCOMPARE(head, 4711);
}

// Checks the raw bytes of the block: an int16 lastWindowId, two one-byte flags, then three int16
// lists. The offsets 4, 204 and 404 mean 100 two-byte entries per list, ending at 604.
void TestCentralCache::blockLayoutIsLittleEndianAt604Bytes()
{
    const QString key = UniqueKey("layout");
    CCentralCache cache(key);
    int number = 0;
    // i = 0 registers 1 and keeps it. i = 1..256 registers and drops 2..257. i = 257 registers 258
    // and keeps it.
    for (int i = 0; i < 258; ++i) {
        cache.RegisterWindow(number);
        if (i > 0 && i < 257)
            cache.UnRegisterWindow(number); // keep 1 and 258 registered
    }
    QCOMPARE(number, 258);
    cache.SetNeedClose(true);
    cache.SetNeedToFront(true);
    // Window 1 has acted, so the front queue keeps only 258, while the close queue keeps both
    // windows.
    cache.AlreadyToFront(1);

    QSharedMemory raw(key);
    // A second raw attach, read under the segment lock, sees the bytes as another process would.
    QVERIFY(raw.attach(QSharedMemory::ReadOnly));
    QVERIFY(raw.size() >= CentralCacheBlock::kByteSize);
    QVERIFY(raw.lock());
    const QByteArray bytes(static_cast<const char*>(raw.constData()), CentralCacheBlock::kByteSize);
    raw.unlock();
    const auto at = [&bytes](int offset) { return int(static_cast<unsigned char>(bytes.at(offset))); };
    // 258 is 0x0102, stored low byte first: 0x02, then 0x01.
    QCOMPARE(at(0), 0x02); // lastWindowId 258, little-endian
    QCOMPARE(at(1), 0x01);
    QCOMPARE(at(2), 1);
    QCOMPARE(at(3), 1);
    QCOMPARE(at(4), 1); // windowIds: 1, 258
    QCOMPARE(at(5), 0);
    QCOMPARE(at(6), 0x02);
    QCOMPARE(at(7), 0x01);
    QCOMPARE(at(204), 1); // closeQueue: 1, 258
    QCOMPARE(at(206), 0x02);
    QCOMPARE(at(207), 0x01);
    QCOMPARE(at(404), 0x02); // frontQueue: 258 only
    QCOMPARE(at(405), 0x01);
    QCOMPARE(at(406), 0);
    // The last byte of the front queue's last entry is still zero.
    QCOMPARE(at(603), 0);
}

// Numbering continues as long as any registry object stays attached, and starts again at 1 once
// the last one has detached.
void TestCentralCache::numbersRestartWhenLastDetaches()
{
    const QString key = UniqueKey("restart");
    int number = 0;
    {
        auto first = std::make_unique<CCentralCache>(key);
        auto second = std::make_unique<CCentralCache>(key);
        QCOMPARE(first->RegisterWindow(number), 0);
        QCOMPARE(number, 1);
        QCOMPARE(second->RegisterWindow(number), 0);
        QCOMPARE(number, 2);
        first.reset();
        // Still attached through the second: the count goes on.
        QCOMPARE(second->RegisterWindow(number), 0);
        QCOMPARE(number, 3);
    }
    CCentralCache again(key);
    QCOMPARE(again.RegisterWindow(number), 0);
    QCOMPARE(number, 1);
}

// 101 registrations all succeed and all get numbers, but only 100 fit in the list, so number 101
// is numbered and never listed.
void TestCentralCache::fullListStillNumbers()
{
    CCentralCache cache(UniqueKey("full"));
    int number = 0;
    for (int i = 0; i < 101; ++i)
        QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, 101);
    CentralCacheBlock block;
    QCOMPARE(cache.Snapshot(block), 0);
    QCOMPARE(int(block.windowIds[99]), 100);
    cache.SetNeedClose(true);
    QCOMPARE(cache.Snapshot(block), 0);
    QCOMPARE(int(block.closeQueue[99]), 100);
    // Room again after one leaves: the next number takes the freed entry.
    cache.UnRegisterWindow(50);
    QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, 102);
    QCOMPARE(cache.Snapshot(block), 0);
    QCOMPARE(int(block.windowIds[98]), 100);
    QCOMPARE(int(block.windowIds[99]), 102);
}

// The counter behaves as a 16-bit signed value. After 32767 it wraps to -32768, and it hands out 0
// as an ordinary number between -1 and 1.
void TestCentralCache::counterWraps()
{
    CCentralCache cache(UniqueKey("wrap"));
    int number = 0;
    for (int i = 0; i < 32767; ++i)
        cache.UnRegisterWindow((cache.RegisterWindow(number), number));
    QCOMPARE(number, 32767);
    QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, -32768);
    cache.UnRegisterWindow(number);
    for (int i = 0; i < 32766; ++i)
        cache.UnRegisterWindow((cache.RegisterWindow(number), number));
    QCOMPARE(number, -2);
    QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, -1);
    QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, 0);
    CentralCacheBlock block;
    QCOMPARE(cache.Snapshot(block), 0);
    // Windows -1 and 0 are both registered, but ListText shows only -1, because a zero entry reads
    // as the end of the list.
    QCOMPARE(ListText(block.windowIds), QStringLiteral("-1"));
    QCOMPARE(cache.RegisterWindow(number), 0);
    QCOMPARE(number, 1);
}

void TestCentralCache::tooSmallBlockRefusesEveryCall()
{
    const QString key = UniqueKey("small");
    // A foreign 16-byte segment already exists under the key, smaller than
    // CentralCacheBlock::kByteSize. Keeping this object alive keeps that segment alive.
    QSharedMemory foreign(key);
    QVERIFY(foreign.create(16));
    CCentralCache cache(key);
    int number = 42;
    bool pending = false;
    // Every call refuses with -2 and leaves its out-parameters as they were (42 stays 42).
    QCOMPARE(cache.RegisterWindow(number), -2);
    QCOMPARE(number, 42);
    QCOMPARE(cache.UnRegisterWindow(1), -2);
    QCOMPARE(cache.SetNeedClose(true), -2);
    QCOMPARE(cache.SetNeedToFront(true), -2);
    QCOMPARE(cache.GetNeedClose(pending, number), -2);
    QCOMPARE(cache.GetNeedToFront(pending, number), -2);
    QCOMPARE(cache.AlreadyToFront(1), -2);
    QCOMPARE(number, 42);
}

void TestCentralCache::twoProcessesRegisterAtOnce()
{
    // Ten rounds, each on a fresh key, make an overlap of the two registrations likely in at least
    // some rounds.
    for (int round = 0; round < 10; ++round) {
        const QString key = UniqueKey("race");
        QProcess children[2];
        for (QProcess& child : children)
            StartChild(child, key);
        for (QProcess& child : children) {
            QVERIFY(child.waitForStarted(5000));
            QCOMPARE(ReadChildLine(child), QByteArray("ready"));
        }
        for (QProcess& child : children)
            child.write("go\n");
        // Pushes "go" to both children promptly, so neither registers long before the other.
        for (QProcess& child : children)
            child.waitForBytesWritten(1000);
        QSet<int> numbers;
        for (QProcess& child : children) {
            const QList<QByteArray> fields = ReadChildLine(child).split(' ');
            QCOMPARE(fields.size(), 2);
            QCOMPARE(fields.at(0), QByteArray("0"));
            numbers.insert(fields.at(1).toInt());
        }
        // The two concurrent registrations must receive distinct numbers, 1 and 2, in either
        // order.
        QCOMPARE(numbers, (QSet<int>{1, 2}));

        {
            // The observer lives in its own scope and detaches before the children end.
            CCentralCache observer(key);
            CentralCacheBlock block;
            QCOMPARE(observer.Snapshot(block), 0);
            const QString ids = ListText(block.windowIds);
            QVERIFY2(ids == QLatin1String("1,2") || ids == QLatin1String("2,1"), qPrintable(ids));
        }
        for (QProcess& child : children) {
            child.closeWriteChannel();
            QVERIFY(child.waitForFinished(5000));
            QCOMPARE(child.exitCode(), 0);
        }
    }
}

void TestCentralCache::endedWindowLeavesRequests_data()
{
    QTest::addColumn<QString>("request"); // quit, front or register
    QTest::addColumn<int>("endedAt");     // its place among the three windows
    // When true, the ended window belongs to a SIGKILLed child; otherwise it is a registry object
    // in this process destroyed without unregistering.
    QTest::addColumn<bool>("killed");     // a child killed, else a registry dropped without unregistering

    QTest::newRow("quit, head killed") << "quit" << 0 << true;
    QTest::newRow("quit, middle killed") << "quit" << 1 << true;
    QTest::newRow("quit, last killed") << "quit" << 2 << true;
    QTest::newRow("front, head killed") << "front" << 0 << true;
    QTest::newRow("front, middle killed") << "front" << 1 << true;
    QTest::newRow("front, last killed") << "front" << 2 << true;
    QTest::newRow("register after middle killed") << "register" << 1 << true;
    // No lock file at all: a registry that ended without unregistering.
    QTest::newRow("quit, head left without lock") << "quit" << 0 << false;
    QTest::newRow("register after head left without lock") << "register" << 0 << false;
}

// Three windows, one of which ends without unregistering while the others
// stay. The live windows poll as the main windows do (only the head acts),
// last-registered first, so each round lets at most one of them act and the
// order seen is the queue's.
void TestCentralCache::endedWindowLeavesRequests()
{
    QFETCH(QString, request);
    QFETCH(int, endedAt);
    QFETCH(bool, killed);

    const QString key = UniqueKey("ended");
    struct Window
    {
        std::unique_ptr<CCentralCache> registry;
        int number = 0;
        bool open = true;
    };
    QList<std::shared_ptr<Window>> live;
    QProcess child;
    std::unique_ptr<CCentralCache> leaving;
    // Windows are registered in place order, so the window at place p gets number p + 1, whichever
    // way it will end.
    for (int place = 0; place < 3; ++place) {
        if (place != endedAt) {
            auto window = std::make_shared<Window>();
            window->registry = std::make_unique<CCentralCache>(key);
            QCOMPARE(window->registry->RegisterWindow(window->number), 0);
            live << window;
        } else if (killed) {
            QCOMPARE(StartRegisteredChild(child, key), QByteArray("0 ") + QByteArray::number(place + 1));
        } else {
            leaving = std::make_unique<CCentralCache>(key);
            int number = 0;
            QCOMPARE(leaving->RegisterWindow(number), 0);
            QCOMPARE(number, place + 1);
        }
    }
    if (killed) {
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished(5000));
    } else {
        // Destroys the registry without calling UnRegisterWindow, leaving window place+1 behind.
        leaving.reset();
    }
    QStringList liveNumbers;
    for (const auto& window : live)
        liveNumbers << QString::number(window->number);
    const QString expected = liveNumbers.join(QLatin1Char(','));

    CCentralCache& first = *live.first()->registry;
    CentralCacheBlock block;
    QCOMPARE(first.Snapshot(block), 0);
    // Right after it ends, the ended window is still listed; nothing has pruned it yet.
    QCOMPARE(ListText(block.windowIds), QStringLiteral("1,2,3"));

    // The newcomer's registration drops the ended window from the list and from both queues raised
    // earlier, then appends 4. Only the live windows remain queued.
    if (request == QLatin1String("register")) {
        // Both requests are raised while the ended window is still listed.
        QCOMPARE(first.SetNeedClose(true), 0);
        QCOMPARE(first.SetNeedToFront(true), 0);
        CCentralCache newcomer(key);
        int number = 0;
        QCOMPARE(newcomer.RegisterWindow(number), 0);
        QCOMPARE(number, 4);
        QCOMPARE(newcomer.Snapshot(block), 0);
        QCOMPARE(ListText(block.windowIds), expected + QStringLiteral(",4"));
        QCOMPARE(ListText(block.closeQueue), expected);
        QCOMPARE(ListText(block.frontQueue), expected);
        QCOMPARE(newcomer.UnRegisterWindow(number), 0);
        return;
    }

    const bool quit = request == QLatin1String("quit");
    // The last live window raises the request, while the ended window is still in the list it is
    // copied from.
    QCOMPARE(quit ? live.last()->registry->SetNeedClose(true) : live.last()->registry->SetNeedToFront(true), 0);
    QStringList served;
    // Stops once every live window has acted, or after 10 rounds, in which case the comparison
    // below fails.
    for (int round = 0; round < 10 && served.size() < live.size(); ++round) {
        for (auto it = live.crbegin(); it != live.crend(); ++it) {
            Window& window = **it;
            if (!window.open)
                continue;
            bool pending = false;
            int head = 0;
            const int result = quit ? window.registry->GetNeedClose(pending, head)
                                    : window.registry->GetNeedToFront(pending, head);
            QCOMPARE(result, 0);
            // Only the window at the queue head acts. A queue still headed by the ended window
            // would stall here until the round limit.
            if (!pending || head != window.number)
                continue;
            served << QString::number(window.number);
            if (quit) {
                QCOMPARE(window.registry->UnRegisterWindow(window.number), 0);
                window.open = false;
            } else {
                QCOMPARE(window.registry->AlreadyToFront(window.number), 0);
            }
        }
    }
    QCOMPARE(served.join(QLatin1Char(',')), expected);
    QCOMPARE(first.Snapshot(block), 0);
    QCOMPARE(int(block.needClose), 0);
    QCOMPARE(int(block.needToFront), 0);
    QCOMPARE(ListText(block.closeQueue), QString());
    QCOMPARE(ListText(block.frontQueue), QString());
    // After quitting, every live window has unregistered and the list is empty. Bringing windows
    // to front leaves them all registered.
    QCOMPARE(ListText(block.windowIds), quit ? QString() : expected);
}

int main(int argc, char** argv)
{
    // A process started by StartChild runs only the registering child, never the tests.
    if (qEnvironmentVariableIsSet("PE_REGISTRY_CHILD"))
        return RunRegisteringChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestCentralCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_centralcache.moc"
