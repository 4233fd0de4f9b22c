// Batch-edit tool of the Harvin editor: writes chosen fields of its buttons,
// mod triggers, transport keys, sliders and knobs into every control of that
// kind in each chosen scene. The rows, layouts and writes are the tables of
// HarvinBatchTables; the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CHarvinMainWin;

class CHarvinAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CHarvinAutoPopulateToolDlg(CHarvinMainWin* mainWindow, QWidget* parent = nullptr);
    ~CHarvinAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply, the all-scenes box's OnApplyCheckStateChanged and the rows'
    // OnComboBobItemChange, OnEditFinished and OnEditClearFocus are kit::CBatchEditDlg's.

    void OnButtonCheckStateChanged(int state);
    void OnModKeyCheckStateChanged(int state);
    void OnTransportCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);

    int OnButtonTypeChange();
    int OnModKeyTypeChange();
    int OnTransportTypeChange();
    int OnSliderEnableChange();
    int OnKnobEnableChange();

    // One section over the chosen scenes (toggles "1" to "4"); true when a row took part.
    bool _OnButtonApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnModKeyApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnTransportApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnSliderApply(bool scene1, bool scene2, bool scene3, bool scene4);
    bool _OnKnobApply(bool scene1, bool scene2, bool scene3, bool scene4);
};
