// "Device Setup" of the Vintor editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "kit/SlotDialogs.h"

class CVintorMIDISetupDlg : public kit::CSlotDeviceSetupDlg
{
    Q_OBJECT
public:
    CVintorMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CVintorMIDISetupDlg() override = default;
};
