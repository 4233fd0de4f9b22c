// Steps the editors' hardware tests share: reading files, the batch-send row
// of a list, converting to and from the simulated controller's bytes, and a
// simulated controller with the ids the configuration gives a device type.
#pragma once

#include "HidSim.h"
#include "PresetTestSteps.h"

#include "Config.h"
#include "PresetFile.h"
#include "PresetWidgetItemBase.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace editor_test {

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The batch-send row widget of the `index`-th list row.
inline CPresetWidgetItemBase* Row(QListWidget* list, int index)
{
    return qobject_cast<CPresetWidgetItemBase*>(list->itemWidget(list->item(index)));
}

inline hidsim::Bytes Bytes(const QByteArray& data) { return hidsim::Bytes(data.begin(), data.end()); }
inline QByteArray Bytes(const hidsim::Bytes& data)
{
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// A simulated controller answering with `deviceType`'s configured ids.
inline hidsim::ControllerSetup ConfiguredController(int deviceType, int productCode, const QString& product,
                                                    int slotCount = 1, int slotOffset = -1)
{
    Config& config = Config::GetInstance();
    hidsim::ControllerSetup controller;
    controller.vendorId = static_cast<unsigned short>(config.GetVid(deviceType));
    controller.productId = static_cast<unsigned short>(config.GetPid(deviceType));
    controller.productCode = productCode;
    controller.slotCount = slotCount;
    controller.slotOffset = slotOffset;
    controller.product = product.toStdWString();
    return controller;
}

inline int AddConfiguredController(int deviceType, int productCode, const QString& product, int slotCount = 1,
                                   int slotOffset = -1)
{
    return hidsim::AddController(ConfiguredController(deviceType, productCode, product, slotCount, slotOffset));
}

// Writes the helper's preset as a preset file; the path, or empty on failure.
template <class Helper>
QString WriteHelperPresetFile(const QString& path, int fileTag, int imageSize, Helper& helper)
{
    return PresetFile::Write(path, fileTag, imageSize, &helper) == PresetFile::kWritten ? path : QString();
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

// What a progress bar showed while a transfer ran: its value at each paint
// event, and whether the event loop ran meanwhile (it must not: a timer or a
// click handled then could start another exchange on the connection).
struct PaintedProgress
{
    QList<int> values;
    bool eventLoopRan = false;
    int result = 0;
};

inline PaintedProgress ProgressPaintedDuring(QProgressBar* bar, const std::function<int()>& transfer)
{
    class Sampler : public QObject
    {
    public:
        Sampler(QProgressBar* bar, QList<int>& values) : m_bar(bar), m_values(values) { bar->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_bar && event->type() == QEvent::Paint)
                m_values << m_bar->value();
            return false;
        }

    private:
        QProgressBar* m_bar;
        QList<int>& m_values;
    };

    PaintedProgress painted;
    QObject context;
    QTimer::singleShot(0, &context, [&painted] { painted.eventLoopRan = true; });
    {
        Sampler sampler(bar, painted.values);
        painted.result = transfer();
    }
    return painted;
}

} // namespace editor_test
