// Batch-edit tool of the Velnic editor: writes chosen fields of its pads,
// knobs, sliders and keys into every control of that kind in the scenes the
// user ticks; Order and Scale runs count on from one chosen scene into the
// next. The rows, layouts and writes are the tables of VelnicBatchTables;
// the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class VelnicMainWin;

class CVelnicAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CVelnicAutoPopulateToolDlg(VelnicMainWin* mainWindow, QWidget* parent = nullptr);
    // The same tool reporting to another host than a main window (tests).
    CVelnicAutoPopulateToolDlg(kit::BatchEditHost host, QWidget* parent);
    ~CVelnicAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply, the all-scenes box's OnApplyCheckStateChanged and the rows'
    // OnComboBobItemChange, OnEditFinished and OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKeyCheckStateChanged(int state);

    int OnPadTypeChange();
    int OnKnobEnableChange();
    int OnSliderEnableChange();
    int OnKeyTypeChange();

    // Each writes its section into the chosen scenes (1 to 4); true when a row took part.
    bool _OnPadApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnKnobApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnSliderApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnKeyApply(bool scene1, bool scene2, bool scene3, bool scene4);
};
