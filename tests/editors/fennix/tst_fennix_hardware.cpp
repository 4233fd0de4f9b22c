// The Fennix hardware dialogs against a simulated controller: loading a slot
// into the edited preset, sending it into the slot its slot byte names (397
// image bytes in one 512-byte block), and the batch send of preset files whose
// rows parse into and send from presets of their own.
#include "FennixTestSupport.h"
#include "../HardwareTestSteps.h"
#include "HidSim.h"

#include "editors/fennix/CFennixBatchSendPresetsDlg.h"
#include "editors/fennix/CFennixLoadPresetDlg.h"
#include "editors/fennix/CFennixSendPresetDlg.h"
#include "editors/fennix/FennixModel.h"

#include "Config.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

using namespace editor_test;

// Both the simulated controller and these tests read the target slot from this position in the
// image.
constexpr int kSlotByte = 50; // the image byte that names the slot an upload goes to

using fennix_test::AppDir;

using fennix_test::AppFile;

// The singleton preset that the dialogs load into and send from.
FennixProtocolHelper& Edited() { return FennixProtocolHelper::GetInstance(); }

void Name(FennixProtocolHelper& helper, const char* name) { SetName(helper.m_preset.global.SceneName, name); }

// Serialises at the send buffer size; initTestCase checks this gives 397 bytes.
QByteArray Image(FennixProtocolHelper& helper) { return SerializedImage(helper, fennix::kSendBufferSize); }

// Builds each slot's image from its own helper, so names and slot bytes never leak into the edited
// preset.
QByteArray NamedImage(const char* name, int slotByte)
{
    FennixProtocolHelper helper;
    Name(helper, name);
    helper.m_preset.global.preset = static_cast<unsigned char>(slotByte);
    // A marker away from the name: seeing 200 after a load shows the whole image was copied, not
    // only the scene name.
    helper.m_preset.global.padCalibration[7] = 200;
    return Image(helper);
}

// A controller answering with device type 6's ids: 8 slots, uploads stored in
// the slot their image's slot byte names.
int AddFennix()
{
    return AddConfiguredController(6, fennix::kProductCode, QStringLiteral("FENNIX"), fennix::kPresetSlots, kSlotByte);
}

} // namespace

class TestFennixHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppDir();
        // The dialogs pass std::vector<std::string> through Qt's meta-type system, so the type is
        // registered before any dialog is built.
        qRegisterMetaType<std::vector<std::string>>();
        Config::GetInstance().Load();
        FennixProtocolHelper helper;
        helper.m_preset.global.preset = 6;
        // Checks up front that the slot byte sits at kSlotByte and that the image is 397 bytes,
        // which every later size check relies on.
        QCOMPARE(int(Image(helper).at(kSlotByte)), 6);
        QCOMPARE(Image(helper).size(), 397);
    }
    void init()
    {
        // Clears the simulated controllers and results left by the previous test.
        hidsim::Reset();
        Edited().RestoreInitialState();
        // A known name, so a failed load shows up as the name still reading "Edited".
        Name(Edited(), "Edited");
        // Old logs are removed so that checks on receive.log and send.log only see files this test
        // wrote.
        for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
            QFile::remove(AppFile(f));
    }

    void load_data();
    void load();
    void sendStoresSlotAndUploadsOneBlock_data();
    void sendStoresSlotAndUploadsOneBlock();
    void batchSendsEachRowToItsSlot();
};

void TestFennixHardware::load_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");
    // The entry is the combo index and equals the slot; the expected value is Load's return code:
    // 0 on success, 3 with no controller, -2 when the HID layer fails to start, and -4 when the
    // reply is too short.
    QTest::newRow("entry 3 loads slot 2") << 2 << true << 0 << 0 << "Slot2";
    QTest::newRow("entry 8 loads slot 7") << 7 << true << 0 << 0 << "Slot7";
    QTest::newRow("no controller") << 2 << false << 0 << 3 << "Edited";
    QTest::newRow("HID layer does not start") << 2 << true << -1 << -2 << "Edited";
    QTest::newRow("reply shorter than the image") << 5 << true << 0 << -4 << "Edited";
}

void TestFennixHardware::load()
{
    QFETCH(int, entry);
    QFETCH(bool, controller);
    QFETCH(int, initResult);
    QFETCH(int, expected);
    QFETCH(QString, name);
    if (controller) {
        const int id = AddFennix();
        for (int slot = 0; slot < fennix::kPresetSlots; ++slot)
            hidsim::SetSlotImage(id, slot, Bytes(NamedImage(qPrintable(QStringLiteral("Slot%1").arg(slot)), slot)));
        // Slot 5 holds nothing: its download announces no block at all.
        hidsim::SetSlotImage(id, 5, hidsim::Bytes());
    }
    hidsim::SetInitResult(initResult);
    const QByteArray before = Image(Edited());
    // The load dialog gets an empty path, 0 and the slot count; the check below expects its list
    // to hold 8 entries.
    CFennixLoadPresetDlg dlg(QString(), 0, fennix::kPresetSlots, nullptr);
    QCOMPARE(dlg.findChild<QComboBox*>("cmb_preset")->count(), 8);
    dlg.findChild<QComboBox*>("cmb_preset")->setCurrentIndex(entry);

    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    // receive.log is written only on a successful load.
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0) {
        QCOMPARE(int(Edited().m_preset.global.preset), entry);
        QCOMPARE(int(Edited().m_preset.global.padCalibration[7]), 200);
    } else {
        // Any failure leaves the edited preset's image byte for byte as it was.
        QCOMPARE(Image(Edited()), before);
    }
}

void TestFennixHardware::sendStoresSlotAndUploadsOneBlock_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("entry 1 is slot 0") << 0;
    QTest::newRow("entry 5 is slot 4") << 4;
    QTest::newRow("entry 8 is slot 7") << 7;
}

void TestFennixHardware::sendStoresSlotAndUploadsOneBlock()
{
    QFETCH(int, entry);
    const int id = AddFennix();
    // A changed field, so the uploaded image differs from the defaults.
    Edited().m_preset.key[3].CCNumber = 99;
    CFennixSendPresetDlg dlg(QString(), fennix::kPresetSlots, CFennixSendPresetDlg::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    // With no send made yet, SlotOfEditedPreset() selects the first entry, shown as "1".
    QCOMPARE(presets->currentText(), QString("1"));
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    // Send writes the chosen entry into the slot byte before serialising, so the controller stores
    // the image in that slot.
    QCOMPARE(int(Edited().m_preset.global.preset), entry);
    const QByteArray image = Image(Edited());
    QCOMPARE(image.size(), 397);
    // One block: the image and zeros up to 512 bytes.
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    // 397 image bytes plus 115 zero bytes fill one 512-byte block.
    QCOMPARE(stored.size(), 512);
    QCOMPARE(stored.left(397), image);
    QCOMPARE(stored.mid(397), QByteArray(512 - 397, '\0'));
    // The upload carried 512 data bytes, one report each: a single block.
    QCOMPARE(hidsim::CountWrites(hidsim::Packet::UploadData), 512);
    // The send log records the scene name on a CRLF-terminated line.
    QVERIFY(ReadAll(AppFile("send.log")).contains("Scene Name:Edited\r\n"));
    // After a send, SlotOfEditedPreset() returns the slot just used, so the next dialog opens on
    // it.
    QCOMPARE(CFennixSendPresetDlg::SlotOfEditedPreset(), entry);
}

void TestFennixHardware::batchSendsEachRowToItsSlot()
{
    const int id = AddFennix();
    QStringList files;
    for (int i = 0; i < 2; ++i) {
        FennixProtocolHelper helper;
        Name(helper, qPrintable(QStringLiteral("Batch%1").arg(i)));
        files << AppFile(QStringLiteral("batch%1.fennix").arg(i));
        // Each file holds its own preset, named Batch0 or Batch1, and is written under the Fennix
        // file tag at the image size.
        QCOMPARE(PresetFile::Write(files.last(), fennix::kFileTag, fennix::kImageSize, &helper),
                 int(PresetFile::kWritten));
    }
    const QByteArray edited = Image(Edited());
    CFennixBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>();
    // The list is filled after the dialog is shown, so QTRY waits for all 8 slot rows to appear.
    QTRY_COMPARE(list->count(), 8);
    // Two files dropped on slot 6: the first into slot 6, the second into slot 7.
    dlg.OnDropFiles(6, {files[0].toStdString(), files[1].toStdString()});
    // Send is queued on the event loop, and the QTRY below then waits up to 10 seconds for slot 7,
    // the last one written.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.OnClickBtn_Send(); });
    QTRY_VERIFY_WITH_TIMEOUT(!hidsim::SlotImage(id, 7).empty(), 10000);
    for (int i = 0; i < 2; ++i) {
        FennixProtocolHelper expected;
        Name(expected, qPrintable(QStringLiteral("Batch%1").arg(i)));
        // The expected image is the file's preset with the slot byte set to its target: 6 for the
        // first file, 7 for the second.
        expected.m_preset.global.preset = static_cast<unsigned char>(6 + i);
        QCOMPARE(Bytes(hidsim::SlotImage(id, 6 + i)).left(397), Image(expected));
        // Log files use 1-based slot numbers, so slots 6 and 7 log as 7 and 8.
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(7 + i))));
    }
    // Batch rows parse into presets of their own, so the edited preset must come out unchanged.
    QCOMPARE(Image(Edited()), edited);
}

QTEST_MAIN(TestFennixHardware)
#include "tst_fennix_hardware.moc"
