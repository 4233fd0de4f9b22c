#include "editors/gormax/CGormaxAutoPopulateToolDlg.h"

#include "editors/gormax/CGormaxMainWin.h"
#include "editors/gormax/GormaxBatchTables.h"

using namespace gormax_batch;

CGormaxAutoPopulateToolDlg::CGormaxAutoPopulateToolDlg(CGormaxMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWindow), parent)
{
}

CGormaxAutoPopulateToolDlg::CGormaxAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
}

void CGormaxAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CGormaxAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }
void CGormaxAutoPopulateToolDlg::OnClickBtn_KeysApply() { ApplyOwn(kKeysApply); }
void CGormaxAutoPopulateToolDlg::OnApplyCheckStateChanged(int state) { OnAllScenesStateChanged(state); }

void CGormaxAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CGormaxAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CGormaxAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CGormaxAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

void CGormaxAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}
void CGormaxAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }
void CGormaxAutoPopulateToolDlg::OnEditClearFocus(int, CPopulateItem*) { ClearAllEditFocus(); }

void CGormaxAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CGormaxAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CGormaxAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }
void CGormaxAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CGormaxAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CGormaxAutoPopulateToolDlg::OnKeyTypeChange() { OnSelectorChange(kKeys); }

bool CGormaxAutoPopulateToolDlg::_OnPadApply(bool bank1, bool bank2) { return ApplySection(kPads, {bank1, bank2}); }
bool CGormaxAutoPopulateToolDlg::_OnKnobApply(bool bank1, bool bank2) { return ApplySection(kKnobs, {bank1, bank2}); }
bool CGormaxAutoPopulateToolDlg::_OnSliderApply(bool bank1, bool bank2)
{
    return ApplySection(kSliders, {bank1, bank2});
}
bool CGormaxAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeys, {true}); }
