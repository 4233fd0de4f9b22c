/*
 * Fits the Ruskel batch-edit form to kit::CBatchEditDlg. The constructor takes the form from
 * BatchForm and routes four sections to the handlers below: for each section its check box, type
 * selector and APPLY, and for the knob section also its mode row. Every handler forwards to the
 * base with its ruskel::Section constant. What a section shows and writes is therefore set by the
 * form in RuskelTables and by the base class, and these constants must match the form's section
 * order.
 */
#include "editors/ruskel/CRuskelAutoPopulateToolDlg.h"

#include "editors/ruskel/RuskelTables.h"

#include "kit/WindowLink.h"

using namespace ruskel;

// The main window goes to the base as the dialog's host and is also kept in m_pMainWindow.
// BatchForm() builds its form once, so every instance starts from the same form object.
CRuskelAutoPopulateToolDlg::CRuskelAutoPopulateToolDlg(CRuskelMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(BatchForm(), kit::WindowHostOf(mainWindow), parent)
    , m_pMainWindow(mainWindow)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = CRuskelAutoPopulateToolDlg;
    RouteSection(kPadSection, kit::NamedSection(this, &Self::OnPadCheckStateChanged, &Self::OnPadTypeChange,
                                                &Self::_OnPadApply));
    // Only the knob section takes a fourth handler, for its mode row, placed between the selector
    // and apply handlers.
    RouteSection(kKnobSection, kit::NamedSection(this, &Self::OnKnobCheckStateChanged, &Self::OnKnobTypeChange,
                                                 &Self::OnKnobModChange, &Self::_OnKnobApply));
    RouteSection(kKeySection, kit::NamedSection(this, &Self::OnKeyCheckStateChanged, &Self::OnKeyTypeChange,
                                                &Self::_OnKeyApply));
    RouteSection(kButtonSection, kit::NamedSection(this, &Self::OnButtonCheckStateChanged, &Self::OnButtonTypeChange,
                                                   &Self::_OnButtonApply));
    FollowOwner(kit::OwnerObject(mainWindow));
}

CRuskelAutoPopulateToolDlg::~CRuskelAutoPopulateToolDlg() = default;

// Only the title is refreshed, through the base's ResetTitle; no section is touched.
void CRuskelAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }

// The check-box state arrives as the signal's int and is passed on unchanged with the section
// constant.
void CRuskelAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPadSection, state); }
void CRuskelAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobSection, state); }
void CRuskelAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeySection, state); }
void CRuskelAutoPopulateToolDlg::OnButtonCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kButtonSection, state);
}

// These handlers return 0 whatever the selector change did, so callers get no status from them.
int CRuskelAutoPopulateToolDlg::OnPadTypeChange()
{
    OnSelectorChange(kPadSection);
    return 0;
}

int CRuskelAutoPopulateToolDlg::OnKnobTypeChange()
{
    OnSelectorChange(kKnobSection);
    return 0;
}

int CRuskelAutoPopulateToolDlg::OnKnobModChange()
{
    OnModeChange(kKnobSection);
    return 0;
}

int CRuskelAutoPopulateToolDlg::OnKeyTypeChange()
{
    OnSelectorChange(kKeySection);
    return 0;
}

int CRuskelAutoPopulateToolDlg::OnButtonTypeChange()
{
    OnSelectorChange(kButtonSection);
    return 0;
}

// Each APPLY handler returns ApplySection's bool for its own section.
bool CRuskelAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPadSection); }
bool CRuskelAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobSection); }
bool CRuskelAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeySection); }
bool CRuskelAutoPopulateToolDlg::_OnButtonApply() { return ApplySection(kButtonSection); }
