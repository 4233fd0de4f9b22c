#include "editors/fennix/CFennixAutoPopulateToolDlg.h"

#include "editors/fennix/CFennixMainWin.h"
#include "editors/fennix/FennixBatchTables.h"

using namespace fennix_batch;

CFennixAutoPopulateToolDlg::CFennixAutoPopulateToolDlg(CFennixMainWin* mainWin, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWin), parent)
{
    FollowOwner(mainWin);
}

CFennixAutoPopulateToolDlg::CFennixAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
}

void CFennixAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CFennixAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }

void CFennixAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}
void CFennixAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }
void CFennixAutoPopulateToolDlg::OnEditClearFocus(int, CPopulateItem*) { ClearAllEditFocus(); }

void CFennixAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CFennixAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CFennixAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CFennixAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }
void CFennixAutoPopulateToolDlg::OnButtonCheckStateChanged(int state) { OnSectionCheckStateChanged(kButtons, state); }

void CFennixAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CFennixAutoPopulateToolDlg::OnButtonTypeChange() { OnSelectorChange(kButtons); }
void CFennixAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CFennixAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }
void CFennixAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CFennixAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CFennixAutoPopulateToolDlg::OnKeyTypeChange() { OnSelectorChange(kKeys); }

bool CFennixAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPads); }
bool CFennixAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobs); }
bool CFennixAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliders); }
bool CFennixAutoPopulateToolDlg::_OnKeyApply() { return ApplySection(kKeys); }
bool CFennixAutoPopulateToolDlg::_OnButtonApply() { return ApplySection(kButtons); }
