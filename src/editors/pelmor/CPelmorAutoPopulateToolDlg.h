// Batch-edit tool of the Pelmor editor: writes chosen fields of its pads, mod
// triggers, slider and transport keys into every control of that kind in each
// chosen bank. The rows, layouts and writes are the tables of
// PelmorBatchTables; the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CPelmorMainWin;

class CPelmorAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CPelmorAutoPopulateToolDlg(CPelmorMainWin* mainWindow, QWidget* parent = nullptr);
    ~CPelmorAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply, the all-scenes box's OnApplyCheckStateChanged and the rows'
    // OnComboBobItemChange, OnEditFinished and OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnModKeyCheckStateChanged(int state);
    void OnSliderCheckStateChanged(int state);
    void OnTransportCheckStateChanged(int state);

    int OnPadTypeChange();
    int OnModKeyTypeChange();
    int OnSliderEnableChange();
    int OnTransportTypeChange();

    // One section over the chosen banks (toggles "1" to "4"); true when a row took part.
    bool _OnPadApply(bool bank1, bool bank2, bool bank3, bool bank4);
    bool _OnModKeyApply(bool bank1, bool bank2, bool bank3, bool bank4);
    bool _OnSliderApply(bool bank1, bool bank2, bool bank3, bool bank4);
    bool _OnTransportApply(bool bank1, bool bank2, bool bank3, bool bank4);
};
