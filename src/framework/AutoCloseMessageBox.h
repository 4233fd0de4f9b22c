// Non-modal message boxes that close (and free) themselves after a fixed delay,
// so results can be shown without stopping the user.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace AutoCloseMessageBox {

constexpr int kFailedDelayMs = 1500;
constexpr int kSucceedDelayMs = 500;
constexpr int kStatusDelayMs = 1000;

// The box has no buttons; a single-shot timer bound to the box closes it and
// the box deletes itself on close. Returns the box (useful to tests only).
QMessageBox* Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, int delayMs);

// Warning icon, title "Failed", closed after 1500 ms.
QMessageBox* ShowFailed(QWidget* parent, const QString& text);
// Information icon, title "Succeed", closed after 500 ms.
QMessageBox* ShowSucceed(QWidget* parent, const QString& text);
// Information icon, title "STATUS", closed after 1000 ms ("Connected"/"Disconnected").
QMessageBox* ShowStatus(QWidget* parent, const QString& text);

} // namespace AutoCloseMessageBox
