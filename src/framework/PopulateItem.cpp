/*
 * Builds one batch-edit row from its form. SetType hides every widget, resets the values, then
 * shows and places the widgets for the chosen kind to the right of the caption. Accessors read and
 * write the check box, combo, integer edit and colour; the check-box accessors only act while the
 * box is visible. Combo changes, finished edits and clicks on the row go out as signals that carry
 * the row id. Before SetType runs, that id is 0.
 */
#include "PopulateItem.h"

#include "LableEx.h"
#include "ui_PopulateItem.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// Upper limit on the rows visible at once in a combo's drop-down.
constexpr int kMaxDropDownRows = 38;
constexpr int kValueGap = 10;
constexpr int kWideValue = 160;
constexpr int kNarrowValue = 76;
constexpr int kColorButtonSize = 20;

// Empty or non-numeric text reads as 0.
int ReadDecimal(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

bool CPopulateItem::StartsAtMaximum(int id)
{
    static const int kIds[] = {6, 37, 69, 100, 132, 165, 197};
    // A linear search over a short fixed list.
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

CPopulateItem::CPopulateItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CPopulateItem)
{
    ui->setupUi(this);
    m_checkBox = ui->checkBox;
    m_comboBox = ui->comboBox;
    m_edit = ui->edit;
    m_label = ui->text;
    m_btnColor = ui->btn;
    // Only digits from 0 to INT_MAX are accepted, and with the input method off only direct key
    // input reaches the edit.
    m_edit->setValidator(new QIntValidator(0, INT_MAX, m_edit));
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPopulateItem::_OnCurrentIndexChanged);
    connect(m_btnColor, &QPushButton::pressed, this, &CPopulateItem::_OnClickBtn_Color);
    connect(m_edit, &QLineEdit::editingFinished, this, &CPopulateItem::_OnEditingFinished);
    connect(m_label, &CLableEx::clicked, this, &CPopulateItem::_OnLabelClicked);
}

CPopulateItem::~CPopulateItem()
{
    delete ui;
}

void CPopulateItem::SetType(CPopulateItem::eCtrlType type, int id)
{
    m_nRowId = id;
    m_checkBox->hide();
    m_label->hide();
    m_comboBox->hide();
    m_edit->hide();
    m_btnColor->hide();
    m_checkBox->setCheckState(Qt::Unchecked);
    // Clearing removes every item. Callers must add the choices again after each SetType.
    m_comboBox->clear();
    // Every reset row starts at 127 or 0, whatever value it held before.
    m_edit->setText(StartsAtMaximum(id) ? QStringLiteral("127") : QStringLiteral("0"));
    SetColrButton(QColor(46, 127, 238));

    // Value widgets are placed 10 px to the right of the caption. For example, a caption at x 20
    // that is 100 wide puts them at x 130, on the caption's y.
    const QRect caption = m_label->geometry();
    const int x = caption.x() + caption.width() + kValueGap;
    const int y = caption.y();
    auto place = [x, y](QWidget* widget, int width) {
        widget->setFixedWidth(width);
        widget->move(x, y);
        widget->show();
    };
    switch (type) {
    case eCheckCombo:
        m_checkBox->show();
        m_label->show();
        place(m_comboBox, kWideValue);
        break;
    case eCheckEdit:
        m_checkBox->show();
        m_label->show();
        place(m_edit, kWideValue);
        break;
    case eEditCombo:
        m_label->show();
        place(m_edit, kNarrowValue);
        m_comboBox->setFixedWidth(kNarrowValue);
        // The combo sits after the narrow edit plus the gap: x + 76 + 10 = x + 86.
        m_comboBox->move(x + kNarrowValue + kValueGap, y);
        m_comboBox->show();
        break;
    case eCheckColor:
        m_checkBox->show();
        m_label->show();
        m_btnColor->setFixedSize(kColorButtonSize, kColorButtonSize);
        m_btnColor->move(x, y);
        m_btnColor->show();
        break;
    case eEdit:
        m_label->show();
        place(m_edit, kWideValue);
        break;
    }
}

int CPopulateItem::SetTitle(const char* title)
{
    m_label->setText(title ? QString::fromUtf8(title) : QString());
    return 0;
}

int CPopulateItem::ComboboxAddItem(const QString& text, const QVariant& data)
{
    m_comboBox->addItem(text, data);
    return 0;
}

int CPopulateItem::ComboboxItemEnd()
{
    const int count = m_comboBox->count();
    // An empty combo keeps the default height of its drop-down view.
    if (count == 0)
        return 0;
    const int rowHeight = m_comboBox->view()->sizeHintForRow(0);
    // Height is the row count up to 38, times the row height, plus half a row. For example, 10
    // rows of 20 px give 210, and 50 rows are capped to 38 × 20 + 10 = 770.
    m_comboBox->view()->setFixedHeight(std::min(count, kMaxDropDownRows) * rowHeight + rowHeight / 2);
    return 0;
}

int CPopulateItem::GetComboBoxDataInt()
{
    // With no current item the result is 0, the same as an item whose data is 0.
    if (m_comboBox->currentIndex() < 0)
        return 0;
    return m_comboBox->currentData().toInt();
}

int CPopulateItem::SetCommboBoxIndex(int index)
{
    // A change of index emits currentIndexChanged, so setting the index also sends
    // _OnComboBobItemChange.
    m_comboBox->setCurrentIndex(index);
    return 0;
}

int CPopulateItem::SetCommboBoxIndex(const char* text)
{
    // Null text or text with no exact, case-sensitive match gives -1, which clears the combo's
    // selection.
    const int index =
        text ? m_comboBox->findText(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    m_comboBox->setCurrentIndex(index);
    return 0;
}

void CPopulateItem::CorrectionEditScope(int min, int max)
{
    // Clamps the typed value into the range. For example, with min 0 and max 127, "200" becomes
    // "127" and empty text becomes "0".
    int value = ReadDecimal(m_edit->text());
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    m_edit->setText(QString::number(value));
}

int CPopulateItem::SetEditIntValue(int value)
{
    m_edit->setText(QString::number(value));
    return 0;
}

int CPopulateItem::GetEditIntValue()
{
    return ReadDecimal(m_edit->text());
}

int CPopulateItem::ClearEditFocus()
{
    // Clearing focus on a visible edit can emit editingFinished and therefore _OnEditFinished.
    if (m_edit->isVisible())
        m_edit->clearFocus();
    return 0;
}

bool CPopulateItem::GetCheckState()
{
    // A hidden box always reads as unchecked, whatever state it holds.
    return m_checkBox->isVisible() && m_checkBox->checkState() == Qt::Checked;
}

int CPopulateItem::SetCheckState(int state)
{
    // Ignored while the box is hidden, so rows without a check box keep Unchecked.
    if (m_checkBox->isVisible())
        m_checkBox->setCheckState(static_cast<Qt::CheckState>(state));
    return 0;
}

void CPopulateItem::GetColor(unsigned char& red, unsigned char& green, unsigned char& blue)
{
    // QColor components run from 0 to 255 and fit unsigned char.
    red = static_cast<unsigned char>(m_color.red());
    green = static_cast<unsigned char>(m_color.green());
    blue = static_cast<unsigned char>(m_color.blue());
}

void CPopulateItem::SetColrButton(QColor color)
{
    m_color = color;
    // A white border around a fill of the colour's #rrggbb name.
    m_btnColor->setStyleSheet(QStringLiteral("border: 2px solid %1; background-color: %2;")
                                  .arg(QColor(Qt::white).name(), color.name()));
}

void CPopulateItem::_OnCurrentIndexChanged(int index)
{
    emit _OnComboBobItemChange(index, m_nRowId, this);
}

void CPopulateItem::_OnEditingFinished()
{
    emit _OnEditFinished(m_nRowId, this);
}

void CPopulateItem::_OnLabelClicked()
{
    // A partially checked box keeps its state; the caption acts even when the
    // box is hidden.
    switch (m_checkBox->checkState()) {
    case Qt::Checked:
        m_checkBox->setCheckState(Qt::Unchecked);
        break;
    case Qt::Unchecked:
        m_checkBox->setCheckState(Qt::Checked);
        break;
    case Qt::PartiallyChecked:
        break;
    }
}

void CPopulateItem::_OnClickBtn_Color()
{
    const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Select Color"));
    // A cancelled dialog returns an invalid colour, and the current colour is kept.
    if (chosen.isValid())
        SetColrButton(chosen);
    // The colour dialog can push the batch-edit window behind the editor: lift
    // it on top briefly, then drop the hint again.
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    if (!(owner->windowFlags() & Qt::WindowStaysOnTopHint)) {
        owner->setWindowFlags(owner->windowFlags() | Qt::WindowStaysOnTopHint);
        owner->show();
    }
    // The QPointer makes the delayed step do nothing if the owner is deleted within the 50 ms.
    QPointer<QWidget> target(owner);
    QTimer::singleShot(50, this, [target] {
        if (!target)
            return;
        target->setWindowFlags(target->windowFlags() & ~Qt::WindowStaysOnTopHint);
        target->show();
    });
}

void CPopulateItem::mousePressEvent(QMouseEvent* event)
{
    // Clearing the edit's focus first lets any pending edit finish before _OnEditClearFocus goes
    // out.
    ClearEditFocus();
    QWidget::mousePressEvent(event);
    emit _OnEditClearFocus(m_nRowId, this);
}

