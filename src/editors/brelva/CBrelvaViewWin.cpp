/*
 * Brelva editing panel built on the kit's generic panel. Each Update call shows one record's page
 * as raw bytes, and the control pages also pass the record as a writable target. Text edits come
 * back through ApplyKindEdit to the kit's row editor. Each committed record is turned back into
 * its typed struct by ReEmit and sent out on the signal for its kind.
 */
#include "editors/brelva/CBrelvaViewWin.h"

#include "kit/RecordBytes.h"

using kit::BytesOf;
using kit::RecordFrom;

CBrelvaViewWin::CBrelvaViewWin(QWidget* parent)
    : kit::CEditPanelBase(brelva_panel::Geometry(), brelva_panel::PageKinds(), parent)
{
    // The record types are registered before any record signal can be emitted.
    brelva_types::RegisterMetaTypes();
    // Every commit from the kit panel goes through ReEmit, which picks the typed signal.
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CBrelvaViewWin::ReEmit);
}

void CBrelvaViewWin::UpdateGlobal(int index, const BrelvaGlobal& rec, bool redrawOnly)
{
    // The global page gets no writable target, so showing it never changes the record passed in.
    // The control pages below pass their record a second time as the target they may mend.
    ShowPage(brelva_panel::kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void CBrelvaViewWin::UpdatePadInfo(int index, BrelvaPad& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kPad, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateKnobInfo(int index, BrelvaKnob& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateSliderInfo(int index, BrelvaSlider& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kSlider, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateTransportKeyInfo(int index, BrelvaTransportKey& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kTransportKey, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CBrelvaViewWin::ApplyKindEdit(int kind, const char* text)
{
    // Kinds other than the five Brelva pages are ignored.
    switch (kind) {
    case brelva_panel::kGlobal: _OnGlobalValueChange(text); break;
    case brelva_panel::kPad: _OnPadValueChange(text); break;
    case brelva_panel::kKnob: _OnKnobValueChange(text); break;
    case brelva_panel::kSlider: _OnSliderValueChange(text); break;
    case brelva_panel::kTransportKey: _OnTransportKeyValueChange(text); break;
    default: break;
    }
}

// All five kinds edit the same way, through the kit's ApplyRowEdit.
void CBrelvaViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnPadValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnTransportKeyValueChange(const char* text) { ApplyRowEdit(text); }

void CBrelvaViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    // The kind decides both which struct RecordFrom rebuilds from the committed bytes and which
    // signal carries it. Unknown kinds emit nothing.
    switch (kind) {
    case brelva_panel::kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<BrelvaGlobal>(record)); break;
    case brelva_panel::kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<BrelvaPad>(record)); break;
    case brelva_panel::kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<BrelvaKnob>(record)); break;
    case brelva_panel::kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<BrelvaSlider>(record)); break;
    case brelva_panel::kTransportKey:
        emit _OnViewUpdate_TransportKeytInfo(index, RecordFrom<BrelvaTransportKey>(record));
        break;
    default: break;
    }
}
