/*
 * Batch-edit dialog for the Vintor window: a thin adapter over kit::CBatchEditDlg, built from the
 * Vintor batch form and hosted by the owning window. The constructor routes each section's check
 * box, selectors, mode rows and apply button to members that forward to the base class with their
 * section constant.
 */
#include "editors/vintor/CVintorAutoPopulateToolDlg.h"

#include "editors/vintor/VintorBatchTables.h"

#include "kit/WindowLink.h"

using namespace vintor_batch;

CVintorAutoPopulateToolDlg::CVintorAutoPopulateToolDlg(CVintorMainWin* owner, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHostOf(owner), parent)
    , m_pMainWin(owner)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CVintorAutoPopulateToolDlg;
    RouteSection(kButtons, kit::NamedSection(this, &Self::OnBtnCheckStateChanged, &Self::OnBtnTypeChange,
                                             &Self::_OnBtnApply));
    // Knobs and sliders also route a mode handler; the buttons section has none.
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                           &Self::OnKnobModChange, &Self::_OnKnobApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderTypeChange,
                                             &Self::OnSliderModChange, &Self::_OnSliderApply));
    // Without a Qt parent the tool would outlive its window.
    FollowOwner(kit::OwnerObject(owner));
}

CVintorAutoPopulateToolDlg::~CVintorAutoPopulateToolDlg() = default;

// Refreshes the title so it names the owner's current preset.
void CVintorAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// Each handler differs only in its section constant.
void CVintorAutoPopulateToolDlg::OnBtnCheckStateChanged(int state) { OnSectionCheckStateChanged(kButtons, state); }
void CVintorAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CVintorAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }

void CVintorAutoPopulateToolDlg::OnBtnTypeChange() { OnSelectorChange(kButtons); }
void CVintorAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CVintorAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }
void CVintorAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CVintorAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }

// Each apply returns whatever the base class's ApplySection reports.
bool CVintorAutoPopulateToolDlg::_OnBtnApply() { return ApplySection(kButtons); }
bool CVintorAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobs); }
bool CVintorAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliders); }
