// The Vintor hardware dialogs against a simulated controller: load and send
// of the edited preset, device setup, and the batch send of preset files,
// whose rows parse into and send from presets of their own.
#include "HidSim.h"

#include "editors/vintor/CVintorAutoSendPersetDlg.h"
#include "editors/vintor/CVintorBatchSendPresetsDlg.h"
#include "editors/vintor/CVintorLoadPresetDlg.h"
#include "editors/vintor/CVintorMIDISetupDlg.h"
#include "editors/vintor/CVintorSendPresetDlg.h"
#include "editors/vintor/VintorModel.h"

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

// initTestCase checks that the helper's serialised image carries global.preset at this offset,
// which the simulated controller uses to choose the slot.
constexpr int kSlotByte = 50; // the image byte that names the slot an upload goes to

// The shared helper, whose preset the load and send dialogs read from and write to.
VintorProtocolHelper& Edited() { return VintorProtocolHelper::GetInstance(); }

void Name(VintorProtocolHelper& helper, const char* name) { SetName(helper.m_preset.global.PresetName, name); }

// The helper's preset serialised at the Vintor image size, the form the simulated controller
// stores and returns.
QByteArray Image(VintorProtocolHelper& helper) { return SerializedImage(helper, vintor::kImageSize); }

// A Vintor controller with the configured ids: 16 slots, uploads stored in the
// slot their image's slot byte names.
int AddVintor()
{
    // Returns the simulator id that later hidsim calls use to reach this controller's slots.
    return AddConfiguredController(vintor::kDeviceType, vintor::kProductCode,
                                   QStringLiteral("VINTOR"), vintor::kPresetSlots, kSlotByte);
}

// Each file gets its own name and knob-0 CC so that stored slots can be matched back to files. An
// empty path is returned when PresetFile::Write does not report kWritten.
QString WritePresetFile(const QString& name, const char* presetName, int firstCC)
{
    VintorProtocolHelper helper;
    Name(helper, presetName);
    helper.m_preset.knob[0].CCNumber = static_cast<unsigned char>(firstCC);
    const QString path = AppFile(name);
    if (PresetFile::Write(path, vintor::kFileTag, vintor::kImageSize, &helper) != PresetFile::kWritten)
        return QString();
    return path;
}

} // namespace

class TestVintorHardware : public QObject
{
    Q_OBJECT
private slots:
    // AppDir is called first so the test directory exists before the configuration loads and
    // before the dialogs write logs.
    void initTestCase()
    {
        AppDir();
        // Registers std::vector<std::string> with Qt's meta-type system before any dialog is
        // built; OnDropFiles takes its file names in this type.
        qRegisterMetaType<std::vector<std::string>>();
        Config::GetInstance().Load();
        // The slot byte the controller reads is the one the helper writes.
        VintorProtocolHelper helper;
        helper.m_preset.global.preset = 7;
        // Guards kSlotByte: a preset number of 7 must appear as 7 at that offset of the image.
        QCOMPARE(int(Image(helper).at(kSlotByte)), 7);
    }

    // Removing the logs ensures that the exists and contains checks see only files written by the
    // current test.
    void init()
    {
        hidsim::Reset();
        Edited().RestoreInitialState();
        for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
            QFile::remove(AppFile(f));
    }

    // entry is the combo index, so index 6 is the seventh entry and loads slot 6. With no
    // controller Load returns 3; when slot 4 holds a short image it returns -4. In both failures
    // the edited name stays "Edited".
    void load_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry 7 loads slot 6") << 6 << true << 0 << "Slot6";
        QTest::newRow("no controller") << 6 << false << 3 << "Edited";
        QTest::newRow("short image does not parse") << 4 << true << -4 << "Edited";
    }

    void load()
    {
        QFETCH(int, entry);
        QFETCH(bool, controller);
        QFETCH(int, expected);
        QFETCH(QString, name);
        Name(Edited(), "Edited");
        if (controller) {
            const int id = AddVintor();
            // Every slot gets a parseable image named after its slot, so a successful load shows
            // which slot was read.
            for (int slot = 0; slot < vintor::kPresetSlots; ++slot) {
                VintorProtocolHelper helper;
                Name(helper, qPrintable(QStringLiteral("Slot%1").arg(slot)));
                helper.m_preset.global.preset = static_cast<unsigned char>(slot);
                hidsim::SetSlotImage(id, slot, Bytes(Image(helper)));
            }
            // Replaces slot 4 with 100 bytes, shorter than an image, for the row that must fail to
            // parse.
            hidsim::SetSlotImage(id, 4, hidsim::Bytes(100, 7));
        }
        CVintorLoadPresetDlg dlg(QString(), 0, nullptr);
        dlg.findChild<QComboBox*>("cmb_preset")->setCurrentIndex(entry);
        QCOMPARE(dlg.Load(), expected);
        QCOMPARE(Edited().GetPresetName(), name);
        // receive.log is written only when Load returns 0, and it carries the loaded name on a
        // CRLF-ended line.
        QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
        if (expected == 0)
            QVERIFY(ReadAll(AppFile("receive.log")).contains("Preset Name:" + name.toLatin1() + "\r\n"));
    }

    // The combo starts on the edited preset's slot, 4. Sending to entry 11 also sets global.preset
    // to 11, so the image taken after Send already carries 11 and must equal the first block
    // stored in slot 11. Slot 4 stays empty.
    void sendToTheTwelfthEntry()
    {
        const int id = AddVintor();
        Name(Edited(), "Outgoing");
        Edited().m_preset.global.preset = 4;
        CVintorSendPresetDlg dlg(QString(), vintor::kPresetSlots, CVintorSendPresetDlg::SlotOfEditedPreset(), 0,
                                 nullptr);
        auto* presets = dlg.findChild<QComboBox*>("cmb_preset");
        QCOMPARE(presets->currentIndex(), 4);
        presets->setCurrentIndex(11);

        QCOMPARE(dlg.Send(), 0);
        QCOMPARE(int(Edited().m_preset.global.preset), 11);
        const QByteArray image = Image(Edited());
        // Two 512-byte blocks: the image, then zeros.
        const QByteArray stored = Bytes(hidsim::SlotImage(id, 11));
        QCOMPARE(stored.size(), 1024);
        QCOMPARE(stored.left(vintor::kImageSize), image);
        QCOMPARE(stored.mid(vintor::kImageSize), QByteArray(1024 - vintor::kImageSize, '\0'));
        QVERIFY(hidsim::SlotImage(id, 4).empty());
        QVERIFY(ReadAll(AppFile("send.log")).contains("preset:11\r\n"));
    }

    // A preset number of 200 is out of range, so the combo starts at index 0. Send fails with 3
    // when there is no controller, yet the preset number becomes 0 and the log still records it in
    // two digits.
    void sendWithoutControllerKeepsTheSlotAndTheDump()
    {
        Edited().m_preset.global.preset = 200;
        CVintorSendPresetDlg dlg(QString(), vintor::kPresetSlots, CVintorSendPresetDlg::SlotOfEditedPreset(), 0,
                                 nullptr);
        QCOMPARE(dlg.findChild<QComboBox*>("cmb_preset")->currentIndex(), 0);
        QCOMPARE(dlg.Send(), 3);
        QCOMPARE(int(Edited().m_preset.global.preset), 0);
        QVERIFY(ReadAll(AppFile("send.log")).contains("preset:00\r\n"));
    }

    // The list always has 16 rows: the two controllers fill rows 0 and 1 and the rest are blank.
    // The index passed as 5 becomes 0 after refresh, and OK takes the selected row.
    void deviceSetupListsControllers()
    {
        AddVintor();
        AddVintor();
        CVintorMIDISetupDlg dlg(5, nullptr);
        dlg.OnClickBtn_Refresh();
        auto* list = dlg.findChild<QListWidget*>();
        QCOMPARE(list->count(), 16);
        QCOMPARE(list->item(0)->text(), QStringLiteral("VINTOR 01"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("VINTOR 02"));
        QCOMPARE(list->item(2)->text(), QString());
        QCOMPARE(dlg.GetCurrentDeviceIndex(), 0);
        list->setCurrentRow(1);
        dlg.OnClickBtn_OK();
        QCOMPARE(dlg.GetCurrentDeviceIndex(), 1);
    }

    // Files are dropped on rows 0, 3 and 7. Each must reach its own slot with the slot byte
    // rewritten to that row, while the edited preset is left untouched.
    void batchSendsFilledRowsToTheirSlots()
    {
        const int id = AddVintor();
        const QString files[] = {WritePresetFile("a.vintor", "Alpha", 30), WritePresetFile("b.vintor", "Beta", 40),
                                 WritePresetFile("c.vintor", "Gamma", 50)};
        Name(Edited(), "Edited");
        Edited().m_preset.global.preset = 5;
        const QByteArray edited = Image(Edited());

        CVintorBatchSendPresetsDlg dlg(0, nullptr);
        dlg.show();
        auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
        QCOMPARE(list->count(), 16);
        const int rows[] = {0, 3, 7};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Row(list, rows[i])->OnDropFile(files[i].toUtf8().constData()), 0);

        QStringList shown;
        // Every 20 ms the timer records the title of the modal per-slot dialog, if one is up, and
        // skips a repeat of the last title, giving one entry per slot sent.
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dlg, [&shown] {
            auto* slotDlg = qobject_cast<CVintorAutoSendPersetDlg*>(QApplication::activeModalWidget());
            if (!slotDlg)
                return;
            const QString title = slotDlg->findChild<QLabel*>("text_tile")->text();
            if (shown.isEmpty() || shown.last() != title)
                shown << title;
        });
        watch.start(20);
        // The timer can only fire while this call runs a nested event loop, as the modal per-slot
        // dialogs do, so watch is stopped straight after it.
        emit dlg.findChild<QPushButton*>("btn_send2")->pressed();
        watch.stop();

        // Titles count slots from 1: rows 0, 3 and 7 show as slots 1, 4 and 8.
        QCOMPARE(shown, (QStringList{"Preset Slot 1", "Preset Slot 4", "Preset Slot 8"}));
        const char* names[] = {"Alpha", "Beta", "Gamma"};
        for (int i = 0; i < 3; ++i) {
            const QByteArray stored = Bytes(hidsim::SlotImage(id, rows[i])).left(vintor::kImageSize);
            // The stored slot byte equals the row, not the value in the file, which was 0 for
            // every file.
            QCOMPARE(int(stored.at(kSlotByte)), rows[i]);
            VintorProtocolHelper check;
            QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
            QCOMPARE(check.GetPresetName(), QString::fromLatin1(names[i]));
            QCOMPARE(int(check.m_preset.knob[0].CCNumber), 30 + 10 * i);
            // Per-slot logs are numbered from 1 as the titles are.
            QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(rows[i] + 1))));
        }
        for (int slot : {1, 2, 4, 5, 15})
            QVERIFY(hidsim::SlotImage(id, slot).empty());
        // The edited preset was neither read into nor changed.
        QCOMPARE(Image(Edited()), edited);
    }

    // Dropping four names on row 14 fills rows in order from 14: "One" lands in 14. The empty
    // d2.brelva is not taken, so "Three" lands in 15, the last row. Row 13, above the drop, stays
    // empty with its remove button hidden.
    void droppedFilesFillRowsFromTheDropOn()
    {
        const QString good1 = WritePresetFile("d1.vintor", "One", 1);
        const QString good2 = WritePresetFile("d3.vintor", "Three", 3);
        const QString good3 = WritePresetFile("d4.vintor", "Four", 4);
        QFile other(AppFile("d2.brelva"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        CVintorBatchSendPresetsDlg dlg(0, nullptr);
        dlg.show();
        auto* list = dlg.findChild<QListWidget*>("listwidget_perset");
        dlg.OnDropFiles(14, {good1.toStdString(), AppFile("d2.brelva").toStdString(), good2.toStdString(),
                             good3.toStdString()});
        QCOMPARE(dlg.SlotHelper(14)->GetPresetName(), QStringLiteral("One"));
        QCOMPARE(dlg.SlotHelper(15)->GetPresetName(), QStringLiteral("Three"));
        QVERIFY(!Row(list, 13)->findChild<QPushButton*>("btn_remove")->isVisibleTo(Row(list, 13)));
    }
};

QTEST_MAIN(TestVintorHardware)
#include "tst_vintor_hardware.moc"
