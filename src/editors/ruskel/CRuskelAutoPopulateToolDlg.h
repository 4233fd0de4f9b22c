// Batch-edit tool of the Ruskel editor: writes chosen fields of its pads,
// knobs, keys and function buttons into every control of that kind at once.
// The rows, layouts and writes are the keyboard sections of the kit placed by
// RuskelTables; the behaviour is the kit's batch-edit dialog.
#pragma once

#include "kit/BatchEditDialog.h"

class CRuskelMainWin;

class CRuskelAutoPopulateToolDlg : public kit::CBatchEditDlg
{
    Q_OBJECT
public:
    // A null main window is allowed: APPLY then writes without a redraw.
    explicit CRuskelAutoPopulateToolDlg(CRuskelMainWin* mainWindow, QWidget* parent = nullptr);
    ~CRuskelAutoPopulateToolDlg() override;

    void UpdatePresetName();
    // APPLY's OnClickBtn_Apply and the rows' OnComboBobItemChange, OnEditFinished and
    // OnEditClearFocus are kit::CBatchEditDlg's.

    void OnPadCheckStateChanged(int state);
    void OnKnobCheckStateChanged(int state);
    void OnKeyCheckStateChanged(int state);
    void OnButtonCheckStateChanged(int state);

    int OnPadTypeChange();
    int OnKnobTypeChange();
    int OnKnobModChange();
    int OnKeyTypeChange();
    int OnButtonTypeChange();

    bool _OnPadApply();
    bool _OnKnobApply();
    bool _OnKeyApply();
    bool _OnButtonApply();

private:
    CRuskelMainWin* m_pMainWindow = nullptr;
};
