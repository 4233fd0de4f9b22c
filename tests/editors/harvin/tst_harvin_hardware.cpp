// The Harvin hardware dialogs against a simulated controller: the whole
// four-scene preset loaded and sent, the receive buffer's limit, and the dump
// files written around each transfer.
#include "HidSim.h"

#include "editors/harvin/CHarvinLoadDlg.h"
#include "editors/harvin/CHarvinMIDISetupDlg.h"
#include "editors/harvin/CHarvinSendDlg.h"
#include "editors/harvin/HarvinModel.h"

#include "Config.h"

#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

using namespace editor_test;

// Every dialog reads and writes this shared helper, so the tests compare its serialised image
// before and after each transfer.
HarvinProtocolHelper& Edited() { return HarvinProtocolHelper::GetInstance(); }

// Serialises a helper into exactly kImageSize bytes, so whole four-scene presets compare as one
// byte array.
QByteArray Image(HarvinProtocolHelper& helper) { return SerializedImage(helper, harvin::kImageSize); }

// A preset whose four scene names and first knobs tell it apart.
QByteArray MarkedImage(const char* stem)
{
    // A local helper rather than the shared one, so building the device's preset leaves the edited
    // state untouched.
    HarvinProtocolHelper helper;
    for (int s = 0; s < harvin::kSceneCount; ++s) {
        // With stem "Dev" the scenes are named Dev1 to Dev4, and knob 0 gets CC 100 to 103, so no
        // two scenes serialise alike.
        std::snprintf(helper.m_scene[s].global.SceneName, sizeof helper.m_scene[s].global.SceneName, "%s%d", stem,
                      s + 1);
        helper.m_scene[s].knob[0].CCNumber = static_cast<unsigned char>(100 + s);
    }
    return Image(helper);
}

// Registers one simulated controller named HARVIN and returns its id, which faults and SlotImage
// take. An empty image pushes no stored preset.
int AddHarvin(const QByteArray& image = QByteArray())
{
    hidsim::ControllerSetup controller =
        ConfiguredController(harvin::kDeviceType, harvin::kProductCode, QStringLiteral("HARVIN"));
    if (!image.isEmpty())
        controller.images.push_back(Bytes(image));
    return hidsim::AddController(controller);
}

} // namespace

class TestHarvinHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppDir();
        Config::GetInstance().Load();
    }

    // The simulator, the shared helper and every .log file are cleared, so the dump-file checks
    // below see only this test's files.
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
        QTest::addColumn<int>("announcedBlocks"); // 0: as many as the image fills
        QTest::addColumn<int>("expected");

        // An expected result of 0 is success: the device's image replaces the edited one.
        QTest::newRow("three blocks replace all four scenes") << true << 0 << 0;
        // 2048 bytes do not fit the 2018-byte buffer: the transfer fails.
        QTest::newRow("four blocks announced") << true << 4 << 3;
        // 1024 bytes are fewer than one preset.
        QTest::newRow("two blocks announced") << true << 2 << -4;
        // Load returns 3 both without a controller and when the announced blocks overflow the
        // buffer.
        QTest::newRow("no controller") << false << 0 << 3;
    }

    void load()
    {
        QFETCH(bool, controller);
        QFETCH(int, announcedBlocks);
        QFETCH(int, expected);

        // Scene 3 is edited first, so a failed load can be shown to keep that edit.
        std::strcpy(Edited().m_scene[2].global.SceneName, "Edited");
        const QByteArray before = Image(Edited());
        const QByteArray loaded = MarkedImage("Dev");
        // The id stays 0 without a controller. The fault is added only when announcedBlocks is
        // positive, which no row combines with a missing controller.
        const int id = controller ? AddHarvin(loaded) : 0;
        if (announcedBlocks > 0)
            hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, announcedBlocks});

        CHarvinLoadDlg dialog(QString(), 0, nullptr);
        QCOMPARE(dialog.Load(), expected);
        // Success replaces the whole image with the device's preset; any failure leaves the edited
        // image byte for byte.
        QCOMPARE(Image(Edited()), expected == 0 ? loaded : before);
        // receive.log is written only for a successful load, and then it is never empty.
        QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
        if (expected == 0)
            QVERIFY(QFile(AppFile("receive.log")).size() > 0);
    }

    void sendStoresTheWholePreset()
    {
        const int id = AddHarvin();
        // Edits in the last scene show that the whole preset is sent, not just the current scene.
        std::strcpy(Edited().m_scene[3].global.SceneName, "Four");
        Edited().m_scene[3].transportKey[5].MMCCommand = 9;
        CHarvinSendDlg dialog(QString(), 0, nullptr);
        QCOMPARE(dialog.Send(), 0);
        const QByteArray stored = Bytes(hidsim::SlotImage(id, 0));
        // The stored slot is 1536 bytes: the preset image, then a tail that must hold exactly 32
        // zero bytes.
        QCOMPARE(stored.size(), 1536);
        QCOMPARE(stored.left(harvin::kImageSize), Image(Edited()));
        QVERIFY(stored.mid(harvin::kImageSize).count('\0') == 32);
        QVERIFY(QFile(AppFile("send.log")).size() > 0);
    }

    void sendWithoutControllerStillWritesDump()
    {
        CHarvinSendDlg dialog(QString(), 0, nullptr);
        // Send returns 3 without a controller but still writes send.log.
        QCOMPARE(dialog.Send(), 3);
        QVERIFY(QFile(AppFile("send.log")).size() > 0);
    }

    void deviceSetupListsSixteenRows()
    {
        AddHarvin();
        // Asks for device index 5 while only one simulated controller exists.
        CHarvinMIDISetupDlg dialog(5, nullptr);
        dialog.OnClickBtn_Refresh();
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listwidget_device"));
        QVERIFY(list);
        // The list always has 16 rows. Only the first is filled, with the registered name and a
        // two-digit number.
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(0)->text(), QStringLiteral("HARVIN 01"));
        QVERIFY(list->item(1)->text().isEmpty());
        // The index beyond the one controller found falls back to the first.
        QCOMPARE(dialog.GetCurrentDeviceIndex(), 0);
    }
};

QTEST_MAIN(TestHarvinHardware)
#include "tst_harvin_hardware.moc"
