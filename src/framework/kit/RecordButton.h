// A control button that stands for one record of the edited preset: it selects
// its control when checked, drags a copy of the record's bytes and takes a drop
// of the same kind. Every model's control buttons derive from it.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPushButton>
#include <QString>

#include <functional>

class QMimeData;

namespace kit {

// What a button kind carries in a drag and where its records live.
struct RecordBinding
{
    const char* tag = "";    // MIME text naming the kind ("PAD", "KNOB", ...)
    const char* format = ""; // MIME format of the model ("application/...")
    int recordSize = 0;
    // The record at an index, or nullptr for an index outside the kind.
    std::function<unsigned char*(int index)> record;
    // Optional, taking precedence over `record`: the record at an index as the
    // button's owner sees it (for example in the scene the owner shows).
    std::function<unsigned char*(const QObject* owner, int index)> recordOf;
};

// The record `index` of the binding as `owner` sees it; nullptr when none.
unsigned char* RecordOf(const RecordBinding& binding, const QObject* owner, int index);
// A binding without a record: the button selects its control and neither
// starts a drag nor takes a drop (wheels, pedal jacks, setting pages).
inline RecordBinding SelectOnlyBinding() { return RecordBinding(); }

// A binding over `count` records of type `Record`, reached by `at(index)`;
// indexes outside 0..count-1 reach no record.
template <class Record, class Accessor>
RecordBinding MakeBinding(const char* tag, const char* format, int count, Accessor at)
{
    return {tag, format, static_cast<int>(sizeof(Record)), [count, at](int index) -> unsigned char* {
                if (index < 0 || index >= count)
                    return nullptr;
                return reinterpret_cast<unsigned char*>(at(index));
            }};
}

// The payload of a drag of record `index`: the tag as text and the record's
// bytes under the format. Empty when the record does not exist.
QMimeData* BuildPayload(const RecordBinding& binding, int index, const QObject* owner = nullptr);
// True when the payload names this kind (tag, case-sensitive) under its format.
bool AcceptsKind(const QMimeData* mime, const RecordBinding& binding);
// The bytes a drop would write: the payload's data when it names this kind and
// its length is exactly the record size; empty otherwise.
QByteArray DropBytes(const QMimeData* mime, const RecordBinding& binding);

// "QPushButton { border-image:url(...normal) }..." over three skins of `stem`
// ("pad" gives pad_normal.png, pad_hover.png, pad_pressed.png) in
// "%1/image/<folder>/".
QString SkinStyleSheet(const QString& folder, const QString& stem);

// Gives `widget` a new opacity effect at `opacity`, owned by the widget, in
// place of the one it had.
void SetOpacityEffect(QWidget* widget, double opacity);

// The flat look of piano-key buttons: grey, light blue under the mouse, dark
// blue when selected, bottom corners rounded.
extern const char* const kPianoKeyStyleSheet;
// The same colours on the style's own button frame.
extern const char* const kColourKeyStyleSheet;

} // namespace kit

class CRecordButtonBase : public QPushButton
{
    Q_OBJECT
public:
    CRecordButtonBase(kit::RecordBinding binding, QWidget* parent);

    // Binds the button to record `index` of its kind; `owner` is the window the
    // record belongs to (without one, a drag carries nothing and a drop writes nothing).
    void Bind(int index, QObject* owner);
    int GetCurrentIndex() const { return m_nIndex; }
    const kit::RecordBinding& Binding() const { return m_binding; }
    // The record the button stands for now; nullptr before Bind or outside the kind.
    unsigned char* CurrentRecord() const;
    // Whether the button carries a record (drags it and takes drops of its kind).
    bool CarriesRecord() const { return m_binding.recordSize > 0; }

    // The payload a drag from this button carries (owned by the caller).
    // Invokable, so a test driver can carry it to a drop target by name.
    Q_INVOKABLE QMimeData* MakePayload() const;
    // Writes a dropped payload into this button's record. True when written.
    bool TakeDrop(const QMimeData* mime);

signals:
    // Emitted with the index each time the button becomes checked.
    void _OnSelected(int index);
    // Emitted after a drop wrote this button's record.
    void _OnRecordDropped(int index);

public slots:
    void OnToggled(bool checked);

protected:
    // Converts a payload of another kind into this kind's record; the default
    // takes only its own kind. Returns the bytes to write or an empty array.
    virtual QByteArray ConvertDrop(const QMimeData* mime) const;
    // Whether a drag entering the button is taken, before its length is looked
    // at; the default takes this kind only. A kind converting others on drop
    // names them here too.
    virtual bool TakesKind(const QMimeData* mime) const;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    void StartDrag(QMouseEvent* e);

    kit::RecordBinding m_binding;
    int m_nIndex = -1;
    QObject* m_pOwner = nullptr;
    QPoint m_pressPos;
};
