// Batch-edit tool of the Vintor editor: writes chosen fields into every
// button, knob or slider at once. The rows, layouts and writes are the tables
// of VintorBatchTables; the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CVintorMainWin;

class CVintorAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CVintorAutoPopulateToolDlg(CVintorMainWin* owner, QWidget* parent = nullptr);
    ~CVintorAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnBtnCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);

    void OnBtnTypeChange();
    void OnKnobTypeChange();
    void OnKnobModChange();
    void OnSliderTypeChange();
    void OnSliderModChange();

    bool _OnBtnApply();
    bool _OnKnobApply();
    bool _OnSliderApply();

private:
    CVintorMainWin* m_pMainWin = nullptr;
};
