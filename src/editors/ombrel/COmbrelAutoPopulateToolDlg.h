// Batch-edit tool of the Ombrel editor: writes chosen fields into all 25 keys
// at once. The rows, layouts and writes are the tables of OmbrelBatchTables;
// the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class OmbrelMainWin;

class COmbrelAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit COmbrelAutoPopulateToolDlg(OmbrelMainWin* mainWindow, QWidget* parent = nullptr);
    ~COmbrelAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.
    void OnModKeyCheckStateChanged(int state);
    void OnModKeyTypeChange();
    bool _OnModKeyApply();
};
