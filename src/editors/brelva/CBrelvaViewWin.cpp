#include "editors/brelva/CBrelvaViewWin.h"

#include <algorithm>
#include <cstring>

namespace {

template <class Record>
const unsigned char* Bytes(const Record& rec)
{
    return reinterpret_cast<const unsigned char*>(&rec);
}

template <class Record>
unsigned char* Bytes(Record& rec)
{
    return reinterpret_cast<unsigned char*>(&rec);
}

template <class Record>
Record FromBytes(const QByteArray& bytes)
{
    Record rec {};
    std::memcpy(&rec, bytes.constData(), std::min(sizeof rec, static_cast<size_t>(bytes.size())));
    return rec;
}

} // namespace

CBrelvaViewWin::CBrelvaViewWin(QWidget* parent)
    : kit::CEditPanelBase(brelva_panel::Geometry(), brelva_panel::PageKinds(), parent)
{
    brelva_types::RegisterMetaTypes();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CBrelvaViewWin::ReEmit);
}

void CBrelvaViewWin::UpdateGlobal(int index, const BrelvaGlobal& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kGlobal, index, Bytes(rec), nullptr, redrawOnly);
}

void CBrelvaViewWin::UpdatePadInfo(int index, BrelvaPad& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kPad, index, Bytes(rec), Bytes(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateKnobInfo(int index, BrelvaKnob& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kKnob, index, Bytes(rec), Bytes(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateSliderInfo(int index, BrelvaSlider& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kSlider, index, Bytes(rec), Bytes(rec), redrawOnly);
}

void CBrelvaViewWin::UpdateTransportKeyInfo(int index, BrelvaTransportKey& rec, bool redrawOnly)
{
    ShowPage(brelva_panel::kTransportKey, index, Bytes(rec), Bytes(rec), redrawOnly);
}

void CBrelvaViewWin::OnClicked_VALUE_1() { OpenRow(1); }
void CBrelvaViewWin::OnClicked_VALUE_2() { OpenRow(2); }
void CBrelvaViewWin::OnClicked_VALUE_3() { OpenRow(3); }
void CBrelvaViewWin::OnClicked_VALUE_4() { OpenRow(4); }
void CBrelvaViewWin::OnClicked_VALUE_5() { OpenRow(5); }
void CBrelvaViewWin::OnClicked_VALUE_6() { OpenRow(6); }
void CBrelvaViewWin::OnClicked_VALUE_7() { OpenRow(7); }
void CBrelvaViewWin::OnClicked_VALUE_8() { OpenRow(8); }
void CBrelvaViewWin::OnClicked_VALUE_9() { OpenRow(9); }

void CBrelvaViewWin::OnActivated(int) { CommitListText(); }
void CBrelvaViewWin::OnEditingFinished() { CommitLineText(); }

void CBrelvaViewWin::ApplyKindEdit(int kind, const char* text)
{
    switch (kind) {
    case brelva_panel::kGlobal: _OnGlobalValueChange(text); break;
    case brelva_panel::kPad: _OnPadValueChange(text); break;
    case brelva_panel::kKnob: _OnKnobValueChange(text); break;
    case brelva_panel::kSlider: _OnSliderValueChange(text); break;
    case brelva_panel::kTransportKey: _OnTransportKeyValueChange(text); break;
    default: break;
    }
}

void CBrelvaViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnPadValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnSliderValueChange(const char* text) { ApplyRowEdit(text); }
void CBrelvaViewWin::_OnTransportKeyValueChange(const char* text) { ApplyRowEdit(text); }

void CBrelvaViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case brelva_panel::kGlobal: emit _OnViewUpdate_Global(index, FromBytes<BrelvaGlobal>(record)); break;
    case brelva_panel::kPad: emit _OnViewUpdate_PadInfo(index, FromBytes<BrelvaPad>(record)); break;
    case brelva_panel::kKnob: emit _OnViewUpdate_KnobInfo(index, FromBytes<BrelvaKnob>(record)); break;
    case brelva_panel::kSlider: emit _OnViewUpdate_SliderInfo(index, FromBytes<BrelvaSlider>(record)); break;
    case brelva_panel::kTransportKey:
        emit _OnViewUpdate_TransportKeytInfo(index, FromBytes<BrelvaTransportKey>(record));
        break;
    default: break;
    }
}
