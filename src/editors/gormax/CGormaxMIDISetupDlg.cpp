/*
 * The kit's device-setup dialog, fed with the Gormax dialog tables.
 */
#include "editors/gormax/CGormaxMIDISetupDlg.h"

#include "editors/gormax/GormaxModel.h"

CGormaxMIDISetupDlg::CGormaxMIDISetupDlg(int deviceIndex, QWidget* parent)
    : kit::CSlotDeviceSetupDlg(gormax::Dialogs(), deviceIndex, parent)
{
}
