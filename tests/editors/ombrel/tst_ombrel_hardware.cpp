// The Ombrel hardware dialogs against a simulated controller: the one preset
// loaded and sent with its dumps, the failures, and the device list.
#include "HidSim.h"

#include "editors/ombrel/COmbrelLoadDlg.h"
#include "editors/ombrel/COmbrelMIDISetupDlg.h"
#include "editors/ombrel/COmbrelSendDlg.h"
#include "editors/ombrel/OmbrelModel.h"

#include "Config.h"

#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace editor_test;

// This is the application's singleton, the preset the editor edits. The load test also builds
// local helpers that stand for the contents of a controller.
OmbrelProtocolHelper& Edited() { return OmbrelProtocolHelper::GetInstance(); }

// Serializes a helper's preset into the fixed image size that is uploaded and downloaded.
QByteArray Image(OmbrelProtocolHelper& helper) { return SerializedImage(helper, ombrel::kImageSize); }

// An Ombrel controller with the configured ids and its one preset.
int AddOmbrel(const char* product = "OMBREL")
{
    // Returns the simulated controller id, which slot images and faults below are addressed by.
    return AddConfiguredController(ombrel::kDeviceType, ombrel::kProductCode, QString::fromLatin1(product));
}

// The value defaults to 0. The BlockCount fault passes the announced block count through it.
void AddFault(int controller, hidsim::Packet packet, hidsim::FaultKind kind, int value = 0)
{
    hidsim::Fault fault;
    fault.controller = controller;
    fault.packet = packet;
    fault.kind = kind;
    fault.value = value;
    hidsim::AddFault(fault);
}

} // namespace

class TestOmbrelHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Called before Config::Load, once for the whole run.
        AppDir();
        Config::GetInstance().Load();
    }

    void init()
    {
        // Each test starts with no simulated controllers or faults, a default edited preset and no
        // .log files, so the log-existence checks below see only logs written by the current test.
        hidsim::Reset();
        Edited().Reset();
        for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
            QFile::remove(AppFile(f));
    }

    // expected is the value Load must return. announcedBlocks 0 leaves the block count as the
    // image needs, and shortImage leaves slot 0 empty.
    void load_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("initResult");
        QTest::addColumn<int>("announcedBlocks"); // 0: as the image needs
        QTest::addColumn<bool>("shortImage"); // nothing stored on the controller
        QTest::addColumn<int>("expected");

        QTest::newRow("loaded") << true << 0 << 0 << false << 0;
        QTest::newRow("no controller") << false << 0 << 0 << false << 3;
        QTest::newRow("HID layer does not start") << true << -1 << 0 << false << -2;
        // Three announced blocks still load, while four give 3 with the edited preset unchanged.
        QTest::newRow("three blocks fit") << true << 0 << 3 << false << 0;
        QTest::newRow("four blocks do not fit the buffer") << true << 0 << 4 << false << 3;
        QTest::newRow("image too short to parse") << true << 0 << 0 << true << -4;
    }

    void load()
    {
        QFETCH(bool, controller);
        QFETCH(int, initResult);
        QFETCH(int, announcedBlocks);
        QFETCH(bool, shortImage);
        QFETCH(int, expected);

        // This helper plays the controller: its preset, with key 3 at CC 99 and velocity curve 3,
        // is stored as the controller's slot 0 image.
        OmbrelProtocolHelper device;
        device.m_preset.key[3].CCNumber = 99;
        device.m_preset.global.VelocityCurve = 3;
        if (controller) {
            const int id = AddOmbrel();
            // An empty slot downloads as no bytes at all.
            if (!shortImage)
                hidsim::SetSlotImage(id, 0, Bytes(Image(device)));
            if (announcedBlocks > 0)
                AddFault(id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, announcedBlocks);
        }
        hidsim::SetInitResult(initResult);
        // The snapshot lets every failing case prove that the edited preset is left untouched,
        // while success must make it equal the device image.
        const QByteArray before = Image(Edited());
        COmbrelLoadDlg dlg(QString(), 0, nullptr);
        QCOMPARE(dlg.Load(), expected);
        QCOMPARE(Image(Edited()), expected == 0 ? Image(device) : before);
        // receive.log is written only on success, and it names curve 3 as "Const".
        QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
        if (expected == 0)
            QVERIFY(ReadAll(AppFile("receive.log")).contains("Velocity Curve:Const\r\n"));
    }

    // The stored slot may be longer than the image, so only the first kImageSize bytes are
    // compared. Knob EnableFlag 0 is logged as "Disable".
    void sendStoresTheImage()
    {
        const int id = AddOmbrel();
        Edited().m_preset.key[24].CCNumber = 100;
        Edited().m_preset.knob.EnableFlag = 0;
        COmbrelSendDlg dlg(QString(), 0, nullptr);
        QCOMPARE(dlg.Send(), 0);
        const QByteArray stored = Bytes(hidsim::SlotImage(id, 0));
        QCOMPARE(stored.left(ombrel::kImageSize), Image(Edited()));
        QVERIFY(ReadAll(AppFile("send.log")).contains("Knob, EnableFlag:Disable"));
    }

    void sendFailureStillWritesDump_data()
    {
        QTest::addColumn<int>("initResult");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("uploadFails");
        QTest::addColumn<int>("expected");
        QTest::newRow("HID layer does not start") << -1 << true << false << -2;
        QTest::newRow("no controller") << 0 << false << false << 3;
        QTest::newRow("transfer broken off") << 0 << true << true << 3;
    }

    // In every failure case, whether the HID layer does not start, no controller is found or the
    // upload write fails, send.log is still written from the edited preset, here showing const
    // velocity 77.
    void sendFailureStillWritesDump()
    {
        QFETCH(int, initResult);
        QFETCH(bool, controller);
        QFETCH(bool, uploadFails);
        QFETCH(int, expected);
        if (controller) {
            const int id = AddOmbrel();
            if (uploadFails)
                AddFault(id, hidsim::Packet::UploadData, hidsim::FaultKind::WriteFails);
        }
        hidsim::SetInitResult(initResult);
        Edited().m_preset.global.ConstVelocity = 77;
        COmbrelSendDlg dlg(QString(), 0, nullptr);
        QCOMPARE(dlg.Send(), expected);
        QVERIFY(ReadAll(AppFile("send.log")).contains("Const Velocity:77\r\n"));
    }

    // index is the device index after Refresh, and currentRow is the list's selected row, with -1
    // meaning none. A start index of 3 with two controllers falls back to 0.
    void deviceSetupNamesTheControllersFound_data()
    {
        QTest::addColumn<int>("controllers");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("index");      // after the refresh
        QTest::addColumn<int>("currentRow"); // -1: none
        QTest::newRow("two, index 1") << 2 << 1 << 1 << 1;
        QTest::newRow("two, index 3 falls back to 0") << 2 << 3 << 0 << 0;
        QTest::newRow("none") << 0 << 2 << 0 << -1;
    }

    void deviceSetupNamesTheControllersFound()
    {
        QFETCH(int, controllers);
        QFETCH(int, startIndex);
        QFETCH(int, index);
        QFETCH(int, currentRow);
        // The list always has 16 rows. Found controllers are named with a two-digit number, so i =
        // 0 gives "OMBREL 01", and the remaining rows are empty.
        for (int i = 0; i < controllers; ++i)
            AddOmbrel();
        COmbrelMIDISetupDlg dlg(startIndex, nullptr);
        dlg.OnClickBtn_Refresh();
        auto* list = dlg.findChild<QListWidget*>("listwidget_device");
        QCOMPARE(list->count(), 16);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(list->item(i)->text(), i < controllers ? QString::asprintf("OMBREL %.2d", i + 1) : QString());
        QCOMPARE(dlg.GetCurrentDeviceIndex(), index);
        QCOMPARE(dlg.GetListCurrentSelected(), currentRow);
    }

    // ClearLog runs after Refresh, so only Apply's writes are counted. Selecting row 1 makes the
    // second controller current and sends it exactly one connection check.
    void deviceSetupOkAndApply()
    {
        const int first = AddOmbrel();
        const int second = AddOmbrel();
        COmbrelMIDISetupDlg dlg(0, nullptr);
        dlg.OnClickBtn_Refresh();
        auto* list = dlg.findChild<QListWidget*>("listwidget_device");
        list->setCurrentRow(1);
        hidsim::ClearLog();
        dlg.OnClickBtn_Apply();
        QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);
        QCOMPARE(hidsim::CountWrites(hidsim::Packet::ConnectionCheck, second), 1);
        QCOMPARE(hidsim::CountWrites(hidsim::Packet::ConnectionCheck, first), 0);
        // Apply with nothing selected changes nothing.
        list->clearSelection();
        dlg.OnClickBtn_Apply();
        QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);

        // OK with no controller found: device index 0, nothing checked.
        hidsim::Reset();
        COmbrelMIDISetupDlg none(1, nullptr);
        none.OnClickBtn_Refresh();
        none.OnClickBtn_OK();
        QCOMPARE(none.result(), int(QDialog::Accepted));
        QCOMPARE(none.GetCurrentDeviceIndex(), 0);
        QCOMPARE(hidsim::CountOpens(), 0);
    }
};

QTEST_MAIN(TestOmbrelHardware)
#include "tst_ombrel_hardware.moc"
