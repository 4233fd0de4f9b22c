/*
 * Adapts the kit's edit panel to the Vintor records. Each Update call turns a typed record into
 * bytes and shows its page; typed edits reach ApplyRowEdit through ApplyKindEdit, and every record
 * the kit then reports edited is turned back into its typed record and re-emitted on the signal of
 * its kind, which the main window stores into the preset.
 */
#include "editors/vintor/CVintorViewWin.h"

using namespace vintor_panel;
using kit::BytesOf;
using kit::RecordFrom;

CVintorViewWin::CVintorViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    // Registers the record types with Qt's meta-type system before any signal carries them.
    vintor_types::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CVintorViewWin::ReEmit);
}

void CVintorViewWin::UpdateGlobal(int index, const VintorGlobal& rec, bool redrawOnly)
{
    ShowPage(kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

// A button's mode is shown as stored: its record is never mended.
void CVintorViewWin::UpdateBtnInfo(int index, const VintorBtn& rec, bool redrawOnly)
{
    ShowPage(kButton, index, BytesOf(rec), nullptr, redrawOnly);
}

void CVintorViewWin::UpdateKnobInfo(int index, VintorKnob& rec, bool redrawOnly)
{
    // Knob and slider pass the record a second time as writable bytes, where their page kind's
    // ClampFaderMode can mend the mode; global and button pass null.
    ShowPage(kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CVintorViewWin::UpdateSliderInfo(int index, VintorSlider& rec, bool redrawOnly)
{
    ShowPage(kSlider, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

// Every known kind ends in ApplyRowEdit; an unknown kind is dropped.
void CVintorViewWin::ApplyKindEdit(int kind, const char* text)
{
    switch (kind) {
    case kGlobal: _OnGlobalValueChange(text); break;
    case kButton: _OnBtnValueChange(text); break;
    case kKnob: _OnKnobValueChange(text); break;
    case kSlider: _OnSliderValueChange(text); break;
    default: break;
    }
}

void CVintorViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CVintorViewWin::_OnBtnValueChange(const char* text) { ApplyRowEdit(text); }
void CVintorViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }
void CVintorViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }

void CVintorViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    // The kit reports raw bytes; each kind is rebuilt as the record type its page was made from,
    // and an unknown kind emits nothing.
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<VintorGlobal>(record)); break;
    case kButton: emit _OnViewUpdate_BtnInfo(index, RecordFrom<VintorBtn>(record)); break;
    case kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<VintorKnob>(record)); break;
    case kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<VintorSlider>(record)); break;
    default: break;
    }
}
