/*
 * Routes each Fennix batch-edit section's check box, selector, mode row and APPLY into
 * kit::CBatchEditDlg, which does the work from the Form() tables. Every handler here only forwards
 * its section constant: kPads, kKnobs, kSliders, kKeys or kButtons. Knobs and sliders are the only
 * sections with a mode handler.
 */
#include "editors/fennix/CFennixAutoPopulateToolDlg.h"

#include "editors/fennix/FennixBatchTables.h"

#include "kit/WindowLink.h"

using namespace fennix_batch;

// Delegates first, so every section is routed before FollowOwner ties the tool to the main
// window's owner object.
CFennixAutoPopulateToolDlg::CFennixAutoPopulateToolDlg(CFennixMainWin* mainWin, QWidget* parent)
    : CFennixAutoPopulateToolDlg(kit::WindowHostOf(mainWin), parent)
{
    FollowOwner(kit::OwnerObject(mainWin));
}

// Both constructors end here, so hosts other than a main window get the same routing. The host is
// moved into the base.
CFennixAutoPopulateToolDlg::CFennixAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CFennixAutoPopulateToolDlg;
    // Pads, keys and buttons pass three handlers; knobs and sliders below pass a fourth for their
    // mode row.
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                           &Self::OnKnobModChange, &Self::_OnKnobApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderTypeChange,
                                             &Self::OnSliderModChange, &Self::_OnSliderApply));
    RouteSection(kKeys, kit::NamedSection(this, &Self::OnKeyCheckStateChanged, &Self::OnKeyTypeChange,
                                          &Self::_OnKeyApply));
    RouteSection(kButtons, kit::NamedSection(this, &Self::OnButtonCheckStateChanged, &Self::OnButtonTypeChange,
                                             &Self::_OnButtonApply));
}

// Rebuilds the title from the base's state; the main window calls this before each show.
void CFennixAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// Each check box forwards its new state unchanged with its section.
void CFennixAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CFennixAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CFennixAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CFennixAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }
void CFennixAutoPopulateToolDlg::OnButtonCheckStateChanged(int state) { OnSectionCheckStateChanged(kButtons, state); }

// Type selectors and mode rows only name their section; the base reads the widgets itself.
void CFennixAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CFennixAutoPopulateToolDlg::OnButtonTypeChange() { OnSelectorChange(kButtons); }
void CFennixAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CFennixAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }
void CFennixAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CFennixAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CFennixAutoPopulateToolDlg::OnKeyTypeChange() { OnSelectorChange(kKeys); }

// Returns the base's result for that section unchanged.
bool CFennixAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPads); }
bool CFennixAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobs); }
bool CFennixAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliders); }
bool CFennixAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeys); }
bool CFennixAutoPopulateToolDlg::_OnButtonApply() { return ApplySection(kButtons); }
