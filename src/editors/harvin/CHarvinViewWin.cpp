/*
 * Typed front of the shared edit panel for the six Harvin record kinds. Each Update call turns its
 * record into raw bytes and shows the page of that kind. Text typed in a row comes back through
 * ApplyKindEdit. A finished record edit arrives as raw bytes in ReEmit, which rebuilds the typed
 * record and emits the signal for that kind. Page layouts come from harvin_panel's Geometry and
 * PageKinds.
 */
#include "editors/harvin/CHarvinViewWin.h"

#include "kit/RecordBytes.h"

using namespace harvin_panel;
using kit::BytesOf;
using kit::RecordFrom;

CHarvinViewWin::CHarvinViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    // The record types are registered here, before the edited-record connection below is made, so
    // they can travel through Qt's meta-type system.
    harvin_types::RegisterMetaTypes();
    // Every record the base panel reports as edited passes through ReEmit and leaves as a typed
    // signal.
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CHarvinViewWin::ReEmit);
}

void CHarvinViewWin::UpdateGlobal(int scene, const HarvinGlobal& rec, bool redrawOnly)
{
    // For the global page the index is the scene, 0 to 3, which matches the kGlobal limit in
    // PageKinds.
    ShowPage(kGlobal, scene, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::UpdateModInfo(int index, const HarvinModkey& rec, bool redrawOnly)
{
    ShowPage(kModTrigger, index, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::UpdateKnobInfo(int index, const HarvinKnob& rec, bool redrawOnly)
{
    ShowPage(kKnob, index, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::UpdateSliderInfo(int index, const HarvinSlider& rec, bool redrawOnly)
{
    ShowPage(kSlider, index, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::UpdateButtonInfo(int index, const HarvinBtn& rec, bool redrawOnly)
{
    ShowPage(kButton, index, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::UpdateTransportkeyInfo(int index, const HarvinTransportkey& rec, bool redrawOnly)
{
    ShowPage(kTransportKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CHarvinViewWin::ApplyKindEdit(int kind, const char* text)
{
    // A kind not handled here, such as kNone, is ignored.
    switch (kind) {
    case kGlobal: _OnGlobalValueChange(text); break;
    case kModTrigger: _OnModValueChange(text); break;
    case kKnob: _OnKnobValueChange(text); break;
    case kSlider: _OnSliderValueChange(text); break;
    case kButton: _OnButtonValueChange(text); break;
    case kTransportKey: _OnTransportkeyValueChange(text); break;
    default: break;
    }
}

// All six kinds share ApplyRowEdit; the kind only decided which handler ran.
void CHarvinViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CHarvinViewWin::_OnModValueChange(const char* text) { ApplyRowEdit(text); }
void CHarvinViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }
void CHarvinViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }
void CHarvinViewWin::_OnButtonValueChange(const char* text) { ApplyRowEdit(text); }
void CHarvinViewWin::_OnTransportkeyValueChange(const char* text) { ApplyRowEdit(text); }

void CHarvinViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    // The kind picks the record type that RecordFrom builds from the bytes; kNone or any other
    // kind emits nothing.
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<HarvinGlobal>(record)); break;
    case kModTrigger: emit _OnViewUpdate_ModInfo(index, RecordFrom<HarvinModkey>(record)); break;
    case kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<HarvinKnob>(record)); break;
    case kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<HarvinSlider>(record)); break;
    case kButton: emit _OnViewUpdate_ButtonInfo(index, RecordFrom<HarvinBtn>(record)); break;
    case kTransportKey:
        emit _OnViewUpdate_TransportkeyInfo(index, RecordFrom<HarvinTransportkey>(record));
        break;
    default: break;
    }
}
