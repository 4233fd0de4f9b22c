#include "editors/nadrix/CNadrixViewWin.h"

#include "kit/RecordBytes.h"

using kit::BytesOf;
using kit::RecordFrom;

CNadrixViewWin::CNadrixViewWin(QWidget* parent)
    : kit::CEditPanelBase(nadrix::PanelGeometry(), nadrix::PageKinds(), parent)
{
    nadrix_types::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CNadrixViewWin::ReEmit);
}

void CNadrixViewWin::UpdateGlobal(int index, const NadrixGlobal& rec, bool redrawOnly)
{
    ShowPage(nadrix::kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void CNadrixViewWin::UpdatePadCalibration(int index, const unsigned char* gains, bool redrawOnly)
{
    ShowPage(nadrix::kCalibration, index, gains, nullptr, redrawOnly);
}

void CNadrixViewWin::UpdateSustainPedal(int index, NadrixSustainPedal& rec, bool redrawOnly)
{
    ShowPage(nadrix::kSustainPedal, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CNadrixViewWin::UpdatePitch(int index, const NadrixPitch& rec, bool redrawOnly)
{
    ShowPage(nadrix::kPitch, index, BytesOf(rec), nullptr, redrawOnly);
}

void CNadrixViewWin::UpdateMod(int index, NadrixMod& rec, bool redrawOnly)
{
    ShowPage(nadrix::kMod, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CNadrixViewWin::UpdateKeyInfo(int index, const NadrixKey& rec, bool redrawOnly)
{
    ShowPage(nadrix::kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void CNadrixViewWin::UpdateKnobInfo(int index, NadrixKnob& rec, bool redrawOnly)
{
    ShowPage(nadrix::kKnob, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CNadrixViewWin::UpdateSliderInfo(int index, NadrixSlider& rec, bool redrawOnly)
{
    ShowPage(nadrix::kSlider, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CNadrixViewWin::UpdatePadInfo(int index, const NadrixPad& rec, bool redrawOnly)
{
    ShowPage(nadrix::kPad, index, BytesOf(rec), nullptr, redrawOnly);
}

void CNadrixViewWin::UpdateButtonInfo(int index, const NadrixButton& rec, bool redrawOnly)
{
    ShowPage(nadrix::kButton, index, BytesOf(rec), nullptr, redrawOnly);
}

void CNadrixViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case nadrix::kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<NadrixGlobal>(record)); break;
    case nadrix::kSustainPedal: emit _OnViewUpdate_SustainPedal(index, RecordFrom<NadrixSustainPedal>(record)); break;
    case nadrix::kCalibration:
        // All 16 gains travel, whatever width the original signal declared.
        emit _OnViewUpdate_Calibration(index, reinterpret_cast<const unsigned char*>(record.constData()));
        break;
    case nadrix::kPitch: emit _OnViewUpdate_Pitch(index, RecordFrom<NadrixPitch>(record)); break;
    case nadrix::kMod: emit _OnViewUpdate_Mod(index, RecordFrom<NadrixMod>(record)); break;
    case nadrix::kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<NadrixKey>(record)); break;
    case nadrix::kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<NadrixKnob>(record)); break;
    case nadrix::kSlider: emit _OnViewUpdate_SliderInfo(index, RecordFrom<NadrixSlider>(record)); break;
    case nadrix::kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<NadrixPad>(record)); break;
    case nadrix::kButton: emit _OnViewUpdate_ButtonInfo(index, RecordFrom<NadrixButton>(record)); break;
    default: break;
    }
}
