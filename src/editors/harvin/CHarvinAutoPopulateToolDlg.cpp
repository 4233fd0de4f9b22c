/*
 * Harvin batch-edit dialog. The constructor hands the harvin_batch form to the kit base and routes
 * each of the five sections' check box, selector and APPLY to its own handlers here. Each handler
 * only passes its section's enum value on to the base.
 */
#include "editors/harvin/CHarvinAutoPopulateToolDlg.h"

#include "editors/harvin/HarvinBatchTables.h"

#include "kit/WindowLink.h"

using namespace harvin_batch;

// Every section is routed before FollowOwner is called. Sliders and knobs route their Enable
// handlers into the slot that the other sections fill with Type handlers.
CHarvinAutoPopulateToolDlg::CHarvinAutoPopulateToolDlg(CHarvinMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHostOf(mainWindow), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CHarvinAutoPopulateToolDlg;
    RouteSection(kButtons, kit::NamedSection(this, &Self::OnButtonCheckStateChanged, &Self::OnButtonTypeChange,
                                             &Self::_OnButtonApply));
    RouteSection(kModTriggers, kit::NamedSection(this, &Self::OnModKeyCheckStateChanged, &Self::OnModKeyTypeChange,
                                                 &Self::_OnModKeyApply));
    RouteSection(kTransports, kit::NamedSection(this, &Self::OnTransportCheckStateChanged, &Self::OnTransportTypeChange,
                                                &Self::_OnTransportApply));
    RouteSection(kSliders, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderEnableChange,
                                             &Self::_OnSliderApply));
    RouteSection(kKnobs, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobEnableChange,
                                           &Self::_OnKnobApply));
    FollowOwner(kit::OwnerObject(mainWindow));
}

CHarvinAutoPopulateToolDlg::~CHarvinAutoPopulateToolDlg() = default;

// Only resets the title; the main window calls this before each show.
void CHarvinAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// The Qt check state is passed on unchanged, together with the section.
void CHarvinAutoPopulateToolDlg::OnButtonCheckStateChanged(int state) { OnSectionCheckStateChanged(kButtons, state); }
void CHarvinAutoPopulateToolDlg::OnModKeyCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kModTriggers, state);
}
void CHarvinAutoPopulateToolDlg::OnTransportCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kTransports, state);
}
void CHarvinAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CHarvinAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }

// Always returns 0; the base does the work for the section.
int CHarvinAutoPopulateToolDlg::OnButtonTypeChange()
{
    OnSelectorChange(kButtons);
    return 0;
}

int CHarvinAutoPopulateToolDlg::OnModKeyTypeChange()
{
    OnSelectorChange(kModTriggers);
    return 0;
}

int CHarvinAutoPopulateToolDlg::OnTransportTypeChange()
{
    OnSelectorChange(kTransports);
    return 0;
}

int CHarvinAutoPopulateToolDlg::OnSliderEnableChange()
{
    OnSelectorChange(kSliders);
    return 0;
}

int CHarvinAutoPopulateToolDlg::OnKnobEnableChange()
{
    OnSelectorChange(kKnobs);
    return 0;
}

// The four toggles become a list in scene order, scene1 first, and ApplySection's result is
// returned as is.
bool CHarvinAutoPopulateToolDlg::_OnButtonApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kButtons, {scene1, scene2, scene3, scene4});
}

// Mod keys are the kModTriggers section.
bool CHarvinAutoPopulateToolDlg::_OnModKeyApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kModTriggers, {scene1, scene2, scene3, scene4});
}

bool CHarvinAutoPopulateToolDlg::_OnTransportApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kTransports, {scene1, scene2, scene3, scene4});
}

bool CHarvinAutoPopulateToolDlg::_OnSliderApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kSliders, {scene1, scene2, scene3, scene4});
}

bool CHarvinAutoPopulateToolDlg::_OnKnobApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kKnobs, {scene1, scene2, scene3, scene4});
}
