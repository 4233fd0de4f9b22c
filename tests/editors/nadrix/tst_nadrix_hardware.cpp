// The Nadrix hardware dialogs against a simulated controller: load and send of
// one slot, whose number the preset byte carries, and the batch send of preset
// files from presets of their own.
#include "../EditorTestDir.h"
#include "HidSim.h"

#include "editors/nadrix/CNadrixAutoSendPersetDlg.h"
#include "editors/nadrix/CNadrixBatchSendPresetsDlg.h"
#include "editors/nadrix/CNadrixLoadPresetDlg.h"
#include "editors/nadrix/CNadrixSendPresetDlg.h"
#include "editors/nadrix/NadrixModel.h"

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

constexpr int kPresetByte = 50; // the image byte that names the slot an upload goes to

using editor_test::AppDir;
using editor_test::AppFile;

NadrixProtocolHelper& Edited() { return NadrixProtocolHelper::GetInstance(); }

void Name(NadrixProtocolHelper& helper, const char* name)
{
    std::memset(helper.m_preset.global.SceneName, 0, sizeof helper.m_preset.global.SceneName);
    std::strncpy(helper.m_preset.global.SceneName, name, sizeof helper.m_preset.global.SceneName - 1);
}

QByteArray Image(NadrixProtocolHelper& helper)
{
    QByteArray out(nadrix::kImageSize, '\0');
    int length = out.size();
    return helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), length) == 0 ? out.left(length)
                                                                                         : QByteArray();
}

hidsim::Bytes Bytes(const QByteArray& data) { return hidsim::Bytes(data.begin(), data.end()); }
QByteArray Bytes(const hidsim::Bytes& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

int AddNadrix()
{
    Config& config = Config::GetInstance();
    hidsim::ControllerSetup controller;
    controller.vendorId = static_cast<unsigned short>(config.GetVid(nadrix::kDeviceType));
    controller.productId = static_cast<unsigned short>(config.GetPid(nadrix::kDeviceType));
    controller.productCode = nadrix::kProductCode;
    controller.slotCount = nadrix::kPresetSlots;
    controller.slotOffset = kPresetByte;
    controller.product = L"NADRIX";
    return hidsim::AddController(controller);
}

QString WritePresetFile(const QString& file, const char* presetName)
{
    NadrixProtocolHelper helper;
    Name(helper, presetName);
    const QString path = AppFile(file);
    return PresetFile::Write(path, nadrix::kFileTag, nadrix::kImageSize, &helper) == PresetFile::kWritten ? path
                                                                                                         : QString();
}

CPresetWidgetItemBase* Row(QListWidget* list, int index)
{
    return qobject_cast<CPresetWidgetItemBase*>(list->itemWidget(list->item(index)));
}

} // namespace

class TestNadrixHardware : public QObject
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

void TestNadrixHardware::initTestCase()
{
    AppDir();
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
    NadrixProtocolHelper helper;
    helper.SetPresetIndex(6);
    QCOMPARE(int(Image(helper).at(kPresetByte)), 6);
}

void TestNadrixHardware::init()
{
    hidsim::Reset();
    Edited().RestoreInitialState();
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

void TestNadrixHardware::load_data()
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

void TestNadrixHardware::load()
{
    QFETCH(int, entry);
    QFETCH(int, blocks);
    QFETCH(int, expected);
    QFETCH(QString, name);

    Name(Edited(), "Edited");
    const int id = AddNadrix();
    for (int slot = 0; slot < nadrix::kPresetSlots; ++slot) {
        NadrixProtocolHelper preset;
        Name(preset, qPrintable(QStringLiteral("Slot%1").arg(slot)));
        preset.SetPresetIndex(slot);
        hidsim::SetSlotImage(id, slot, Bytes(Image(preset)));
    }
    if (blocks > 0)
        hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, blocks});
    CNadrixLoadPresetDlg dlg(QString(), 0, nadrix::kPresetSlots, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->count(), 8);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0)
        QCOMPARE(int(Edited().m_preset.global.preset), entry);
}

void TestNadrixHardware::sendStoresSlotInPresetByte_data()
{
    QTest::addColumn<int>("presetByte");
    QTest::addColumn<int>("entry");

    QTest::newRow("opens on 4, sends to 8") << 3 << 7;
    QTest::newRow("opens on 1, sends to 1") << 0 << 0;
}

void TestNadrixHardware::sendStoresSlotInPresetByte()
{
    QFETCH(int, presetByte);
    QFETCH(int, entry);

    const int id = AddNadrix();
    Edited().SetPresetIndex(presetByte);
    CNadrixSendPresetDlg dlg(QString(), nadrix::kPresetSlots, CNadrixSendPresetDlg::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->currentIndex(), presetByte);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    QCOMPARE(int(Edited().m_preset.global.preset), entry);
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(nadrix::kImageSize), Image(Edited()));
    QVERIFY(QFile::exists(AppFile("send.log")));
    QCOMPARE(CNadrixSendPresetDlg::SlotOfEditedPreset(), entry);
}

void TestNadrixHardware::batchSendSkipsRemovedFiles()
{
    const int id = AddNadrix();
    const QString alpha = WritePresetFile("alpha.nadrix", "Alpha");
    const QString beta = WritePresetFile("beta.nadrix", "Beta");
    const QString gamma = WritePresetFile("gamma.nadrix", "Gamma");
    Name(Edited(), "Edited");
    const QByteArray edited = Image(Edited());

    CNadrixBatchSendPresetsDlg dlg(0, nullptr);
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
        auto* slotDlg = qobject_cast<CNadrixAutoSendPersetDlg*>(QApplication::activeModalWidget());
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
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(nadrix::kImageSize);
        QCOMPARE(int(stored.at(kPresetByte)), s.slot);
        NadrixProtocolHelper check;
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1))));
    }
    QVERIFY(hidsim::SlotImage(id, 6).empty());
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_7.log")));
    QCOMPARE(Image(Edited()), edited);
}

QTEST_MAIN(TestNadrixHardware)
#include "tst_nadrix_hardware.moc"
