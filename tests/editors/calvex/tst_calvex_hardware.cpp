// The Calvex hardware dialogs against a simulated controller: load and send on
// the edited preset, and the batch send of preset files, whose rows parse into
// and send from presets of their own.
#include "HidSim.h"

#include "editors/calvex/CCalvexAutoSendPersetDlg.h"
#include "editors/calvex/CCalvexBatchSendPresetsDlg.h"
#include "editors/calvex/CCalvexLoadPresetDlg.h"
#include "editors/calvex/CCalvexSendPresetDlg.h"
#include "editors/calvex/CalvexModel.h"

#include "Config.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"

#include "../EditorTestDir.h"
#include "../HardwareTestSteps.h"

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

constexpr int kSlotByte = 51; // the image byte that names the slot an upload goes to

// The one shared helper that the load and send dialogs read into and send from. init restores it
// before every test, so each test starts from the same edited preset.
CalvexProtocolHelper& Edited() { return CalvexProtocolHelper::GetInstance(); }

void Name(CalvexProtocolHelper& helper, const char* name) { SetName(helper.m_preset.global.SceneName, name); }

// Serializes the helper's whole preset to calvex::kImageSize bytes. This is the form compared
// against what the simulated controller stores, and it also serves as a before-and-after snapshot
// of the edited preset.
QByteArray Image(CalvexProtocolHelper& helper) { return SerializedImage(helper, calvex::kImageSize); }

// Registers one simulated controller with the Calvex device type, product code, name, slot count
// and kSlotByte. It returns the id that hidsim::SetSlotImage and hidsim::SlotImage take.
int AddCalvex()
{
    return AddConfiguredController(calvex::kDeviceType, calvex::kProductCode,
                                   QStringLiteral("CALVEX"), calvex::kPresetSlots, kSlotByte);
}

// A preset file of the given name, slot byte and last button's CC.
QString WritePresetFile(const QString& name, const char* presetName, int slotByte, int fileTag = calvex::kFileTag)
{
    // A local helper rather than the shared one, so writing test files never alters the edited
    // preset.
    CalvexProtocolHelper helper;
    Name(helper, presetName);
    helper.m_preset.global.preset = static_cast<unsigned char>(slotByte);
    // A second marker besides the name: slot byte 12 gives CC 52 and slot byte 3 gives CC 43, the
    // values the batch-send test reads back from the controller.
    helper.m_preset.button[7].CCNumber = static_cast<unsigned char>(slotByte + 40);
    const QString path = AppFile(name);
    // An empty path means the write failed, and callers wrap the call in QVERIFY so a missing
    // fixture fails at once. A fileTag other than calvex::kFileTag, such as 52, marks the file as
    // another model's.
    if (PresetFile::Write(path, fileTag, calvex::kImageSize, &helper) != PresetFile::kWritten)
        return QString();
    return path;
}

} // namespace

class TestCalvexHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void load_data();
    void load();
    void sendWritesTheChosenSlotIntoThePreset();
    void sendOpensOnVisibleSlot_data();
    void sendOpensOnVisibleSlot();
    void dropsFillConsecutiveRows_data();
    void dropsFillConsecutiveRows();
    void batchSendsFilledRowsToTheirSlots();
};

void TestCalvexHardware::initTestCase()
{
    AppDir();
    // Lets std::vector<std::string>, the path list carried by the rows' _OnDropFiles signal, pass
    // through Qt's meta-type system.
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
    // Every hardware test needs the loaded configuration to give a non-zero product id for the
    // Calvex device type; without it the run stops here.
    QVERIFY(Config::GetInstance().GetPid(calvex::kDeviceType) != 0);
}

void TestCalvexHardware::init()
{
    // Clears simulated controllers and their slot images, so a controller added by one test is
    // never seen by the next.
    hidsim::Reset();
    Edited().RestoreInitialState();
    // Removes earlier logs so the checks on receive.log and send.log only see files written by the
    // current test.
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

void TestCalvexHardware::load_data()
{
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");
    // The third entry, index 2, reads slot 2, whose image carries the name Slot2, and Load returns
    // 0. Without a controller Load returns 3 and the edited name stays.
    QTest::newRow("entry 3 loads slot 2") << true << 0 << "Slot2";
    QTest::newRow("no controller") << false << 3 << "Edited";
}

void TestCalvexHardware::load()
{
    QFETCH(bool, controller);
    QFETCH(int, expected);
    QFETCH(QString, name);
    Name(Edited(), "Edited");
    if (controller) {
        const int id = AddCalvex();
        // Each slot image carries the name SlotN and slot byte N, so the name that arrives in the
        // edited preset tells which slot was read.
        for (int slot = 0; slot < calvex::kPresetSlots; ++slot) {
            CalvexProtocolHelper stored;
            Name(stored, qPrintable(QStringLiteral("Slot%1").arg(slot)));
            stored.m_preset.global.preset = static_cast<unsigned char>(slot);
            hidsim::SetSlotImage(id, slot, Bytes(Image(stored)));
        }
    }
    CCalvexLoadPresetDlg dlg(QString(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    // The list offers 16 entries whether or not a controller is present.
    QCOMPARE(presets->count(), 16);
    presets->setCurrentIndex(2);
    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    // receive.log appears only after a successful load.
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
}

void TestCalvexHardware::sendWritesTheChosenSlotIntoThePreset()
{
    const int id = AddCalvex();
    Edited().m_preset.global.preset = 5;
    // SlotOfEditedPreset turns the edited preset's slot byte into the entry the dialog opens on:
    // byte 5 is the sixth entry, shown as "6".
    CCalvexSendPresetDlg dlg(QString(), calvex::kPresetSlots, CCalvexSendPresetDlg::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->currentText(), QStringLiteral("6"));
    presets->setCurrentIndex(9);
    QCOMPARE(dlg.Send(), 0);
    // Send stores the chosen entry in the edited preset's slot byte before sending, so the image
    // in slot 9 equals the edited preset serialized with byte 9.
    QCOMPARE(int(Edited().m_preset.global.preset), 9);
    const QByteArray stored = Bytes(hidsim::SlotImage(id, 9));
    // The simulator keeps 1024 bytes per slot, and only the first kImageSize of them are the
    // preset image.
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(calvex::kImageSize), Image(Edited()));
    QVERIFY(!ReadAll(AppFile("send.log")).isEmpty());
}

void TestCalvexHardware::sendOpensOnVisibleSlot_data()
{
    QTest::addColumn<int>("slotByte");
    QTest::addColumn<int>("entry");
    // Bytes 0 to 15 name entries directly. Anything from 16 up, checked here at 16 and 255, opens
    // on the first entry.
    QTest::newRow("slot byte 15") << 15 << 15;
    QTest::newRow("slot byte 16 opens on entry 1") << 16 << 0;
    QTest::newRow("slot byte 255 opens on entry 1") << 255 << 0;
}

void TestCalvexHardware::sendOpensOnVisibleSlot()
{
    QFETCH(int, slotByte);
    QFETCH(int, entry);
    Edited().m_preset.global.preset = static_cast<unsigned char>(slotByte);
    QCOMPARE(CCalvexSendPresetDlg::SlotOfEditedPreset(), entry);
}

void TestCalvexHardware::dropsFillConsecutiveRows_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names"); // by row; empty: the row stays empty

    // Sixteen empty names, one per row, so a case only sets the rows it fills.
    const QStringList empty = QVector<QString>(16).toList();
    QStringList three = empty;
    // With three files dropped on row 14, first lands on 14 and second on 15, and third finds no
    // row after the last one.
    three[14] = "First";
    three[15] = "Second";
    QTest::newRow("three files on row 15") << 14 << QStringList{"first.calvex", "second.calvex", "third.calvex"}
                                           << three;
    QStringList damaged = empty;
    // The damaged file takes no row, so the next valid file lands on the start row 0.
    damaged[0] = "Second";
    QTest::newRow("a damaged file then a valid one on row 1") << 0 << QStringList{"damaged.calvex", "second.calvex"}
                                                              << damaged;
    QStringList foreign = empty;
    // The file with tag 52 is skipped, so third fills row 5, right after first on row 4.
    foreign[4] = "First";
    foreign[5] = "Third";
    QTest::newRow("another model's file is skipped") << 4
        << QStringList{"first.calvex", "foreign.calvex", "third.calvex"} << foreign;
}

void TestCalvexHardware::dropsFillConsecutiveRows()
{
    QFETCH(int, startRow);
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);

    // All fixtures are written for every data row so each case can pick any of them.
    QVERIFY(!WritePresetFile("first.calvex", "First", 1).isEmpty());
    QVERIFY(!WritePresetFile("second.calvex", "Second", 2).isEmpty());
    QVERIFY(!WritePresetFile("third.calvex", "Third", 3).isEmpty());
    QVERIFY(!WritePresetFile("foreign.calvex", "Foreign", 4, 52).isEmpty());
    {
        QFile damaged(AppFile("damaged.calvex"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Forty bytes of one repeated value, not written by PresetFile::Write; the damaged case
        // expects it to fill no row.
        damaged.write(QByteArray(40, '\x32'));
    }
    Name(Edited(), "Edited");
    const QByteArray edited = Image(Edited());

    CCalvexBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    QCOMPARE(list->count(), 16);
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(AppFile(file).toStdString());
    // Emitted as the row would emit it on a drop of several files. The dialog spreads the paths
    // over consecutive rows starting at startRow.
    emit Row(list, startRow)->_OnDropFiles(startRow, paths);

    for (int i = 0; i < 16; ++i) {
        CPresetWidgetItemBase* row = Row(list, i);
        // Rows keep their own slot indexes 0 to 15 whatever the drop did.
        QCOMPARE(row->GetSlotIndex(), i);
        QCOMPARE(row->HoldsFile(), !names[i].isEmpty());
        if (row->HoldsFile())
            QCOMPARE(dlg.SlotHelper(i)->GetPresetName(), names[i]);
    }
    // Dropping files only parses them into the rows' helpers; the edited preset's image stays byte
    // for byte the same.
    QCOMPARE(Image(Edited()), edited);
}

void TestCalvexHardware::batchSendsFilledRowsToTheirSlots()
{
    const int id = AddCalvex();
    // Files whose own slot bytes name other slots than their rows.
    const QString alpha = WritePresetFile("alpha.calvex", "Alpha", 12);
    const QString beta = WritePresetFile("beta.calvex", "Beta", 3);
    Name(Edited(), "Edited");
    const QByteArray edited = Image(Edited());

    CCalvexBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    // OnDropFile returns 0 when the file parses into the row.
    QCOMPARE(Row(list, 1)->OnDropFile(alpha.toUtf8().constData()), 0);
    QCOMPARE(Row(list, 8)->OnDropFile(beta.toUtf8().constData()), 0);

    QStringList shown;
    QTimer watch;
    // Polls every 20 ms for the per-slot send dialog and records each new title, skipping repeats
    // of the last one. The press is handled synchronously, so the timer can only fire inside event
    // loops the send itself runs, such as a modal dialog's.
    connect(&watch, &QTimer::timeout, &dlg, [&shown] {
        auto* slotDlg = qobject_cast<CCalvexAutoSendPersetDlg*>(QApplication::activeModalWidget());
        if (!slotDlg)
            return;
        const QString title = slotDlg->findChild<QLabel*>("text_tile")->text();
        if (shown.isEmpty() || shown.last() != title)
            shown << title;
    });
    watch.start(20);
    // The press runs the whole batch before returning, so the watch is stopped only after every
    // filled row was sent.
    emit dlg.findChild<QPushButton*>("btn_send2")->pressed();
    watch.stop();

    // Titles are one-based: row 1 shows "Preset Slot 2" and row 8 shows "Preset Slot 9".
    QCOMPARE(shown, (QStringList{"Preset Slot 2", "Preset Slot 9"}));
    const struct
    {
        int slot;
        const char* name;
        int buttonCc;
    } sent[] = {{1, "Alpha", 52}, {8, "Beta", 43}};
    for (const auto& s : sent) {
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(calvex::kImageSize);
        CalvexProtocolHelper check;
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        // The row, not the file's own slot byte, ends up in the sent image's slot byte.
        QCOMPARE(int(check.m_preset.global.preset), s.slot);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        QCOMPARE(int(check.m_preset.button[7].CCNumber), s.buttonCc);
        // One log per sent slot, named with the one-based slot number.
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1))));
    }
    // The slots named by the files' own slot bytes stay empty.
    for (int slot : {3, 12})
        QVERIFY(hidsim::SlotImage(id, slot).empty());
    // The edited preset was neither read into nor changed.
    QCOMPARE(Image(Edited()), edited);
}

QTEST_MAIN(TestCalvexHardware)
#include "tst_calvex_hardware.moc"
