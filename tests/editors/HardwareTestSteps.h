// Steps the editors' hardware tests share: reading files, the batch-send row
// of a list, converting to and from the simulated controller's bytes, a
// simulated controller with the ids the configuration gives a device type, and
// the window's connection check.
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
#include <QtTest>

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

// A connection-check table: whether a controller is attached, what the HID
// layer's start returns, whether a check ran just before (with nothing
// attached), and the check's result and status text.
inline void AddConnectionCheckRows()
{
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("initResult");
    QTest::addColumn<bool>("checkedJustBefore");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("status");
    QTest::newRow("controller attached") << true << 0 << false << 0 << "Connected";
    QTest::newRow("no controller") << false << 0 << false << 0 << "Disconnected";
    QTest::newRow("HID layer does not start") << true << -1 << false << 0 << "Disconnected";
    QTest::newRow("within 100 ms of the last check: refused") << true << 0 << true << -2 << "Disconnected";
}

// The current row on `window`, whose controller is a `deviceType` one.
template <class Window>
void CheckConnectionResult(Window& window, int deviceType, int productCode)
{
    QFETCH(bool, controller);
    QFETCH(int, initResult);
    QFETCH(bool, checkedJustBefore);
    QFETCH(int, result);
    QFETCH(QString, status);
    struct SimulationReset
    {
        SimulationReset() { hidsim::Reset(); }
        ~SimulationReset() { hidsim::Reset(); }
    } simulation;
    if (checkedJustBefore)
        QCOMPARE(window.OnConnectDevice(), 0);
    if (controller)
        AddConfiguredController(deviceType, productCode, QStringLiteral("CONTROLLER"));
    hidsim::SetInitResult(initResult);

    QCOMPARE(window.OnConnectDevice(), result);
    QCOMPARE(window.StatusLabel()->text(), status);
}

} // namespace editor_test
