// Editor window of the Brelva pad controller (device type 3): 48 pads, 8 knobs,
// 8 sliders and 6 transport keys over 16 preset slots.
#pragma once

#include "MainWinBase.h"

class CBrelvaMainWin : public CMainWinBase
{
    Q_OBJECT
public:
    CBrelvaMainWin(QString file, bool hideSelectDeviceTypeMenu, QWidget* parent = nullptr);
    ~CBrelvaMainWin() override;

    void ResetInitUI() override;
    void OnConnectDevice() override;

    // Ends an edit in progress on the panel.
    void ResetInputStatus();
    // Redraws the selected control's page after the batch-edit tool wrote records.
    void OnUpdatePopulate();
};
