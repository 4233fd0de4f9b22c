/*
 * Runs each hardware step on a short-lived connection. MakeConnection reads the USB ids for the
 * model's device type, and every step then calls Init and one operation. Load and Send move a
 * preset image between the controller and a ProtocolHelperBase, then write the helper's readable
 * dump into the application directory. The query and list steps fill Qt widgets with the
 * controller's answers. Each connection is scoped so that it is destroyed before a dump is written
 * or a message box is shown.
 */
#include "HardwareSteps.h"

#include "AppDir.h"
#include "AutoCloseMessageBox.h"
#include "Config.h"
#include "ProtocolHelperBase.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>

#include <vector>

namespace HardwareSteps {

ConnectionPtr MakeConnection(const HardwareModel& model)
{
    // Both ids come from the configuration row of model.deviceType, read each time a connection is
    // built.
    const int vid = Config::GetInstance().GetVid(model.deviceType);
    const int pid = Config::GetInstance().GetPid(model.deviceType);
    // A factory takes precedence over kind, which is consulted only when no factory is set.
    if (model.factory)
        return model.factory(model.productCode, vid, pid);
    switch (model.kind) {
    case ConnectionKind::ProductChecked:
        return std::make_unique<midi_ctrl::CConnectHid_Impl>(model.productCode, vid, pid);
    case ConnectionKind::Generic:
        break;
    }
    return std::make_unique<midi_ctrl::CConnectHidBase>(model.productCode, vid, pid);
}

int ChosenSlot(const QComboBox* presets, int slotCount)
{
    // With a slotCount of 4, item data 3 gives 3. Data 4, negative data, data that does not
    // convert and a list with nothing current all give -1.
    if (!presets || presets->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int slot = presets->currentData().toInt(&ok);
    return ok && slot >= 0 && slot < slotCount ? slot : -1;
}

int VisibleSlot(int slot, int slotCount)
{
    // With a slotCount of 4, slot 7 or -1 gives 0.
    return slot >= 0 && slot < slotCount ? slot : 0;
}

int LoadPreset(const HardwareModel& model, int deviceIndex, int slot, ProtocolHelperBase* helper, QProgressBar* bar,
               int bufferSize)
{
    // A negative buffer size gives an empty buffer.
    std::vector<unsigned char> buffer(static_cast<size_t>(qMax(bufferSize, 0)), 0);
    int result = kOk;
    {
        ConnectionPtr connection = MakeConnection(model);
        if (connection->Init() != 0) {
            result = kHidLayerFailed;
        } else {
            // length goes in as the buffer size, and Receive sets it to the bytes received. It is
            // checked against the buffer before Parse reads that many bytes.
            int length = static_cast<int>(buffer.size());
            if (connection->Receive(deviceIndex, buffer.data(), length, static_cast<signed char>(slot),
                                    MakeProgressPainter(bar))
                != 0)
                result = kTransferFailed;
            else if (!helper || length < 0 || length > static_cast<int>(buffer.size())
                     || helper->Parse(buffer.data(), length) != 0)
                result = kParseFailed;
        }
    }
    // The dump is written after the connection's block has ended, and only after a successful
    // parse.
    if (result == kOk)
        WriteDump(helper, QStringLiteral("receive.log"));
    return result;
}

int SendPreset(const HardwareModel& model, int deviceIndex, int slot, ProtocolHelperBase* helper, int imageSize,
               QProgressBar* bar, const QString& dumpFileName)
{
    // This -1 has the same value as kNoSlotChosen.
    if (!helper)
        return -1;
    if (slot >= 0)
        helper->SetPresetIndex(slot);
    std::vector<unsigned char> buffer(static_cast<size_t>(qMax(imageSize, 0)), 0);
    int length = static_cast<int>(buffer.size());
    // Serialize sets length to the image's byte count, and the bounds are checked before that many
    // bytes are sent.
    const int serialized = helper->Serialize(buffer.data(), length);
    if (serialized != 0)
        return serialized;
    if (length < 0 || length > static_cast<int>(buffer.size()))
        return -1;
    // The dump is written before the connection opens, so it exists even when Init or Send fails.
    WriteDump(helper, dumpFileName);

    ConnectionPtr connection = MakeConnection(model);
    if (connection->Init() != 0)
        return kHidLayerFailed;
    if (connection->Send(deviceIndex, buffer.data(), length, MakeProgressPainter(bar)) != 0)
        return kTransferFailed;
    return kOk;
}

int QueryCurrentSlot(const HardwareModel& model, int deviceIndex, QComboBox* presets, QWidget* dialog)
{
    // The result stays kHidLayerFailed when Init fails. Otherwise it is whatever GetBankIndex
    // returns.
    int result = kHidLayerFailed;
    int slot = -1;
    {
        ConnectionPtr connection = MakeConnection(model);
        if (connection->Init() == 0)
            result = connection->GetBankIndex(deviceIndex, slot);
    }
    if (result == 0) {
        // A slot the list does not offer leaves the selection as it was.
        if (presets && slot >= 0 && slot < presets->count())
            presets->setCurrentIndex(slot);
    } else {
        ShowDeviceNotFound(dialog);
    }
    // A list that is still without a current entry, after success or failure, falls back to its
    // first entry.
    if (presets && presets->count() > 0 && presets->currentIndex() < 0)
        presets->setCurrentIndex(0);
    return result;
}

void RefreshDeviceList(const HardwareModel& model, QListWidget* list, int& deviceCount, int& deviceIndex,
                       int& lastSelected, int rows)
{
    if (!list)
        return;
    list->clear();
    std::vector<std::string> names;
    deviceCount = MakeConnection(model)->GetDeviceCount(names);
    // An index at or past the count resets to 0. With no controllers found, the index becomes 0
    // and no row is made current.
    if (deviceIndex >= deviceCount)
        deviceIndex = 0;
    // All `rows` rows are always created. A row beyond the found controllers stays blank but still
    // carries its index in UserRole.
    for (int i = 0; i < rows; ++i) {
        QString text;
        // Names are numbered from 1 with two digits, so controller 0 named "X" reads "X 01".
        if (i < deviceCount && i < static_cast<int>(names.size()))
            text = QString::asprintf("%s %.2d", names[static_cast<size_t>(i)].c_str(), i + 1);
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, i);
        // The row is 4 px narrower than the list and 26 px high. A list narrower than 4 px keeps
        // the default size hint.
        if (list->width() >= 4)
            item->setSizeHint(QSize(list->width() - 4, 26));
        // Rows alternate between light grey for even indexes and darker grey for odd ones.
        item->setBackground(QBrush(i % 2 == 0 ? QColor(242, 242, 242) : QColor(217, 217, 217)));
        item->setTextAlignment(Qt::AlignCenter);
    }
    if (deviceCount > 0) {
        list->setCurrentRow(deviceIndex);
        lastSelected = deviceIndex;
    }
}

int CheckConnect(const HardwareModel& model, int deviceIndex)
{
    // No Init is called before CheckConnect here, unlike IsConnected.
    return MakeConnection(model)->CheckConnect(deviceIndex);
}

bool IsConnected(const HardwareModel& model, int deviceIndex)
{
    ConnectionPtr connection = MakeConnection(model);
    return connection->Init() == 0 && connection->CheckConnect(deviceIndex) == 0;
}

void ShowConnectionStatus(QWidget* parent, bool connected)
{
    AutoCloseMessageBox::Show(parent, connected ? QMessageBox::Information : QMessageBox::Warning,
                              QStringLiteral("STATUS"),
                              connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"),
                              AutoCloseMessageBox::kStatusDelayMs);
}

midi_ctrl::ProgressCallback MakeProgressPainter(QProgressBar* bar)
{
    // A null bar gives an empty callback.
    if (!bar)
        return {};
    // QPointer becomes null when the bar is deleted, so a late call does nothing.
    QPointer<QProgressBar> target(bar);
    return [target](int percent) {
        // A progress bar repaints itself at once (not through the event loop,
        // which runs only after the transfer) whenever a new value changes
        // its look.
        if (target)
            target->setValue(percent);
    };
}

QString SlotDumpFileName(int slot, const QString& pattern)
{
    // Slot 0 gives "send_preset_slot_1.log" with the default pattern.
    return pattern.arg(slot + 1);
}

QString AppFilePath(const QString& fileName)
{
    return QDir(midi_ctrl::ApplicationDirPath()).filePath(fileName);
}

int WriteDump(ProtocolHelperBase* helper, const QString& fileName)
{
    if (!helper)
        return -1;
    // The full path is passed to the helper as UTF-8 bytes. A null helper gives -1.
    return helper->ToReadableFile(AppFilePath(fileName).toUtf8().constData());
}

} // namespace HardwareSteps
