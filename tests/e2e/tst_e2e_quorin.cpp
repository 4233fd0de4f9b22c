// The Quorin editor end to end: the real program in an X window, a simulated
// controller behind it, driven as a user would drive it.
#include "CentralCache.h"
#include "E2eHarness.h"
#include "QuorinProtocolHelper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <dlfcn.h>

namespace {

// The X server's stacking order of the top-level windows, read through libX11
// loaded at run time (Qt's X11 platform plugin needs it, so it is there
// wherever the editor runs under X), so the test needs no X headers or tools.
class XStacking
{
public:
    explicit XStacking(const QByteArray& display)
    {
        m_lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!m_lib)
            return;
        m_open = reinterpret_cast<OpenFn>(dlsym(m_lib, "XOpenDisplay"));
        m_root = reinterpret_cast<RootFn>(dlsym(m_lib, "XDefaultRootWindow"));
        m_query = reinterpret_cast<QueryFn>(dlsym(m_lib, "XQueryTree"));
        m_name = reinterpret_cast<NameFn>(dlsym(m_lib, "XFetchName"));
        m_free = reinterpret_cast<FreeFn>(dlsym(m_lib, "XFree"));
        m_close = reinterpret_cast<CloseFn>(dlsym(m_lib, "XCloseDisplay"));
        // A window can vanish between listing and naming it (an editor
        // closing); Xlib's default handler would end the test process for
        // that, so errors are ignored and such a window reads as unnamed.
        auto setHandler = reinterpret_cast<SetHandlerFn>(dlsym(m_lib, "XSetErrorHandler"));
        if (setHandler)
            setHandler(&IgnoreError);
        if (m_open && m_root && m_query && m_name && m_free && m_close && setHandler)
            m_display = m_open(display.constData());
    }
    ~XStacking()
    {
        if (m_display)
            m_close(m_display);
        if (m_lib)
            dlclose(m_lib);
    }
    bool IsOpen() const { return m_display != nullptr; }

    // Names of the root's children, bottom first; unnamed windows as "".
    QStringList Names() const
    {
        QStringList names;
        if (!m_display)
            return names;
        unsigned long root = 0, parent = 0;
        unsigned long* children = nullptr;
        unsigned int count = 0;
        if (!m_query(m_display, m_root(m_display), &root, &parent, &children, &count))
            return names;
        for (unsigned int i = 0; i < count; ++i) {
            char* name = nullptr;
            names << (m_name(m_display, children[i], &name) && name ? QString::fromLocal8Bit(name) : QString());
            if (name)
                m_free(name);
        }
        if (children)
            m_free(children);
        return names;
    }

private:
    static int IgnoreError(void*, void*) { return 0; }
    using SetHandlerFn = void* (*)(int (*)(void*, void*));
    using OpenFn = void* (*)(const char*);
    using RootFn = unsigned long (*)(void*);
    using QueryFn = int (*)(void*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned int*);
    using NameFn = int (*)(void*, unsigned long, char**);
    using FreeFn = int (*)(void*);
    using CloseFn = int (*)(void*);

    void* m_lib = nullptr;
    void* m_display = nullptr;
    OpenFn m_open = nullptr;
    RootFn m_root = nullptr;
    QueryFn m_query = nullptr;
    NameFn m_name = nullptr;
    FreeFn m_free = nullptr;
    CloseFn m_close = nullptr;
};

// The X display an editor process was started on.
QByteArray DisplayOf(qint64 pid)
{
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& entry : environ.readAll().split('\0')) {
        if (entry.startsWith("DISPLAY="))
            return entry.mid(8);
    }
    return QByteArray();
}

constexpr int kSerialized = 748;
constexpr int kImage = 746;

QByteArray SerializedOf(ProtocolHelper& helper)
{
    QByteArray out(kSerialized, '\0');
    int len = out.size();
    helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), len);
    return out;
}

// The preset a freshly started editor holds.
void EditorDefaults(ProtocolHelper& helper)
{
    helper.Reset();
    std::strcpy(helper.m_preset.name, "Preset00");
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WritePresetFile(const QString& path, ProtocolHelper& helper)
{
    QByteArray bytes(86, '\0');
    qToLittleEndian<qint32>(52, bytes.data());
    qToLittleEndian<qint16>(kImage, bytes.data() + 49);
    bytes.append(SerializedOf(helper).mid(2));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestE2eQuorin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void loadFromController();
    void editPadSendSaveAndReopen();
    void batchSendThreeFiles();
    void quitAllClosesBothWindows();
    void bringAllToFrontRaisesTheOther();
    void screenshotWithPadSelected();
    void sendEditedPresetAndLoadItBack();

private:
    QString Slot(int slot) const
    {
        return m_h.AppFile(QStringLiteral("slots/quorin/slot_%1.bin").arg(slot, 2, 10, QChar('0')));
    }
    qint64 Start(const QStringList& args = {});
    void Close(qint64 pid);
    void Ok(qint64 pid, const QString& command);

    E2eHarness m_h;
    QList<qint64> m_running;
};

qint64 TestE2eQuorin::Start(const QStringList& args)
{
    const qint64 pid = m_h.StartEditor(args);
    if (pid <= 0)
        return -1;
    m_running << pid;
    if (m_h.WaitReady(pid) < 0) {
        qWarning("%s", m_h.Output(pid).constData());
        return -1;
    }
    return pid;
}

void TestE2eQuorin::Ok(qint64 pid, const QString& command)
{
    const QString answer = m_h.Command(pid, command);
    QVERIFY2(answer.startsWith("ok"), qPrintable(command + " -> " + answer));
}

void TestE2eQuorin::Close(qint64 pid)
{
    m_h.Command(pid, "answer No");
    m_h.Command(pid, "trigger Menu_CloseWindow");
    QVERIFY(m_h.WaitExit(pid));
    m_running.removeAll(pid);
}

void TestE2eQuorin::initTestCase()
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY(m_h.StartDisplay());
    const QString sim = "store = slots\n"
                        "[controller]\n"
                        "name = quorin\n"
                        "vendor_id = 0x0218\n"
                        "product_id = 0x0b92\n"
                        "product_code = 52\n"
                        "product = QUORIN\n"
                        "slots = 16\n"
                        "current_slot = 4\n"
                        "upload_marker = 0xF5 0xA1\n"
                        "slot_offset = 11\n";
    QVERIFY(m_h.PrepareAppDir(1, sim));
}

void TestE2eQuorin::cleanup()
{
    for (qint64 pid : m_running) {
        m_h.Command(pid, "answer No", 2000);
        m_h.Command(pid, "trigger Menu_CloseWindow", 2000);
        m_h.WaitExit(pid, 5000);
    }
    m_running.clear();
}

void TestE2eQuorin::loadFromController()
{
    ProtocolHelper preset;
    preset.Reset();
    std::strcpy(preset.m_preset.name, "E2eLoad");
    preset.PadAt(0).NOTE = 77;
    preset.m_preset.TempoLSB = 100 & 0x7F;
    preset.m_preset.TempoMSB = 0;
    QDir().mkpath(m_h.AppFile("slots/quorin"));
    {
        QFile f(Slot(4));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(SerializedOf(preset).mid(2));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_Load");
    // The dialog asks the controller for its current slot (5th item) first.
    QVERIFY(m_h.WaitFor(pid, "text cmb_preset", "ok 5"));
    QTest::qWait(200);
    Ok(pid, "press btn_load");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_h.AppFile("receive.log")), 10000);
    Ok(pid, "press btn_close");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok E2eLoad"));
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 77"));
    QCOMPARE(m_h.Command(pid, "text value_10"), QString("ok 100"));
    const QByteArray dump = ReadFile(m_h.AppFile("receive.log"));
    QVERIFY(dump.contains("TriggerPad-00 AssignType:NOTE, NOTE:77,"));
    QVERIFY(dump.contains("Tempo LSB:100\r\n"));
    Close(pid);
}

void TestE2eQuorin::editPadSendSaveAndReopen()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad5");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 35"));
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 99");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 99"));

    // Send to the seventh slot.
    QFile::remove(Slot(6));
    Ok(pid, "trigger Menu_Send");
    QVERIFY(m_h.WaitFor(pid, "visible cmb_preset", "ok 1"));
    Ok(pid, "combo cmb_preset 6");
    QTest::qWait(200);
    Ok(pid, "press btn_send");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(6)), 10000);
    Ok(pid, "press btn_close");

    ProtocolHelper expected;
    EditorDefaults(expected);
    expected.PadAt(5).NOTE = 99;
    expected.m_preset.Preset = 6;
    // The controller keeps the image behind the marker.
    const QByteArray stored = ReadFile(Slot(6));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(kImage), SerializedOf(expected).mid(2));
    QCOMPARE(stored.mid(kImage), QByteArray(1024 - kImage, '\0'));

    // Save through the file dialog, then check the file's header and image.
    const QString file = m_h.AppFile("edited.quorin");
    Ok(pid, "trigger Menu_Save");
    QVERIFY(m_h.WaitFor(pid, "visible fileNameEdit", "ok 1"));
    // The name goes into the name field itself, whatever the dialog focused
    // while it was still filling its list.
    Ok(pid, "keysto fileNameEdit " + file);
    QVERIFY(m_h.WaitFor(pid, "text fileNameEdit", "ok " + file));
    // Accept through the dialog itself: a Return typed while the name
    // completer's popup is up can be taken by the popup instead.
    Ok(pid, "invoke QFileDialog accept");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
    QVERIFY(m_h.WaitFor(pid, "title", "ok Quorin Editor edited.quorin"));
    const QByteArray saved = ReadFile(file);
    QCOMPARE(saved.size(), 86 + kImage);
    QCOMPARE(qFromLittleEndian<qint32>(saved.constData()), 52);
    QCOMPARE(int(qFromLittleEndian<qint16>(saved.constData() + 49)), kImage);
    QCOMPARE(saved.mid(86), SerializedOf(expected).mid(2));
    Close(pid);

    // Reopen it from the command line.
    const qint64 again = Start({file});
    QVERIFY(again > 0);
    QCOMPARE(m_h.Command(again, "title"), QString("ok QUORIN Editor edited.quorin"));
    Ok(again, "click btnPad5");
    QCOMPARE(m_h.Command(again, "text value_3"), QString("ok 99"));
    Close(again);
}

void TestE2eQuorin::batchSendThreeFiles()
{
    const int targets[] = {0, 4, 15};
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        ProtocolHelper preset;
        preset.Reset();
        std::snprintf(preset.m_preset.name, sizeof(preset.m_preset.name), "Batch%d", i);
        preset.PadAt(47).NOTE = static_cast<unsigned char>(100 + i);
        files << m_h.AppFile(QStringLiteral("batch%1.quorin").arg(i));
        WritePresetFile(files.last(), preset);
        QFile::remove(Slot(targets[i]));
    }
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "trigger Menu_SendMultiplePresets");
    QVERIFY(m_h.WaitFor(pid, "visible listwidget_perset", "ok 1"));
    for (int i = 0; i < 3; ++i)
        Ok(pid, QStringLiteral("drop CPresetWidgetItem %1 %2").arg(targets[i]).arg(files[i]));
    Ok(pid, "press btn_send2");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(15)), 20000);
    QTest::qWait(1500);
    Ok(pid, "press btn_close2");
    for (int i = 0; i < 3; ++i) {
        const QByteArray stored = ReadFile(Slot(targets[i]));
        QVERIFY2(stored.size() >= kImage, qPrintable(Slot(targets[i])));
        QCOMPARE(int(uchar(stored[11])), targets[i]);
        QCOMPARE(stored.mid(12, 6), QByteArray("Batch") + char('0' + i));
        QCOMPARE(int(uchar(stored[218 + 176 * 2 + 16 + 15])), 100 + i);
        QVERIFY(QFile::exists(m_h.AppFile(QStringLiteral("send_preset_slot_%1.log").arg(targets[i] + 1))));
    }
    // The editor's own preset is untouched.
    QCOMPARE(m_h.Command(pid, "text value_9"), QString("ok Preset00"));
    Close(pid);
}

void TestE2eQuorin::quitAllClosesBothWindows()
{
    const qint64 first = Start();
    const qint64 second = Start();
    QVERIFY(first > 0 && second > 0);
    const QString title1 = m_h.Command(first, "title");
    const QString title2 = m_h.Command(second, "title");
    QVERIFY2(title1 != title2, qPrintable(title1));
    Ok(first, "answer No");
    Ok(second, "answer No");
    Ok(second, "trigger Menu_Quit");
    QVERIFY(m_h.WaitExit(first, 20000));
    QVERIFY(m_h.WaitExit(second, 20000));
    QCOMPARE(m_h.ExitCode(first), 0);
    QCOMPARE(m_h.ExitCode(second), 0);
    m_running.clear();
}

void TestE2eQuorin::bringAllToFrontRaisesTheOther()
{
    const qint64 first = Start();
    const qint64 second = Start();
    QVERIFY(first > 0 && second > 0);
    const QString title1 = m_h.Command(first, "title").section(' ', 1);
    const QString title2 = m_h.Command(second, "title").section(' ', 1);
    QVERIFY2(!title1.isEmpty() && title1 != title2, qPrintable(title1 + " / " + title2));

    XStacking x(DisplayOf(first));
    if (!x.IsOpen())
        QSKIP("the X display cannot be read");
    // Stacking position of each editor window, higher is nearer the front.
    auto order = [&x, &title1, &title2] {
        const QStringList names = x.Names();
        return qMakePair(names.lastIndexOf(title1), names.lastIndexOf(title2));
    };
    // The second editor was shown last and lies in front.
    QTRY_VERIFY_WITH_TIMEOUT(order().first >= 0 && order().second > order().first, 5000);

    // Bring all to front from the second: the first comes forward over it.
    Ok(second, "trigger Menu_BringAllToFront");
    QTRY_VERIFY_WITH_TIMEOUT(order().first > order().second, 10000);
    // Every window took its turn (the second, registered last, comes forward
    // after the first), so the request is cleared; both go on working.
    CCentralCache registry(m_h.ShmKey());
    const auto requestPending = [&registry] {
        bool pending = true;
        int head = 0;
        return registry.GetNeedToFront(pending, head) != 0 || pending;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!requestPending(), 10000);
    QCOMPARE(m_h.Command(first, "ping"), QString("ok"));
    QCOMPARE(m_h.Command(second, "ping"), QString("ok"));
    Close(first);
    Close(second);
}

void TestE2eQuorin::screenshotWithPadSelected()
{
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "click btnPad6");
    QCOMPARE(m_h.Command(pid, "text btnPad6").endsWith("[checked]"), true);
    const QString dir = QDir(m_h.BuildDir()).filePath("tests/artifacts");
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath("quorin_pad_selected.png");
    QFile::remove(shot);
    Ok(pid, "grab " + shot);
    const QImage image(shot);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), 884);
    // The panel's blue and the selected pad's dark blue are where the layout puts them.
    QCOMPARE(image.pixelColor(48 + 5, 22 + 63 + 5).name(), QString("#2e7fee"));
    QCOMPARE(image.pixelColor(589 + 3, 22 + 409 + 3).name(), QString("#225e92"));
    Close(pid);
}

void TestE2eQuorin::sendEditedPresetAndLoadItBack()
{
    const int slot = 9;
    QFile::remove(Slot(slot));
    const qint64 pid = Start();
    QVERIFY(pid > 0);
    Ok(pid, "invoke winView OnClicked_VALUE_9");
    Ok(pid, "keys RoundTrip");
    Ok(pid, "key Return");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok RoundTrip"));
    Ok(pid, "click btnPad3");
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 88");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 88"));

    Ok(pid, "trigger Menu_Send");
    QVERIFY(m_h.WaitFor(pid, "visible cmb_preset", "ok 1"));
    Ok(pid, QStringLiteral("combo cmb_preset %1").arg(slot));
    QTest::qWait(200);
    Ok(pid, "press btn_send");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Slot(slot)), 10000);
    Ok(pid, "press btn_close");
    const QByteArray stored = ReadFile(Slot(slot));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(int(uchar(stored[11])), slot);
    QCOMPARE(stored.mid(12, 10), QByteArray("RoundTrip\0", 10));

    // Change the pad again, so only the load can bring 88 back.
    Ok(pid, "invoke winView OnClicked_VALUE_3");
    Ok(pid, "keys 12");
    Ok(pid, "key Return");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 12"));

    QFile::remove(m_h.AppFile("receive.log"));
    Ok(pid, "trigger Menu_Load");
    QVERIFY(m_h.WaitFor(pid, "text cmb_preset", "ok 5"));
    QTest::qWait(200);
    Ok(pid, QStringLiteral("combo cmb_preset %1").arg(slot));
    QCOMPARE(m_h.Command(pid, "text cmb_preset"), QStringLiteral("ok %1").arg(slot + 1));
    Ok(pid, "press btn_load");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_h.AppFile("receive.log")), 10000);
    Ok(pid, "press btn_close");
    QVERIFY(m_h.WaitFor(pid, "text value_9", "ok RoundTrip"));
    Ok(pid, "click btnPad3");
    QCOMPARE(m_h.Command(pid, "text value_3"), QString("ok 88"));
    // The loaded preset is the one sent: the same dump as at send time, but for
    // the reserved bytes, which the editor fills in only when it serialises.
    const QByteArray received = ReadFile(m_h.AppFile("receive.log"));
    QVERIFY(received.contains(QByteArray("Preset:") + QByteArray::number(slot) + "\r\n"));
    QVERIFY(received.contains("TriggerPad-03 AssignType:NOTE, NOTE:88,"));
    const auto withoutReserved = [](const QByteArray& dump) {
        QList<QByteArray> lines = dump.split('\n');
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("ns:"); }),
                    lines.end());
        return lines;
    };
    const QList<QByteArray> sentLines = withoutReserved(ReadFile(m_h.AppFile("send.log")));
    QCOMPARE(sentLines.size(), 1 + 4 + 18 + 48 + 1); // Preset, header, knobs, pads, the end
    QCOMPARE(withoutReserved(received), sentLines);
    Close(pid);
}

QTEST_MAIN(TestE2eQuorin)
#include "tst_e2e_quorin.moc"
