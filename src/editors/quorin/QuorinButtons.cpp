#include "QuorinButtons.h"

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

namespace quorin {

bool AcceptsPayload(const QMimeData* mime, const char* kind)
{
    return mime && mime->hasText() && mime->text() == QLatin1String(kind)
        && mime->hasFormat(QLatin1String(kQuorinDragFormat));
}

namespace {

QByteArray PayloadBytes(const QMimeData* mime)
{
    return mime->data(QLatin1String(kQuorinDragFormat));
}

// Runs the drag with a faded picture of the button and the record as payload.
void RunDrag(QPushButton* source, QMouseEvent* e, const char* kind, const void* record, int size)
{
    auto* mime = new QMimeData;
    mime->setText(QLatin1String(kind));
    mime->setData(QLatin1String(kQuorinDragFormat),
                  QByteArray(static_cast<const char*>(record), size));

    const QPixmap grab = source->grab();
    QPixmap faded(grab.size());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.drawPixmap(0, 0, grab);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(faded.rect(), QColor(0, 0, 0, 200));
    }
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->setPixmap(faded);
    drag->setHotSpot(e->pos());
    drag->exec(Qt::MoveAction);
}

bool MovedFarEnough(QMouseEvent* e, const QPoint& pressPos)
{
    return (e->buttons() & Qt::LeftButton)
        && (e->pos() - pressPos).manhattanLength() >= QApplication::startDragDistance();
}

} // namespace
} // namespace quorin

// ---- CPadButton ----------------------------------------------------------

CPadButton::CPadButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    static const char* const texts[8] = {"PROG:", "30(F#1)", "MSB:", "0", "LSB:", "0", "MIDI CH:", "0"};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 2, 2);
    for (int row = 0; row < 4; ++row) {
        auto* line = new QHBoxLayout;
        for (int j = 0; j < 2; ++j) {
            auto* label = new QLabel(QString::fromUtf8(texts[row * 2 + j]), this);
            label->setAlignment((j == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The labels only draw; clicks and drags belong to the button.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_labels[row * 2 + j] = label;
            line->addWidget(label);
        }
        column->addLayout(line);
    }
    setStyleSheet(QStringLiteral("QPushButton { background-color:#C9C9C9 }QPushButton:hover { background-color:#AAC7E9}"
                                 "QPushButton:checked { background-color:#225E92; border:none}"));
    connect(this, &QPushButton::toggled, this, &CPadButton::OnToggled);
    SetLableNormalColor();
    setAcceptDrops(true);
}

void CPadButton::Init(int index, const TriggerPad& pad)
{
    m_nIndex = index;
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
    case 0: {
        const QString note = QStringLiteral("%1(%2)").arg(p.NOTE).arg(
            QString::fromUtf8(p.NOTE <= 127 ? CCommUtils::Note2Name(static_cast<signed char>(p.NOTE)) : ""));
        row(0, QStringLiteral("NOTE:"), &note);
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
    case 1: {
        const QString prog = QString::number(p.ProgramNnumber);
        row(0, QStringLiteral("PROG:"), &prog);
        row(2, QStringLiteral("MIDI CH:"), &channel);
        break;
    }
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
    const int size = CScaleHelper::GetInstance().GetLabelFontSize();
    const QString style = QStringLiteral("QLabel{ color:%1; font-size: %2pt;}").arg(QLatin1String(color)).arg(size);
    for (QLabel* label : m_labels)
        label->setStyleSheet(style);
}

void CPadButton::SetLableNormalColor() { SetLabelStyle("#000000"); }
void CPadButton::SetLableToggledColor() { SetLabelStyle("#FFFFFF"); }
void CPadButton::SetLableHoverColor() { SetLabelStyle("#FFFFFF"); }

void CPadButton::OnToggled(bool checked)
{
    if (checked) {
        SetLableToggledColor();
        emit _OnPadBtn_Pressed(m_nIndex);
    } else {
        SetLableNormalColor();
    }
}

void CPadButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_pressPos = e->pos();
    QPushButton::mousePressEvent(e);
}

void CPadButton::mouseMoveEvent(QMouseEvent* e)
{
    if (quorin::MovedFarEnough(e, m_pressPos))
        StartDrag(e);
    QPushButton::mouseMoveEvent(e);
}

void CPadButton::StartDrag(QMouseEvent* e)
{
    quorin::RunDrag(this, e, kQuorinPadKind, &m_pad, sizeof(TriggerPad));
}

void CPadButton::enterEvent(QEvent* e)
{
    if (!isChecked())
        SetLableHoverColor();
    QPushButton::enterEvent(e);
}

void CPadButton::leaveEvent(QEvent* e)
{
    if (isChecked())
        SetLableToggledColor();
    else
        SetLableNormalColor();
    QPushButton::leaveEvent(e);
}

void CPadButton::dragEnterEvent(QDragEnterEvent* e)
{
    if (quorin::AcceptsPayload(e->mimeData(), kQuorinPadKind))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CPadButton::dropEvent(QDropEvent* e)
{
    if (!quorin::AcceptsPayload(e->mimeData(), kQuorinPadKind))
        return;
    const QByteArray bytes = quorin::PayloadBytes(e->mimeData());
    if (bytes.size() != static_cast<int>(sizeof(TriggerPad))) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (m_nIndex < 0 || m_nIndex >= quorin::kPadCount)
        return;
    std::memcpy(&m_pad, bytes.constData(), sizeof(TriggerPad));
    _UpdatePadInfo();
    quorin::PadRecord(ProtocolHelper::GetInstance(), m_nIndex) = m_pad;
    if (isChecked())
        emit _OnPadBtn_Pressed(m_nIndex);
}

// ---- CKnobButton ---------------------------------------------------------

CKnobButton::CKnobButton(QWidget* parent) : QPushButton(parent)
{
    const QString dir = midi_ctrl::ApplicationDirPath();
    setStyleSheet(QStringLiteral("QPushButton { border-image:url(%1/image/quorin/knob_normal.png); }"
                                 "QPushButton:hover { border-image: url(%2/image/quorin/knob_hover.png);}"
                                 "QPushButton:checked{ border-image: url(%3/image/quorin/knob_pressed.png);}")
                      .arg(dir, dir, dir));
    connect(this, &QPushButton::toggled, this, &CKnobButton::OnToggled);
    setAcceptDrops(true);
}

void CKnobButton::OnToggled(bool checked)
{
    if (checked)
        emit _OnKnobBtn_Pressed(m_nIndex);
}

void CKnobButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_pressPos = e->pos();
    QPushButton::mousePressEvent(e);
}

void CKnobButton::mouseMoveEvent(QMouseEvent* e)
{
    if (quorin::MovedFarEnough(e, m_pressPos))
        StartDrag(e);
    QPushButton::mouseMoveEvent(e);
}

void CKnobButton::StartDrag(QMouseEvent* e)
{
    if (m_nIndex < 0 || m_nIndex >= quorin::kKnobCount)
        return;
    const Knob record = quorin::KnobRecord(ProtocolHelper::GetInstance(), m_nIndex);
    quorin::RunDrag(this, e, kQuorinKnobKind, &record, sizeof(Knob));
}

void CKnobButton::dragEnterEvent(QDragEnterEvent* e)
{
    if (quorin::AcceptsPayload(e->mimeData(), kQuorinKnobKind))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CKnobButton::dropEvent(QDropEvent* e)
{
    if (!quorin::AcceptsPayload(e->mimeData(), kQuorinKnobKind))
        return;
    const QByteArray bytes = quorin::PayloadBytes(e->mimeData());
    if (bytes.size() != static_cast<int>(sizeof(Knob))) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (m_nIndex < 0 || m_nIndex >= quorin::kKnobCount)
        return;
    std::memcpy(&quorin::KnobRecord(ProtocolHelper::GetInstance(), m_nIndex), bytes.constData(), sizeof(Knob));
    if (isChecked())
        emit _OnKnobBtn_Pressed(m_nIndex);
}

// ---- CPadBankButton ------------------------------------------------------

CPadBankButton::CPadBankButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::pressed, this, &CPadBankButton::_OnPressed);
    connect(this, &QPushButton::clicked, this, &CPadBankButton::_OnClick);
}

void CPadBankButton::_OnPressed()
{
    static const int next[4] = {2, 2, 3, 1};
    m_nState = (m_nState >= 0 && m_nState <= 3) ? next[m_nState] : 1;
    update();
    emit _OnPadBankStatusChange(m_nState);
}

void CPadBankButton::_OnClick(bool) {}

int CPadBankButton::GetCurrentGroupIndex() const
{
    return m_nState == 3 ? 2 : (m_nState == 2 ? 1 : 0);
}

void CPadBankButton::paintEvent(QPaintEvent*)
{
    static const char* const pictures[3] = {"padbank_green.png", "padbank_red.png", "padbank_blue.png"};
    const QString path = QStringLiteral("%1/image/quorin/%2")
                             .arg(midi_ctrl::ApplicationDirPath(), QLatin1String(pictures[GetCurrentGroupIndex()]));
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(path));
}
