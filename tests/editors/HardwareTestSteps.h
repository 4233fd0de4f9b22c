// Shared steps of the hardware-dialog tests: a simulated controller of a
// model's configuration row, preset images and files of a protocol helper,
// and a batch send watched slot dialog by slot dialog.
#pragma once

#include "HidSim.h"

#include "Config.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <cstring>

namespace hardware_test {

inline hidsim::Bytes ToSim(const QByteArray& data) { return hidsim::Bytes(data.begin(), data.end()); }
inline QByteArray FromSim(const hidsim::Bytes& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// A helper's preset name (a model whose Global record holds SceneName).
template <class Helper>
void SetPresetName(Helper& helper, const char* name)
{
    auto& field = helper.m_preset.global.SceneName;
    std::memset(field, 0, sizeof field);
    std::strncpy(field, name, sizeof field - 1);
}

// The helper's preset image, `size` bytes; empty when it does not serialise.
template <class Helper>
QByteArray ImageOf(Helper& helper, int size)
{
    QByteArray out(size, '\0');
    int length = out.size();
    return helper.Serialize(reinterpret_cast<unsigned char*>(out.data()), length) == 0 ? out.left(length)
                                                                                         : QByteArray();
}

// A simulated controller with the USB ids the configuration gives `deviceType`.
inline int AddController(int deviceType, int productCode, int slotCount, int slotOffset, const wchar_t* product)
{
    Config& config = Config::GetInstance();
    hidsim::ControllerSetup controller;
    controller.vendorId = static_cast<unsigned short>(config.GetVid(deviceType));
    controller.productId = static_cast<unsigned short>(config.GetPid(deviceType));
    controller.productCode = productCode;
    controller.slotCount = slotCount;
    controller.slotOffset = slotOffset;
    controller.product = product;
    return hidsim::AddController(controller);
}

// Writes the helper's preset as a preset file; the path, or empty on failure.
template <class Helper>
QString WritePresetFile(const QString& path, int fileTag, int imageSize, Helper& helper)
{
    return PresetFile::Write(path, fileTag, imageSize, &helper) == PresetFile::kWritten ? path : QString();
}

inline CPresetWidgetItemBase* BatchRow(QListWidget* list, int index)
{
    return qobject_cast<CPresetWidgetItemBase*>(list->itemWidget(list->item(index)));
}

// Presses the batch dialog's Send and returns the titles of the per-slot
// dialogs (of class SlotDialog) that came up, in order.
template <class SlotDialog>
QStringList SendAndWatchSlots(QWidget* batchDialog)
{
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, batchDialog, [&shown] {
        auto* slotDlg = qobject_cast<SlotDialog*>(QApplication::activeModalWidget());
        if (!slotDlg)
            return;
        const QString title = slotDlg->template findChild<QLabel*>(QStringLiteral("text_tile"))->text();
        if (shown.isEmpty() || shown.last() != title)
            shown << title;
    });
    watch.start(20);
    emit batchDialog->findChild<QPushButton*>(QStringLiteral("btn_send2"))->pressed();
    watch.stop();
    return shown;
}

} // namespace hardware_test
