// What the load, send and device-setup dialog bases do alike once their form is
// set up: the fixed frame, the empty progress bar, the button wiring, the slot
// combo and the step run shortly after the first show.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>

#include <functional>

class QComboBox;
class QDialog;
class QProgressBar;

namespace DialogSetup {

// No context-help button, fixed at the form's designed size.
void FixFrame(QDialog* dialog);

// The transfer dialogs' frame: the fixed frame with the model's icon and an
// empty 0..100 bar.
void PrepareTransferForm(QDialog* dialog, const QString& iconPath, QProgressBar* bar);

// The transfer form with its action and Close buttons wired to the dialog's slots.
template <class Dialog>
void SetUpTransferForm(Dialog* dialog, const QString& iconPath, QProgressBar* bar, QPushButton* actionButton,
                       void (Dialog::*onAction)(), QPushButton* closeButton, void (Dialog::*onClose)())
{
    PrepareTransferForm(dialog, iconPath, bar);
    QObject::connect(actionButton, &QPushButton::pressed, dialog, onAction);
    QObject::connect(closeButton, &QPushButton::pressed, dialog, onClose);
}

// The slot chosen in `combo` (its item data), 0 when none is current.
int SelectedSlot(const QComboBox* combo);

// Runs `step` 100 ms after the dialog's first show, unless it was closed by
// then. Later shows (restoring a minimised dialog) run nothing.
void RunAfterFirstShow(QDialog* dialog, bool& shownOnce, const std::function<void()>& step);

} // namespace DialogSetup
