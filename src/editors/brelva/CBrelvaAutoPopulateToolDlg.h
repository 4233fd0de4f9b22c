// Batch-edit tool of the Brelva editor: writes chosen fields of its pads,
// transport keys, sliders and knobs into every control of that kind at once.
// The rows, layouts and writes are the tables of BrelvaBatchTables; the
// behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CBrelvaMainWin;

class CBrelvaAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CBrelvaAutoPopulateToolDlg(CBrelvaMainWin* mainWindow, QWidget* parent = nullptr);
    // The same tool reporting to another host than a main window (tests).
    CBrelvaAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent);
    ~CBrelvaAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnTransportCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);

    void OnPadTypeChange();
    void OnTransportTypeChange();
    void OnSliderTypeChange();
    void OnKnobTypeChange();
    void OnSliderModChange();
    void OnKnobModChange();

    bool _OnPadApply();
    bool _OnTransportApply();
    bool _OnSliderApply();
    bool _OnKnobApply();

private:
    CBrelvaMainWin* m_pMainWindow = nullptr;
};
