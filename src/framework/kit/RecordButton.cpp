/*
 * Moves raw records between control buttons by drag and drop. A RecordBinding maps an index to a
 * record's bytes, and RecordOf resolves it. BuildPayload packs a record into MIME data under the
 * kind's tag and format, and AcceptsKind and DropBytes check a payload before any bytes are
 * written. CRecordButtonBase uses these: a left press remembers its position, a move past the drag
 * distance starts a drag of MakePayload, and a drop copies exactly recordSize bytes into the bound
 * record and emits _OnRecordDropped. Bind must be called before a drag carries anything or a drop
 * writes anything.
 */
#include "kit/RecordButton.h"

#include "AppDir.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace kit {

// A negative index gives null before either accessor runs; recordOf, when set, is used instead of
// record.
unsigned char* RecordOf(const RecordBinding& binding, const QObject* owner, int index)
{
    if (index < 0)
        return nullptr;
    if (binding.recordOf)
        return binding.recordOf(owner, index);
    return binding.record ? binding.record(index) : nullptr;
}

QMimeData* BuildPayload(const RecordBinding& binding, int index, const QObject* owner)
{
    // A new QMimeData is returned even without a record; then it holds neither text nor data,
    // which AcceptsKind rejects.
    auto* mime = new QMimeData;
    const unsigned char* record = RecordOf(binding, owner, index);
    if (record) {
        mime->setText(QString::fromLatin1(binding.tag));
        mime->setData(QString::fromLatin1(binding.format),
                      QByteArray(reinterpret_cast<const char*>(record), binding.recordSize));
    }
    return mime;
}

bool AcceptsKind(const QMimeData* mime, const RecordBinding& binding)
{
    // Both parts must match: the exact tag as text and the presence of the format.
    return mime && mime->hasText() && mime->text() == QLatin1String(binding.tag)
        && mime->hasFormat(QLatin1String(binding.format));
}

QByteArray DropBytes(const QMimeData* mime, const RecordBinding& binding)
{
    if (!AcceptsKind(mime, binding))
        return {};
    const QByteArray bytes = mime->data(QLatin1String(binding.format));
    // A payload of any other length gives an empty array, so a drop never writes part of a record.
    return bytes.size() == binding.recordSize ? bytes : QByteArray();
}

void SetOpacityEffect(QWidget* widget, double opacity)
{
    if (!widget)
        return;
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(opacity);
    // The widget takes the new effect and deletes the one it had.
    widget->setGraphicsEffect(effect);
}

QString SkinStyleSheet(const QString& folder, const QString& stem)
{
    const QString dir = midi_ctrl::ApplicationDirPath();
    return QStringLiteral("QPushButton { border-image:url(%1/image/%2/%3_normal.png); }"
                          "QPushButton:hover { border-image: url(%1/image/%2/%3_hover.png);}"
                          "QPushButton:checked{ border-image: url(%1/image/%2/%3_pressed.png);}")
        .arg(dir, folder, stem);
}

const char* const kPianoKeyStyleSheet =
    "QPushButton { border: none; background-color:#C9C9C9; border-bottom-left-radius: 2px; "
    "border-bottom-right-radius: 2px; }QPushButton:hover { background-color:#AAC7E9}"
    "QPushButton:checked { background-color:#225E92; border:none}";

const char* const kColourKeyStyleSheet = "QPushButton { background-color:#C9C9C9 }QPushButton:hover { "
                                         "background-color:#AAC7E9}QPushButton:checked { background-color:#225E92; "
                                         "border:none}";

} // namespace kit

// Checkable plus auto-exclusive makes sibling buttons under one parent act as a radio group; drops
// are enabled only for bindings with a record size.
CRecordButtonBase::CRecordButtonBase(kit::RecordBinding binding, QWidget* parent)
    : QPushButton(parent), m_binding(std::move(binding))
{
    setCheckable(true);
    setAutoExclusive(true);
    connect(this, &QPushButton::toggled, this, &CRecordButtonBase::OnToggled);
    setAcceptDrops(CarriesRecord());
}

void CRecordButtonBase::Bind(int index, QObject* owner)
{
    m_nIndex = index;
    m_pOwner = owner;
}

void CRecordButtonBase::OnToggled(bool checked)
{
    // Only the change to checked emits, so a button unchecked by a sibling stays silent.
    if (checked)
        emit _OnSelected(m_nIndex);
}

QMimeData* CRecordButtonBase::MakePayload() const
{
    // Without an owner the payload is empty, which every drop target refuses.
    if (!m_pOwner)
        return new QMimeData;
    return kit::BuildPayload(m_binding, m_nIndex, m_pOwner);
}

unsigned char* CRecordButtonBase::CurrentRecord() const
{
    return m_pOwner ? kit::RecordOf(m_binding, m_pOwner, m_nIndex) : nullptr;
}

bool CRecordButtonBase::TakesKind(const QMimeData* mime) const
{
    return kit::AcceptsKind(mime, m_binding);
}

QByteArray CRecordButtonBase::ConvertDrop(const QMimeData* mime) const
{
    return kit::DropBytes(mime, m_binding);
}

bool CRecordButtonBase::TakeDrop(const QMimeData* mime)
{
    const QByteArray bytes = ConvertDrop(mime);
    // The length, owner and index are checked again here because TakeDrop is public and may be
    // called without a drop event.
    if (bytes.size() != m_binding.recordSize || bytes.isEmpty() || !m_pOwner || m_nIndex < 0)
        return false;
    unsigned char* record = CurrentRecord();
    if (!record)
        return false;
    // The whole record is overwritten; the source record keeps its bytes.
    std::memcpy(record, bytes.constData(), static_cast<size_t>(m_binding.recordSize));
    emit _OnRecordDropped(m_nIndex);
    // Emitted again so listeners of the selected control see the dropped record.
    if (isChecked())
        emit _OnSelected(m_nIndex);
    return true;
}

void CRecordButtonBase::mousePressEvent(QMouseEvent* e)
{
    // Only a left press sets the point that drag distance is measured from.
    if (e->button() == Qt::LeftButton)
        m_pressPos = e->pos();
    QPushButton::mousePressEvent(e);
}

void CRecordButtonBase::mouseMoveEvent(QMouseEvent* e)
{
    // A drag starts once the left button has moved startDragDistance, in Manhattan length, from
    // the press.
    if (CarriesRecord() && (e->buttons() & Qt::LeftButton)
        && (e->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        StartDrag(e);
    QPushButton::mouseMoveEvent(e);
}

void CRecordButtonBase::StartDrag(QMouseEvent* e)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(MakePayload());
    const QPixmap grab = this->grab();
    QPixmap faded(grab.size());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        // Source copies the grab as it is; DestinationIn then scales each pixel's alpha by
        // 200/255, so the drag image is slightly see-through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, grab);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(faded.rect(), QColor(0, 0, 0, 200));
    }
    drag->setPixmap(faded);
    drag->setHotSpot(e->pos());
    // The source keeps its record: a drop copies.
    drag->exec(Qt::MoveAction);
}

void CRecordButtonBase::dragEnterEvent(QDragEnterEvent* e)
{
    // A button without a record refuses every drag, even where it takes drops.
    if (CarriesRecord() && (!ConvertDrop(e->mimeData()).isEmpty() || TakesKind(e->mimeData())))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CRecordButtonBase::dropEvent(QDropEvent* e)
{
    // A payload that converts to no bytes is refused, even if TakesKind accepted it on entry.
    if (ConvertDrop(e->mimeData()).isEmpty()) {
        e->ignore();
        return;
    }
    // Without an owner the drop is taken but writes nothing.
    TakeDrop(e->mimeData());
    e->acceptProposedAction();
}
