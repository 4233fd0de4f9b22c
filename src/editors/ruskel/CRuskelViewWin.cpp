#include "editors/ruskel/CRuskelViewWin.h"

#include "kit/RecordBytes.h"

using kit::BytesOf;
using kit::RecordFrom;

CRuskelViewWin::CRuskelViewWin(QWidget* parent)
    : kit::CEditPanelBase(ruskel::PanelGeometry(), ruskel::PageKinds(), parent)
{
    ruskel_types::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CRuskelViewWin::ReEmit);
}

void CRuskelViewWin::UpdateGlobal(int index, const RuskelGlobal& rec, bool redrawOnly)
{
    ShowPage(ruskel::kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void CRuskelViewWin::UpdatePadCalibration(int index, const unsigned char* gains, bool redrawOnly)
{
    ShowPage(ruskel::kCalibration, index, gains, nullptr, redrawOnly);
}

void CRuskelViewWin::UpdateSustainPedal(int index, RuskelSustainPedal& rec, bool redrawOnly)
{
    ShowPage(ruskel::kSustainPedal, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CRuskelViewWin::UpdatePitch(int index, const RuskelPitch& rec, bool redrawOnly)
{
    ShowPage(ruskel::kPitch, index, BytesOf(rec), nullptr, redrawOnly);
}

void CRuskelViewWin::UpdateMod(int index, RuskelMod& rec, bool redrawOnly)
{
    ShowPage(ruskel::kMod, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CRuskelViewWin::UpdateKeyInfo(int index, const RuskelKey& rec, bool redrawOnly)
{
    ShowPage(ruskel::kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CRuskelViewWin::UpdateKnobInfo(int index, RuskelKnob& rec, bool redrawOnly)
{
    ShowPage(ruskel::kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CRuskelViewWin::UpdatePadInfo(int index, const RuskelPad& rec, bool redrawOnly)
{
    ShowPage(ruskel::kPad, index, BytesOf(rec), nullptr, redrawOnly);
}

void CRuskelViewWin::UpdateButtonInfo(int index, const RuskelButton& rec, bool redrawOnly)
{
    ShowPage(ruskel::kButton, index, BytesOf(rec), nullptr, redrawOnly);
}

void CRuskelViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case ruskel::kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<RuskelGlobal>(record)); break;
    case ruskel::kSustainPedal: emit _OnViewUpdate_SustainPedal(index, RecordFrom<RuskelSustainPedal>(record)); break;
    case ruskel::kCalibration:
        // All 16 gains travel, whatever width the original signal declared.
        emit _OnViewUpdate_Calibration(index, reinterpret_cast<const unsigned char*>(record.constData()));
        break;
    case ruskel::kPitch: emit _OnViewUpdate_Pitch(index, RecordFrom<RuskelPitch>(record)); break;
    case ruskel::kMod: emit _OnViewUpdate_Mod(index, RecordFrom<RuskelMod>(record)); break;
    case ruskel::kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<RuskelKey>(record)); break;
    case ruskel::kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<RuskelKnob>(record)); break;
    case ruskel::kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<RuskelPad>(record)); break;
    case ruskel::kButton: emit _OnViewUpdate_ButtonInfo(index, RecordFrom<RuskelButton>(record)); break;
    default: break;
    }
}
