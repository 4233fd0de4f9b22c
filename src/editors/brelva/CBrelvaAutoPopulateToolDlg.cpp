/*
 * Puts the Brelva batch-edit tool on the shared batch-edit dialog. The base takes the static form
 * from the batch tables, and this class only routes each section's Qt slots to the base's
 * section-indexed handlers. The constructor taking a main window delegates to the one taking a
 * host, then stores the window and follows its owner object. Every slot is a one-line forward with
 * its section's index. The sections differ only in that sliders and knobs also have a mode
 * handler.
 */
#include "editors/brelva/CBrelvaAutoPopulateToolDlg.h"

#include "editors/brelva/BrelvaBatchTables.h"

#include "kit/WindowLink.h"

using namespace brelva_batch;

CBrelvaAutoPopulateToolDlg::CBrelvaAutoPopulateToolDlg(CBrelvaMainWin* mainWindow, QWidget* parent)
    : CBrelvaAutoPopulateToolDlg(kit::WindowHostOf(mainWindow), parent)
{
    // The delegated constructor has already built and routed the whole dialog, so the window
    // pointer is not set while that runs.
    m_pMainWindow = mainWindow;
    FollowOwner(kit::OwnerObject(mainWindow));
}

CBrelvaAutoPopulateToolDlg::CBrelvaAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CBrelvaAutoPopulateToolDlg;
    // Pads and transports get three handlers each, while sliders and knobs also get a mode
    // handler. The indexes must follow the order in which Form lists its sections.
    RouteSection(kPads, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                          &Self::_OnPadApply));
    RouteSection(kTransports, kit::NamedSection(this, &Self::OnTransportCheckStateChanged, &Self::OnTransportTypeChange,
                                                &Self::_OnTransportApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderTypeChange,
                                             &Self::OnSliderModChange, &Self::_OnSliderApply));
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                           &Self::OnKnobModChange, &Self::_OnKnobApply));
}

CBrelvaAutoPopulateToolDlg::~CBrelvaAutoPopulateToolDlg() = default;

// Renaming the preset only resets the dialog's title.
void CBrelvaAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

void CBrelvaAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CBrelvaAutoPopulateToolDlg::OnTransportCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kTransports, state);
}
void CBrelvaAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CBrelvaAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }

void CBrelvaAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CBrelvaAutoPopulateToolDlg::OnTransportTypeChange() { OnSelectorChange(kTransports); }
void CBrelvaAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CBrelvaAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CBrelvaAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CBrelvaAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }

// Each apply slot returns what ApplySection reports for its own section.
bool CBrelvaAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPads); }
bool CBrelvaAutoPopulateToolDlg::_OnTransportApply() { return ApplySection(kTransports); }
bool CBrelvaAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliders); }
bool CBrelvaAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobs); }
