/*
 * Starts a virtual X display and preset editor processes, then drives each editor through the
 * command and answer files in a private driver directory, named by the editor's pid. PrepareAppDir
 * fills a temporary application directory: the configuration is saved through the program's own
 * Config singleton, images and PDFs are copied from the build directory, and the simulator config
 * is written. StartDisplay and PrepareAppDir must run before StartEditor, since it passes on the
 * display name and both directories. The dialog helpers combine Command, Ok and WaitFor with QTest
 * checks, then compare the slot files the simulator stores. The destructor kills any editor still
 * running and then stops Xvfb.
 */
#include "E2eHarness.h"

#include <QTest>
#include <QtEndian>

#include "Config.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QThread>

namespace {

void CopyTree(const QString& from, const QString& to)
{
    // Only files are copied, at any depth, and their relative paths are kept. Missing parent
    // directories are created first. QFile::copy does not overwrite an existing target, and copy
    // failures are ignored.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void Pause(int ms)
{
    // Pending events are handled before each sleep, so the harness's own process objects keep
    // reading output while it waits.
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

E2eHarness::E2eHarness()
    : m_buildDir(QString::fromLocal8Bit(qgetenv("PE_BUILD_APP_DIR")))
{
    m_shmKey = qgetenv("PE_SHM_KEY");
    if (m_shmKey.isEmpty())
        m_shmKey = "pe_e2e";
    // The test process's pid is appended, so concurrent test runs use different keys, e.g.
    // "pe_e2e_1234". Every editor started by this harness gets the same key.
    m_shmKey += "_" + QByteArray::number(QCoreApplication::applicationPid());
}

E2eHarness::~E2eHarness()
{
    for (auto& entry : m_editors) {
        // Each remaining editor is killed outright and given up to 3 s to finish.
        if (entry.second->state() != QProcess::NotRunning) {
            entry.second->kill();
            entry.second->waitForFinished(3000);
        }
    }
    if (m_xvfb.state() != QProcess::NotRunning) {
        // Xvfb is asked to terminate first and is killed only if it is still running after 3 s.
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000))
            m_xvfb.kill();
    }
}

bool E2eHarness::StartDisplay(int width, int height)
{
    // Xvfb picks a free display and names it on the given descriptor.
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    // With -displayfd 1, Xvfb writes its chosen display number to standard output. The loop reads
    // until a newline arrives or 10 s pass; for example, "99\n" gives ":99".
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    while (clock.elapsed() < 10000 && !number.contains('\n')) {
        m_xvfb.waitForReadyRead(200);
        number += m_xvfb.readAllStandardOutput();
    }
    number = number.trimmed();
    if (number.isEmpty())
        return false;
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
}

QString E2eHarness::AppFile(const QString& name) const
{
    return QDir(m_appDir.path()).filePath(name);
}

bool E2eHarness::PrepareAppDir(int deviceType, const QString& simConfig)
{
    // The application and driver directories are temporary directories, so an invalid one or an
    // unset build directory fails before anything is written.
    if (!m_appDir.isValid() || !m_driverDir.isValid() || m_buildDir.isEmpty())
        return false;
    // The configuration is written by the program's own code, pointed at the
    // private directory before its first use.
    qputenv("PE_APP_DIR", m_appDir.path().toUtf8());
    Config& config = Config::GetInstance();
    // Proves the singleton took the private directory. If it was created earlier with another
    // path, the call fails rather than save the configuration elsewhere.
    if (QDir(config.GetIniPath()).absolutePath() != QDir(AppFile("libtvconf.dll")).absolutePath())
        return false;
    config.m_nSelectedType = deviceType;
    // A non-zero result from Save counts as failure.
    if (config.Save() != 0)
        return false;
    CopyTree(QDir(m_buildDir).filePath("image"), AppFile("image"));
    // Only PDFs at the top level of the build directory are copied.
    for (const QString& pdf : QDir(m_buildDir).entryList({"*.pdf"}, QDir::Files))
        QFile::copy(QDir(m_buildDir).filePath(pdf), AppFile(pdf));
    QSaveFile sim(AppFile("sim.conf"));
    // The chain stops at the first failing step, and the file appears only on a successful commit.
    return sim.open(QIODevice::WriteOnly) && sim.write(simConfig.toUtf8()) >= 0 && sim.commit();
}

qint64 E2eHarness::StartEditor(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("PE_APP_DIR", m_appDir.path());
    env.insert("PE_SHM_KEY", QString::fromLatin1(m_shmKey));
    env.insert("HIDSIM_CONFIG", AppFile("sim.conf"));
    env.insert("E2E_DRIVER_DIR", m_driverDir.path());
    const QString lib = QDir(m_buildDir).filePath("lib");
    // Both libraries are preloaded, separated by a space: the simulator library and this driver.
    env.insert("LD_PRELOAD", QDir(lib).filePath("libhidsim_preload.so") + " " + QDir(lib).filePath("libe2e_driver.so"));
    // Turns off leak reports and the link-order check in sanitizer builds.
    env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(m_appDir.path());
    // Merged channels let Output return standard output and error together.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QDir(m_buildDir).filePath("preset_editor"), arguments);
    if (!process->waitForStarted(5000))
        return -1;
    const qint64 pid = process->processId();
    // The map owns each process, keyed by its pid. The driver inside that process names its files
    // by the same pid.
    m_editors[pid] = std::move(process);
    return pid;
}

QString E2eHarness::DriverFile(const char* kind, qint64 pid) const
{
    return QDir(m_driverDir.path()).filePath(QStringLiteral("%1_%2.txt").arg(QLatin1String(kind)).arg(pid));
}

int E2eHarness::WaitReady(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QFile ready(DriverFile("ready", pid));
    // Returns the startup milliseconds from the ready file, or -1 if the editor has exited or the
    // time runs out.
    while (clock.elapsed() < timeoutMs) {
        if (ready.exists() && ready.open(QIODevice::ReadOnly))
            return ready.readAll().trimmed().toInt();
        if (m_editors.count(pid) && m_editors.at(pid)->state() == QProcess::NotRunning)
            return -1;
        Pause(20);
    }
    return -1;
}

QString E2eHarness::Command(qint64 pid, const QString& command, int timeoutMs)
{
    // A stale answer is removed first, so it cannot be taken for the answer to this command.
    QFile::remove(DriverFile("out", pid));
    {
        // Written atomically, so the driver never reads part of a command.
        QSaveFile cmd(DriverFile("cmd", pid));
        if (!cmd.open(QIODevice::WriteOnly))
            return QStringLiteral("error command file");
        cmd.write(command.toUtf8());
        cmd.commit();
    }
    QElapsedTimer clock;
    clock.start();
    QFile out(DriverFile("out", pid));
    while (clock.elapsed() < timeoutMs) {
        if (out.exists() && out.open(QIODevice::ReadOnly)) {
            const QString answer = QString::fromUtf8(out.readAll());
            out.close();
            // The answer is removed after reading, leaving the directory clean for the next
            // command.
            out.remove();
            return answer;
        }
        Pause(10);
    }
    // On timeout the command file is removed if it is still there, so the driver cannot run it
    // after the caller has given up.
    QFile::remove(DriverFile("cmd", pid));
    return QStringLiteral("error timeout");
}

bool E2eHarness::WaitFor(qint64 pid, const QString& command, const QString& expected, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // A prefix match, so "ok 1" matches that answer exactly and "ok " plus text matches text
        // that starts the same. Error answers are simply retried.
        if (Command(pid, command).startsWith(expected))
            return true;
        Pause(50);
    }
    return false;
}

bool E2eHarness::WaitExit(qint64 pid, int timeoutMs)
{
    auto it = m_editors.find(pid);
    // An unknown pid gives false. An editor that has already finished gives true without waiting.
    return it != m_editors.end() && (it->second->state() == QProcess::NotRunning || it->second->waitForFinished(timeoutMs));
}

int E2eHarness::ExitCode(qint64 pid) const
{
    auto it = m_editors.find(pid);
    // -999 is returned for a pid this harness did not start.
    return it == m_editors.end() ? -999 : it->second->exitCode();
}

QByteArray E2eHarness::Output(qint64 pid) const
{
    auto it = m_editors.find(pid);
    // readAll takes what has been buffered so far, so a later call returns only newer output.
    return it == m_editors.end() ? QByteArray() : it->second->readAll();
}

qint64 E2eHarness::StartReady(const QStringList& arguments)
{
    const qint64 pid = StartEditor(arguments);
    if (pid <= 0)
        return -1;
    if (WaitReady(pid) < 0) {
        // The editor's output so far is logged to help explain the failure. The process stays in
        // the map, so the destructor still kills it.
        qWarning("%s", Output(pid).constData());
        return -1;
    }
    return pid;
}

void E2eHarness::Ok(qint64 pid, const QString& command)
{
    const QString answer = Command(pid, command);
    // On failure QVERIFY2 records it and returns only from Ok, so the calling helper carries on
    // with its next step.
    QVERIFY2(answer.startsWith(QLatin1String("ok")), qPrintable(command + " -> " + answer));
}

void E2eHarness::CloseEditor(qint64 pid)
{
    // The answer is set first, so a save question raised by closing is answered "No". The short
    // timeouts keep a stuck editor from holding up the close.
    Command(pid, QStringLiteral("answer No"), 2000);
    Command(pid, QStringLiteral("trigger Menu_CloseWindow"), 2000);
    QVERIFY2(WaitExit(pid), "the editor did not close");
}

void E2eHarness::CloseAll()
{
    // Finished editors are skipped. Nothing is verified here, and each close gets up to 5 s.
    for (auto& editor : m_editors) {
        if (editor.second->state() == QProcess::NotRunning)
            continue;
        Command(editor.first, QStringLiteral("answer No"), 2000);
        Command(editor.first, QStringLiteral("trigger Menu_CloseWindow"), 2000);
        WaitExit(editor.first, 5000);
    }
}

void E2eHarness::BatchSend(qint64 pid, const QString& rowName, const QList<int>& slotRows, const QStringList& files,
                           const QString& lastStored)
{
    // The last slot's file is removed so that its appearance marks the end of the whole batch.
    QFile::remove(lastStored);
    Ok(pid, QStringLiteral("trigger Menu_SendMultiplePresets"));
    QVERIFY(WaitFor(pid, QStringLiteral("visible listwidget_perset"), QStringLiteral("ok 1")));
    // Files are paired with rows by position, and the loop stops at the shorter list.
    for (int i = 0; i < slotRows.size() && i < files.size(); ++i)
        Ok(pid, QStringLiteral("drop %1 %2 %3").arg(rowName).arg(slotRows[i]).arg(files[i]));
    Ok(pid, QStringLiteral("press btn_send2"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lastStored), 20000);
    // The last per-slot dialog closes itself a second after its success.
    QTest::qWait(1500);
    Ok(pid, QStringLiteral("press btn_close2"));
}

void E2eHarness::BatchSendPresetFiles(const QString& controller, const QString& extension, int fileTag,
                                      const QList<int>& slotRows, const QList<QByteArray>& sent,
                                      const QList<QByteArray>& stored)
{
    QStringList files;
    for (int i = 0; i < slotRows.size(); ++i) {
        files << AppFile(QStringLiteral("batch%1.%2").arg(i).arg(extension));
        QVERIFY(WritePresetFile(files.last(), fileTag, sent.value(i)));
        // Old slot files are removed, so the comparison below reads only what this batch stored.
        QFile::remove(SlotFile(controller, slotRows[i]));
    }
    const qint64 pid = StartReady();
    QVERIFY(pid > 0);
    BatchSend(pid, QStringLiteral("CPresetWidgetItemBase"), slotRows, files, SlotFile(controller, slotRows.last()));
    for (int i = 0; i < slotRows.size(); ++i) {
        const QByteArray expected = stored.value(i);
        // Only a prefix is compared, so a slot file longer than the expected bytes still matches.
        QCOMPARE(ReadFile(SlotFile(controller, slotRows[i])).left(expected.size()), expected);
    }
    for (int row : slotRows)
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(row + 1))));
    // The editor's own preset is untouched.
    QCOMPARE(Command(pid, QStringLiteral("text value_1")), QStringLiteral("ok PRESET1"));
    CloseEditor(pid);
}

QString E2eHarness::Screenshot(qint64 pid, const QString& fileName)
{
    // Screenshots go under tests/artifacts in the build directory. An old file is removed so a
    // failed grab cannot leave a stale image behind.
    const QString dir = QDir(BuildDir()).filePath(QStringLiteral("tests/artifacts"));
    QDir().mkpath(dir);
    const QString shot = QDir(dir).filePath(fileName);
    QFile::remove(shot);
    Ok(pid, QStringLiteral("grab ") + shot);
    return shot;
}

int E2eHarness::MenuBarHeight(qint64 pid)
{
    // The answer is "ok x y w h", so the fifth field is the height. For example, "ok 0 0 800 22"
    // gives 22, and an error answer gives 0.
    return Command(pid, QStringLiteral("geometry menubar")).split(' ').value(4).toInt();
}

QString E2eHarness::SlotFile(const QString& controller, int slot) const
{
    // The slot number is padded to two digits, so controller "c" and slot 3 give
    // slots/c/slot_03.bin.
    return AppFile(QStringLiteral("slots/%1/slot_%2.bin").arg(controller).arg(slot, 2, 10, QChar('0')));
}

bool E2eHarness::WritePresetFile(const QString& path, int fileTag, const QByteArray& image)
{
    // The header is 86 zero bytes. The tag is stored as a little-endian 32-bit value at offset 0
    // and the image length as a 16-bit value at offset 49, with the image following.
    QByteArray bytes(86, '\0');
    qToLittleEndian<qint32>(fileTag, bytes.data());
    qToLittleEndian<qint16>(static_cast<qint16>(image.size()), bytes.data() + 49);
    bytes.append(image);
    QFile f(path);
    // Succeeds only if every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray E2eHarness::ReadFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString E2eHarness::SlotStoreConfig(const QList<SimController>& controllers)
{
    QString text = QStringLiteral("store = slots\n");
    for (const SimController& c : controllers) {
        // The product id is written as four zero-padded hex digits, so 0x2a gives "0x002a".
        text += QStringLiteral("[controller]\nname = %1\nvendor_id = 0x0218\nproduct_id = 0x%2\n"
                               "product_code = %3\nproduct = %4\nslots = %5\n")
                    .arg(c.name)
                    .arg(c.productId, 4, 16, QChar('0'))
                    .arg(c.productCode)
                    .arg(c.product)
                    .arg(c.slotCount);
        // A negative current slot or slot offset leaves that line out.
        if (c.currentSlot >= 0)
            text += QStringLiteral("current_slot = %1\n").arg(c.currentSlot);
        if (c.slotOffset >= 0)
            text += QStringLiteral("slot_offset = %1\n").arg(c.slotOffset);
        // Extra lines are appended verbatim, so they need their own line endings.
        text += c.extraLines;
    }
    return text;
}

void E2eHarness::TypeIntoRow(qint64 pid, int row, const QString& text)
{
    // The row's value slot on winView opens its editor. Ctrl+A then makes the typed text replace
    // the old value, and Return commits it. Keys go to whatever widget has the focus.
    Ok(pid, QStringLiteral("invoke winView OnClicked_VALUE_%1").arg(row));
    Ok(pid, QStringLiteral("key Ctrl+A"));
    Ok(pid, "keys " + text);
    Ok(pid, QStringLiteral("key Return"));
}

void E2eHarness::TypeIntoBatchRow(qint64 pid, const QString& row, const QString& text)
{
    // Keys are sent to the row's named edit, so they reach it however the focus moves.
    const QString edit = row + QStringLiteral("/edit");
    Ok(pid, "focus " + edit);
    Ok(pid, "keyto " + edit + " Ctrl+A");
    Ok(pid, "keysto " + edit + " " + text);
    Ok(pid, "keyto " + edit + " Return");
}

void E2eHarness::LoadThroughDialog(qint64 pid, const QString& shownEntry, int entry)
{
    // The receive log is removed, and its appearance below marks the load as done.
    const QString log = AppFile(QStringLiteral("receive.log"));
    QFile::remove(log);
    Ok(pid, QStringLiteral("trigger Menu_Load"));
    // A slot dialog first asks the controller for its current slot.
    if (shownEntry.isEmpty())
        QVERIFY(WaitFor(pid, QStringLiteral("visible btn_load"), QStringLiteral("ok 1")));
    else
        QVERIFY(WaitFor(pid, QStringLiteral("text cmb_preset"), "ok " + shownEntry));
    // A negative entry keeps the dialog's own selection.
    if (entry >= 0)
        Ok(pid, QStringLiteral("combo cmb_preset %1").arg(entry));
    QTest::qWait(200);
    Ok(pid, QStringLiteral("press btn_load"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
    Ok(pid, QStringLiteral("press btn_close"));
}

void E2eHarness::SendThroughDialog(qint64 pid, int entry, const QString& storedFile, const QString& shownEntry)
{
    // The stored file is removed, and its reappearance marks the send as done.
    QFile::remove(storedFile);
    Ok(pid, QStringLiteral("trigger Menu_Send"));
    // The wait depends on the case: the shown entry when one is given, otherwise the send button,
    // or the combo box when an entry will be picked.
    if (!shownEntry.isEmpty())
        QVERIFY(WaitFor(pid, QStringLiteral("text cmb_preset"), "ok " + shownEntry));
    else if (entry < 0)
        QVERIFY(WaitFor(pid, QStringLiteral("visible btn_send"), QStringLiteral("ok 1")));
    else
        QVERIFY(WaitFor(pid, QStringLiteral("visible cmb_preset"), QStringLiteral("ok 1")));
    if (entry >= 0)
        Ok(pid, QStringLiteral("combo cmb_preset %1").arg(entry));
    QTest::qWait(200);
    Ok(pid, QStringLiteral("press btn_send"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(storedFile), 10000);
    Ok(pid, QStringLiteral("press btn_close"));
}

void E2eHarness::SaveThroughDialog(qint64 pid, const QString& file)
{
    Ok(pid, QStringLiteral("trigger Menu_Save"));
    QVERIFY(WaitFor(pid, QStringLiteral("visible fileNameEdit"), QStringLiteral("ok 1")));
    // The name goes into the name field itself, whatever the dialog focused
    // while it was still filling its list.
    Ok(pid, "keysto fileNameEdit " + file);
    QVERIFY(WaitFor(pid, QStringLiteral("text fileNameEdit"), "ok " + file));
    // Accept through the dialog itself: a Return typed while the name
    // completer's popup is up can be taken by the popup instead. A loaded
    // machine may take a while to write the file.
    Ok(pid, QStringLiteral("invoke QFileDialog accept"));
    QElapsedTimer waited;
    waited.start();
    // The loop polls every 100 ms for up to 30 s. At about 10 s and again at 20 s, it checks
    // whether the dialog is still open.
    qint64 nextLook = 10000;
    while (!QFile::exists(file) && waited.elapsed() < 30000) {
        QTest::qWait(100);
        if (waited.elapsed() < nextLook)
            continue;
        nextLook += 10000;
        // An accept that reached the dialog while it was still busy leaves it
        // open: say what it shows and accept once more.
        if (Command(pid, QStringLiteral("visible fileNameEdit")) == QStringLiteral("ok 1")) {
            qWarning().noquote() << "save dialog still open:" << Command(pid, QStringLiteral("text fileNameEdit"))
                                 << Command(pid, QStringLiteral("windows"));
            Ok(pid, QStringLiteral("invoke QFileDialog accept"));
        }
    }
    QVERIFY2(QFile::exists(file), qPrintable("not saved: " + Command(pid, QStringLiteral("windows"))));
}

void E2eHarness::CheckPresetFile(const QByteArray& saved, int fileTag, const QByteArray& image)
{
    // Mirrors WritePresetFile: total length, tag at offset 0, length at offset 49, and the image
    // after the 86-byte header.
    QCOMPARE(saved.size(), 86 + image.size());
    QCOMPARE(qFromLittleEndian<qint32>(saved.constData()), fileTag);
    QCOMPARE(int(qFromLittleEndian<qint16>(saved.constData() + 49)), image.size());
    QCOMPARE(saved.mid(86), image);
}
