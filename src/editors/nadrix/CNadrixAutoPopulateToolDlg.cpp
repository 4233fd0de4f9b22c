/*
 * Connects the Nadrix batch-edit dialog's five sections to the kit's batch-edit behaviour. The
 * constructor routes each section's check box, selectors and APPLY to the handlers here. Each
 * handler only forwards to the base with its section constant, so every section shares one code
 * path. Only the knob and slider sections have a mode handler.
 */
#include "editors/nadrix/CNadrixAutoPopulateToolDlg.h"

#include "editors/nadrix/NadrixTables.h"

#include "kit/WindowLink.h"

using namespace nadrix;

// The form comes from BatchForm() and the host from the main window. Both are handed to the base
// before any section is routed.
CNadrixAutoPopulateToolDlg::CNadrixAutoPopulateToolDlg(CNadrixMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(BatchForm(), kit::WindowHostOf(mainWindow), parent)
    , m_pMainWindow(mainWindow)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CNadrixAutoPopulateToolDlg;
    RouteSection(kPadSection, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                                &Self::_OnPadApply));
    RouteSection(kKnobSection, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                                 &Self::OnKnobModChange, &Self::_OnKnobApply));
    RouteSection(kSliderSection, kit::NamedSection(this, &Self::OnSliderCheckStateChanged, &Self::OnSliderTypeChange,
                                                   &Self::OnSliderModChange, &Self::_OnSliderApply));
    RouteSection(kKeySection, kit::NamedSection(this, &Self::OnKeyCheckStateChanged, &Self::OnKeyTypeChange,
                                                &Self::_OnKeyApply));
    RouteSection(kButtonSection, kit::NamedSection(this, &Self::OnButtonCheckStateChanged, &Self::OnButtonTypeChange,
                                                   &Self::_OnButtonApply));
    // Runs after every section is routed, so the dialog follows its owner only once its handlers
    // are in place.
    FollowOwner(kit::OwnerObject(mainWindow));
}

CNadrixAutoPopulateToolDlg::~CNadrixAutoPopulateToolDlg() = default;

// Does nothing beyond resetting the base's title.
void CNadrixAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// A Qt check state such as Qt::Checked goes unchanged to the base, keyed by the section.
void CNadrixAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPadSection, state); }
void CNadrixAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobSection, state); }
void CNadrixAutoPopulateToolDlg::OnSliderCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kSliderSection, state);
}
void CNadrixAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeySection, state); }
void CNadrixAutoPopulateToolDlg::OnButtonCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kButtonSection, state);
}

// The return value is always 0, whatever the base does with the change.
int CNadrixAutoPopulateToolDlg::OnPadTypeChange()
{
    OnSelectorChange(kPadSection);
    return 0;
}

int CNadrixAutoPopulateToolDlg::OnKnobTypeChange()
{
    OnSelectorChange(kKnobSection);
    return 0;
}

// Mode changes exist only for the knob and slider sections.
int CNadrixAutoPopulateToolDlg::OnKnobModChange()
{
    OnModeChange(kKnobSection);
    return 0;
}

int CNadrixAutoPopulateToolDlg::OnSliderTypeChange()
{
    OnSelectorChange(kSliderSection);
    return 0;
}

int CNadrixAutoPopulateToolDlg::OnSliderModChange()
{
    OnModeChange(kSliderSection);
    return 0;
}

int CNadrixAutoPopulateToolDlg::OnKeyTypeChange()
{
    OnSelectorChange(kKeySection);
    return 0;
}

int CNadrixAutoPopulateToolDlg::OnButtonTypeChange()
{
    OnSelectorChange(kButtonSection);
    return 0;
}

// Returns ApplySection's result for the pad section, so a refused apply shows up as false.
bool CNadrixAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPadSection); }
bool CNadrixAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobSection); }
bool CNadrixAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliderSection); }
bool CNadrixAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeySection); }
bool CNadrixAutoPopulateToolDlg::_OnButtonApply() { return ApplySection(kButtonSection); }
