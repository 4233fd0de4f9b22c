/*
 * Shows the three Ombrel record kinds, global, key and knob, on the kit's edit panel and carries
 * edits back out as typed signals. An Update call turns the record into bytes and opens its page
 * without a second record. A row edit arrives through ApplyKindEdit and is handled by ApplyRowEdit
 * for each of the three kinds. The base's _OnRecordEdited is connected to ReEmit, which rebuilds
 * the typed record and emits the matching signal; an unknown kind emits nothing.
 */
#include "editors/ombrel/COmbrelViewWin.h"

using kit::BytesOf;
using kit::RecordFrom;

COmbrelViewWin::COmbrelViewWin(QWidget* parent)
    : kit::CEditPanelBase(ombrel_panel::Geometry(), ombrel_panel::PageKinds(), parent)
{
    ombrel_types::RegisterMetaTypes();
    // Without this connection an edit changes only the panel's working copy, and the window's
    // slots that store records into the preset never run.
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &COmbrelViewWin::ReEmit);
}

void COmbrelViewWin::UpdateGlobal(int index, const OmbrelGlobal& rec, bool redrawOnly)
{
    ShowPage(ombrel_panel::kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

void COmbrelViewWin::UpdateKeyInfo(int index, const OmbrelKey& rec, bool redrawOnly)
{
    ShowPage(ombrel_panel::kKey, index, BytesOf(rec), nullptr, redrawOnly);
}

void COmbrelViewWin::UpdateKnobInfo(int index, const OmbrelKnob& rec, bool redrawOnly)
{
    ShowPage(ombrel_panel::kKnob, index, BytesOf(rec), nullptr, redrawOnly);
}

void COmbrelViewWin::ApplyKindEdit(int kind, const char* text)
{
    switch (kind) {
    case ombrel_panel::kGlobal: _OnGlobalValueChange(text); break;
    case ombrel_panel::kKey: _OnKeyValueChange(text); break;
    case ombrel_panel::kKnob: _OnKnobValueChange(text); break;
    default: break;
    }
}

void COmbrelViewWin::_OnGlobalValueChange(const char* text) { ApplyRowEdit(text); }
void COmbrelViewWin::_OnKeyValueChange(const char* text) { ApplyRowEdit(text); }
void COmbrelViewWin::_OnKnobValueChange(const char* text) { ApplyRowEdit(text); }

void COmbrelViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case ombrel_panel::kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<OmbrelGlobal>(record)); break;
    case ombrel_panel::kKey: emit _OnViewUpdate_KeyInfo(index, RecordFrom<OmbrelKey>(record)); break;
    case ombrel_panel::kKnob: emit _OnViewUpdate_KnobInfo(index, RecordFrom<OmbrelKnob>(record)); break;
    default: break;
    }
}
