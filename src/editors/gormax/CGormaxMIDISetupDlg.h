// "Device Setup" of the Gormax editor: which of the connected controllers the
// window's operations address.
#pragma once

#include "kit/SlotDialogs.h"

class CGormaxMIDISetupDlg : public kit::CSlotDeviceSetupDlg
{
    Q_OBJECT
public:
    CGormaxMIDISetupDlg(int deviceIndex, QWidget* parent = nullptr);
    ~CGormaxMIDISetupDlg() override = default;
};
