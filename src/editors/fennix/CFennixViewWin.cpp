/*
 * Shows Fennix records on the generic edit panel and turns its edits back into typed signals. Each
 * Update method passes a record's raw bytes to ShowPage under its page kind, and the panel picks
 * the rows from the fennix_panel tables. When a row is committed, the base emits _OnRecordEdited
 * with the kind and the working copy's bytes. ReEmit then converts those bytes to the matching
 * record type and emits that kind's own signal.
 */
#include "editors/fennix/CFennixViewWin.h"

using kit::BytesOf;
using kit::RecordFrom;
using namespace fennix_panel;

CFennixViewWin::CFennixViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    fennix::RegisterMetaTypes();
    // Every committed edit passes through ReEmit, so this connection must exist before the panel
    // can emit its first edit.
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CFennixViewWin::ReEmit);
}

void CFennixViewWin::UpdateGlobal(int index, const FennixGlobal& rec, bool redrawOnly)
{
    ShowPage(kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void CFennixViewWin::UpdateSustainPedal(int index, FennixSustainPedal& rec, bool redrawOnly)
{
    // The record's bytes also go in as the writable second pointer, so the pedal page's corrector
    // can clamp a bad Mode Option in the caller's record. The const overloads pass nullptr, and
    // their kinds have no corrector in PageKinds.
    ShowPage(kSustainPedal, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CFennixViewWin::UpdatePadCalibration(int index, const unsigned char* values, bool redrawOnly)
{
    // Raw bytes with no record type; the page kind's size, kCalibrationCount, sets how many bytes
    // are read.
    ShowPage(kPadCalibration, index, values, nullptr, redrawOnly);
}

void CFennixViewWin::UpdatePitch(int index, const FennixPitch& rec, bool redrawOnly)
{
    ShowPage(kPitch, index, BytesOf(rec), nullptr, redrawOnly);
}

void CFennixViewWin::UpdateMod(int index, FennixMod& rec, bool redrawOnly)
{
    ShowPage(kMod, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CFennixViewWin::UpdateKeyInfo(int index, const FennixKey& rec, bool redrawOnly)
{
    ShowPage(kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CFennixViewWin::UpdateKnobInfo(int index, FennixKnob& rec, bool redrawOnly)
{
    ShowPage(kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CFennixViewWin::UpdateSliderInfo(int index, FennixSlider& rec, bool redrawOnly)
{
    ShowPage(kSlider, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CFennixViewWin::UpdatePadInfo(int index, const FennixPad& rec, bool redrawOnly)
{
    ShowPage(kPad, index, BytesOf(rec), nullptr, redrawOnly);
}

void CFennixViewWin::UpdateButtonInfo(int index, const FennixButton& rec, bool redrawOnly)
{
    ShowPage(kButton, index, BytesOf(rec), nullptr, redrawOnly);
}

void CFennixViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    // Kinds are the fennix_panel page kinds; any other kind emits nothing.
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<FennixGlobal>(record)); break;
    case kSustainPedal: emit _OnViewUpdate_SustainPedal(index, RecordFrom<FennixSustainPedal>(record)); break;
    case kPadCalibration:
        // The working copy outlives the direct call that reads it.
        emit _OnViewUpdate_Calibration(index, reinterpret_cast<const unsigned char*>(record.constData()));
        break;
    case kPitch: emit _OnViewUpdate_Pitch(index, RecordFrom<FennixPitch>(record)); break;
    case kMod: emit _OnViewUpdate_Mod(index, RecordFrom<FennixMod>(record)); break;
    case kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<FennixKey>(record)); break;
    case kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<FennixKnob>(record)); break;
    case kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<FennixSlider>(record)); break;
    case kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<FennixPad>(record)); break;
    case kButton: emit _OnViewUpdate_ButtonInfo(index, RecordFrom<FennixButton>(record)); break;
    default: break;
    }
}
