// One row of a batch-edit dialog: check box, clickable caption and one value
// widget (combo, integer edit, both, or colour button) chosen by the row's kind.
// The row id (section * 32 + parameter) travels with every signal.
#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

#include <vector>

class CLableEx;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace Ui {
class CPopulateItem;
}

class CPopulateItem : public QWidget
{
    Q_OBJECT
public:
    enum eCtrlType {
        eCheckCombo = 0,
        eCheckEdit = 1,
        eEditCombo = 2,
        eCheckColor = 3,
        eEdit = 4,
    };

    // Row-id sections (the bits above the low five).
    enum eSection {
        eSectionPad = 0,
        eSectionButton = 1,
        eSectionModTrigger = 2,
        eSectionKnob = 3,
        eSectionSlider = 4,
        eSectionTransport = 5,
        eSectionKey = 6,
    };
    static constexpr int RowId(int section, int parameter) { return section * 32 + parameter; }
    // The rows whose edit starts at 127 (each section's upper or "on" value).
    static bool StartsAtMaximum(int id);

    explicit CPopulateItem(QWidget* parent = nullptr);
    ~CPopulateItem() override;

    void SetType(CPopulateItem::eCtrlType type, int id);
    int SetTitle(const char* title);
    int ComboboxAddItem(const QString& text, const QVariant& data);
    int ComboboxItemEnd();
    int GetComboBoxDataInt();
    int SetCommboBoxIndex(int index);
    int SetCommboBoxIndex(const char* text);
    void CorrectionEditScope(int min, int max);
    int SetEditIntValue(int value);
    int GetEditIntValue();
    int ClearEditFocus();
    bool GetCheckState();
    int SetCheckState(int state);
    void GetColor(unsigned char& red, unsigned char& green, unsigned char& blue);
    void SetColrButton(QColor color);

    int GetRowId() const { return m_nRowId; }

signals:
    void _OnComboBobItemChange(int index, int iFlags, CPopulateItem* lpOneself);
    void _OnEditFinished(int iFlags, CPopulateItem* lpOneself);
    void _OnEditClearFocus(int iFlags, CPopulateItem* lpOneself);

public:
    void _OnCurrentIndexChanged(int index);
    void _OnEditingFinished();
    void _OnLabelClicked();
    void _OnClickBtn_Color();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui::CPopulateItem* ui;
    int m_nRowId = 0;
    QCheckBox* m_checkBox = nullptr;
    QComboBox* m_comboBox = nullptr;
    QLineEdit* m_edit = nullptr;
    CLableEx* m_label = nullptr;
    QPushButton* m_btnColor = nullptr;
    QColor m_color;
};

