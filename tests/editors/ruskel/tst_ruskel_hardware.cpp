// The Ruskel hardware dialogs against a simulated controller: load and send of
// one slot, whose number the preset byte carries, and the batch send of preset
// files from presets of their own.
#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"
#include "HidSim.h"

#include "editors/ruskel/CRuskelAutoSendPersetDlg.h"
#include "editors/ruskel/CRuskelBatchSendPresetsDlg.h"
#include "editors/ruskel/CRuskelLoadPresetDlg.h"
#include "editors/ruskel/CRuskelSendPresetDlg.h"
#include "editors/ruskel/RuskelModel.h"

#include "Config.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

using namespace editor_test;

constexpr int kPresetByte = 50; // the image byte that names the slot an upload goes to


RuskelProtocolHelper& Edited() { return RuskelProtocolHelper::GetInstance(); }

void Name(RuskelProtocolHelper& helper, const char* name) { SetName(helper.m_preset.global.SceneName, name); }

QByteArray Image(RuskelProtocolHelper& helper) { return SerializedImage(helper, ruskel::kImageSize); }

int AddRuskel()
{
    return AddConfiguredController(ruskel::kDeviceType, ruskel::kProductCode,
                                   QStringLiteral("RUSKEL"), ruskel::kPresetSlots, kPresetByte);
}

QString WritePresetFile(const QString& file, const char* presetName)
{
    RuskelProtocolHelper helper;
    Name(helper, presetName);
    const QString path = AppFile(file);
    return PresetFile::Write(path, ruskel::kFileTag, ruskel::kImageSize, &helper) == PresetFile::kWritten ? path
                                                                                                         : QString();
}

} // namespace

class TestRuskelHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void load_data();
    void load();
    void sendStoresSlotInPresetByte_data();
    void sendStoresSlotInPresetByte();
    void batchSendSkipsRemovedFiles();
};

void TestRuskelHardware::initTestCase()
{
    AppDir();
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
    RuskelProtocolHelper helper;
    helper.SetPresetIndex(6);
    QCOMPARE(int(Image(helper).at(kPresetByte)), 6);
}

void TestRuskelHardware::init()
{
    hidsim::Reset();
    Edited().RestoreInitialState();
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

void TestRuskelHardware::load_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("blocks"); // what the controller announces; 0: as it holds
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");

    QTest::newRow("slot 4 (entry 5)") << 4 << 0 << 0 << "Slot4";
    QTest::newRow("slot 8 (entry 8)") << 7 << 0 << 0 << "Slot7";
    QTest::newRow("one block does not parse") << 4 << 1 << -4 << "Edited";
    QTest::newRow("three blocks overrun the buffer") << 4 << 3 << 3 << "Edited";
}

void TestRuskelHardware::load()
{
    QFETCH(int, entry);
    QFETCH(int, blocks);
    QFETCH(int, expected);
    QFETCH(QString, name);

    Name(Edited(), "Edited");
    const int id = AddRuskel();
    for (int slot = 0; slot < ruskel::kPresetSlots; ++slot) {
        RuskelProtocolHelper preset;
        Name(preset, qPrintable(QStringLiteral("Slot%1").arg(slot)));
        preset.SetPresetIndex(slot);
        hidsim::SetSlotImage(id, slot, Bytes(Image(preset)));
    }
    if (blocks > 0)
        hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, blocks});
    CRuskelLoadPresetDlg dlg(QString(), 0, ruskel::kPresetSlots, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->count(), 8);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0)
        QCOMPARE(int(Edited().m_preset.global.preset), entry);
}

void TestRuskelHardware::sendStoresSlotInPresetByte_data()
{
    QTest::addColumn<int>("presetByte");
    QTest::addColumn<int>("entry");

    QTest::newRow("opens on 4, sends to 8") << 3 << 7;
    QTest::newRow("opens on 1, sends to 1") << 0 << 0;
}

void TestRuskelHardware::sendStoresSlotInPresetByte()
{
    QFETCH(int, presetByte);
    QFETCH(int, entry);

    const int id = AddRuskel();
    Edited().SetPresetIndex(presetByte);
    CRuskelSendPresetDlg dlg(QString(), ruskel::kPresetSlots, CRuskelSendPresetDlg::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->currentIndex(), presetByte);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    QCOMPARE(int(Edited().m_preset.global.preset), entry);
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(ruskel::kImageSize), Image(Edited()));
    QVERIFY(QFile::exists(AppFile("send.log")));
    QCOMPARE(CRuskelSendPresetDlg::SlotOfEditedPreset(), entry);
}

void TestRuskelHardware::batchSendSkipsRemovedFiles()
{
    const int id = AddRuskel();
    const QString alpha = WritePresetFile("alpha.ruskel", "Alpha");
    const QString beta = WritePresetFile("beta.ruskel", "Beta");
    const QString gamma = WritePresetFile("gamma.ruskel", "Gamma");
    Name(Edited(), "Edited");
    const QByteArray edited = Image(Edited());

    CRuskelBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    QCOMPARE(list->count(), 8);
    QCOMPARE(Row(list, 0)->OnDropFile(alpha.toUtf8().constData()), 0);
    // A file of another model does not use up a row.
    QVERIFY(Row(list, 3)->OnDropFile(AppFile("missing.brelva").toUtf8().constData()) != 0);
    QCOMPARE(Row(list, 3)->OnDropFile(beta.toUtf8().constData()), 0);
    QCOMPARE(Row(list, 6)->OnDropFile(gamma.toUtf8().constData()), 0);
    // "X" forgets slot 7's file: it is not sent.
    Row(list, 6)->findChild<QPushButton*>("btn_remove")->click();

    QStringList shown;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &dlg, [&shown] {
        auto* slotDlg = qobject_cast<CRuskelAutoSendPersetDlg*>(QApplication::activeModalWidget());
        if (!slotDlg)
            return;
        const QString title = slotDlg->findChild<QLabel*>("text_tile")->text();
        if (shown.isEmpty() || shown.last() != title)
            shown << title;
    });
    watch.start(20);
    emit dlg.findChild<QPushButton*>("btn_send2")->pressed();
    watch.stop();

    QCOMPARE(shown, (QStringList{"Preset Slot 1", "Preset Slot 4"}));
    const struct
    {
        int slot;
        const char* name;
    } sent[] = {{0, "Alpha"}, {3, "Beta"}};
    for (const auto& s : sent) {
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(ruskel::kImageSize);
        QCOMPARE(int(stored.at(kPresetByte)), s.slot);
        RuskelProtocolHelper check;
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1))));
    }
    QVERIFY(hidsim::SlotImage(id, 6).empty());
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_7.log")));
    QCOMPARE(Image(Edited()), edited);
}

QTEST_MAIN(TestRuskelHardware)
#include "tst_ruskel_hardware.moc"
