#include "editors/harvin/CHarvinAutoPopulateToolDlg.h"

#include "editors/harvin/CHarvinMainWin.h"
#include "editors/harvin/HarvinBatchTables.h"

using namespace harvin_batch;

CHarvinAutoPopulateToolDlg::CHarvinAutoPopulateToolDlg(CHarvinMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWindow), parent)
{
    FollowOwner(mainWindow);
}

CHarvinAutoPopulateToolDlg::~CHarvinAutoPopulateToolDlg() = default;

void CHarvinAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CHarvinAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }
void CHarvinAutoPopulateToolDlg::OnApplyCheckStateChanged(int state) { OnAllScenesStateChanged(state); }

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

void CHarvinAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}

void CHarvinAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }

void CHarvinAutoPopulateToolDlg::OnEditClearFocus(int, CPopulateItem*) { ClearAllEditFocus(); }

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

bool CHarvinAutoPopulateToolDlg::_OnButtonApply(bool scene1, bool scene2, bool scene3, bool scene4)
{
    return ApplySection(kButtons, {scene1, scene2, scene3, scene4});
}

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
