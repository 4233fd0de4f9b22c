// The Quorin window's control buttons: pads, knobs and the pad-bank stepper.
// Pads and knobs copy whole records by drag and drop, also between windows.
#pragma once

#include "QuorinPreset.h"

#include <QPoint>
#include <QPushButton>

class QLabel;
class QMimeData;

// MIME format and kind words of the drag payload.
inline constexpr const char* kQuorinDragFormat = "application/key_data";
inline constexpr const char* kQuorinKnobKind = "KNBO";
inline constexpr const char* kQuorinPadKind = "TriggerPad";

class CPadButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPadButton(QWidget* parent = nullptr);

    void Init(int index, const TriggerPad& pad);
    void UpdatePadInfo(const TriggerPad& pad);
    int GetCurrentIndex() const { return m_nIndex; }
    const TriggerPad& Record() const { return m_pad; }

    void SetLableNormalColor();
    void SetLableToggledColor();
    void SetLableHoverColor();

    // Caption and value label of row 0..3, for tests and the picture check.
    QLabel* CaptionLabel(int row) const { return m_labels[row * 2]; }
    QLabel* ValueLabel(int row) const { return m_labels[row * 2 + 1]; }

signals:
    void _OnPadBtn_Pressed(int index);

public slots:
    void OnToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void _UpdatePadInfo();
    void StartDrag(QMouseEvent* e);
    void SetLabelStyle(const char* color);

    QLabel* m_labels[8] = {};
    TriggerPad m_pad {};
    int m_nIndex = -1;
    QPoint m_pressPos;
};

class CKnobButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CKnobButton(QWidget* parent = nullptr);

    void Init(int index) { m_nIndex = index; }
    int GetCurrentIndex() const { return m_nIndex; }

signals:
    void _OnKnobBtn_Pressed(int index);

public slots:
    void OnToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void StartDrag(QMouseEvent* e);

    int m_nIndex = -1;
    QPoint m_pressPos;
};

class CPadBankButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPadBankButton(QWidget* parent = nullptr);

    void ResetInputStatus() { m_nState = 1; update(); }
    int GetCurrentGroupIndex() const;
    int State() const { return m_nState; }

signals:
    void _OnPadBankStatusChange(int state);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void _OnPressed();
    void _OnClick(bool);

    int m_nState = 1;
};

namespace quorin {
// True when `mime` carries a record of `kind` under the drag format.
bool AcceptsPayload(const QMimeData* mime, const char* kind);
} // namespace quorin
