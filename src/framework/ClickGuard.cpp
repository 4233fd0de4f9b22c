#include "ClickGuard.h"

#include "AutoCloseMessageBox.h"
#include "HardwareSteps.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>

qint64 CClickGuard::ProcessClockMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool CClickGuard::TryBegin()
{
    const qint64 now = ProcessClockMs();
    if (m_bActed && qAbs(now - m_nLastActionMs) < kMinIntervalMs)
        return false;
    m_bActed = true;
    m_nLastActionMs = now;
    return true;
}

void CClickGuard::End()
{
    m_bActed = true;
    m_nLastActionMs = ProcessClockMs();
}

bool RunGuardedTransfer(CClickGuard& guard, QWidget* dialog, QProgressBar* bar, QPushButton* actionButton,
                        QPushButton* closeButton, const std::function<int()>& action)
{
    if (bar)
        bar->setValue(0);
    if (!guard.TryBegin())
        return false;
    if (actionButton)
        actionButton->setEnabled(false);
    if (closeButton)
        closeButton->setEnabled(false);
    const int result = action();
    if (result != 0)
        HardwareSteps::ShowDeviceNotFound(dialog);
    if (actionButton)
        actionButton->setEnabled(true);
    if (closeButton)
        closeButton->setEnabled(true);
    // Clicks queued while the transfer blocked the event loop meet this time.
    guard.End();
    return true;
}

// The failure boxes live here, apart from the connection steps, so that the
// dialog bases can show them without linking the HID connection code.
namespace HardwareSteps {

void ShowDeviceNotFound(QWidget* parent)
{
    AutoCloseMessageBox::ShowFailed(parent, QStringLiteral("Device is not found."));
}

void ShowFileCorrupted(QWidget* parent)
{
    AutoCloseMessageBox::ShowFailed(parent, QStringLiteral("The file is corrupted."));
}

} // namespace HardwareSteps
