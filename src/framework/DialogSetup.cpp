/*
 * Shared frame setup for the transfer and setup dialogs. Call FixFrame after setupUi, because it
 * freezes whatever size the dialog has at that moment.
 */
#include "DialogSetup.h"

#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QProgressBar>
#include <QTimer>

namespace DialogSetup {

void FixFrame(QDialog* dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setFixedSize(dialog->size());
}

void PrepareTransferForm(QDialog* dialog, const QString& iconPath, QProgressBar* bar)
{
    FixFrame(dialog);
    dialog->setWindowIcon(QIcon(iconPath));
    bar->setRange(0, 100);
    bar->setValue(0);
}

int SelectedSlot(const QComboBox* combo)
{
    // With an entry current, its item data is read as an int, and data that does not convert also
    // gives 0.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void RunAfterFirstShow(QDialog* dialog, bool& shownOnce, const std::function<void()>& step)
{
    if (shownOnce)
        return;
    // The flag is set before the timer starts, so another show inside the 100 ms schedules nothing
    // more.
    shownOnce = true;
    // The timer is bound to the dialog, so a dialog deleted first cancels it.
    QTimer::singleShot(100, dialog, [dialog, step] {
        // A dialog hidden by the time the timer fires skips the step, and the flag stays set, so
        // the step never runs.
        if (dialog->isVisible())
            step();
    });
}

} // namespace DialogSetup
