/*
 * Turns each typed record into bytes for the shared edit panel, and turns committed bytes back
 * into typed signals. The Update methods show a page by kind and index. ApplyKindEdit routes a row
 * edit by kind. ReEmit answers the base's _OnRecordEdited with the signal whose record type
 * matches the kind.
 */
#include "editors/velnic/CVelnicViewWin.h"

using namespace velnic_panel;
using kit::BytesOf;
using kit::RecordFrom;

CVelnicViewWin::CVelnicViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    // Runs in the constructor, before any connection can deliver a record-carrying signal.
    velnic::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CVelnicViewWin::ReEmit);
}

void CVelnicViewWin::UpdateGlobal(int scene, const VelnicGlobal& rec, bool redrawOnly)
{
    // The Global page puts the scene in the index slot that the other pages use for the control's
    // index.
    ShowPage(kGlobal, scene, BytesOf(rec), nullptr, redrawOnly);
}

void CVelnicViewWin::UpdateKeyInfo(int index, const VelnicKey& rec, bool redrawOnly)
{
    ShowPage(kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CVelnicViewWin::UpdateKnobInfo(int index, const VelnicKnob& rec, bool redrawOnly)
{
    ShowPage(kKnob, index, BytesOf(rec), nullptr, redrawOnly);
}

void CVelnicViewWin::UpdateSliderInfo(int index, const VelnicSlider& rec, bool redrawOnly)
{
    ShowPage(kSlider, index, BytesOf(rec), nullptr, redrawOnly);
}

void CVelnicViewWin::UpdatePadInfo(int index, const VelnicPad& rec, bool redrawOnly)
{
    ShowPage(kPad, index, BytesOf(rec), nullptr, redrawOnly);
}

void CVelnicViewWin::ApplyKindEdit(int kind, const char* text)
{
    // An unknown kind is ignored.
    switch (kind) {
    case kGlobal: _OnGlobalValueChange(text); break;
    case kKey: _OnKeyValueChange(text); break;
    case kKnob: _OnKnobValueChange(text); break;
    case kSlider: _OnSliderValueChange(text); break;
    case kPad: _OnPadValueChange(text); break;
    default: break;
    }
}

// Each page's rows are its table; the edits differ only in the record they store into.
void CVelnicViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CVelnicViewWin::_OnKeyValueChange(const char* text) { ApplyRowEdit(text); }
void CVelnicViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }
void CVelnicViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }
void CVelnicViewWin::_OnPadValueChange(const char* text) { ApplyRowEdit(text); }

// The byte array is read back as the record type that its kind names. For example, kPad emits
// _OnViewUpdate_PadInfo with a VelnicPad, and the index is passed through unchanged. An unknown
// kind emits nothing.
void CVelnicViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<VelnicGlobal>(record)); break;
    case kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<VelnicKey>(record)); break;
    case kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<VelnicKnob>(record)); break;
    case kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<VelnicSlider>(record)); break;
    case kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<VelnicPad>(record)); break;
    default: break;
    }
}
