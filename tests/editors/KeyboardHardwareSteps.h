// The hardware dialogs of a keyboard editor against a simulated controller,
// written once for the models that share them: load and send of one slot,
// whose number the preset byte carries, and the batch send of preset files
// from presets of their own. `M` names the model:
//   Helper, LoadDialog, SendDialog, BatchSendDialog, AutoSendDialog;
//   kDeviceType, kProductCode, kPresetSlots, kImageSize, kFileTag,
//   kFileExtension, kProduct (the controller's product name).
// A test class calls these from its slots.
#pragma once

#include "EditorTestDir.h"
#include "HardwareTestSteps.h"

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
#include <string>
#include <vector>

// Describes, as the struct `Model`, a keyboard model whose classes carry the
// family's names: C<Name>LoadPresetDlg, <Name>ProtocolHelper, <ns>::kImageSize, ...
#define KEYBOARD_TEST_MODEL(Name, ns, product)                              \
    struct Model                                                            \
    {                                                                       \
        using Helper = Name##ProtocolHelper;                                \
        using LoadDialog = C##Name##LoadPresetDlg;                          \
        using SendDialog = C##Name##SendPresetDlg;                          \
        using BatchSendDialog = C##Name##BatchSendPresetsDlg;               \
        using AutoSendDialog = C##Name##AutoSendPersetDlg;                  \
        static constexpr int kDeviceType = ns::kDeviceType;                 \
        static constexpr int kProductCode = ns::kProductCode;               \
        static constexpr int kPresetSlots = ns::kPresetSlots;               \
        static constexpr int kImageSize = ns::kImageSize;                   \
        static constexpr int kFileTag = ns::kFileTag;                       \
        static constexpr const char* kFileExtension = ns::kFileExtension;   \
        static constexpr const char* kProduct = product;                    \
    }

namespace keyboard_test {

constexpr int kPresetByte = 50; // the image byte that names the slot an upload goes to

using namespace editor_test;

// The singleton preset that the load and send dialogs read and write. Load and send results are
// checked on it.
template <class M>
typename M::Helper& Edited()
{
    return M::Helper::GetInstance();
}

template <class Helper>
void Name(Helper& helper, const char* name)
{
    // Sets the field that GetPresetName reads back: a failed load still reports "Edited".
    SetName(helper.m_preset.global.SceneName, name);
}

template <class M>
QByteArray Image(typename M::Helper& helper)
{
    return SerializedImage(helper, M::kImageSize);
}

template <class M>
int AddController()
{
    // The controller has kPresetSlots slots and files each upload under the slot named by image
    // byte 50. The returned id addresses its slot images.
    return AddConfiguredController(M::kDeviceType, M::kProductCode, QString::fromLatin1(M::kProduct), M::kPresetSlots,
                                   kPresetByte);
}

// `<stem>.<extension>` holding a default preset named `presetName`.
template <class M>
QString WritePresetFile(const char* stem, const char* presetName)
{
    // A local helper, not the singleton, so writing a file never changes the edited preset.
    typename M::Helper helper;
    Name(helper, presetName);
    const QString path = AppFile(QStringLiteral("%1.%2").arg(QLatin1String(stem), QLatin1String(M::kFileExtension)));
    // Returns an empty path when the file could not be written.
    return PresetFile::Write(path, M::kFileTag, M::kImageSize, &helper) == PresetFile::kWritten ? path : QString();
}

template <class M>
void InitTestCase()
{
    // Creates the temporary directory and sets PE_APP_DIR before Config::Load reads the
    // application directory.
    AppDir();
    qRegisterMetaType<std::vector<std::string>>();
    Config::GetInstance().Load();
    typename M::Helper helper;
    helper.SetPresetIndex(6);
    // Confirms that SetPresetIndex lands in byte 50, which every slot check below relies on.
    QCOMPARE(int(Image<M>(helper).at(kPresetByte)), 6);
}

template <class M>
void Init()
{
    // Resets the simulator, the singleton and leftover logs, so each test's log-existence checks
    // see only its own logs.
    hidsim::Reset();
    Edited<M>().RestoreInitialState();
    for (const QString& f : QDir(AppDir().path()).entryList({"*.log"}, QDir::Files))
        QFile::remove(AppFile(f));
}

inline void LoadData()
{
    QTest::addColumn<int>("entry");
    // blocks is the count the controller announces, and expected is what Load returns.
    QTest::addColumn<int>("blocks"); // what the controller announces; 0: as it holds
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("name");

    QTest::newRow("slot 4 (entry 5)") << 4 << 0 << 0 << "Slot4";
    QTest::newRow("slot 8 (entry 8)") << 7 << 0 << 0 << "Slot7";
    // A one-block announcement makes Load return -4, a three-block one makes it return 3. In both
    // cases the edited preset keeps its name.
    QTest::newRow("one block does not parse") << 4 << 1 << -4 << "Edited";
    QTest::newRow("three blocks overrun the buffer") << 4 << 3 << 3 << "Edited";
}

template <class M>
void Load()
{
    QFETCH(int, entry);
    QFETCH(int, blocks);
    QFETCH(int, expected);
    QFETCH(QString, name);

    // Naming the edited preset first makes a failed load visible: the name stays "Edited".
    Name(Edited<M>(), "Edited");
    const int id = AddController<M>();
    // Every slot holds an image whose name and preset byte both give its own number, so the loaded
    // image shows which slot was read.
    for (int slot = 0; slot < M::kPresetSlots; ++slot) {
        typename M::Helper preset;
        Name(preset, qPrintable(QStringLiteral("Slot%1").arg(slot)));
        preset.SetPresetIndex(slot);
        hidsim::SetSlotImage(id, slot, Bytes(Image<M>(preset)));
    }
    // Only with a nonzero column is the DownloadRequest2 reply faulted to announce `blocks`
    // blocks.
    if (blocks > 0)
        hidsim::AddFault({id, hidsim::Packet::DownloadRequest2, hidsim::FaultKind::BlockCount, 1, blocks});
    typename M::LoadDialog dlg(QString(), 0, M::kPresetSlots, nullptr);
    auto* presets = dlg.template findChild<QComboBox*>("cmb_preset");
    // Eight entries must be listed, so the entries 4 and 7 used by the rows exist.
    QCOMPARE(presets->count(), 8);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Load(), expected);
    QCOMPARE(Edited<M>().GetPresetName(), name);
    // receive.log is written only when the load succeeds.
    QCOMPARE(QFile::exists(AppFile("receive.log")), expected == 0);
    if (expected == 0)
        QCOMPARE(int(Edited<M>().m_preset.global.preset), entry);
}

inline void SendData()
{
    QTest::addColumn<int>("presetByte");
    QTest::addColumn<int>("entry");

    QTest::newRow("opens on 4, sends to 8") << 3 << 7;
    QTest::newRow("opens on 1, sends to 1") << 0 << 0;
}

template <class M>
void SendStoresSlotInPresetByte()
{
    QFETCH(int, presetByte);
    QFETCH(int, entry);

    const int id = AddController<M>();
    // Set before the dialog is built, so its list opens on the preset byte's entry.
    Edited<M>().SetPresetIndex(presetByte);
    typename M::SendDialog dlg(QString(), M::kPresetSlots, M::SendDialog::SlotOfEditedPreset(), 0, nullptr);
    auto* presets = dlg.template findChild<QComboBox*>("cmb_preset");
    QCOMPARE(presets->currentIndex(), presetByte);
    presets->setCurrentIndex(entry);

    QCOMPARE(dlg.Send(), 0);
    QCOMPARE(int(Edited<M>().m_preset.global.preset), entry);
    const QByteArray stored = Bytes(hidsim::SlotImage(id, entry));
    // The simulated slot stores 1024 bytes. Only the first kImageSize must equal the edited image,
    // which now carries the chosen entry.
    QCOMPARE(stored.size(), 1024);
    QCOMPARE(stored.left(M::kImageSize), Image<M>(Edited<M>()));
    QVERIFY(QFile::exists(AppFile("send.log")));
    // After the send, SlotOfEditedPreset reports the entry just sent to.
    QCOMPARE(M::SendDialog::SlotOfEditedPreset(), entry);
}

template <class M>
void BatchSendSkipsRemovedFiles()
{
    const int id = AddController<M>();
    const QString alpha = WritePresetFile<M>("alpha", "Alpha");
    const QString beta = WritePresetFile<M>("beta", "Beta");
    const QString gamma = WritePresetFile<M>("gamma", "Gamma");
    Name(Edited<M>(), "Edited");
    // The edited image is captured before the batch send, to show at the end that the batch leaves
    // it unchanged.
    const QByteArray edited = Image<M>(Edited<M>());

    typename M::BatchSendDialog dlg(0, nullptr);
    dlg.show();
    auto* list = dlg.template findChild<QListWidget*>("listwidget_perset");
    QCOMPARE(list->count(), 8);
    // OnDropFile returns 0 when the row accepts the file.
    QCOMPARE(Row(list, 0)->OnDropFile(alpha.toUtf8().constData()), 0);
    // A file of another model does not use up a row.
    QVERIFY(Row(list, 3)->OnDropFile(AppFile("missing.brelva").toUtf8().constData()) != 0);
    QCOMPARE(Row(list, 3)->OnDropFile(beta.toUtf8().constData()), 0);
    QCOMPARE(Row(list, 6)->OnDropFile(gamma.toUtf8().constData()), 0);
    // "X" forgets slot 7's file: it is not sent.
    Row(list, 6)->template findChild<QPushButton*>("btn_remove")->click();

    QStringList shown;
    QTimer watch;
    // Every 20 ms this records the title of the active per-slot dialog, once per new title. The
    // timer can only fire because the sends run event loops inside the pressed() emission.
    QObject::connect(&watch, &QTimer::timeout, &dlg, [&shown] {
        auto* slotDlg = qobject_cast<typename M::AutoSendDialog*>(QApplication::activeModalWidget());
        if (!slotDlg)
            return;
        const QString title = slotDlg->template findChild<QLabel*>("text_tile")->text();
        if (shown.isEmpty() || shown.last() != title)
            shown << title;
    });
    watch.start(20);
    emit dlg.template findChild<QPushButton*>("btn_send2")->pressed();
    watch.stop();

    // Only rows 0 and 3 still hold files, so two slot dialogs come up, titled one-based.
    QCOMPARE(shown, (QStringList{"Preset Slot 1", "Preset Slot 4"}));
    const struct
    {
        int slot;
        const char* name;
    } sent[] = {{0, "Alpha"}, {3, "Beta"}};
    for (const auto& s : sent) {
        const QByteArray stored = Bytes(hidsim::SlotImage(id, s.slot)).left(M::kImageSize);
        // The batch send rewrites byte 50 to each target slot.
        QCOMPARE(int(stored.at(kPresetByte)), s.slot);
        typename M::Helper check;
        // Parse returns 0 for a well-formed image, so the stored bytes are a whole preset.
        QCOMPARE(check.Parse(reinterpret_cast<const unsigned char*>(stored.constData()), stored.size()), 0);
        QCOMPARE(check.GetPresetName(), QString::fromLatin1(s.name));
        QVERIFY(QFile::exists(AppFile(QStringLiteral("send_preset_slot_%1.log").arg(s.slot + 1))));
    }
    // The removed row's slot 6 was never written, and no log was written for it.
    QVERIFY(hidsim::SlotImage(id, 6).empty());
    QVERIFY(!QFile::exists(AppFile("send_preset_slot_7.log")));
    QCOMPARE(Image<M>(Edited<M>()), edited);
}

} // namespace keyboard_test
