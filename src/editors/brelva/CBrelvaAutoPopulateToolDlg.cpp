#include "editors/brelva/CBrelvaAutoPopulateToolDlg.h"

#include "editors/brelva/BrelvaBatchTables.h"
#include "editors/brelva/CBrelvaMainWin.h"

using namespace brelva_batch;

CBrelvaAutoPopulateToolDlg::CBrelvaAutoPopulateToolDlg(CBrelvaMainWin* mainWindow, QWidget* parent)
    : kit::CBatchEditDlg(Form(), kit::WindowHost(mainWindow), parent)
    , m_pMainWindow(mainWindow)
{
    FollowOwner(mainWindow);
}

CBrelvaAutoPopulateToolDlg::CBrelvaAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent)
    : kit::CBatchEditDlg(Form(), std::move(host), parent)
{
}

CBrelvaAutoPopulateToolDlg::~CBrelvaAutoPopulateToolDlg() = default;

void CBrelvaAutoPopulateToolDlg::UpdatePresetName() { ResetTitle(); }
void CBrelvaAutoPopulateToolDlg::OnClickBtn_Apply() { Apply(); }

void CBrelvaAutoPopulateToolDlg::OnPadCheckStateChanged(int state) { OnSectionCheckStateChanged(kPads, state); }
void CBrelvaAutoPopulateToolDlg::OnTransportCheckStateChanged(int state)
{
    OnSectionCheckStateChanged(kTransports, state);
}
void CBrelvaAutoPopulateToolDlg::OnSliderCheckStateChanged(int state) { OnSectionCheckStateChanged(kSliders, state); }
void CBrelvaAutoPopulateToolDlg::OnKnobCheckStateChanged(int state) { OnSectionCheckStateChanged(kKnobs, state); }

void CBrelvaAutoPopulateToolDlg::OnComboBobItemChange(int index, int id, CPopulateItem* row)
{
    OnRowListChange(index, id, row);
}

void CBrelvaAutoPopulateToolDlg::OnEditFinished(int id, CPopulateItem* row) { OnRowEditFinished(id, row); }

void CBrelvaAutoPopulateToolDlg::OnEditClearFocus(int id, CPopulateItem* row)
{
    Q_UNUSED(id);
    Q_UNUSED(row);
    ClearAllEditFocus();
}

void CBrelvaAutoPopulateToolDlg::OnPadTypeChange() { OnSelectorChange(kPads); }
void CBrelvaAutoPopulateToolDlg::OnTransportTypeChange() { OnSelectorChange(kTransports); }
void CBrelvaAutoPopulateToolDlg::OnSliderTypeChange() { OnSelectorChange(kSliders); }
void CBrelvaAutoPopulateToolDlg::OnKnobTypeChange() { OnSelectorChange(kKnobs); }
void CBrelvaAutoPopulateToolDlg::OnSliderModChange() { OnModeChange(kSliders); }
void CBrelvaAutoPopulateToolDlg::OnKnobModChange() { OnModeChange(kKnobs); }

bool CBrelvaAutoPopulateToolDlg::_OnPadApply() { return ApplySection(kPads); }
bool CBrelvaAutoPopulateToolDlg::_OnTransportApply() { return ApplySection(kTransports); }
bool CBrelvaAutoPopulateToolDlg::_OnSliderApply() { return ApplySection(kSliders); }
bool CBrelvaAutoPopulateToolDlg::_OnKnobApply() { return ApplySection(kKnobs); }
