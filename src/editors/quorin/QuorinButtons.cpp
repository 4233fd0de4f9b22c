/*
 * Builds the Quorin window's pad, knob and pad-bank buttons. Pads and knobs get a
 * kit::RecordBinding that maps a flat index to a record inside the ProtocolHelper singleton. The
 * record base signals _OnSelected and _OnRecordDropped, and the buttons forward or act on these. A
 * pad keeps its own copy of its TriggerPad and draws it on eight labels, laid out as four
 * caption/value rows chosen by AssignType; the label colours follow the checked and hover state.
 * The bank button steps through three images and reports the bank as a 1-based state.
 */
#include "editors/quorin/QuorinButtons.h"

#include "AppDir.h"
#include "CommUtils.h"
#include "ScaleHelper.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cstring>

namespace {

kit::RecordBinding PadBinding()
{
    // The record is looked up in the singleton each time the lambda runs, so the binding reaches
    // whatever preset the helper holds at that moment.
    return kit::MakeBinding<TriggerPad>(kQuorinPadKind, kQuorinDragFormat, quorin::kPadCount,
                                        [](int i) { return &quorin::PadRecord(ProtocolHelper::GetInstance(), i); });
}

kit::RecordBinding KnobBinding()
{
    return kit::MakeBinding<Knob>(kQuorinKnobKind, kQuorinDragFormat, quorin::kKnobCount,
                                  [](int i) { return &quorin::KnobRecord(ProtocolHelper::GetInstance(), i); });
}

} // namespace

// ---- CPadButton ----------------------------------------------------------

CPadButton::CPadButton(QWidget* parent) : CRecordButtonBase(PadBinding(), parent)
{
    // Caption/value pairs: row r takes entries 2r and 2r+1. Init replaces this text through
    // _UpdatePadInfo.
    static const char* const texts[8] = {"PROG:", "30(F#1)", "MSB:", "0", "LSB:", "0", "MIDI CH:", "0"};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 2, 2);
    for (int row = 0; row < 4; ++row) {
        auto* line = new QHBoxLayout;
        for (int j = 0; j < 2; ++j) {
            auto* label = new QLabel(QString::fromUtf8(texts[row * 2 + j]), this);
            // Captions sit on the left and values on the right of each row.
            label->setAlignment((j == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The labels only draw; clicks and drags belong to the button.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_labels[row * 2 + j] = label;
            line->addWidget(label);
        }
        column->addLayout(line);
    }
    // The stylesheet colours only the button. The child labels get their colours from
    // SetLabelStyle, which is why toggled is hooked up below.
    setStyleSheet(QStringLiteral("QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
                                 "QPushButton:checked { background-color:#225E92; border:none}"));
    // Checking or unchecking the button switches the labels between white on the dark checked
    // background and black on the grey one.
    connect(this, &QPushButton::toggled, this, [this](bool checked) {
        if (checked)
            SetLableToggledColor();
        else
            SetLableNormalColor();
    });
    // Selection is passed on under the pad-specific signal name that the window listens for.
    connect(this, &CRecordButtonBase::_OnSelected, this, &CPadButton::_OnPadBtn_Pressed);
    // A dropped record is drawn on the face.
    connect(this, &CRecordButtonBase::_OnRecordDropped, this,
            [this](int index) { UpdatePadInfo(quorin::PadRecord(ProtocolHelper::GetInstance(), index)); });
    // A new button starts unchecked, so its labels start black.
    SetLableNormalColor();
}

void CPadButton::Init(int index, const TriggerPad& pad)
{
    // Bind gives the record base this button's index; the copy in m_pad only feeds the labels.
    Bind(index, this);
    m_pad = pad;
    _UpdatePadInfo();
}

void CPadButton::UpdatePadInfo(const TriggerPad& pad)
{
    m_pad = pad;
    _UpdatePadInfo();
}

void CPadButton::_UpdatePadInfo()
{
    // Every label is hidden first, and the switch shows only the rows the assign type uses. An
    // AssignType above 2 leaves the face blank.
    for (QLabel* label : m_labels)
        label->hide();
    auto row = [this](int r, const QString& caption, const QString* value) {
        m_labels[r * 2]->setText(caption);
        m_labels[r * 2]->show();
        if (value) {
            m_labels[r * 2 + 1]->setText(*value);
            m_labels[r * 2 + 1]->show();
        }
    };
    const TriggerPad& p = m_pad;
    const QString channel = QString::number(p.MidiChannel);
    switch (p.AssignType) {
    // Note mode. Row 0 shows the note with its name. Above 127 the name is empty: note 200 shows
    // "200()".
    case 0: {
        const QString note = QStringLiteral("%1(%2)").arg(p.NOTE).arg(
            QString::fromUtf8(p.NOTE <= 127 ? CCommUtils::Note2Name(static_cast<signed char>(p.NOTE)) : ""));
        row(0, QStringLiteral("NOTE:"), &note);
        // Behaviour and aftertouch go on the caption labels of rows 1 and 2, which are
        // left-aligned. The value labels of those rows stay hidden.
        static const char* const behaviors[2] = {"MOM", "TOG"};
        static const char* const touches[3] = {"OFF", "CHANNEL", "POLY"};
        // An unknown code keeps the label's previous text.
        if (p.Behavior < 2)
            m_labels[2]->setText(QString::fromLatin1(behaviors[p.Behavior]));
        m_labels[2]->show();
        if (p.A_TOUCH < 3)
            m_labels[4]->setText(QString::fromLatin1(touches[p.A_TOUCH]));
        m_labels[4]->show();
        row(3, QStringLiteral("MIDI CH:"), &channel);
        break;
    }
    // Program mode: PROG in row 0 and MIDI CH in row 2. Rows 1 and 3 stay hidden.
    case 1: {
        const QString prog = QString::number(p.ProgramNnumber);
        row(0, QStringLiteral("PROG:"), &prog);
        row(2, QStringLiteral("MIDI CH:"), &channel);
        break;
    }
    // Bank-select mode fills all four rows.
    case 2: {
        const QString prog = QString::number(p.ProgramNnumber);
        const QString msb = QString::number(p.ProgramBankMSB);
        const QString lsb = QString::number(p.ProgramBankLSB);
        row(0, QStringLiteral("PROG:"), &prog);
        row(1, QStringLiteral("MSB:"), &msb);
        row(2, QStringLiteral("LSB:"), &lsb);
        row(3, QStringLiteral("MIDI CH:"), &channel);
        break;
    }
    default:
        break;
    }
}

void CPadButton::SetLabelStyle(const char* color)
{
    // The font size comes from the scale helper, so the labels follow the UI scale of the screen.
    const int size = CScaleHelper::GetInstance().GetLabelFontSize();
    const QString style = QStringLiteral("QLabel{ color:%1; font-size: %2pt;}").arg(QLatin1String(color)).arg(size);
    for (QLabel* label : m_labels)
        label->setStyleSheet(style);
}

void CPadButton::SetLableNormalColor() { SetLabelStyle("#000000"); }
void CPadButton::SetLableToggledColor() { SetLabelStyle("#FFFFFF"); }
// Hover uses the same white as the toggled state.
void CPadButton::SetLableHoverColor() { SetLabelStyle("#FFFFFF"); }

void CPadButton::enterEvent(QEvent* e)
{
    // A checked button keeps its toggled colours under the mouse.
    if (!isChecked())
        SetLableHoverColor();
    QPushButton::enterEvent(e);
}

void CPadButton::leaveEvent(QEvent* e)
{
    // On leave, the colour is chosen again from the checked state so that the hover colour does
    // not stay.
    if (isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
    QPushButton::leaveEvent(e);
}

// ---- CKnobButton ---------------------------------------------------------

CKnobButton::CKnobButton(QWidget* parent) : CRecordButtonBase(KnobBinding(), parent)
{
    // Knobs have no labels; their whole look comes from the skin stylesheet.
    setStyleSheet(kit::SkinStyleSheet(QStringLiteral("quorin"), QStringLiteral("knob")));
    connect(this, &CRecordButtonBase::_OnSelected, this, &CKnobButton::_OnKnobBtn_Pressed);
}

// ---- CPadBankButton ------------------------------------------------------

CPadBankButton::CPadBankButton(QWidget* parent)
    : CStepButtonBase({QStringLiteral("image/quorin/padbank_green.png"), QStringLiteral("image/quorin/padbank_red.png"),
                       QStringLiteral("image/quorin/padbank_blue.png")},
                      parent)
{
    // The step index 0..2 becomes state 1..3. For example, bank C (index 2) emits 3.
    connect(this, &CStepButtonBase::_OnStepChanged, this, [this](int bank) { emit _OnPadBankStatusChange(bank + 1); });
}
