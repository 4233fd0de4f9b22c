// Batch-edit tool of the Nadrix editor: writes chosen fields of its pads,
// knobs, sliders, keys and function buttons into every control of that kind at once.
// The rows, layouts and writes are the keyboard sections of the kit placed by
// NadrixTables; the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CNadrixMainWin;

class CNadrixAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CNadrixAutoPopulateToolDlg(CNadrixMainWin* mainWindow, QWidget* parent = nullptr);
    ~CNadrixAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKeyCheckStateChanged(int state);
    void OnButtonCheckStateChanged(int state);

    int OnPadTypeChange();
    int OnKnobTypeChange();
    int OnKnobModChange();
    int OnSliderTypeChange();
    int OnSliderModChange();
    int OnKeyTypeChange();
    int OnButtonTypeChange();

    bool _OnPadApply();
    bool _OnKnobApply();
    bool _OnSliderApply();
    bool _OnKeyApply();
    bool _OnButtonApply();

private:
    CNadrixMainWin* m_pMainWindow = nullptr;
};
