/*
 * Builds the Calvex batch-edit tool from the shared form in CalvexBatchTables and joins each of
 * its three sections to the kit dialog's common handlers. Each per-section method here only
 * forwards its section id (kPads, kTransports or kButtons) to the kit routine. Those ids must
 * therefore keep matching the order in which Build lists the sections. The dialog follows the main
 * window it is given as owner.
 */
#include "editors/calvex/CCalvexAutoPopulateToolDlg.h"

#include "editors/calvex/CalvexBatchTables.h"

#include "kit/WindowLink.h"

using namespace calvex_batch;

CCalvexAutoPopulateToolDlg::CCalvexAutoPopulateToolDlg(CCalvexMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHostOf(mainWindow), parent)
    , m_pMainWindow(mainWindow)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CCalvexAutoPopulateToolDlg;
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kTransports, kit::NamedSection(this, &Self::OnTransportCheckStateChanged, &Self::OnTransportTypeChange,
                                                &Self::_OnTransportApply));
    RouteSection(kButtons, kit::NamedSection(this, &Self::OnButtonCheckStateChanged, &Self::OnButtonTypeChange,
                                             &Self::_OnButtonApply));
    FollowOwner(kit::OwnerObject(mainWindow));
}

CCalvexAutoPopulateToolDlg::~CCalvexAutoPopulateToolDlg() = default;

void CCalvexAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CCalvexAutoPopulateToolDlg::OnTransportCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kTransports, state);
}
void CCalvexAutoPopulateToolDlg::OnButtonCheckStateChanged(int state) { OnSectionCheckStateChanged(kButtons, state); }

void CCalvexAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CCalvexAutoPopulateToolDlg::OnTransportTypeChange() { OnSelectorChange(kTransports); }
void CCalvexAutoPopulateToolDlg::OnButtonTypeChange() { OnSelectorChange(kButtons); }

// Each apply handler returns ApplySection's result for its section unchanged. The ids index
// Form().sections, with pads first and buttons last.
bool CCalvexAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPads); }
bool CCalvexAutoPopulateToolDlg::_OnTransportApply() { return ApplySection(kTransports); }
bool CCalvexAutoPopulateToolDlg::_OnButtonApply() { return ApplySection(kButtons); }
