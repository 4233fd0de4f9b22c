#include "AutoCloseMessageBox.h"

#include <QTimer>

namespace AutoCloseMessageBox {

QMessageBox* Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, int delayMs)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The constructor skips NoButton, and an empty box would get an OK button
    // when shown; setting it explicitly keeps the box without buttons.
    box->setStandardButtons(QMessageBox::NoButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // A box without buttons ignores close() (it has no escape button), so the
    // timer ends it through done(), which also honours WA_DeleteOnClose.
    QTimer::singleShot(delayMs, box, [box]() { box->done(0); });
    box->show();
    return box;
}

QMessageBox* ShowFailed(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Warning, QStringLiteral("Failed"), text, kFailedDelayMs);
}

QMessageBox* ShowSucceed(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Information, QStringLiteral("Succeed"), text, kSucceedDelayMs);
}

QMessageBox* ShowStatus(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Information, QStringLiteral("STATUS"), text, kStatusDelayMs);
}

} // namespace AutoCloseMessageBox
