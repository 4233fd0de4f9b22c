/*
 * Maps each Gormax record type onto a page of the kit edit panel and back again. An Update call
 * hands a record's bytes to ShowPage under its page kind. When the panel reports an edit, ReEmit
 * turns the bytes back into the typed record and emits the matching signal. Banked pages take
 * their title number from the main window's current bank.
 */
#include "editors/gormax/CGormaxViewWin.h"

#include "editors/gormax/GormaxModel.h"

#include "kit/Scenes.h"
#include "kit/WindowLink.h"

using kit::BytesOf;
using kit::RecordFrom;
using namespace gormax_panel;

CGormaxViewWin::CGormaxViewWin(QWidget* parent) : kit::CEditPanelBase(Geometry(), PageKinds(), parent)
{
    // Registered here, before any signal carrying a Gormax record can be emitted.
    gormax::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CGormaxViewWin::ReEmit);
}

void CGormaxViewWin::UpdateGlobal(int index, const GormaxGlobal& rec, bool redrawOnly)
{
    ShowPage(kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void CGormaxViewWin::UpdateSustainPedal(int index, GormaxSustainPedal& rec, bool redrawOnly)
{
    // The record is passed twice: the second, writable bytes are where the page may mend an
    // out-of-range mode option, while pages given const records pass nullptr instead.
    ShowPage(kSustainPedal, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CGormaxViewWin::UpdatePadCalibration(int index, const unsigned char* values, bool redrawOnly)
{
    // No record wrapper is used: the caller's pointer to the 8 gains is shown directly.
    ShowPage(kCalibration, index, values, nullptr, redrawOnly);
}

void CGormaxViewWin::UpdatePitch(int index, const GormaxPitch& rec, bool redrawOnly)
{
    ShowPage(kPitch, index, BytesOf(rec), nullptr, redrawOnly);
}

void CGormaxViewWin::UpdateMod(int index, GormaxMod& rec, bool redrawOnly)
{
    ShowPage(kMod, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CGormaxViewWin::UpdateModKey(int index, GormaxModKey& rec, bool redrawOnly)
{
    ShowPage(kModKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CGormaxViewWin::UpdateKeyInfo(int index, const GormaxKey& rec, bool redrawOnly)
{
    ShowPage(kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CGormaxViewWin::UpdateKnobInfo(int index, GormaxKnob& rec, bool redrawOnly)
{
    ShowPage(kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CGormaxViewWin::UpdateSliderInfo(int index, GormaxSlider& rec, bool redrawOnly)
{
    ShowPage(kSlider, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CGormaxViewWin::UpdatePadInfo(int index, const GormaxPad& rec, bool redrawOnly)
{
    ShowPage(kPad, index, BytesOf(rec), nullptr, redrawOnly);
}

QString CGormaxViewWin::PageTitle(int kind, int index, const QString& described) const
{
    // Pages without a banked title word keep the described title.
    const char* word = BankedTitleWord(kind);
    if (!word)
        return described;
    const int bank = kit::CurrentSceneOf(kit::OwnerObject(m_pMainWin));
    // Numbers run through both banks; with 8 per bank, bank 1 and index 2 give 1*8+2+1 = 11.
    return QStringLiteral("%1 %2").arg(QLatin1String(word)).arg(bank * gormax::kBankSize + index + 1);
}

void CGormaxViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<GormaxGlobal>(record)); break;
    case kSustainPedal: emit _OnViewUpdate_SustainPedal(index, RecordFrom<GormaxSustainPedal>(record)); break;
    case kCalibration:
        // The pointer aims into record's buffer, so receivers may read the gains only while the
        // emit runs.
        emit _OnViewUpdate_Calibration(index, reinterpret_cast<const unsigned char*>(record.constData()));
        break;
    case kPitch: emit _OnViewUpdate_Pitch(index, RecordFrom<GormaxPitch>(record)); break;
    case kMod: emit _OnViewUpdate_Mod(index, RecordFrom<GormaxMod>(record)); break;
    case kModKey: emit _OnViewUpdate_ModKey(index, RecordFrom<GormaxModKey>(record)); break;
    case kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<GormaxKey>(record)); break;
    case kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<GormaxKnob>(record)); break;
    case kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<GormaxSlider>(record)); break;
    case kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<GormaxPad>(record)); break;
    // Unknown kinds are dropped silently.
    default: break;
    }
}
