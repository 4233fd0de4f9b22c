/*
 * Shows Calvex records on the kit's edit panel as byte pages and turns the panel's commits back
 * into typed records. Each Update method gives ShowPage a page kind, an index and the record's
 * bytes. A commit returns through _OnRecordEdited, and ReEmit converts the bytes into that kind's
 * record for the signal the main window stores.
 */
#include "editors/calvex/CCalvexViewWin.h"

#include "kit/RecordBytes.h"

using kit::BytesOf;
using kit::RecordFrom;
namespace P = calvex_panel;

CCalvexViewWin::CCalvexViewWin(QWidget* parent) : kit::CEditPanelBase(P::Geometry(), P::PageKinds(), parent)
{
    // The four record types are registered so the typed signals can carry them.
    kit::RegisterRecordMetaTypes<CalvexGlobal, CalvexPad, CalvexButton, CalvexTransportKey>();
    connect(this, &kit::CEditPanelBase::_OnRecordEdited, this, &CCalvexViewWin::ReEmit);
}

void CCalvexViewWin::UpdateGlobal(int index, const CalvexGlobal& rec, bool redrawOnly)
{
    ShowPage(P::kGlobal, index, BytesOf(rec), nullptr, redrawOnly);
}

// The record is passed again as writable bytes, so a page correction lands in the caller's record.
// The const global page passes null instead.
void CCalvexViewWin::UpdatePadInfo(int index, CalvexPad& rec, bool redrawOnly)
{
    ShowPage(P::kPad, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CCalvexViewWin::UpdateButtonInfo(int index, CalvexButton& rec, bool redrawOnly)
{
    ShowPage(P::kButton, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CCalvexViewWin::UpdateTransportKeyInfo(int index, CalvexTransportKey& rec, bool redrawOnly)
{
    ShowPage(P::kTransportKey, index, BytesOf(rec), BytesOf(rec), redrawOnly);
}

void CCalvexViewWin::ApplyKindEdit(int kind, const char* text)
{
    switch (kind) {
    case P::kGlobal: _OnGlobalValueChange(text); break;
    case P::kPad: _OnPadValueChange(text); break;
    case P::kButton: _OnButtonValueChange(text); break;
    case P::kTransportKey: _OnTransportKeyValueChange(text); break;
    default: break;
    }
}

void CCalvexViewWin::ReEmit(int kind, int index, const QByteArray& record)
{
    switch (kind) {
    case P::kGlobal: emit _OnViewUpdate_Global(index, RecordFrom<CalvexGlobal>(record)); break;
    case P::kPad: emit _OnViewUpdate_PadInfo(index, RecordFrom<CalvexPad>(record)); break;
    case P::kButton: emit _OnViewUpdate_ButtonInfo(index, RecordFrom<CalvexButton>(record)); break;
    case P::kTransportKey: emit _OnViewUpdate_TransportKeytInfo(index, RecordFrom<CalvexTransportKey>(record)); break;
    default: break;
    }
}
