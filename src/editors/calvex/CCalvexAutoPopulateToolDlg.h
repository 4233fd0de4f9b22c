// Batch-edit tool of the Calvex editor: writes chosen fields of its pads,
// transport keys and buttons into every control of that kind at once. The
// rows, layouts and writes are the tables of CalvexBatchTables; the behaviour
// is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CCalvexMainWin;

class CCalvexAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CCalvexAutoPopulateToolDlg(CCalvexMainWin* mainWindow, QWidget* parent = nullptr);
    ~CCalvexAutoPopulateToolDlg() override;

    void UpdatePresetName() { ResetTitle(); }
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnTransportCheckStateChanged(int state);
    void OnButtonCheckStateChanged(int state);

    void OnPadTypeChange();
    void OnTransportTypeChange();
    void OnButtonTypeChange();

    bool _OnPadApply();
    bool _OnTransportApply();
    bool _OnButtonApply();

private:
    CCalvexMainWin* m_pMainWindow = nullptr;
};
