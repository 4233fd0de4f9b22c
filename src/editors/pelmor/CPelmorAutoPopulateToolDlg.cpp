/*
 * Binds the Pelmor batch-edit form to the kit's batch-edit dialog. The constructor routes each of
 * the four sections (pads, mod triggers, slider, transport keys) to its own check-box, selector
 * and apply handlers. Every handler only forwards to the base dialog's shared operation, with its
 * section id. The form and the section ids come from pelmor_batch's tables, so adding a section
 * needs a table entry, a route here and its handlers.
 */
#include "editors/pelmor/CPelmorAutoPopulateToolDlg.h"

#include "editors/pelmor/PelmorBatchTables.h"

#include "kit/WindowLink.h"

using namespace pelmor_batch;

// The main window is passed on as the dialog's host; the header allows it to be null.
CPelmorAutoPopulateToolDlg::CPelmorAutoPopulateToolDlg(CPelmorMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHostOf(mainWindow), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CPelmorAutoPopulateToolDlg;
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kModTriggers, kit::NamedSection(this, &Self::OnModKeyCheckStateChanged, &Self::OnModKeyTypeChange,
                                                 &Self::_OnModKeyApply));
    RouteSection(kSlider, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderEnableChange,
                                            &Self::_OnSliderApply));
    RouteSection(kTransports, kit::NamedSection(this, &Self::OnTransportCheckStateChanged, &Self::OnTransportTypeChange,
                                                &Self::_OnTransportApply));
    FollowOwner(kit::OwnerObject(mainWindow));
}

CPelmorAutoPopulateToolDlg::~CPelmorAutoPopulateToolDlg() = default;

// The title is the only thing refreshed here; the main window calls this before showing the tool.
void CPelmorAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// Each check handler passes the box state on unchanged, tagged with its section.
void CPelmorAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CPelmorAutoPopulateToolDlg::OnModKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kModTriggers, state); }
void CPelmorAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSlider, state); }
void CPelmorAutoPopulateToolDlg::OnTransportCheckStateChanged(int state) { OnSectionCheckStateChanged(kTransports, state); }

// The comma operator discards OnSelectorChange's result, so every selector handler returns 0.
int CPelmorAutoPopulateToolDlg::OnPadTypeChange() { return OnSelectorChange(kPads), 0; }
int CPelmorAutoPopulateToolDlg::OnModKeyTypeChange() { return OnSelectorChange(kModTriggers), 0; }
int CPelmorAutoPopulateToolDlg::OnSliderEnableChange() { return OnSelectorChange(kSlider), 0; }
int CPelmorAutoPopulateToolDlg::OnTransportTypeChange() { return OnSelectorChange(kTransports), 0; }

// The four toggles become the bank list in order 1 to 4; the result is ApplySection's, true when a
// row took part.
bool CPelmorAutoPopulateToolDlg::_OnPadApply(bool bank1, bool bank2, bool bank3, bool bank4)
{
    return ApplySection(kPads, {bank1, bank2, bank3, bank4});
}

bool CPelmorAutoPopulateToolDlg::_OnModKeyApply(bool bank1, bool bank2, bool bank3, bool bank4)
{
    return ApplySection(kModTriggers, {bank1, bank2, bank3, bank4});
}

bool CPelmorAutoPopulateToolDlg::_OnSliderApply(bool bank1, bool bank2, bool bank3, bool bank4)
{
    return ApplySection(kSlider, {bank1, bank2, bank3, bank4});
}

bool CPelmorAutoPopulateToolDlg::_OnTransportApply(bool bank1, bool bank2, bool bank3, bool bank4)
{
    return ApplySection(kTransports, {bank1, bank2, bank3, bank4});
}
