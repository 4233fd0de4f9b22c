/*
 * Shows the fields of one pad or knob in a grid, values 1 to 8 on the left, and the preset's
 * global settings, values 9 to 12, on the right, and lets each value be edited in place. Clicking
 * a value label hides it and lays one shared line edit or combo box over it. Which editor is used,
 * and the combo's items, depend on the value number, on whether a pad or a knob is shown, and on
 * its assign type. A commit from either editor passes through OnValueChange to the pad, knob or
 * global handler, which clamps the input, updates the stored copy, relabels and emits the matching
 * update signal. m_nEditValue holds the value being edited; CommitLabel and ResetInputStatus set
 * it back to -1.
 */
#include "editors/quorin/ViewWindow.h"

#include "AppDir.h"
#include "LableEx.h"
#include "ScaleHelper.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QRegExpValidator>

#include <algorithm>
#include <cstdlib>

namespace {

// Grid cells of the caption and value of values 1..12 (-1: laid over a placeholder).
struct Cell { int captionRow, captionCol, valueRow, valueCol; };
// Index i describes value i+1. Row 0 holds the title, and values 1-4, 5-8 and 9-12 use column
// pairs 0-1, 2-3 and 4-5. The two -1 cells belong to value 3's caption and value 9's label, which
// stay out of the layout and are moved over placeholders in showEvent.
constexpr Cell kCells[12] = {
    {1, 0, 1, 1}, {2, 0, 2, 1}, {-1, -1, 3, 1}, {4, 0, 4, 1},
    {1, 2, 1, 3}, {2, 2, 2, 3}, {3, 2, 3, 3}, {4, 2, 4, 3},
    {1, 4, -1, -1}, {2, 4, 2, 5}, {3, 4, 3, 5}, {4, 4, 4, 5},
};
// Starting captions and values shown before any Update call; SetRow replaces the captions of the
// rows it shows.
constexpr const char* kCaptionText[12] = {
    "ASSIGN TYPE:", "MIDI CHANNEL:", "Note Number:", "AFTERTOUCH:", "Pad Behavior:", "Color R:",
    "Color G:", "Color B:", "PRESET:", "TEMPO:", "TIME DIVISION:", "SWING:",
};
constexpr const char* kValueText[12] = {
    "NOTE", "3", "30", "CHANNEL", "MOMENTARY", "127", "127", "127", "0", "96", "1/4", "OFF",
};

// The %1 is replaced with the application directory, so the arrow image is loaded from the image
// folder beside the program.
const char* kComboStyle =
    "QComboBox{   background-color: white;   color:#000000;   border: 1px solid gray;}"
    "QComboBox::drop-down{   border:none;}"
    "QComboBox::down-arrow{   image: url(%1/image/quorin/down_arrow.png);    width: 10px; height: 10px;}"
    "QComboBox:disabled{   background: #d8d8d8;}"
    "QComboBox QAbstractItemView{   background-color: #FFFFFF;   color:#000000;   border:1px solid #FFFFFF;   outline:none;}"
    "QComboBox QAbstractItemView::item{   selection-background-color: #00bcd4;   color:#000000;}"
    "QComboBox QAbstractItemView::item:selected{   background-color: #1E90FF;   color:#FFFFFF;}";

// Assumes lo <= hi; for example Clamp(400, 30, 300) gives 300 and Clamp(-5, 0, 127) gives 0.
int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

QString Num(int v) { return QString::number(v); }

// The display text a commit shows: at most 254 characters of what was received.
QString Display(const char* text) { return QString::fromUtf8(text ? text : "").left(254); }

} // namespace

// The name starts as "Preset00" and is replaced by UpdateGlobal or by editing value 9.
CViewWindow::CViewWindow(QWidget* parent)
    : QWidget(parent), m_strName(QStringLiteral("Preset00"))
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(10, 10, 20, 20);
    m_layout->setSpacing(20);

    // A scale ratio below 1.0 switches to narrower labels: 96, 120 and 150 pixels instead of 120,
    // 150 and 190.
    const bool small = CScaleHelper::GetInstance().GetScaleRatio().first < 1.0;
    const int narrow = small ? 96 : 120;
    const int wideCaption = small ? 120 : 150;
    const int wideName = small ? 150 : 190;
    // Every label is 16 pixels high. Value labels are right-aligned, so their text ends at the
    // right edge that OpenEditor lines the editor up with.
    auto make = [this](const QString& text, int width, bool rightAligned) {
        auto* label = new CLableEx(text, this);
        label->setFixedSize(width, 16);
        if (rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };

    m_title = make(QStringLiteral("Pad 1"), narrow, false);
    m_layout->addWidget(m_title, 0, 0, Qt::AlignLeft);
    for (int i = 0; i < 12; ++i) {
        const Cell& c = kCells[i];
        const QString valueName = QStringLiteral("value_%1").arg(i + 1);
        // Value 3's wider caption stays out of the layout, so its width never enters column 0's
        // sizing. An empty placeholder holds cell (3, 0), and showEvent moves the caption onto it.
        if (i == 2) {
            m_caption[i] = make(kCaptionText[i], wideCaption, false);
            m_placeholderRow3 = make(QString(), narrow, true);
            m_layout->addWidget(m_placeholderRow3, 3, 0, Qt::AlignRight);
        } else {
            m_caption[i] = make(kCaptionText[i], narrow, false);
            m_layout->addWidget(m_caption[i], c.captionRow, c.captionCol, Qt::AlignLeft);
        }
        // Value 9, the wide preset-name label, is also kept out of the layout. The placeholder at
        // (1, 5) keeps the cell, and showEvent right-aligns the label to it.
        if (i == 8) {
            m_placeholderName = new QLabel(QString(), this);
            m_placeholderName->setFixedSize(narrow, 16);
            m_placeholderName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_layout->addWidget(m_placeholderName, 1, 5, Qt::AlignRight);
            m_value[i] = make(kValueText[i], wideName, true);
            m_value[i]->setObjectName(valueName);
        } else {
            m_value[i] = make(kValueText[i], narrow, true);
            m_value[i]->setObjectName(valueName);
            m_layout->addWidget(m_value[i], c.valueRow, c.valueCol, Qt::AlignRight);
        }
    }

    // One line edit serves every value; the event filter caps how many characters it takes.
    m_edit = new QLineEdit(this);
    m_edit->setFixedWidth(100);
    m_edit->setAlignment(Qt::AlignRight);
    m_edit->hide();
    m_edit->installEventFilter(this);

    m_combo = new QComboBox(this);
    m_combo->setFixedWidth(100);
    m_combo->hide();
    m_combo->setView(new QListView(m_combo));
    m_combo->setStyleSheet(QString::fromLatin1(kComboStyle).arg(midi_ctrl::ApplicationDirPath()));
    // White label text over the blue background drawn by paintEvent.
    setStyleSheet(QStringLiteral("QLabel{color:rgb(255,255,255);}"));

    // Entry i is connected to value i+1's label, so each click slot knows its value number without
    // looking at the sender.
    void (CViewWindow::*valueSlots[12])() = {
        &CViewWindow::OnClicked_VALUE_1, &CViewWindow::OnClicked_VALUE_2, &CViewWindow::OnClicked_VALUE_3,
        &CViewWindow::OnClicked_VALUE_4, &CViewWindow::OnClicked_VALUE_5, &CViewWindow::OnClicked_VALUE_6,
        &CViewWindow::OnClicked_VALUE_7, &CViewWindow::OnClicked_VALUE_8, &CViewWindow::OnClicked_VALUE_9,
        &CViewWindow::OnClicked_VALUE_10, &CViewWindow::OnClicked_VALUE_11, &CViewWindow::OnClicked_VALUE_12,
    };
    for (int i = 0; i < 12; ++i)
        connect(m_value[i], &CLableEx::clicked, this, valueSlots[i]);
    // activated fires on a user pick even when the same item is chosen again, so reselecting the
    // current choice still commits and closes the combo.
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, &CViewWindow::OnActivated);
    // editingFinished fires on Enter or on loss of focus; OnEditingFinished ignores it when no
    // value is being edited.
    connect(m_edit, &QLineEdit::editingFinished, this, &CViewWindow::OnEditingFinished);
}

// Keeping the size when hidden leaves the grid cells in place, so hiding rows for a shorter assign
// type does not shift the others. A null widget is ignored.
void CViewWindow::ShowWindow(QWidget* w, bool show)
{
    if (!w)
        return;
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->setVisible(show);
}

// Hides the title and values 1 to 8. The Update methods call this first and then show only the
// rows that the assign type uses.
void CViewWindow::HideLeftCtrl()
{
    ShowWindow(m_title, false);
    for (int i = 0; i < 8; ++i) {
        ShowWindow(m_caption[i], false);
        ShowWindow(m_value[i], false);
    }
}

// Hides values 9 to 12; UpdateGlobal shows them again through SetRow.
void CViewWindow::HideRightCtrl()
{
    for (int i = 8; i < 12; ++i) {
        ShowWindow(m_caption[i], false);
        ShowWindow(m_value[i], false);
    }
}

// value is 1-based and must lie in 1..12, because it indexes the arrays without a check.
void CViewWindow::SetRow(int value, const char* caption, const QString& text)
{
    m_caption[value - 1]->setText(QString::fromUtf8(caption));
    m_value[value - 1]->setText(text);
    ShowWindow(m_caption[value - 1], true);
    ShowWindow(m_value[value - 1], true);
}

// With keep true, the stored pad and current index are redrawn and both arguments are ignored; the
// pad handler does this after the assign type changes.
void CViewWindow::UpdatePadInfo(int index, const TriggerPad& pad, bool keep)
{
    if (!keep) {
        m_nCurrentIndex = index;
        m_bPad = true;
        m_pad = pad;
    }
    HideLeftCtrl();
    // Index 0 shows as "Pad 1".
    m_title->setText(QStringLiteral("Pad %1").arg(m_nCurrentIndex + 1));
    ShowWindow(m_title, true);
    const TriggerPad& p = m_pad;
    SetRow(1, "ASSIGN TYPE:", QString::fromUtf8(ProtocolHelper::PadType2Str(p.AssignType)));
    SetRow(2, "MIDI CHANNEL:", Num(p.MidiChannel));
    // Type 0 shows rows 1 to 8, type 1 rows 1 to 6 and type 2 rows 1 to 8. Any other type leaves
    // only rows 1 and 2; the rest stay hidden from HideLeftCtrl.
    switch (p.AssignType) {
    case 0:
        SetRow(3, "NOTE NUMBER:", Num(p.NOTE));
        SetRow(4, "AFTERTOUCH:", QString::fromUtf8(ProtocolHelper::PadA_TOUCH2Str(p.A_TOUCH)));
        SetRow(5, "PAD BEHAVIOR:", QString::fromUtf8(ProtocolHelper::PadBehavior2Str(p.Behavior)));
        SetRow(6, "Color R:", Num(p.R));
        SetRow(7, "Color G:", Num(p.G));
        SetRow(8, "Color B:", Num(p.B));
        break;
    case 1:
        SetRow(3, "PROGRAM NUMBER:", Num(p.ProgramNnumber));
        SetRow(4, "Color R:", Num(p.R));
        SetRow(5, "Color G:", Num(p.G));
        SetRow(6, "Color B:", Num(p.B));
        break;
    case 2:
        SetRow(3, "PROGRAM NUMBER:", Num(p.ProgramNnumber));
        SetRow(4, "PROGRAM MSB:", Num(p.ProgramBankMSB));
        SetRow(5, "PROGRAM LSB:", Num(p.ProgramBankLSB));
        SetRow(6, "Color R:", Num(p.R));
        SetRow(7, "Color G:", Num(p.G));
        SetRow(8, "Color B:", Num(p.B));
        break;
    default:
        break;
    }
}

// Same scheme as UpdatePadInfo, for knobs; with keep true the stored knob is redrawn.
void CViewWindow::UpdateKnobInfo(int index, const Knob& knob, bool keep)
{
    if (!keep) {
        m_nCurrentIndex = index;
        m_bPad = false;
        m_knob = knob;
    }
    HideLeftCtrl();
    m_title->setText(QStringLiteral("Knob %1").arg(m_nCurrentIndex + 1));
    ShowWindow(m_title, true);
    const Knob& k = m_knob;
    SetRow(1, "ASSIGN TYPE:", QString::fromUtf8(ProtocolHelper::KnobType2Str(k.AssignType)));
    SetRow(2, "MIDI CHANNEL:", Num(k.MidiChannel));
    // Types 0 and 2 show five rows, type 1 four and type 3 three; unknown types show two.
    switch (k.AssignType) {
    case 0:
        SetRow(3, "MIDI CC:", Num(k.CCNumber));
        SetRow(4, "MIN:", Num(k.ULValue));
        SetRow(5, "MAX:", Num(k.URValue));
        break;
    case 1:
        SetRow(3, "MIN:", Num(k.ULValue));
        SetRow(4, "MAX:", Num(k.URValue));
        break;
    case 2:
        SetRow(3, "NRPN MSB:", Num(k.NRPN_MSB));
        SetRow(4, "NRPN LSB:", Num(k.NRPN_LSB));
        SetRow(5, "VALUE:", Num(k.INC_DEC_Value));
        break;
    case 3:
        SetRow(3, "MIDI CC:", Num(k.CCNumber));
        break;
    default:
        break;
    }
}

void CViewWindow::UpdateGlobal(const char* name, INT16 tempo, INT8 timeDivision, INT8 swing)
{
    // An empty name is shown and kept as empty: keeping the previous one would
    // send it back into the preset with the next global edit.
    m_strName = QString::fromUtf8(name ? name : "");
    // The tempo is kept as two 7-bit parts that Tempo() joins again. For example, 300 gives low
    // 300 & 0x7F = 44 and high 2, and 44 | (2 << 7) = 300.
    m_tempoLow = static_cast<unsigned char>(tempo & 0x7F);
    m_tempoHigh = static_cast<unsigned char>((tempo >> 7) & 0x7F);
    m_timeDivision = timeDivision;
    m_swing = swing;
    // SetRow also shows rows that HideRightCtrl hid.
    SetRow(9, "PRESET:", m_strName);
    SetRow(10, "TEMPO:", Num(tempo));
    SetRow(11, "TIME DIVISION:", QString::fromUtf8(ProtocolHelper::TimeDivision2Str(timeDivision)));
    SetRow(12, "SWING:", QString::fromUtf8(ProtocolHelper::Swing2Str(swing)));
}

void CViewWindow::ResetInputStatus()
{
    // A typed value that the validator accepts is committed, whether or not
    // the field still has the keyboard focus (taking the focus alone commits
    // only a focused field).
    if (m_nEditValue >= 1 && !m_bComboMode && !m_edit->isHidden() && m_edit->hasAcceptableInput())
        OnEditingFinished();
    m_edit->clearFocus();
    // This is skipped after a commit, because CommitLabel has already shown the label and set
    // m_nEditValue to -1. Otherwise the hidden label returns with its old text.
    if (m_nEditValue >= 1 && m_nEditValue <= 12)
        m_value[m_nEditValue - 1]->show();
    m_edit->hide();
    m_combo->hide();
    // -1 marks that no value is being edited.
    m_nEditValue = -1;
}

// Returns the label being edited, or null when no session is open.
CLableEx* CViewWindow::GetCurrentEeditValueCtrl() const
{
    return (m_nEditValue >= 1 && m_nEditValue <= 12) ? m_value[m_nEditValue - 1] : nullptr;
}

// Each click slot passes its fixed value number, 1 to 12, to OpenEditor.
void CViewWindow::OnClicked_VALUE_1() { OpenEditor(1); }
void CViewWindow::OnClicked_VALUE_2() { OpenEditor(2); }
void CViewWindow::OnClicked_VALUE_3() { OpenEditor(3); }
void CViewWindow::OnClicked_VALUE_4() { OpenEditor(4); }
void CViewWindow::OnClicked_VALUE_5() { OpenEditor(5); }
void CViewWindow::OnClicked_VALUE_6() { OpenEditor(6); }
void CViewWindow::OnClicked_VALUE_7() { OpenEditor(7); }
void CViewWindow::OnClicked_VALUE_8() { OpenEditor(8); }
void CViewWindow::OnClicked_VALUE_9() { OpenEditor(9); }
void CViewWindow::OnClicked_VALUE_10() { OpenEditor(10); }
void CViewWindow::OnClicked_VALUE_11() { OpenEditor(11); }
void CViewWindow::OnClicked_VALUE_12() { OpenEditor(12); }

// This QIntValidator has no range set, so any integer can be typed; the handlers clamp it when
// committing. The old validator is deleted only after the new one is set, so the edit never holds
// a deleted one.
void CViewWindow::SetLineEditNumberMode()
{
    const QValidator* old = m_edit->validator();
    m_edit->setValidator(new QIntValidator(m_edit));
    delete old;
    // Input methods are turned off, so characters arrive as plain key presses, which the event
    // filter sees.
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CViewWindow::SetLineEditStringMode()
{
    const QValidator* old = m_edit->validator();
    // The name takes only letters, digits, underscore and hyphen; the star lets an empty name
    // through.
    m_edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[A-Za-z0-9_-]*"), Qt::CaseSensitive), m_edit));
    delete old;
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

// The validator is chosen first: value 9, the name, takes text, and every other value takes
// numbers.
void CViewWindow::OpenEditor(int n)
{
    if (n == 9)
        SetLineEditStringMode();
    else
        SetLineEditNumberMode();

    // Closes the editor of any previous session and shows its label again before the new session
    // starts.
    m_edit->clearFocus();
    if (m_nEditValue >= 1 && m_nEditValue <= 12)
        m_value[m_nEditValue - 1]->show();
    m_edit->hide();
    m_combo->hide();

    // m_nEditValue must be set before _OnClicked_ValueCtrl, because _UpdateActivityCtrlData reads
    // it to pick the editor and the combo items.
    m_nEditValue = n;
    // The name edit takes value 9's wide label width; every other value takes value 1's width.
    m_edit->setFixedWidth(n == 9 ? m_value[8]->width() : m_value[0]->width());
    CLableEx* label = m_value[n - 1];
    _OnClicked_ValueCtrl(label);

    // Line the editor's right edge up with the label's, at the label's top.
    QWidget* editor = m_bComboMode ? static_cast<QWidget*>(m_combo) : static_cast<QWidget*>(m_edit);
    // Going through global coordinates gives the label's corner in this widget's coordinates.
    // Moving the editor left by its own width puts the two right edges together.
    const QPoint labelTopRight = label->mapToGlobal(QPoint(label->width(), 0));
    const QPoint local = mapFromGlobal(labelTopRight);
    editor->move(local.x() - editor->width(), local.y());
    if (m_bComboMode) {
        // The combo starts on the item whose text matches the label, ignoring case; with no match,
        // findText returns -1 and no item is selected.
        m_combo->setCurrentIndex(m_combo->findText(m_strEditLabelText, Qt::MatchFixedString));
        m_combo->show();
        m_combo->showPopup();
        m_combo->setFocus();
    } else {
        // The line edit starts with the label text fully selected, so typing replaces it.
        m_edit->setText(m_strEditLabelText);
        m_edit->show();
        m_edit->selectAll();
        m_edit->setFocus();
    }
}

// Records the label's text for the editor to start from, hides the label, then rebuilds the combo
// for the value. Returns -1 for a null label and 0 otherwise.
int CViewWindow::_OnClicked_ValueCtrl(CLableEx* label)
{
    if (!label)
        return -1;
    m_strEditLabelText = label->text();
    m_nEditLabelWidth = label->width();
    label->hide();
    m_combo->clear();
    _UpdateActivityCtrlData();
    return 0;
}

// Each pair is an item's text and its data; adding items switches the session to the combo.
void CViewWindow::AddComboItems(const std::initializer_list<std::pair<const char*, int>>& items)
{
    for (const auto& item : items)
        m_combo->addItem(QString::fromUtf8(item.first), item.second);
    m_bComboMode = true;
}

// The combo is used for value 1, value 2, values 4 and 5 of a type-0 pad, and values 11 and 12;
// every other case keeps the line edit. For example, value 4 of a type-1 pad is Color R and gets a
// numeric line edit.
void CViewWindow::_UpdateActivityCtrlData()
{
    m_bComboMode = false;
    const int n = m_nEditValue;
    const int type = m_bPad ? m_pad.AssignType : m_knob.AssignType;
    if (n == 1 && m_bPad) {
        AddComboItems({{"NOTE", 0}, {"PROGRAM", 1}, {"PROGRAM BANK", 2}});
    } else if (n == 1) {
        AddComboItems({{"CC", 0}, {"AFTERTOUCH", 1}, {"INC/DEC 1", 2}, {"INC/DEC 2", 3}});
    } else if (n == 2) {
        // Channels 1 to 16, the same range the handlers clamp a typed channel to.
        for (int c = 1; c <= 16; ++c)
            m_combo->addItem(Num(c), c);
        m_bComboMode = true;
    } else if (n == 4 && m_bPad && type == 0) {
        AddComboItems({{"OFF", 0}, {"CHANNEL", 1}, {"POLY", 2}});
    } else if (n == 5 && m_bPad && type == 0) {
        AddComboItems({{"MOMENTARY", 0}, {"TOGGLE", 1}});
    } else if (n == 11) {
        // The item data interleave, so "1/4 TRIPLET" carries 4 though it is listed second. Commits
        // go by the item text through Str2TimeDivision, not by this data.
        AddComboItems({{"1/4", 0}, {"1/4 TRIPLET", 4}, {"1/8", 1}, {"1/8 TRIPLET", 5},
                       {"1/16", 2}, {"1/16 TRIPLET", 6}, {"1/32", 3}, {"1/32 TRIPLET", 7}});
    } else if (n == 12) {
        AddComboItems({{"OFF", 0}, {"54%", 1}, {"56%", 2}, {"58%", 3}, {"60%", 4}, {"62%", 5}});
    }
    if (m_bComboMode && m_combo->count() > 0) {
        // Sizes the popup to all items plus half a row; for example, 8 items of 20 pixels give 170
        // pixels.
        const int row = m_combo->view()->sizeHintForRow(0);
        m_combo->view()->setFixedHeight(m_combo->count() * row + row / 2);
    }
}

void CViewWindow::OnValueChange(const char* text)
{
    // Hiding the focused line edit reports the end of editing once more; the
    // edited value number is checked only after the hide, so that report finds
    // it already cleared and nothing is committed twice.
    m_edit->hide();
    m_combo->hide();
    // -1 here means the session already ended through a commit or a reset.
    if (m_nEditValue < 1)
        return;
    // Values 9 to 12 are global whether a pad or a knob is shown.
    if (m_nEditValue >= 9)
        _OnGlobalValueChange(text);
    else if (m_bPad)
        _OnPadValueChange(text);
    else
        _OnKnobValueChange(text);
}

// The visible text is committed, not the item's data; the handlers map it back with the
// ProtocolHelper conversion functions.
void CViewWindow::OnActivated(int)
{
    // The UTF-8 buffer lives until OnValueChange returns, so the pointer stays valid for the whole
    // commit.
    const QByteArray text = m_combo->currentText().toUtf8();
    OnValueChange(text.constData());
}

void CViewWindow::OnEditingFinished()
{
    // Ignores the editingFinished that follows a commit or reset, once m_nEditValue is back at -1.
    if (m_nEditValue == -1)
        return;
    const QByteArray text = m_edit->text().toUtf8();
    OnValueChange(text.constData());
}

// Sets the final text, shows the label and ends the session.
void CViewWindow::CommitLabel(int value, const QString& text)
{
    m_value[value - 1]->setText(text);
    m_value[value - 1]->show();
    m_nEditValue = -1;
}

// Joins the two 7-bit parts; for example, 44 | (2 << 7) = 300.
INT16 CViewWindow::Tempo() const
{
    return static_cast<INT16>(m_tempoLow | (m_tempoHigh << 7));
}

// Values 11 and 12 show the chosen combo text as received; the name and the tempo show what was
// stored.
void CViewWindow::_OnGlobalValueChange(const char* text)
{
    const int n = m_nEditValue;
    QString shown = Display(text);
    switch (n) {
    case 9:
        // The name is cut to m_nNameLimit characters, 20 by default; a null or empty text gives an
        // empty name.
        m_strName = QString::fromUtf8(text ? text : "").left(m_nNameLimit);
        shown = m_strName;
        break;
    case 10: {
        // Text that is not a number gives 0 from atoi and so the minimum, 30; "500" becomes 300.
        const int tempo = Clamp(std::atoi(text ? text : ""), 30, 300);
        m_tempoLow = static_cast<unsigned char>(tempo & 0x7F);
        // No mask is needed on the high part, because it is at most 300 >> 7 = 2.
        m_tempoHigh = static_cast<unsigned char>(tempo >> 7);
        shown = Num(tempo);
        break;
    }
    case 11:
        m_timeDivision = static_cast<INT8>(ProtocolHelper::Str2TimeDivision(text));
        break;
    case 12:
        m_swing = static_cast<INT8>(ProtocolHelper::Str2Swing(text));
        break;
    default:
        return;
    }
    CommitLabel(n, shown);
    const QByteArray name = m_strName.toUtf8();
    // All four globals are sent even when only one changed. The name pointer points into a local
    // buffer, so a receiver must copy it before returning.
    emit _OnViewUpdate_Global(name.constData(), Tempo(), m_timeDivision, m_swing);
}

void CViewWindow::_OnPadValueChange(const char* text)
{
    const int n = m_nEditValue;
    const int number = std::atoi(text ? text : "");
    QString shown = Display(text);
    // store clamps into 0..hi and shows the stored number: "300" for Color R shows 255, and "-5"
    // for a note shows 0.
    auto store = [&](unsigned char& field, int hi) {
        field = static_cast<unsigned char>(Clamp(number, 0, hi));
        shown = Num(field);
    };
    TriggerPad& p = m_pad;
    // The type is read before any value-1 change, so the other values are stored by the type their
    // rows were drawn for.
    const int type = p.AssignType;
    // A new assign type changes which rows exist, so the rows are redrawn from the stored pad with
    // keep true. Fields used by the old type stay in m_pad unchanged.
    if (n == 1) {
        p.AssignType = static_cast<unsigned char>(ProtocolHelper::Str2PadType(text));
        CommitLabel(n, shown);
        UpdatePadInfo(m_nCurrentIndex, m_pad, true);
        emit _OnViewUpdate_PadInfo(m_nCurrentIndex, m_pad);
        return;
    }
    if (n == 2) {
        // A channel outside 1..16 is clamped, so "0" becomes 1.
        p.MidiChannel = static_cast<unsigned char>(Clamp(number, 1, 16));
        shown = Num(p.MidiChannel);
    } else if (type == 0) {
        switch (n) {
        case 3: store(p.NOTE, 127); break;
        // Aftertouch and behavior come from the combo and keep the received text as their label.
        case 4: p.A_TOUCH = static_cast<unsigned char>(ProtocolHelper::Str2PadA_TOUCH(text)); break;
        case 5: p.Behavior = static_cast<unsigned char>(ProtocolHelper::Str2PadBehavior(text)); break;
        case 6: store(p.R, 255); break;
        case 7: store(p.G, 255); break;
        case 8: store(p.B, 255); break;
        }
    } else if (type == 1) {
        switch (n) {
        case 3: store(p.ProgramNnumber, 127); break;
        case 4: store(p.R, 255); break;
        case 5: store(p.G, 255); break;
        case 6: store(p.B, 255); break;
        }
    } else if (type == 2) {
        switch (n) {
        case 3: store(p.ProgramNnumber, 127); break;
        case 4: store(p.ProgramBankMSB, 127); break;
        case 5: store(p.ProgramBankLSB, 127); break;
        case 6: store(p.R, 255); break;
        case 7: store(p.G, 255); break;
        case 8: store(p.B, 255); break;
        }
    }
    // A value number with no field for the type still commits the label text and emits the
    // unchanged pad.
    CommitLabel(n, shown);
    emit _OnViewUpdate_PadInfo(m_nCurrentIndex, m_pad);
}

// Same flow as _OnPadValueChange, with every numeric field held to 0..127.
void CViewWindow::_OnKnobValueChange(const char* text)
{
    const int n = m_nEditValue;
    const int number = std::atoi(text ? text : "");
    QString shown = Display(text);
    auto store = [&](unsigned char& field) {
        field = static_cast<unsigned char>(Clamp(number, 0, 127));
        shown = Num(field);
    };
    Knob& k = m_knob;
    const int type = k.AssignType;
    // As with pads, a type change redraws the rows for the new type before the signal goes out.
    if (n == 1) {
        k.AssignType = static_cast<unsigned char>(ProtocolHelper::Str2KnobType(text));
        CommitLabel(n, shown);
        UpdateKnobInfo(m_nCurrentIndex, m_knob, true);
        emit _OnViewUpdate_KnobInfo(m_nCurrentIndex, m_knob);
        return;
    }
    if (n == 2) {
        k.MidiChannel = static_cast<unsigned char>(Clamp(number, 1, 16));
        shown = Num(k.MidiChannel);
    } else if (type == 0) {
        if (n == 3) store(k.CCNumber);
        else if (n == 4) store(k.ULValue);
        else if (n == 5) store(k.URValue);
    } else if (type == 1) {
        if (n == 3) store(k.ULValue);
        else if (n == 4) store(k.URValue);
    } else if (type == 2) {
        if (n == 3) store(k.NRPN_MSB);
        else if (n == 4) store(k.NRPN_LSB);
        else if (n == 5) store(k.INC_DEC_Value);
    } else if (type == 3) {
        if (n == 3) store(k.CCNumber);
    }
    CommitLabel(n, shown);
    emit _OnViewUpdate_KnobInfo(m_nCurrentIndex, m_knob);
}

// Return, Enter, Backspace and Delete always pass. Any other key that types text is swallowed once
// the edit holds m_nNameLimit characters, in number mode as well as for the name.
bool CViewWindow::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == m_edit && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return false;
        default:
            if (!key->text().isEmpty() && m_edit->text().length() >= m_nNameLimit)
                return true;
        }
    }
    return QWidget::eventFilter(obj, e);
}

// Fills the whole widget with one blue; the labels draw over it.
void CViewWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 127, 238));
    painter.drawRect(rect());
}

void CViewWindow::showEvent(QShowEvent* e)
{
    // The editors take the value labels' height, so an editor covers its label exactly.
    m_edit->setFixedHeight(m_value[0]->height());
    m_combo->setFixedHeight(m_value[0]->height());
    // The out-of-layout widgets go onto their placeholders: value 3's caption at the placeholder's
    // top-left, and value 9's label right-aligned to its placeholder.
    m_caption[2]->move(m_placeholderRow3->geometry().topLeft());
    const QRect ph = m_placeholderName->geometry();
    m_value[8]->move(ph.x() + ph.width() - m_value[8]->width(), ph.y());
    // Raising keeps the two moved widgets above the layout widgets that share their cells.
    m_caption[2]->raise();
    m_value[8]->raise();
    QWidget::showEvent(e);
}
