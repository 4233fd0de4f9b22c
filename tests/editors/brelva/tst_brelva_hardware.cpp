// The Brelva hardware dialogs against a simulated controller: load, send and
// device setup on the edited preset, the progress they show as a transfer goes,
// and the batch send of preset files, whose rows parse into and send from
// presets of their own.
#include "HidSim.h"

#include "editors/brelva/BrelvaModel.h"
#include "editors/brelva/CBrelvaAutoSendPersetDlg.h"
#include "editors/brelva/CBrelvaBatchSendPresetsDlg.h"
#include "editors/brelva/CBrelvaLoadPresetDlg.h"
#include "editors/brelva/CBrelvaMIDISetupDlg.h"
#include "editors/brelva/CBrelvaSendPresetDlg.h"

#include "BrelvaProtocolHelper.h"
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
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace editor_test;

// initTestCase checks that global.preset lands on this byte, and AddBrelva hands the same byte to
// the simulated controller.
constexpr int kSlotByte = 51; // the image byte that names the slot an upload goes to

// The preset the load and send dialogs read into and send from; init restores it, and the
// batch-send tests check that it stays untouched.
BrelvaProtocolHelper& Edited() { return BrelvaProtocolHelper::GetInstance(); }

// SetName cuts the name so the field keeps its closing NUL.
void Name(BrelvaProtocolHelper& helper, const char* name) { SetName(helper.m_preset.global.SceneName, name); }

// The image is empty when Serialize refuses, which makes the later compares fail.
QByteArray Image(BrelvaProtocolHelper& helper) { return SerializedImage(helper, brelva::kImageSize); }

// A preset of the given name, its slot byte and first pad's note.
QByteArray NamedImage(const char* name, int slotByte, int firstNote)
{
    BrelvaProtocolHelper helper;
    Name(helper, name);
    helper.m_preset.global.preset = static_cast<unsigned char>(slotByte);
    helper.m_preset.pad[0].CCNumber = static_cast<unsigned char>(firstNote);
    return Image(helper);
}

// A Brelva controller with the configured ids: 16 slots, uploads stored in the
// slot their image's slot byte names.
int AddBrelva(const char* product = "BRELVA")
{
    return AddConfiguredController(brelva::kDeviceType, brelva::kProductCode,
                                   QString::fromLatin1(product), brelva::kPresetSlots, kSlotByte);
}

// A preset file as the editor writes it, of the given model's file tag.
QString WritePresetFile(const QString& name, const char* presetName, int slotByte, int fileTag = brelva::kFileTag)
{
    BrelvaProtocolHelper helper;
    Name(helper, presetName);
    helper.m_preset.global.preset = static_cast<unsigned char>(slotByte);
    const QString path = AppFile(name);
    if (PresetFile::Write(path, fileTag, brelva::kImageSize, &helper) != PresetFile::kWritten)
        return QString();
    return path;
}

// Only message boxes parented to owner are found.
bool ShowsDeviceNotFound(QWidget* owner)
{
    const QList<QMessageBox*> boxes = owner->findChildren<QMessageBox*>();
    return std::any_of(boxes.begin(), boxes.end(), [](QMessageBox* box) {
        return box->windowTitle() == QLatin1String("Failed") && box->text() == QLatin1String("Device is not found.");
    });
}

} // namespace

class TestBrelvaHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void load_data();
    void load();
    void currentSlotQuery_data();
    void currentSlotQuery();
    void sendToChosenSlot_data();
    void sendToChosenSlot();
    void sendOpensOnVisibleSlot_data();
    void sendOpensOnVisibleSlot();
    void sendFailureStillWritesDump_data();
    void sendFailureStillWritesDump();
    void deviceSetupListsControllers();
    void progressShownDuringTransfer_data();
    void progressShownDuringTransfer();

    void dropsFillConsecutiveRows_data();
    void dropsFillConsecutiveRows();
    void batchSendsFilledRowsToTheirSlots();
    void batchSendWithNoRowFilledSendsNothing();
};

// Registered so std::vector<std::string>, the argument of the _OnDropFiles signal emitted in
// dropsFillConsecutiveRows, can travel through Qt's meta-object system.
void TestBrelvaHardware::initTestCase()
{
    AppDir();
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
    // The slot byte the controller reads is the one the helper writes.
    BrelvaProtocolHelper helper;
    helper.m_preset.global.preset = 7;
    QCOMPARE(int(Image(helper).at(kSlotByte)), 7);
}

// Old logs are removed so the existence checks on receive.log, send.log and the per-slot logs see
// only this test's files.
void TestBrelvaHardware::init()
{
    hidsim::Reset();
    Edited().RestoreInitialState();
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

// A list entry index is the slot number: "entry 3" is index 2. The result codes are 0 for a load,
// 3 with no controller, -2 when the HID layer fails to start, -4 for an image too short to parse,
// and -1 with no entry chosen.
void TestBrelvaHardware::load_data()
{
    QTest::addColumn<int>("entry"); // list index; -1: no entry chosen
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("initResult");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name"); // the edited preset's name afterwards

    QTest::newRow("entry 3 loads slot 2") << 2 << true << 0 << 0 << "Slot2";
    QTest::newRow("entry 16 loads slot 15") << 15 << true << 0 << 0 << "Slot15";
    QTest::newRow("no controller") << 2 << false << 0 << 3 << "Edited";
    QTest::newRow("HID layer does not start") << 2 << true << -1 << -2 << "Edited";
    QTest::newRow("image too short to parse") << 4 << true << 0 << -4 << "Edited";
    QTest::newRow("no entry chosen: no slot addressed") << -1 << true << 0 << -1 << "Edited";
}

void TestBrelvaHardware::load()
{
    QFETCH(int, entry);
    QFETCH(bool, controller);
    QFETCH(int, initResult);
    QFETCH(int, expected);
    QFETCH(QString, name);

    Name(Edited(), "Edited");
    if (controller) {
        const int id = AddBrelva();
        // Every slot holds "SlotN" with slot byte N.
        for (int slot = 0; slot < brelva::kPresetSlots; ++slot)
            hidsim::SetSlotImage(id, slot, Bytes(NamedImage(qPrintable(QStringLiteral("Slot%1").arg(slot)), slot, 30)));
        // Slot 4 is overwritten with 100 bytes, too short to parse; the "image too short" row
        // picks entry 4.
        hidsim::SetSlotImage(id, 4, hidsim::Bytes(100, 7));
        // The current slot is 9, which shows that the load follows the chosen entry and not the
        // controller's current slot.
        hidsim::SetCurrentSlot(id, 9);
    }
    hidsim::SetInitResult(initResult);
    CBrelvaLoadPresetDlg dlg(QString(), 0, nullptr);
    dlg.findChild<QComboBox*>("cmb_preset")->setCurrentIndex(entry);

    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited().GetPresetName(), name);
    // receive.log is written only on a successful load.
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0) {
        QCOMPARE(int(Edited().m_preset.global.preset), entry);
        const QByteArray dump = ReadAll(AppFile("receive.log"));
        QVERIFY(dump.contains("Scene Name:" + name.toLatin1() + "\r\n"));
        // The slot is written as two digits with a leading zero: entry 2 gives "preset:02".
        QVERIFY(dump.contains(QStringLiteral("preset:%1\r\n").arg(entry, 2, 10, QLatin1Char('0')).toLatin1()));
    }
    if (entry < 0)
        QCOMPARE(hidsim::CountOpens(), 0);
}

// A reported slot from 0 to 15 selects that index. Slots 16 and 255, and a failed query, leave the
// choice as it was, or at index 0 when nothing was chosen.
void TestBrelvaHardware::currentSlotQuery_data()
{
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("before"); // list index before the query; -1: none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("after");

    QTest::newRow("slot 5 selects entry 6") << true << 5 << 0 << true << 5;
    QTest::newRow("slot 15 selects entry 16") << true << 15 << 0 << true << 15;
    QTest::newRow("slot 16 keeps entry 3") << true << 16 << 2 << true << 2;
    QTest::newRow("slot 255 on an empty choice: entry 1") << true << 255 << -1 << true << 0;
    QTest::newRow("failed query keeps entry 1") << false << 5 << 0 << false << 0;
    QTest::newRow("failed query on an empty choice: entry 1") << false << 5 << -1 << false << 0;
}

void TestBrelvaHardware::currentSlotQuery()
{
    QFETCH(bool, controller);
    QFETCH(int, reported);
    QFETCH(int, before);
    QFETCH(bool, ok);
    QFETCH(int, after);

    if (controller)
        hidsim::SetCurrentSlot(AddBrelva(), reported);
    CBrelvaLoadPresetDlg dlg(QString(), 0, nullptr);
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->count(), 16);
    // The list opens on index 0 before the test changes it.
    QCOMPARE(presets->currentIndex(), 0);
    presets->setCurrentIndex(before);

    const int result = dlg.GetBankIndex();
    // GetBankIndex returns 0 on success; any failure also shows "Device is not found."
    QCOMPARE(result == 0, ok);
    QCOMPARE(ShowsDeviceNotFound(&dlg), !ok);
    QCOMPARE(presets->currentIndex(), after);
    QCOMPARE(presets->currentText(), QString::number(after + 1));
}

void TestBrelvaHardware::sendToChosenSlot_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("entry 1 is slot 0") << 0;
    QTest::newRow("entry 16 is slot 15") << 15;
}

void TestBrelvaHardware::sendToChosenSlot()
{
    QFETCH(int, entry);
    const int id = AddBrelva();
    Name(Edited(), "Outgoing");
    // Both the preset's slot byte and the dialog start at 4; the chosen entry must override both.
    Edited().m_preset.global.preset = 4;
    CBrelvaSendPresetDlg dlg(QString(), brelva::kPresetSlots, 4, 0, nullptr);
    dlg.findChild<QComboBox*>("cmb_preset")->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    QCOMPARE(int(Edited().m_preset.global.preset), entry);
    const QByteArray image = Image(Edited());
    QCOMPARE(int(image.at(kSlotByte)), entry);
    // The controller holds exactly the image, zero-padded to whole blocks.
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    // The 1024 bytes are the image followed by zeros up to a whole number of blocks.
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(brelva::kImageSize), image);
    QCOMPARE(stored.mid(brelva::kImageSize), QByteArray(1024 - brelva::kImageSize, '\0'));
    for (int slot = 0; slot < brelva::kPresetSlots; ++slot)
        if (slot != entry)
            QVERIFY(hidsim::SlotImage(id, slot).empty());
    QVERIFY(ReadAll(AppFile("send.log"))
                .contains(QStringLiteral("preset:%1\r\n").arg(entry, 2, 10, QLatin1Char('0')).toLatin1()));
    // The next send dialog opens on that slot.
    QCOMPARE(CBrelvaSendPresetDlg::SlotOfEditedPreset(), entry);
}

// Slot bytes 16 and 255 are outside 0 to 15, so SlotOfEditedPreset opens on entry 1. A raw 200
// leaves no entry chosen; Send then returns -1 without opening the controller, and the slot byte
// stays 200.
void TestBrelvaHardware::sendOpensOnVisibleSlot_data()
{
    QTest::addColumn<int>("slotByte");
    QTest::addColumn<bool>("checked"); // opened on SlotOfEditedPreset(), else on the raw byte
    QTest::addColumn<int>("entry");    // list index the dialog shows
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sentTo");   // -1: nothing sent

    QTest::newRow("slot byte 6") << 6 << true << 6 << 0 << 6;
    QTest::newRow("slot byte 16 opens on entry 1") << 16 << true << 0 << 0 << 0;
    QTest::newRow("slot byte 255 opens on entry 1") << 255 << true << 0 << 0 << 0;
    QTest::newRow("slot byte 200 handed on as is: nothing sent") << 200 << false << -1 << -1 << -1;
}

void TestBrelvaHardware::sendOpensOnVisibleSlot()
{
    QFETCH(int, slotByte);
    QFETCH(bool, checked);
    QFETCH(int, entry);
    QFETCH(int, result);
    QFETCH(int, sentTo);

    const int id = AddBrelva();
    Edited().m_preset.global.preset = static_cast<unsigned char>(slotByte);
    const int current = checked ? CBrelvaSendPresetDlg::SlotOfEditedPreset() : slotByte;
    CBrelvaSendPresetDlg dlg(QString(), brelva::kPresetSlots, current, 0, nullptr);
    dlg.show();
    auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
    QVERIFY(presets->isVisible());
    QCOMPARE(presets->currentIndex(), entry);
    QCOMPARE(presets->currentText(), entry < 0 ? QString() : QString::number(entry + 1));

    QCOMPARE(dlg.Send(), result);
    for (int slot = 0; slot < brelva::kPresetSlots; ++slot)
        QCOMPARE(hidsim::SlotImage(id, slot).empty(), slot != sentTo);
    // The slot byte is rewritten only when something was sent.
    QCOMPARE(int(Edited().m_preset.global.preset), sentTo < 0 ? slotByte : sentTo);
    QCOMPARE(QFile::exists(AppFile("send.log")), sentTo >= 0);
    if (sentTo < 0)
        QCOMPARE(hidsim::CountOpens(), 0);
}

// The result codes match load's: -2 when the HID layer fails to start, and 3 for a missing
// controller or a broken transfer.
void TestBrelvaHardware::sendFailureStillWritesDump_data()
{
    QTest::addColumn<int>("initResult");
    QTest::addColumn<bool>("controller");
    QTest::addColumn<bool>("uploadFails");
    QTest::addColumn<int>("expected");

    QTest::newRow("HID layer does not start") << -1 << true << false << -2;
    QTest::newRow("no controller") << 0 << false << false << 3;
    QTest::newRow("transfer broken off") << 0 << true << true << 3;
}

void TestBrelvaHardware::sendFailureStillWritesDump()
{
    QFETCH(int, initResult);
    QFETCH(bool, controller);
    QFETCH(bool, uploadFails);
    QFETCH(int, expected);

    if (controller) {
        const int id = AddBrelva();
        if (uploadFails) {
            // Every UploadData write to this controller fails, so the transfer breaks off after it
            // has started.
            hidsim::Fault fault;
            fault.controller = id;
            fault.packet = hidsim::Packet::UploadData;
            fault.kind = hidsim::FaultKind::WriteFails;
            hidsim::AddFault(fault);
        }
    }
    hidsim::SetInitResult(initResult);
    CBrelvaSendPresetDlg dlg(QString(), brelva::kPresetSlots, 7, 0, nullptr);
    QCOMPARE(dlg.Send(), expected);
    // send.log and the slot byte are written even though the send fails.
    QVERIFY(ReadAll(AppFile("send.log")).contains("preset:07\r\n"));
    QCOMPARE(int(Edited().m_preset.global.preset), 7);
}

void TestBrelvaHardware::deviceSetupListsControllers()
{
    const int first = AddBrelva("BRELVA");
    const int second = AddBrelva("BRELVA");
    CBrelvaMIDISetupDlg dlg(0, nullptr);
    dlg.OnClickBtn_Refresh();
    auto* list = dlg.findChild<QListWidget*>("listwidget_device");
    // The device list always has 16 rows; rows past the controllers found stay empty.
    QCOMPARE(list->count(), 16);
    QCOMPARE(list->item(0)->text(), QStringLiteral("BRELVA 01"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("BRELVA 02"));
    for (int i = 2; i < 16; ++i)
        QVERIFY2(list->item(i)->text().isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(list->currentRow(), 0);

    list->setCurrentRow(1);
    // Clearing the log leaves only Apply's writes to count.
    hidsim::ClearLog();
    QCOMPARE(dlg.OnClickBtn_Apply(), 0);
    QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);
    // Apply checks the connection of the selected controller only.
    QCOMPARE(hidsim::CountWrites(hidsim::Packet::ConnectionCheck, second), 1);
    QCOMPARE(hidsim::CountWrites(hidsim::Packet::ConnectionCheck, first), 0);
    dlg.OnClickBtn_OK();
    // After OK the dialog reports Accepted and keeps the index chosen before Apply.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);
}

void TestBrelvaHardware::progressShownDuringTransfer_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::newRow("load") << "load";
    QTest::newRow("send") << "send";
    QTest::newRow("batch-send slot") << "slot";
}

void TestBrelvaHardware::progressShownDuringTransfer()
{
    QFETCH(QString, transfer);
    const int id = AddBrelva();
    hidsim::SetSlotImage(id, 3, Bytes(NamedImage("Stored", 3, 30)));
    // About 50 ms per preset, as a controller's reports take their time.
    hidsim::SetLatencyMicroseconds(25);
    BrelvaProtocolHelper slotPreset;
    Name(slotPreset, "Slot");

    // The unique_ptr owns whichever dialog is built; each run lambda holds a raw pointer that
    // stays valid while the dialog lives.
    std::unique_ptr<QDialog> dialog;
    std::function<int()> run;
    if (transfer == QLatin1String("load")) {
        auto* load = new CBrelvaLoadPresetDlg(QString(), 0, nullptr);
        run = [load] {
            load->findChild<QComboBox*>("cmb_preset")->setCurrentIndex(3);
            return load->Load();
        };
        dialog.reset(load);
    } else if (transfer == QLatin1String("send")) {
        auto* send = new CBrelvaSendPresetDlg(QString(), brelva::kPresetSlots, 3, 0, nullptr);
        run = [send] { return send->Send(); };
        dialog.reset(send);
    } else {
        auto* slot = new CBrelvaAutoSendPersetDlg(0, 3, &slotPreset, nullptr);
        run = [slot] { return slot->OnSned(); };
        dialog.reset(slot);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* bar = dialog->findChild<QProgressBar*>("progressBar");
    // A slot dialog sends on its own shortly after it shows; once that is
    // done, the same send is run again here, where it can be watched.
    if (transfer == QLatin1String("slot")) {
        QTRY_COMPARE(bar->value(), 100);
        bar->setValue(0);
    }
    // ProgressPaintedDuring runs the transfer and records each value the bar was painted with,
    // along with the transfer's result.
    const PaintedProgress painted = ProgressPaintedDuring(bar, run);

    QCOMPARE(painted.result, 0);
    // The paints came without the event loop running during the transfer.
    QVERIFY(!painted.eventLoopRan);
    // The bar was painted with the transfer under way, not only at its end.
    QVERIFY2(painted.values.size() >= 50, qPrintable(QStringLiteral("%1 paints").arg(painted.values.size())));
    QVERIFY(std::is_sorted(painted.values.begin(), painted.values.end()));
    // The values never drop, start below 10 and end at 100.
    QVERIFY(painted.values.first() < 10);
    QCOMPARE(painted.values.last(), 100);
}

// Three files dropped on row 14 fill rows 14 and 15 only, and the third has no row. Another
// model's file is skipped without leaving a gap, so "Second" lands on row 1.
void TestBrelvaHardware::dropsFillConsecutiveRows_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names"); // by row, empty: the row stays empty

    QStringList empty;
    for (int i = 0; i < 16; ++i)
        empty << QString();
    QStringList three = empty;
    three[14] = "First";
    three[15] = "Second";
    QTest::newRow("three files on row 14") << 14 << QStringList{"first.brelva", "second.brelva", "third.brelva"}
                                           << three;
    QStringList good = empty;
    good[0] = "First";
    good[1] = "Second";
    QTest::newRow("another model's file between two on row 0")
        << 0 << QStringList{"first.brelva", "foreign.brelva", "second.brelva"} << good;
}

void TestBrelvaHardware::dropsFillConsecutiveRows()
{
    QFETCH(int, startRow);
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);

    QVERIFY(!WritePresetFile("first.brelva", "First", 1).isEmpty());
    QVERIFY(!WritePresetFile("second.brelva", "Second", 2).isEmpty());
    QVERIFY(!WritePresetFile("third.brelva", "Third", 3).isEmpty());
    // Tag 52 is not brelva::kFileTag, so the batch dialog rejects this file.
    QVERIFY(!WritePresetFile("foreign.brelva", "Foreign", 4, 52).isEmpty());
    Name(Edited(), "Edited");
    const QByteArray edited = Image(Edited());

    CBrelvaBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    QCOMPARE(list->count(), 16);
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(AppFile(file).toStdString());
    // One signal carries every path; the dialog places them from startRow on.
    emit Row(list, startRow)->_OnDropFiles(startRow, paths);

    for (int i = 0; i < 16; ++i) {
        CPresetWidgetItemBase* row = Row(list, i);
        QVERIFY(row);
        QCOMPARE(row->GetSlotIndex(), i);
        QCOMPARE(row->HoldsFile(), !names[i].isEmpty());
        if (row->HoldsFile()) {
            QCOMPARE(row->findChild<QLabel*>("text_persername")->text(), names[i]);
            // Each filled row parses into its own helper, reached through SlotHelper.
            QCOMPARE(dlg.SlotHelper(i)->GetPresetName(), names[i]);
        }
        // No row's helper is the edited singleton, which is also why the edited image stays the
        // same.
        QVERIFY(dlg.SlotHelper(i) != &Edited());
    }
    QCOMPARE(Image(Edited()), edited);
}

void TestBrelvaHardware::batchSendsFilledRowsToTheirSlots()
{
    const int id = AddBrelva();
    const QString alpha = WritePresetFile("alpha.brelva", "Alpha", 9);
    const QString beta = WritePresetFile("beta.brelva", "Beta", 12);
    Name(Edited(), "Edited");
    Edited().m_preset.global.preset = 5;
    const QByteArray edited = Image(Edited());

    CBrelvaBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
    // OnDropFile returns 0 once the file is parsed into the row.
    QCOMPARE(Row(list, 0)->OnDropFile(alpha.toUtf8().constData()), 0);
    QCOMPARE(Row(list, 3)->OnDropFile(beta.toUtf8().constData()), 0);

    // Note each per-slot dialog that comes up.
    QStringList shown;
    // Every 20 ms the timer notes the active modal widget's title, recording a title only when it
    // changes. Emit returns only after the sends, so the timer can fire only from event loops run
    // during the emit.
    QTimer watch;
    connect(&watch, &QTimer::timeout, &dlg, [&shown] {
        auto* slotDlg = qobject_cast<CBrelvaAutoSendPersetDlg*>(QApplication::activeModalWidget());
        if (!slotDlg)
            return;
        const QString title = slotDlg->findChild<QLabel*>("text_tile")->text();
        if (shown.isEmpty() || shown.last() != title)
            shown << title;
    });
    watch.start(20);
    emit dlg.findChild<QPushButton*>("btn_send2")->pressed();
    watch.stop();

    // Titles count slots from 1: rows 0 and 3 are "Preset Slot 1" and "Preset Slot 4".
    QCOMPARE(shown, (QStringList{"Preset Slot 1", "Preset Slot 4"}));
    const struct
    {
        int slot;
        const char* name;
    } sent[] = {{0, "Alpha"}, {3, "Beta"}};
    for (const auto& s : sent) {
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(brelva::kImageSize);
        // The files held slot bytes 9 and 12; each is sent with its row's slot instead.
        QCOMPARE(int(stored.at(kSlotByte)), s.slot);
        BrelvaProtocolHelper check;
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        // The controller holds exactly the row helper's image, so the slot byte was written into
        // that helper before it was serialised.
        QCOMPARE(stored, Image(*static_cast<BrelvaProtocolHelper*>(dlg.SlotHelper(s.slot))));
        // Log names count slots from 1: slot 3 writes send_preset_slot_4.log.
        const QByteArray dump = ReadAll(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1)));
        QVERIFY(dump.contains(QByteArray("Scene Name:") + s.name + "\r\n"));
    }
    for (int slot : {1, 2, 4, 5, 15})
        QVERIFY(hidsim::SlotImage(id, slot).empty());
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_2.log")));
    QVERIFY(!QFile::exists(AppFile("send.log")));
    // The edited preset was neither read into nor changed.
    QCOMPARE(Image(Edited()), edited);
    // The batch dialog stays open after the sends.
    QVERIFY(dlg.isVisible());
}

void TestBrelvaHardware::batchSendWithNoRowFilledSendsNothing()
{
    AddBrelva();
    CBrelvaBatchSendPresetsDlg dlg(0, nullptr);
    dlg.show();
    QCOMPARE(dlg.findChild<QListWidget*>("listwidget_perset")->count(), 16);
    bool slotDialogShown = false;
    // 150 ms is inside the 250 ms wait below, so the check runs while a per-slot dialog would
    // still be up.
    QTimer::singleShot(150, &dlg, [&slotDialogShown] {
        slotDialogShown = qobject_cast<CBrelvaAutoSendPersetDlg*>(QApplication::activeModalWidget()) != nullptr;
    });
    emit dlg.findChild<QPushButton*>("btn_send2")->pressed();
    QTest::qWait(250);
    QVERIFY(!slotDialogShown);
    QCOMPARE(hidsim::CountOpens(), 0);
    // No per-slot log is written, and the controller is never opened.
    QVERIFY(QDir(AppDir().path()).entryList({"send_preset_slot_*.log"}, QDir::Files).isEmpty());
}

QTEST_MAIN(TestBrelvaHardware)
#include "tst_brelva_hardware.moc"
