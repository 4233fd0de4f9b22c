// Batch-edit tool of the Fennix editor: writes chosen fields of its pads, knobs,
// sliders, keys and function buttons into every control of that kind at once.
// The rows, layouts and writes are the tables of FennixBatchTables; the
// behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CFennixMainWin;

class CFennixAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CFennixAutoPopulateToolDlg(CFennixMainWin* mainWin, QWidget* parent = nullptr);
    // The same tool reporting to another host than a main window (tests).
    CFennixAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent);
    ~CFennixAutoPopulateToolDlg() override = default;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKeyCheckStateChanged(int state);
    void OnButtonCheckStateChanged(int state);

    void OnPadTypeChange();
    void OnButtonTypeChange();
    void OnKnobTypeChange();
    void OnKnobModChange();
    void OnSliderTypeChange();
    void OnSliderModChange();
    void OnKeyTypeChange();

    bool _OnPadApply();
    bool _OnKnobApply();
    bool _OnSliderApply();
    bool _OnKeyApply();
    bool _OnButtonApply();
};
