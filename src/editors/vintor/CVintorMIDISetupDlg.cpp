/*
 * Hands the Vintor dialog model and device index to the kit's device-setup dialog.
 */
#include "editors/vintor/CVintorMIDISetupDlg.h"

#include "editors/vintor/VintorModel.h"

CVintorMIDISetupDlg::CVintorMIDISetupDlg(int deviceIndex, QWidget* parent)
    : kit::CSlotDeviceSetupDlg(vintor::Dialogs(), deviceIndex, parent)
{
}
