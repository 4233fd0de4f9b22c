#include "editors/velnic/CVelnicAutoPopulateToolDlg.h"

#include "editors/velnic/VelnicBatchTables.h"
#include "editors/velnic/VelnicMainWin.h"

using namespace velnic_batch;

CVelnicAutoPopulateToolDlg::CVelnicAutoPopulateToolDlg(VelnicMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWindow), parent)
{
    FollowOwner(mainWindow);
}

CVelnicAutoPopulateToolDlg::CVelnicAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
}

CVelnicAutoPopulateToolDlg::~CVelnicAutoPopulateToolDlg() = default;

void CVelnicAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CVelnicAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }
void CVelnicAutoPopulateToolDlg::OnApplyCheckStateChanged(int state) { OnAllScenesStateChanged(state); }

void CVelnicAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CVelnicAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }
void CVelnicAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CVelnicAutoPopulateToolDlg::OnKeyCheckStateChanged(int state) { OnSectionCheckStateChanged(kKeys, state); }

void CVelnicAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}
void CVelnicAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }
void CVelnicAutoPopulateToolDlg::OnEditClearFocus(int, CPopulateItem*) { ClearAllEditFocus(); }

int CVelnicAutoPopulateToolDlg::OnPadTypeChange()
{
    OnSelectorChange(kPads);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnKnobEnableChange()
{
    OnSelectorChange(kKnobs);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnSliderEnableChange()
{
    OnSelectorChange(kSliders);
    return 0;
}
int CVelnicAutoPopulateToolDlg::OnKeyTypeChange()
{
    OnSelectorChange(kKeys);
    return 0;
}

bool CVelnicAutoPopulateToolDlg::_OnPadApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kPads, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnKnobApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kKnobs, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnSliderApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kSliders, {s1, s2, s3, s4});
}
bool CVelnicAutoPopulateToolDlg::_OnKeyApply(bool s1, bool s2, bool s3, bool s4)
{
    return ApplySection(kKeys, {s1, s2, s3, s4});
}
