// The Quorin window's control buttons: pads, knobs and the pad-bank stepper.
// Pads and knobs copy whole records by drag and drop, also between windows.
#pragma once

#include "editors/quorin/QuorinPreset.h"

#include "kit/RecordButton.h"
#include "kit/StepButton.h"

#include <QPushButton>

class QLabel;
class QMimeData;

// MIME format and kind words of the drag payload.
inline constexpr const char* kQuorinDragFormat = "application/key_data";
inline constexpr const char* kQuorinKnobKind = "KNBO";
inline constexpr const char* kQuorinPadKind = "TriggerPad";

class CPadButton : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CPadButton(QWidget* parent = nullptr);

    void Init(int index, const TriggerPad& pad);
    void UpdatePadInfo(const TriggerPad& pad);
    const TriggerPad& Record() const { return m_pad; }

    void SetLableNormalColor();
    void SetLableToggledColor();
    void SetLableHoverColor();

    // Caption and value label of row 0..3, for tests and the picture check.
    QLabel* CaptionLabel(int row) const { return m_labels[row * 2]; }
    QLabel* ValueLabel(int row) const { return m_labels[row * 2 + 1]; }

signals:
    void _OnPadBtn_Pressed(int index);

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void _UpdatePadInfo();
    void SetLabelStyle(const char* color);

    QLabel* m_labels[8] = {};
    TriggerPad m_pad {};
};

class CKnobButton : public CRecordButtonBase
{
    Q_OBJECT
public:
    explicit CKnobButton(QWidget* parent = nullptr);

    // Knobs write their own record: a drop needs no window behind it.
    void Init(int index) { Bind(index, this); }

signals:
    void _OnKnobBtn_Pressed(int index);
};

// Steps through pad banks A, B and C (states 1 to 3) on each press.
class CPadBankButton : public CStepButtonBase
{
    Q_OBJECT
public:
    explicit CPadBankButton(QWidget* parent = nullptr);

    void ResetInputStatus() { Reset(true); }
    int GetCurrentGroupIndex() const { return Current(); }
    int State() const { return Current() + 1; }

signals:
    void _OnPadBankStatusChange(int state);
};
