// The Gormax hardware dialogs against a simulated controller: load and send of
// one of 16 slots, whose number the preset byte carries, and the batch send of
// preset files from presets of their own.
#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"

#include "editors/gormax/CGormaxAutoSendPersetDlg.h"
#include "editors/gormax/CGormaxBatchSendPresetsDlg.h"
#include "editors/gormax/CGormaxLoadPresetDlg.h"
#include "editors/gormax/CGormaxSendPresetDlg.h"
#include "editors/gormax/GormaxModel.h"

#include "VintorProtocolHelper.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// The same byte is handed to the simulated controller, and the batch test checks the stored copy
// against each slot number.
constexpr int kPresetByte = 50; // the image byte that names the slot an upload goes to

using editor_test::AppDir;
using editor_test::AppFile;
using namespace editor_test;

// The shared preset that the dialogs load into and send from.
GormaxProtocolHelper& Edited() { return GormaxProtocolHelper::GetInstance(); }
// The preset's serialized image, kImageSize bytes long.
QByteArray Image(GormaxProtocolHelper& helper) { return SerializedImage(helper, gormax::kImageSize); }
// Registers a simulated controller with 16 slots; the returned id addresses it in the hidsim
// calls.
int AddGormax()
{
    return AddConfiguredController(gormax::kDeviceType, gormax::kProductCode, QStringLiteral("GORMAX"), gormax::kPresetSlots,
                                   kPresetByte);
}

QString WriteGormaxFile(const QString& file, const char* presetName)
{
    // A separate helper is used, so the file holds a preset of its own and the edited preset stays
    // unchanged.
    GormaxProtocolHelper helper;
    SetName(helper.m_preset.global.SceneName, presetName);
    return WriteHelperPresetFile(AppFile(file), gormax::kFileTag, gormax::kImageSize, helper);
}

} // namespace

class TestGormaxHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void load_data();
    void load();
    void sendStoresSlotInPresetByte_data();
    void sendStoresSlotInPresetByte();
    void batchSendTwoFilesToTheirSlots();
};

void TestGormaxHardware::initTestCase()
{
    AppDir();
    // std::vector<std::string> is registered so that Qt can carry it in queued signals; Config is
    // loaded before any dialog is built.
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
}

void TestGormaxHardware::init()
{
    // The simulator is reset, the edited preset restored and old logs deleted, so the log-file
    // checks see only what this test writes.
    hidsim::Reset();
    Edited().RestoreInitialState();
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

void TestGormaxHardware::load_data()
{
    QTest::addColumn<int>("entry");
    // A blocks value of 1 injects a wrong block count; that load returns -4 and leaves the edited
    // preset unchanged.
    QTest::addColumn<int>("blocks"); // what the controller announces; 0: as it holds
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");

    QTest::newRow("slot 9") << 8 << 0 << 0 << "Slot8";
    QTest::newRow("slot 16, the last") << 15 << 0 << 0 << "Slot15";
    QTest::newRow("one block leaves the preset") << 8 << 1 << -4 << "Edited";
}

void TestGormaxHardware::load()
{
    QFETCH(int, entry);
    QFETCH(int, blocks);
    QFETCH(int, expected);
    QFETCH(QString, name);

    SetName(Edited().m_preset.global.SceneName, "Edited");
    Edited().m_preset.knob[12].CCNumber = 99;
    const QByteArray before = Image(Edited());
    const int id = AddGormax();
    // Each slot holds an image named "Slot<n>" whose preset index is n, so a load can be checked
    // by its name and by its preset byte.
    for (int slot = 0; slot < gormax::kPresetSlots; ++slot) {
        GormaxProtocolHelper preset;
        SetName(preset.m_preset.global.SceneName, qPrintable(QStringLiteral("Slot%1").arg(slot)));
        preset.SetPresetIndex(slot);
        hidsim::SetSlotImage(id, slot, Bytes(Image(preset)));
    }
    // The fault acts on the simulator's DownloadRequest2 packet, making it announce the given
    // block count.
    if (blocks > 0)
        hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, blocks});
    CGormaxLoadPresetDlg dlg(QString(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->count(), 16);
    presets->setCurrentIndex(entry);

    // On success the preset byte becomes the chosen entry and receive.log is written; on failure
    // the image stays byte-identical to before.
    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0)
        QCOMPARE(int(Edited().m_preset.global.preset), entry);
    else
        QCOMPARE(Image(Edited()), before);
}

void TestGormaxHardware::sendStoresSlotInPresetByte_data()
{
    QTest::addColumn<int>("presetByte");
    QTest::addColumn<int>("opensOn");
    QTest::addColumn<int>("entry");

    // A preset byte of 9 opens the list on entry 9 (slot 10); the byte 200 is past the 16 slots,
    // so the list opens on entry 0.
    QTest::newRow("opens on 10, sends to 16") << 9 << 9 << 15;
    QTest::newRow("byte 200 opens on the first entry") << 200 << 0 << 0;
}

void TestGormaxHardware::sendStoresSlotInPresetByte()
{
    QFETCH(int, presetByte);
    QFETCH(int, opensOn);
    QFETCH(int, entry);

    const int id = AddGormax();
    Edited().m_preset.global.preset = static_cast<unsigned char>(presetByte);
    Edited().m_preset.pad[9].R = 7;
    // SlotOfEditedPreset makes the dialog's first selection come from the preset byte.
    CGormaxSendPresetDlg dlg(QString(), gormax::kPresetSlots, CGormaxSendPresetDlg::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->count(), 16);
    QCOMPARE(presets->currentIndex(), opensOn);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    // Sending writes the chosen entry into the edited preset's byte before the upload, so the
    // stored image matches the edited image that now carries that entry.
    QCOMPARE(int(Edited().m_preset.global.preset), entry);
    // Two 512-byte blocks: the 636 image bytes, then zeros.
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(gormax::kImageSize), Image(Edited()));
    QCOMPARE(stored.mid(gormax::kImageSize), QByteArray(1024 - gormax::kImageSize, '\0'));
    QVERIFY(QFile::exists(AppFile("send.log")));
}

void TestGormaxHardware::batchSendTwoFilesToTheirSlots()
{
    const int id = AddGormax();
    const QString alpha = WriteGormaxFile("alpha.gormax", "Alpha");
    const QString beta = WriteGormaxFile("beta.gormax", "Beta");
    // Another model's file, even renamed to this model's extension, takes no row.
    VintorProtocolHelper vintor;
    // The foreign file is written with tag 50 and 536 image bytes, and the row refuses it with a
    // non-zero result.
    const QString foreign = WriteHelperPresetFile(AppFile("other.gormax"), 50, 536, vintor);
    QVERIFY(!foreign.isEmpty());
    SetName(Edited().m_preset.global.SceneName, "Edited");
    const QByteArray edited = Image(Edited());

    CGormaxBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    // The list holds one row per slot, 16 rows in all; only rows 2 and 9 get files.
    QCOMPARE(list->count(), 16);
    QVERIFY(Row(list, 2)->OnDropFile(foreign.toUtf8().constData()) != 0);
    QCOMPARE(Row(list, 2)->OnDropFile(alpha.toUtf8().constData()), 0);
    QCOMPARE(Row(list, 9)->OnDropFile(beta.toUtf8().constData()), 0);

    // Only the filled rows are sent, shown as 1-based "Preset Slot" labels in row order.
    const QStringList shown = SendAndWatchSlots<CGormaxAutoSendPersetDlg>(&dlg);
    QCOMPARE(shown, (QStringList{"Preset Slot 3", "Preset Slot 10"}));
    const struct
    {
        int slot;
        const char* name;
    } sent[] = {{2, "Alpha"}, {9, "Beta"}};
    for (const auto& s : sent) {
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(gormax::kImageSize);
        // The stored preset byte equals the 0-based slot the row stands for, whatever the file
        // held.
        QCOMPARE(int(stored.at(kPresetByte)), s.slot);
        GormaxProtocolHelper check;
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        // Each slot's send writes a log named with its 1-based slot number.
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1))));
    }
    // A batch send leaves the edited preset byte-identical.
    QCOMPARE(Image(Edited()), edited);
}

QTEST_MAIN(TestGormaxHardware)
#include "tst_gormax_hardware.moc"
