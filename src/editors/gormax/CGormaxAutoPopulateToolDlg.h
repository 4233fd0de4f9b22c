// Batch-edit tool of the Gormax editor: writes chosen fields of its pads, knobs
// and sliders into every control of that kind in the banks the user picks,
// runs counting on from bank 1 into bank 2, and, with its own APPLY, into all
// 25 keys. The rows, layouts and writes are the tables of GormaxBatchTables;
// the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CGormaxMainWin;

class CGormaxAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CGormaxAutoPopulateToolDlg(CGormaxMainWin* mainWindow, QWidget* parent = nullptr);
    // The same tool reporting to another host than a main window (tests).
    CGormaxAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent);
    ~CGormaxAutoPopulateToolDlg() override = default;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply, the all-scenes box's OnApplyCheckStateChanged and the rows'
    // OnComboBobItemChange, OnEditFinished and OnEditClearFocus are kit::CBatchEditDlg's.
    void OnClickBtn_KeysApply();

    void OnPadCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKeyCheckStateChanged(int state);

    void OnPadTypeChange();
    void OnKnobTypeChange();
    void OnKnobModChange();
    void OnSliderTypeChange();
    void OnSliderModChange();
    void OnKeyTypeChange();

    // Each writes its section into the chosen banks; true when a row took part.
    bool _OnPadApply(bool bank1, bool bank2);
    bool _OnKnobApply(bool bank1, bool bank2);
    bool _OnSliderApply(bool bank1, bool bank2);
    bool _OnKeyApply();
};
