// The Pelmor hardware dialogs against a simulated controller: the whole
// four-scene preset loaded and sent, the announced block counts the load
// refuses, and the dump files written around each transfer.
#include "HidSim.h"

#include "editors/pelmor/CPelmorLoadDlg.h"
#include "editors/pelmor/CPelmorMIDISetupDlg.h"
#include "editors/pelmor/CPelmorSendDlg.h"
#include "editors/pelmor/PelmorModel.h"

#include "Config.h"

#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

using editor_test::AppDir;
using editor_test::AppFile;

// Returns the shared helper that the load and send dialogs read and write; `init()` puts it back
// to its initial state before each test.
PelmorProtocolHelper& Edited() { return PelmorProtocolHelper::GetInstance(); }

// Serializes a helper into exactly `pelmor::kImageSize` bytes, so two presets can be compared byte
// for byte.
QByteArray Image(PelmorProtocolHelper& helper) { return editor_test::SerializedImage(helper, pelmor::kImageSize); }

// A preset whose scene names and last pads tell it apart from the defaults.
QByteArray MarkedImage()
{
    // Built on a local helper rather than `Edited()`, so making the marked image leaves the edited
    // preset as it is.
    PelmorProtocolHelper helper;
    for (int s = 0; s < pelmor::kSceneCount; ++s) {
        // Names the scenes "Dev1" to "Dev4"; snprintf cuts each name to the field's size and
        // always ends it with a terminator.
        std::snprintf(helper.m_scene[s].global.SceneName, sizeof helper.m_scene[s].global.SceneName, "Dev%d", s + 1);
        // Pad 12 of scene s gets CC 100+s, so scene 1 holds 100 and scene 4 holds 103.
        helper.m_scene[s].pad[11].CCNumber = static_cast<unsigned char>(100 + s);
    }
    return Image(helper);
}

// Registers one simulated controller and returns its id; when an image is given it becomes the
// controller's stored preset for a load to read.
int AddPelmor(const QByteArray& image = QByteArray())
{
    hidsim::ControllerSetup controller =
        editor_test::ConfiguredController(pelmor::kDeviceType, pelmor::kProductCode, QStringLiteral("PELMOR"));
    if (!image.isEmpty())
        controller.images.push_back(editor_test::Bytes(image));
    return hidsim::AddController(controller);
}

} // namespace

class TestPelmorHardware : public QObject
{
    Q_OBJECT
private slots:
    // Calls `AppDir()` before the configuration is loaded.
    void initTestCase()
    {
        AppDir();
        Config::GetInstance().Load();
    }

    // Each test starts with no simulated controllers, the shared preset at its initial state and
    // no .log files, so the later checks on receive.log and send.log see only this test's dumps.
    void init()
    {
        hidsim::Reset();
        Edited().RestoreInitialState();
        for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
            QFile::remove(AppFile(f));
    }

    void load_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("announcedBlocks"); // -1: as many as the image fills (two)
        QTest::addColumn<int>("expected");

        QTest::newRow("two blocks replace all four scenes") << true << -1 << 0;
        // The controller announces zero blocks, and `Load()` is expected to return -4.
        QTest::newRow("no block: the preset stays") << true << 0 << -4;
        // 2048 bytes do not fit the 2018-byte buffer: the transfer fails.
        QTest::newRow("four blocks announced") << true << 4 << 3;
        // No controller is registered, so the fault below is not added and the load is expected to
        // return 3.
        QTest::newRow("no controller") << false << -1 << 3;
    }

    void load()
    {
        QFETCH(bool, controller);
        QFETCH(int, announcedBlocks);
        QFETCH(int, expected);

        // Renames scene 3 so that `before` differs from both the defaults and the marked image;
        // the comparison after `Load()` can then tell which of the two it holds.
        std::strcpy(Edited().m_scene[2].global.SceneName, "Edited");
        const QByteArray before = Image(Edited());
        const QByteArray loaded = MarkedImage();
        // Without a controller, id stays 0.
        const int id = controller ? AddPelmor(loaded) : 0;
        // Overrides the block count that the controller announces in its DownloadRequest2 reply.
        if (announcedBlocks >= 0)
            hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, announcedBlocks});

        CPelmorLoadDlg dialog(QString(), 0, nullptr);
        QCOMPARE(dialog.Load(), expected);
        // The preset is replaced only on success (expected 0); every failing row keeps the renamed
        // preset.
        QCOMPARE(Image(Edited()), expected == 0 ? loaded : before);
        // receive.log exists only after a successful load, and it must not be empty.
        QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
        if (expected == 0)
            QVERIFY(QFile(AppFile("receive.log")).size() > 0);
    }

    void sendStoresTheWholePreset()
    {
        // The controller starts without an image, so whatever is stored after sending comes from
        // the dialog.
        const int id = AddPelmor();
        std::strcpy(Edited().m_scene[3].global.SceneName, "Four");
        Edited().m_scene[3].pad[11].OffValue = 77;
        CPelmorSendDlg dialog(QString(), 0, nullptr);
        QCOMPARE(dialog.Send(), 0);
        // Reads what the send stored in slot 0 of this controller.
        const QByteArray stored = editor_test::Bytes(hidsim::SlotImage(id, 0));
        QCOMPARE(stored.size(), 1024); // whole blocks
        QCOMPARE(stored.left(pelmor::kImageSize), Image(Edited()));
        // The bytes after the image up to the 1024-byte boundary are all zero padding.
        QCOMPARE(stored.mid(pelmor::kImageSize).count('\0'), 1024 - pelmor::kImageSize);
        QVERIFY(QFile(AppFile("send.log")).size() > 0);
    }

    void sendWithoutControllerStillWritesDump()
    {
        CPelmorSendDlg dialog(QString(), 0, nullptr);
        // Sending fails with 3 when there is no controller, yet send.log is still written.
        QCOMPARE(dialog.Send(), 3);
        QVERIFY(QFile(AppFile("send.log")).size() > 0);
    }

    void deviceSetupListsSixteenRows()
    {
        AddPelmor();
        AddPelmor();
        // Asks for device index 5 while only two controllers exist.
        CPelmorMIDISetupDlg dialog(5, nullptr);
        dialog.OnClickBtn_Refresh();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listwidget_device"));
        QVERIFY(list);
        // The list always has 16 rows: the controllers found are named "PELMOR 01", "PELMOR 02" in
        // order, and the rest are blank.
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(0)->text(), QStringLiteral("PELMOR 01"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("PELMOR 02"));
        QVERIFY(list->item(2)->text().isEmpty());
        // An index beyond the controllers found falls back to the first.
        QCOMPARE(dialog.GetCurrentDeviceIndex(), 0);
    }
};

QTEST_MAIN(TestPelmorHardware)
#include "tst_pelmor_hardware.moc"
