// The 100 ms guard of the Load and Send buttons, and the one monotonic clock
// that every guard of the process reads.
#pragma once

#include <QtGlobal>

#include <functional>

class QProgressBar;
class QPushButton;
class QWidget;

class CClickGuard
{
public:
    static constexpr qint64 kMinIntervalMs = 100;

    // Milliseconds on a monotonic clock shared by the whole process. Guards kept
    // across dialogs compare times of this one clock, never of two dialogs' own.
    static qint64 ProcessClockMs();

    // False when the previous action ended less than kMinIntervalMs ago; otherwise
    // records the start of a new action and returns true.
    bool TryBegin();
    // Records the end of the action; the next click is measured from here.
    void End();

    bool HasActed() const { return m_bActed; }

private:
    bool m_bActed = false;
    qint64 m_nLastActionMs = 0;
};

// The one guard of a dialog base, shared by every dialog of that kind in the
// process, whichever model opened it.
template <class DialogBase>
CClickGuard& SharedGuard()
{
    static CClickGuard guard;
    return guard;
}

// The guarded action shared by the Load and Send buttons: bar to 0, the guard,
// both buttons disabled around `action`, and the "Failed" box for a non-zero
// result. Returns false when the click was ignored by the guard.
bool RunGuardedTransfer(CClickGuard& guard, QWidget* dialog, QProgressBar* bar, QPushButton* actionButton,
                        QPushButton* closeButton, const std::function<int()>& action);
