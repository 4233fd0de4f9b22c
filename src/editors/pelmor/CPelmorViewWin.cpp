/*
 * Shows Pelmor records for editing and sends edits back. Each Update* turns its record into bytes
 * and shows it as a page of its kind; the pages come from the pelmor_panel geometry and kind
 * tables. Text typed into a row comes back through ApplyKindEdit, which routes every kind to
 * ApplyRowEdit. When the base panel reports an edited record, ReEmit rebuilds the typed record
 * from its bytes and emits the signal for that kind.
 */
#include "editors/pelmor/CPelmorViewWin.h"

#include "kit/RecordBytes.h"

using namespace pelmor_panel;
using kit::BytesOf;
using kit::RecordFrom;

CPelmorViewWin::CPelmorViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    // Registered in the constructor, before the connection below, so the record types are known to
    // Qt's meta-type system before any signal carries them.
    pelmor::RegisterMetaTypes();
    // Every record edit the base panel reports goes out as a typed signal through ReEmit.
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CPelmorViewWin::ReEmit);
}

void CPelmorViewWin::UpdateGlobal(int scene, const PelmorGlobal& rec, bool redraw)
{
    // For globals the scene number serves as the page index, so the kind's range is scenes 0..3.
    ShowPage(kGlobal, scene, BytesOf(rec), nullptr, redraw);
}

void CPelmorViewWin::UpdatePadInfo(int index, const PelmorPad& rec, bool redraw)
{
    ShowPage(kPad, index, BytesOf(rec), nullptr, redraw);
}

void CPelmorViewWin::UpdateModkeyInfo(int index, const PelmorModkey& rec, bool redraw)
{
    ShowPage(kModTrigger, index, BytesOf(rec), nullptr, redraw);
}

void CPelmorViewWin::UpdateTransportkeyInfo(int index, const PelmorTransportkey& rec, bool redraw)
{
    ShowPage(kTransportKey, index, BytesOf(rec), nullptr, redraw);
}

void CPelmorViewWin::UpdateSliderInfo(int index, const PelmorSlider& rec, bool redraw)
{
    ShowPage(kSlider, index, BytesOf(rec), nullptr, redraw);
}

void CPelmorViewWin::ApplyKindEdit(int kind, const char* text)
{
    // A kind outside the table, such as kNone, is ignored.
    switch (kind) {
    case kGlobal: _OnGlobalValueChange(text); break;
    case kModTrigger: _OnModkeyValueChange(text); break;
    case kTransportKey: _OnTransportkeyValueChange(text); break;
    case kPad: _OnPadValueChange(text); break;
    case kSlider: _OnSliderValueChange(text); break;
    default: break;
    }
}

void CPelmorViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CPelmorViewWin::_OnModkeyValueChange(const char* text) { ApplyRowEdit(text); }
void CPelmorViewWin::_OnTransportkeyValueChange(const char* text) { ApplyRowEdit(text); }
void CPelmorViewWin::_OnPadValueChange(const char* text) { ApplyRowEdit(text); }
void CPelmorViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }

// Maps each kind's bytes back to its record type; an unknown kind emits nothing.
void CPelmorViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<PelmorGlobal>(record)); break;
    case kModTrigger: emit _OnViewUpdate_ModkeyInfo(index, RecordFrom<PelmorModkey>(record)); break;
    case kTransportKey: emit _OnViewUpdate_TransportkeyInfo(index, RecordFrom<PelmorTransportkey>(record)); break;
    case kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<PelmorPad>(record)); break;
    // The panel shows the one slider, whatever index it was drawn with.
    case kSlider: emit _OnViewUpdate_Slider(0, RecordFrom<PelmorSlider>(record)); break;
    default: break;
    }
}
