// Editing panel of the Quorin window: the selected pad's or knob's fields on
// the left, the preset's global settings on the right, edited in place.
#pragma once

#include "editors/quorin/QuorinPreset.h"

#include <QString>
#include <QWidget>

class CLableEx;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class CViewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CViewWindow(QWidget* parent = nullptr);
    ~CViewWindow() override = default;

    // With keep true, the stored pad or knob and the current index are redrawn and the arguments
    // are ignored.
    void UpdatePadInfo(int index, const TriggerPad& pad, bool keep);
    void UpdateKnobInfo(int index, const Knob& knob, bool keep);
    // The name may be null and is then shown and stored as empty.
    void UpdateGlobal(const char* name, INT16 tempo, INT8 timeDivision, INT8 swing);
    void ResetInputStatus();
    CLableEx* GetCurrentEeditValueCtrl() const;
    void ShowWindow(QWidget* w, bool show);
    void HideLeftCtrl();
    void HideRightCtrl();
    // Routes committed text to the pad, knob or global handler by the value being edited; it does
    // nothing when no value is open.
    void OnValueChange(const char* text);

    // Read-only views for the owner and for tests.
    int CurrentIndex() const { return m_nCurrentIndex; }
    bool IsPad() const { return m_bPad; }
    // Returns a reference to the stored pad, not a new copy, so it changes with each commit;
    // KnobCopy does the same for the knob.
    const TriggerPad& PadCopy() const { return m_pad; }
    const Knob& KnobCopy() const { return m_knob; }
    int EditedValue() const { return m_nEditValue; }

signals:
    // The name pointer is valid only during the emit, so receivers must copy it.
    void _OnViewUpdate_Global(const char* name, INT16 tempo, INT8 timeDivision, INT8 swing);
    void _OnViewUpdate_KnobInfo(int index, const Knob& knob);
    void _OnViewUpdate_PadInfo(int index, const TriggerPad& pad);

public slots:
    void OnClicked_VALUE_1();
    void OnClicked_VALUE_2();
    void OnClicked_VALUE_3();
    void OnClicked_VALUE_4();
    void OnClicked_VALUE_5();
    void OnClicked_VALUE_6();
    void OnClicked_VALUE_7();
    void OnClicked_VALUE_8();
    void OnClicked_VALUE_9();
    void OnClicked_VALUE_10();
    void OnClicked_VALUE_11();
    void OnClicked_VALUE_12();
    void OnActivated(int index);
    void OnEditingFinished();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int _OnClicked_ValueCtrl(CLableEx* label);
    void _UpdateActivityCtrlData();
    void SetLineEditNumberMode();
    void SetLineEditStringMode();
    void _OnGlobalValueChange(const char* text);
    void _OnPadValueChange(const char* text);
    void _OnKnobValueChange(const char* text);

    void OpenEditor(int valueNumber);
    void SetRow(int value, const char* caption, const QString& text);
    void CommitLabel(int value, const QString& text);
    void AddComboItems(const std::initializer_list<std::pair<const char*, int>>& items);
    INT16 Tempo() const;

    // -1 until UpdatePadInfo or UpdateKnobInfo first sets it.
    int m_nCurrentIndex = -1;
    // Chooses which of m_pad and m_knob the left rows and the commits use.
    bool m_bPad = true;
    TriggerPad m_pad {};
    Knob m_knob {};
    QString m_strName;
    // Tempo in two 7-bit parts; Tempo() joins them as low | high << 7.
    unsigned char m_tempoLow = 0;
    unsigned char m_tempoHigh = 0;
    INT8 m_timeDivision = 0;
    INT8 m_swing = 0;
    // Value being edited, 1 to 12, or -1 when no session is open.
    int m_nEditValue = -1;
    // True when the open session uses the combo instead of the line edit.
    bool m_bComboMode = false;
    // Caps both the preset name's length and how many characters the line edit accepts.
    int m_nNameLimit = 20;

    QGridLayout* m_layout = nullptr;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_combo = nullptr;
    CLableEx* m_title = nullptr;
    CLableEx* m_caption[12] = {};
    CLableEx* m_value[12] = {};
    // Empty labels that hold the grid cells onto which showEvent moves value 3's caption and value
    // 9's label.
    CLableEx* m_placeholderRow3 = nullptr;
    QLabel* m_placeholderName = nullptr;
    // Label text saved when a session opens, used to fill the editor.
    QString m_strEditLabelText;
    int m_nEditLabelWidth = 0;
};
