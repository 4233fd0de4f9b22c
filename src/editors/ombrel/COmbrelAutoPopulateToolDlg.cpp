#include "editors/ombrel/COmbrelAutoPopulateToolDlg.h"

#include "editors/ombrel/OmbrelBatchTables.h"
#include "editors/ombrel/OmbrelMainWin.h"

using namespace ombrel_batch;

COmbrelAutoPopulateToolDlg::COmbrelAutoPopulateToolDlg(OmbrelMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWindow), parent)
{
    FollowOwner(mainWindow);
}

COmbrelAutoPopulateToolDlg::~COmbrelAutoPopulateToolDlg() = default;

void COmbrelAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void COmbrelAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }
void COmbrelAutoPopulateToolDlg::OnModKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

void COmbrelAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}

void COmbrelAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }

void COmbrelAutoPopulateToolDlg::OnEditClearFocus(int, CPopulateItem*) { ClearAllEditFocus(); }

void COmbrelAutoPopulateToolDlg::OnModKeyTypeChange() { OnSelectorChange(kKeys); }
bool COmbrelAutoPopulateToolDlg::_OnModKeyApply() { return ApplySection(kKeys); }
