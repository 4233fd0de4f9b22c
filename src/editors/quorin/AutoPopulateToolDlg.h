// Batch edit tool of the Quorin editor: writes one value, or an ascending,
// descending or scale run, into many pads or knobs of the preset at once.
#pragma once

#include "editors/quorin/BatchToolOwner.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;

struct Ui_AutoPopulateToolDlg;
namespace quorin {
struct BankChoice;
}

class AutoPopulateToolDlg : public QDialog
{
    Q_OBJECT
public:
    // `owner` (the main window) ends its panel edit and redraws on Apply; may be null.
    explicit AutoPopulateToolDlg(quorin::BatchToolOwner* owner, QWidget* parent = nullptr);
    ~AutoPopulateToolDlg() override;

    void InitUI();
    void UpdatePresetName(QString name);
    void OnPadTypeChange();
    void OnKnobTypeChange();
    void OnPadTypeCurrentIndexChanged(int);
    void OnPadNoteNmaeCurrentIndexChanged(int index);
    void OnKnobTypeCurrentIndexChanged(int);
    void CorrectionEditScope(QLineEdit* edit, int min, int max);
    void OnPadEditingFinished_Start();
    void OnPadEditingFinished_MSB();
    void OnPadEditingFinished_LSB();
    void OnKnobEditingFinished_2();
    void OnKnobEditingFinished_3();
    void OnKnobEditingFinished_4();
    void OnKnobEditingFinished_5();
    void OnKnobEditingFinished_6();
    void OnClickBtn_Color();
    void UpdateColroButton(QColor color);
    void OnClickBtn_Pad_Apply();
    void OnClickBtn_Knob_Apply();
    void PadScaleProcess(bool bankA, bool bankB, bool bankC);

    QColor CurrentColor() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; UpdateColroButton(color); }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    enum EditIndex { kPadStart, kPadMsb, kPadLsb, kKnob2, kKnob3, kKnob4, kKnob5, kKnob6, kEditCount };

    int PadType() const;
    int KnobType() const;
    int EditNumber(int edit, int lo, int hi) const;
    void ClampVisibleEdits();
    // The start both Apply buttons share: the three bank buttons from
    // `firstBankButton` and the ticked fields; false when either is empty,
    // otherwise the open edits are committed and clamped.
    bool BeginApply(int firstBankButton, QCheckBox* const* checks, int checkCount, quorin::BankChoice& banks,
                    bool* ticked);
    static void FillList(QComboBox* combo, const std::initializer_list<std::pair<const char*, int>>& items);
    void FillScaleList(QComboBox* combo);
    void PlaceStartEdit(int y, int width);

    Ui_AutoPopulateToolDlg* ui = nullptr;
    quorin::BatchToolOwner* m_pOwner = nullptr;
    QString m_strPresetName;
    QLabel* m_padLabels[7] = {};
    QLabel* m_knobLabels[7] = {};
    QLineEdit* m_edits[kEditCount] = {};
    QCheckBox* m_padChecks[6] = {};
    QCheckBox* m_knobChecks[5] = {};
    QComboBox* m_padCombos[6] = {};
    QComboBox* m_knobCombos[5] = {};
    QPushButton* m_buttons[8] = {};
    QColor m_color;
    QPushButton* m_btnColor = nullptr;
    QIntValidator* m_validator = nullptr;
};
