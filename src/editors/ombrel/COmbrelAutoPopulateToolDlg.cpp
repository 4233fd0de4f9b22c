/*
 * Builds the Ombrel batch-edit dialog from the shared form. It routes the one KEYS section's check
 * box, type selector and APPLY to the members below, and each of them hands kKeys to the kit
 * dialog's generic handler. FollowOwner ties the dialog to the main window, and UpdatePresetName
 * only resets the title.
 */
#include "editors/ombrel/COmbrelAutoPopulateToolDlg.h"

#include "editors/ombrel/OmbrelBatchTables.h"

#include "kit/WindowLink.h"

using namespace ombrel_batch;

COmbrelAutoPopulateToolDlg::COmbrelAutoPopulateToolDlg(OmbrelMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHostOf(mainWindow), parent)
{
    // The sections' check boxes, selectors, mode rows and APPLY reach the handlers below.
    using Self = COmbrelAutoPopulateToolDlg;
    RouteSection(kKeys, kit::NamedSection(this, &Self::OnModKeyCheckStateChanged, &Self::OnModKeyTypeChange,
                                          &Self::_OnModKeyApply));
    FollowOwner(kit::OwnerObject(mainWindow));
}

COmbrelAutoPopulateToolDlg::~COmbrelAutoPopulateToolDlg() = default;

void COmbrelAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void COmbrelAutoPopulateToolDlg::OnModKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

void COmbrelAutoPopulateToolDlg::OnModKeyTypeChange() { OnSelectorChange(kKeys); }
bool COmbrelAutoPopulateToolDlg::_OnModKeyApply() { return ApplySection(kKeys); }
