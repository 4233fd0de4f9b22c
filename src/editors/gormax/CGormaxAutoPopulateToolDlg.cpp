/*
 * Builds the Gormax batch-edit dialog on the kit's batch-edit base from the form in
 * GormaxBatchTables. Each section's check box, selector, optional mode row and apply step is
 * routed to a thin handler. Every handler forwards to the base with its section constant. Pads,
 * knobs and sliders apply per bank flag. Keys are not banked and also have an APPLY button of
 * their own.
 */
#include "editors/gormax/CGormaxAutoPopulateToolDlg.h"

#include "editors/gormax/GormaxBatchTables.h"

#include "kit/WindowLink.h"

using namespace gormax_batch;

// Delegates to the host constructor, wrapping the main window as the host that APPLY reports to.
CGormaxAutoPopulateToolDlg::CGormaxAutoPopulateToolDlg(CGormaxMainWin* mainWindow, QWidget* parent)
    : CGormaxAutoPopulateToolDlg(kit::WindowHostOf(mainWindow), parent)
{
}

// The base class builds the rows from Form() before this body runs, so the sections routed below
// already exist.
CGormaxAutoPopulateToolDlg::CGormaxAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CGormaxAutoPopulateToolDlg;
    // Pads and keys take three handlers (check state, selector, apply); knobs and sliders add a
    // mode handler between selector and apply.
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                           &Self::OnKnobModChange, &Self::_OnKnobApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderTypeChange,
                                             &Self::OnSliderModChange, &Self::_OnSliderApply));
    RouteSection(kKeys, kit::NamedSection(this, &Self::OnKeyCheckStateChanged, &Self::OnKeyTypeChange,
                                          &Self::_OnKeyApply));
    // The keys' own APPLY bypasses the shared APPLY and applies only the kKeysApply section.
    RouteOwnApply(kKeysApply, [this] { OnClickBtn_KeysApply(); });
}

// Refreshes the title from the current preset name; the main window calls this before each show.
void CGormaxAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CGormaxAutoPopulateToolDlg::OnClickBtn_KeysApply() { ApplyOwn(kKeysApply); }

void CGormaxAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CGormaxAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CGormaxAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CGormaxAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

void CGormaxAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CGormaxAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CGormaxAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }
void CGormaxAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CGormaxAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CGormaxAutoPopulateToolDlg::OnKeyTypeChange() { OnSelectorChange(kKeys); }

// The two bank flags go to the base as a list, one per bank; for example {false, true} writes bank
// 2 only.
bool CGormaxAutoPopulateToolDlg::_OnPadApply(bool bank1, bool bank2) { return ApplySection(kPads, {bank1, bank2}); }
bool CGormaxAutoPopulateToolDlg::_OnKnobApply(bool bank1, bool bank2) { return ApplySection(kKnobs, {bank1, bank2}); }
bool CGormaxAutoPopulateToolDlg::_OnSliderApply(bool bank1, bool bank2)
{
    return ApplySection(kSliders, {bank1, bank2});
}
// Keys have a single flag that is always true, because they are not split into banks.
bool CGormaxAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeys, {true}); }
